#pragma once

#include <QWidget>

// A plain page standing in for one whose real content comes later: a heading and one line that
// says what will be shown here.
class PlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    PlaceholderPage(const QString& heading, const QString& text, QWidget* parent = nullptr);
};
