#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CodeEditor;

// Edits one style-sheet file: Save writes it, Preview applies the text without writing.
class ThemeEditor : public QWidget
{
    Q_OBJECT

public:
    ThemeEditor(const QString& path, std::function<void(const QString&)> apply, QWidget* parent = nullptr);

    CodeEditor* editor() const { return textEditor; }
    void save();
    void preview();

private:
    QString path;
    std::function<void(const QString&)> apply;
    CodeEditor* textEditor;
};
