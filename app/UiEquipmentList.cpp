/*
 * Shows devices as card widgets laid over the rows of a list. The device id is kept in the card,
 * not in the row, so findItem and card search the rows for it. Clicks and the requests from a
 * card's bar are passed on to theMainWindow; without one, connecting reports false and a click
 * opens nothing.
 */
#include "app/UiEquipmentList.h"

#include "app/MainWindow.h"
#include "app/UiEquipmentListItem.h"

#include <QMessageBox>
#include <QResizeEvent>

UiEquipmentList::UiEquipmentList(QWidget* parent)
    : QListWidget(parent)
{
    setSpacing(0);
    connect(this, &QListWidget::itemClicked, this, &UiEquipmentList::onItemClicked);
}

void UiEquipmentList::addItem(const QString& text, const QString& iconPath, const QString& id, const QString& alias)
{
    auto* card = new UiEquipmentListItem(text, iconPath, id, this, alias);
    auto* row = new QListWidgetItem;
    // Rows are as tall as a card needs; the cards are then fitted into their rows.
    row->setSizeHint(card->sizeHint() + QSize(8, 8));
    // The row must be in the list before setItemWidget() can attach a card to it.
    QListWidget::addItem(row);
    setItemWidget(row, card);
    // The 8 pixels taken off match those added to the size hint: a card hint 60 high asks for a
    // row of 68, which leaves 60. Without a valid rectangle the card keeps its size until the next
    // resize.
    const QRect r = visualItemRect(row);
    if (r.isValid())
        card->setFixedSize(qMax(0, r.width() - 8), qMax(0, r.height() - 8));
}

UiEquipmentListItem* UiEquipmentList::card(const QString& id) const
{
    QListWidgetItem* row = findItem(id);
    return row ? qobject_cast<UiEquipmentListItem*>(itemWidget(row)) : nullptr;
}

void UiEquipmentList::updateItem(const QString& id, const QString& ip)
{
    if (UiEquipmentListItem* c = card(id))
        c->setTitle(c->alias() + QLatin1Char('-') + ip);
}

QListWidgetItem* UiEquipmentList::findItem(const QString& id) const
{
    for (int i = 0; i < count(); ++i) {
        auto* c = qobject_cast<UiEquipmentListItem*>(itemWidget(item(i)));
        if (c && c->id() == id)
            return item(i);
    }
    return nullptr;
}

bool UiEquipmentList::connectEquip(QString id, bool connect)
{
    if (!theMainWindow)
        return false;
    return connect ? theMainWindow->connectEquipment(id) : theMainWindow->disconnectEquipment(id);
}

void UiEquipmentList::deleteEquip(QString id)
{
    const auto answer = QMessageBox::question(this, tr("Prompt"), tr("Are you sure you want to delete this device?"),
                                              QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // Looked up only after the question, because the dialog runs an event loop in which the list
    // can change.
    QListWidgetItem* row = findItem(id);
    if (!row)
        return;
    if (theMainWindow)
        theMainWindow->deleteEquipment(id);
    // The card sent the request, so it goes later, with the row removed now.
    removeItemWidget(row);
    // takeItem() hands the row over to the caller, who must delete it. this-> is needed because
    // the local row hides the method.
    delete takeItem(this->row(row));
}

void UiEquipmentList::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so the row rectangles read below belong to the new size. The
    // cards have a fixed size and would not follow by themselves.
    QListWidget::resizeEvent(event);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* row = item(i);
        if (QWidget* w = itemWidget(row)) {
            const QRect r = visualItemRect(row);
            w->setFixedSize(qMax(0, r.width() - 8), qMax(0, r.height() - 8));
        }
    }
}

void UiEquipmentList::onItemClicked(QListWidgetItem* item)
{
    auto* c = qobject_cast<UiEquipmentListItem*>(itemWidget(item));
    if (c && theMainWindow)
        theMainWindow->openEquipmentPage(c->id(), c->text(), QString());
}
