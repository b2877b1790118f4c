/*
 * Puts the visible card in the centre of a list row and connects the buttons of its bar to the
 * list. The title is kept by the inner card, to which title and setTitle pass on.
 */
#include "app/UiEquipmentListItem.h"

#include "app/UiEquipmentList.h"
#include "app/UiEquipmentListItemBar.h"
#include "app/UiEquipmentListItemRect.h"

#include <QVBoxLayout>

UiEquipmentListItem::UiEquipmentListItem(const QString& text, const QString& iconPath, const QString& id,
                                         QWidget* parent, const QString& alias)
    : QWidget(parent)
    , deviceId(id)
    , cardText(text)
    , aliasName(alias.isEmpty() ? text.section(QLatin1Char('-'), 0, 0) : alias)
{
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rect = new UiEquipmentListItemRect(text, iconPath, id, this);
    layout->addWidget(rect, 0, Qt::AlignCenter);

    // The list is recognised here by the parent argument, since setItemWidget() later moves the
    // card to the list's viewport. Under another parent the bar's signals stay unconnected.
    if (auto* list = qobject_cast<UiEquipmentList*>(parent)) {
        connect(rect->bar(), &UiEquipmentListItemBar::equipConnect, list, &UiEquipmentList::connectEquip);
        connect(rect->bar(), &UiEquipmentListItemBar::equipDelete, list, &UiEquipmentList::deleteEquip);
    }
}

QString UiEquipmentListItem::title() const
{
    return rect->title();
}

void UiEquipmentListItem::setTitle(const QString& text)
{
    rect->setTitle(text);
}
