/*
 * Lays out a push button as a list row, with the icon at the left and the title above the
 * information text. The labels hold the only copy of both texts in this class, so the getters and
 * setters go straight to them.
 */
#include "toolkit/widgets/UiRichListItem.h"

#include "toolkit/widgets/ActionIcon.h"
#include "toolkit/widgets/LabelIcon.h"
#include "toolkit/widgets/LabelInfo.h"
#include "toolkit/widgets/LabelTitle.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The side the row's icon is drawn at.
constexpr int iconSide = 32;
}

UiRichListItem::UiRichListItem(const QString& title, const QString& info, const QString& iconPath,
                               QWidget* parent)
    : QPushButton(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignVCenter);

    m_icon = new LabelIcon(this);
    m_icon->setPixmap(ActionIcon::named(iconPath).pixmap(iconSide));
    m_icon->setScaledContents(true);
    row->addWidget(m_icon);

    auto* texts = new QVBoxLayout;
    texts->setAlignment(Qt::AlignVCenter);
    m_title = new LabelTitle(title, this);
    m_info = new LabelInfo(info, this);
    texts->addWidget(m_title);
    texts->addWidget(m_info);
    row->addLayout(texts);
    // Takes the spare width, so the icon and texts stay together at the left.
    row->addStretch(1);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString UiRichListItem::title() const
{
    return m_title->text();
}

void UiRichListItem::setTitle(const QString& title)
{
    // Changes only what the row shows: UiRichList captured the title and info in addItem and still
    // reports those on a click.
    m_title->setText(title);
}

QString UiRichListItem::info() const
{
    return m_info->text();
}

void UiRichListItem::setInfo(const QString& info)
{
    m_info->setText(info);
}
