/*
 * Lets the user drag child items out of a tree as plain text; the view calls startDrag() once it
 * recognizes a drag, and drops onto the tree are refused.
 */
#include "toolkit/widgets/DataTreeWidget.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

DataTreeWidget::DataTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(false);
    setDropIndicatorShown(true);
}

void DataTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
}

QPixmap DataTreeWidget::dragPixmap(const QString& text)
{
    QPixmap pixmap(100, 30);
    pixmap.fill(QColor(QStringLiteral("#e0e0e0")));
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

void DataTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    QTreeWidgetItem* item = currentItem();
    // Top-level items have no parent and so can't be dragged.
    if (!item || !item->parent())
        return;
    auto* mime = new QMimeData;
    mime->setText(item->text(0));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragPixmap(item->text(0)));
    // Blocks until the drop or cancel; the QDrag owns the mime data by then.
    drag->exec(supportedActions);
    drag->deleteLater();
}
