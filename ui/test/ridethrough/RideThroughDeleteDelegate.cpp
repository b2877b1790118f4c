/*
 * Paints a delete cross in the cells of enabled top-level rows. paint() first lets the base class
 * draw the cell without its text, then draws the cross on top. The row that the event tree names
 * as hovered gets a round backdrop and a thicker, redder cross.
 */
#include "ui/test/ridethrough/RideThroughDeleteDelegate.h"

#include "ui/test/ridethrough/RideThroughEventTree.h"

#include <QPainter>

RideThroughDeleteDelegate::RideThroughDeleteDelegate(RideThroughEventTree* owner)
    : QStyledItemDelegate(owner)
    , tree(owner)
{
}

void RideThroughDeleteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    // The empty index keeps the base class from filling the text in again from the model.
    QStyledItemDelegate::paint(painter, opt, QModelIndex());
    if (!index.isValid() || index.parent().isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;

    const QRect r = option.rect;
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    const bool hovered = tree && tree->hoveredDeleteRow >= 0 && tree->hoveredDeleteRow == index.row();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen;
    if (hovered) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 85, 85, 70));
        // Both corner points belong to a QRect, so cx - 8 to cx + 7 is 16 pixels wide.
        painter->drawEllipse(QRect(QPoint(cx - 8, cy - 8), QPoint(cx + 7, cy + 7)));
        pen = QPen(QColor(0xFF, 0x8A, 0x8A), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    } else {
        pen = QPen(QColor(0xA8, 0xA8, 0xA8), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
    painter->drawLine(QPointF(cx + 5, cy - 5), QPointF(cx - 5, cy + 5));
    painter->restore();
}
