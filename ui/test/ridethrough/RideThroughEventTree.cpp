/*
 * Sorts left presses on top-level rows into three kinds: on the delete cell, in the indentation,
 * and the rest, which QTreeWidget handles as usual. The first two never reach the base class, so
 * they change neither selection nor current item. deleteCellRow() decides for both presses and
 * hovering, so the cell that lights up is the one that reacts.
 */
#include "ui/test/ridethrough/RideThroughEventTree.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

RideThroughEventTree::RideThroughEventTree(QWidget* parent)
    : QTreeWidget(parent)
{
}

RideThroughEventTree::~RideThroughEventTree() = default;

int RideThroughEventTree::deleteCellRow(const QPoint& point) const
{
    if (deleteColumn < 0)
        return -1;
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || index.parent().isValid())
        return -1;
    const QModelIndex cell = index.column() == deleteColumn ? index : index.siblingAtColumn(deleteColumn);
    if (!cell.isValid())
        return -1;
    // QRect::right() is left + width - 1, but this test takes one pixel more: with left 300 and
    // width 30 it accepts x from 300 to 330.
    const QRect r = visualRect(cell);
    // Edges included.
    if (point.x() < r.left() || point.x() > r.left() + r.width() || point.y() < r.top() ||
        point.y() > r.top() + r.height())
        return -1;
    return index.row();
}

void RideThroughEventTree::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const int row = deleteCellRow(pos);
        if (row >= 0) {
            // The callback may remove the row, so nothing after it uses row or an index. Without a
            // callback the press is still swallowed.
            if (deleteCallback)
                deleteCallback(row);
            event->accept();
            return;
        }
        const QModelIndex index = indexAt(pos);
        if (index.isValid() && !index.parent().isValid() && pos.x() < indentation()) {
            QTreeWidgetItem* item = topLevelItem(index.row());
            if (item)
                item->setExpanded(!item->isExpanded());
            // The base class did not see this press, so mouseReleaseEvent() has to keep the
            // matching release from it too.
            pressToggledExpansion = true;
            event->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void RideThroughEventTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressToggledExpansion) {
        pressToggledExpansion = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void RideThroughEventTree::mouseMoveEvent(QMouseEvent* event)
{
    const int row = deleteCellRow(event->position().toPoint());
    if (row != hoveredDeleteRow) {
        hoveredDeleteRow = row;
        viewport()->update();
    }
    QTreeWidget::mouseMoveEvent(event);
}

void RideThroughEventTree::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the hover mark would otherwise stay on
    // the last row.
    if (hoveredDeleteRow != -1) {
        hoveredDeleteRow = -1;
        viewport()->update();
    }
    QTreeWidget::leaveEvent(event);
}

void RideThroughEventTree::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!index.isValid() || index.parent().isValid())
        return;
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    {
        // This painter has to end, at the closing brace, before the pixmap is drawn with the other
        // one.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fill(0x33, 0xCC, 0xFF);
        p.setPen(QPen(fill.darker(150), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(fill);
        QPolygonF triangle;
        if (isExpanded(index))
            triangle << QPointF(1.5, 3.5) << QPointF(12.5, 3.5) << QPointF(7.0, 12.0);
        else
            triangle << QPointF(3.5, 1.5) << QPointF(12.0, 7.0) << QPointF(3.5, 12.5);
        p.drawPolygon(triangle);
    }
    // For a rect from x 0 to 17 this gives 17 - 14 - 1 = 2, so the triangle's pixmap covers 2 to
    // 15.
    const int x = rect.right() - pixmap.width() - 1;
    const int y = rect.top() + (rect.height() - pixmap.height()) / 2;
    painter->drawPixmap(x, y, pixmap);
}
