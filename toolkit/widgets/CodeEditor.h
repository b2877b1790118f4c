#pragma once

#include <QPlainTextEdit>

class LineNumberArea;

// A plain-text editor with a line-number margin and a full-width mark on the cursor's line.
class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeEditor(QWidget* parent = nullptr);

    void lineNumberAreaPaintEvent(QPaintEvent* event);
    int lineNumberAreaWidth();
    LineNumberArea* lineNumberArea() const { return m_lineNumberArea; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void updateLineNumberAreaWidth(int newBlockCount);
    void highlightCurrentLine();
    void updateLineNumberArea(const QRect& rect, int dy);

private:
    LineNumberArea* m_lineNumberArea = nullptr;
};
