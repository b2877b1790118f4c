#pragma once

#include <QMainWindow>

// The top-level window that Ctrl+W and Ctrl+E open while the word-pad and spreadsheet editors do
// not exist yet; it says so plainly.
class EditorStandIn : public QMainWindow
{
    Q_OBJECT

public:
    EditorStandIn(const QString& title, const QString& message, QWidget* parent = nullptr);
};
