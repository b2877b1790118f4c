/*
 * Forwards its width and its painting to the editor, which is also its parent and so owns it.
 */
#include "toolkit/widgets/LineNumberArea.h"

#include "toolkit/widgets/CodeEditor.h"

LineNumberArea::LineNumberArea(CodeEditor* editor)
    : QWidget(editor), codeEditor(editor)
{
}

QSize LineNumberArea::sizeHint() const
{
    return QSize(codeEditor->lineNumberAreaWidth(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent* event)
{
    codeEditor->lineNumberAreaPaintEvent(event);
}
