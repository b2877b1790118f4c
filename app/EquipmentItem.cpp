#include "app/EquipmentItem.h"

#include "toolkit/widgets/LabelIcon.h"
#include "toolkit/widgets/LabelInfo.h"
#include "toolkit/widgets/LabelTitle.h"

#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The icon's side on the tile (the icon files are drawn larger and scaled down), and the narrowest
// tile, so that tiles with short names line up.
constexpr int iconSide = 48;
constexpr int tileWidth = 96;
}

EquipmentItem::EquipmentItem(const QString& title, const QString& text, const QString& iconPath, QWidget* parent)
    : QPushButton(parent)
{
    Q_UNUSED(text);
    setCheckable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    auto* info = new LabelInfo(QStringLiteral(" "), this);
    info->setAlignment(Qt::AlignCenter);
    auto* icon = new LabelIcon(this);
    icon->setPixmap(QPixmap(iconPath));
    icon->setScaledContents(true);
    icon->setFixedSize(iconSide, iconSide);
    auto* caption = new LabelTitle(title, this);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(info);
    layout->addWidget(icon, 1, Qt::AlignHCenter);
    layout->addWidget(caption);
}

QSize EquipmentItem::sizeHint() const
{
    return layout()->sizeHint().expandedTo(QPushButton::sizeHint()).expandedTo(QSize(tileWidth, 0));
}

QSize EquipmentItem::minimumSizeHint() const
{
    return sizeHint();
}
