#pragma once

#include <QWidget>

class CodeEditor;

// The margin of a CodeEditor that shows the line numbers; the editor paints it.
class LineNumberArea : public QWidget
{
public:
    explicit LineNumberArea(CodeEditor* editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CodeEditor* codeEditor;
};
