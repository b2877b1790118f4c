/*
 * Widens a line edit's minimum size so that its placeholder fits, leaving the height as QLineEdit
 * gives it.
 */
#include "editors/spreadsheet/FormulaEdit.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// What a line edit keeps free on either side of its text.
constexpr int textSideMargin = 2;
}

QSize FormulaEdit::minimumSizeHint() const
{
    const QSize least = QLineEdit::minimumSizeHint();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins text = textMargins();
    // Text width plus inner margins only; the style adds its frame in the next step.
    const int hint = fontMetrics().horizontalAdvance(placeholderText()) + 2 * textSideMargin + text.left() + text.right();
    const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(hint, least.height()), this).width();
    return QSize(qMax(least.width(), width), least.height());
}
