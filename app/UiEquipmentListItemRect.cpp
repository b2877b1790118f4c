#include "app/UiEquipmentListItemRect.h"

#include "app/UiEquipmentListItemBar.h"
#include "toolkit/widgets/LabelIcon.h"
#include "toolkit/widgets/LabelTitle.h"

#include <QPixmap>
#include <QVBoxLayout>

UiEquipmentListItemRect::UiEquipmentListItemRect(const QString& text, const QString& iconPath, const QString& id,
                                                 QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    itemBar = new UiEquipmentListItemBar(id, this);
    auto* icon = new LabelIcon(this);
    icon->setPixmap(QPixmap(iconPath));
    icon->setScaledContents(true);
    icon->setAlignment(Qt::AlignCenter);
    titleLabel = new LabelTitle(this);
    titleLabel->setText(text);
    titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(itemBar);
    layout->addWidget(icon, 1);
    layout->addWidget(titleLabel);
}

void UiEquipmentListItemRect::setTitle(const QString& text)
{
    titleLabel->setText(text);
}

QString UiEquipmentListItemRect::title() const
{
    return titleLabel->text();
}
