#include "app/EquipmentItem.h"

#include "toolkit/widgets/LabelIcon.h"
#include "toolkit/widgets/LabelInfo.h"
#include "toolkit/widgets/LabelTitle.h"

#include <QPixmap>
#include <QVBoxLayout>

EquipmentItem::EquipmentItem(const QString& title, const QString& text, const QString& iconPath, QWidget* parent)
    : QPushButton(parent)
{
    Q_UNUSED(text);
    setCheckable(true);
    auto* layout = new QVBoxLayout(this);
    auto* info = new LabelInfo(QStringLiteral(" "), this);
    info->setAlignment(Qt::AlignCenter);
    auto* icon = new LabelIcon(this);
    icon->setPixmap(QPixmap(iconPath));
    icon->setScaledContents(true);
    icon->setAlignment(Qt::AlignCenter);
    auto* caption = new LabelTitle(title, this);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(info);
    layout->addWidget(icon, 1);
    layout->addWidget(caption);
}
