/*
 * Runs drag and drop for a tree of data sources by hand instead of through the view. A left press
 * records the item, a move past the start distance opens a blocking drag with the DataSourceMime
 * payload, and dropEvent() builds a new item at the target. For a move within the tree, the
 * pressed item serves as the source, and is deleted after its copy is in place. Because the tree
 * can change between these events, pressedItem is checked through livePressedItem() before it is
 * used.
 */
#include "toolkit/widgets/DragTreeWidget.h"

#include "toolkit/widgets/DataSourceMime.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

DragTreeWidget::DragTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setAlternatingRowColors(true);

    dragLabel = new QLabel(this);
    dragLabel->setObjectName(QStringLiteral("Drag"));
    dragLabel->hide();
}

void DragTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        pressedItem = itemAt(pos);
        // The persistent index becomes invalid when its row is removed, which the bare item
        // pointer can't show.
        pressedIndex = pressedItem ? QPersistentModelIndex(indexFromItem(pressedItem)) : QPersistentModelIndex();
        if (pressedItem) {
            // Headings and groups, types 0 and 1, are selectable by mouse but don't start a drag.
            dragAllowed = pressedItem->type() > 1;
            dragStartPoint = pos;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void DragTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    bool dragged = false;
    if (!dragAllowed) {
        event->ignore();
    } else if (livePressedItem() && (event->buttons() & Qt::LeftButton)) {
        const QPoint pos = event->position().toPoint();
        // Small movements during a click stay below this distance and don't count as a drag.
        if ((pos - dragStartPoint).manhattanLength() >= QApplication::startDragDistance()) {
            QMimeData* mime = DataSourceMime::mimeDataFor(pressedItem);

            dragLabel->setText(pressedItem->text(0) + QLatin1Char(' ') + pressedItem->text(1));
            dragLabel->adjustSize();
            const QPixmap pixmap = dragLabel->grab();

            auto* drag = new QDrag(this);
            drag->setPixmap(pixmap);
            drag->setMimeData(mime);
            // Puts the picture's bottom right corner at the cursor, so it lies above and to the
            // left and leaves the target visible.
            drag->setHotSpot(QPoint(pixmap.width(), pixmap.height()));
            // Runs a nested event loop until the button is released. A drop on this same tree
            // calls dropEvent() meanwhile, which deletes pressedItem, so nothing after this line
            // may use it.
            drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
            drag->deleteLater();
            dragged = true;
        }
    }
    QTreeWidget::mouseMoveEvent(event);
    if (dragged) {
        // The button was released inside the drag; the view must not keep waiting to drag.
        setState(QAbstractItemView::NoState);
    }
}

void DragTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Takes any payload at first; the format is checked in dropEvent().
    event->accept();
}

void DragTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (target && target->type() > 0)
        event->accept();
    else
        event->ignore();
}

void DragTreeWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasFormat(DataSourceMime::kMimeType)) {
        event->ignore();
        return;
    }

    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    const bool internal = event->source() == this;
    // Called for its side effect: it sets pressedItem to null if that item has left the tree, so
    // the tests below can rely on the pointer.
    livePressedItem();

    // A drop that cannot be placed changes nothing: no item under the cursor, a data item without
    // a parent to insert into, an internal move whose source is gone or that lands inside itself,
    // or a foreign payload without its second field.
    QTreeWidgetItem* parentForSibling = nullptr;
    bool placeable = target != nullptr;
    if (target && target->type() >= 2) {
        parentForSibling = target->parent();
        placeable = parentForSibling != nullptr;
    }
    // An item can't move into its own subtree, since deleting the source would delete the new copy
    // with it.
    if (internal && (!pressedItem || (target && target != pressedItem && isInside(target, pressedItem))))
        placeable = false;

    QStringList parts;
    if (!internal) {
        // Only the first two fields are used: "a b c" gives column 0 the text "a" and column 1 the
        // text "b".
        parts = DataSourceMime::decode(mime->data(DataSourceMime::kMimeType)).split(QLatin1Char(' '));
        if (parts.size() < 2)
            placeable = false;
    }

    if (!target) {
        // Nothing under the drop position: nothing is inserted, a moved item stays.
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    if (!placeable) {
        event->ignore();
        return;
    }

    auto* item = new QTreeWidgetItem(2);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    if (internal) {
        item->setText(0, pressedItem->text(0));
        item->setData(0, Qt::CheckStateRole, pressedItem->data(0, Qt::CheckStateRole));
        item->setText(1, pressedItem->text(1));
        item->setForeground(1, pressedItem->foreground(1));
    } else {
        item->setText(0, parts.at(0));
        item->setCheckState(0, Qt::Checked);
        item->setText(1, parts.at(1));
        item->setForeground(1, QBrush(QColor(QStringLiteral("#5abd2f"))));
    }

    // A heading or group takes the item as its last child. On a data item the new one goes in at
    // the target's index: with the target at 2, the new item becomes 2 and the target 3.
    if (target->type() <= 1)
        target->addChild(item);
    else
        parentForSibling->insertChild(parentForSibling->indexOfChild(target), item);

    // The source goes only after the insertion, because it may be the target itself, whose
    // position is needed above. Pointer and index are cleared together so that no later event sees
    // the deleted item.
    if (internal) {
        delete pressedItem;
        pressedItem = nullptr;
        pressedIndex = QPersistentModelIndex();
    }

    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Left empty because mouseMoveEvent() still calls the base handler, which would otherwise open a
// second drag of its own.
void DragTreeWidget::startDrag(Qt::DropActions)
{
}

// Climbs the parent chain starting with the item itself, so an item counts as inside itself;
// dropEvent() exempts that case before it asks.
bool DragTreeWidget::isInside(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor) const
{
    for (const QTreeWidgetItem* p = item; p; p = p->parent())
        if (p == ancestor)
            return true;
    return false;
}

QTreeWidgetItem* DragTreeWidget::livePressedItem()
{
    if (!pressedIndex.isValid())
        pressedItem = nullptr;
    return pressedItem;
}
