#include "toolkit/widgets/UiRichList.h"

#include "toolkit/widgets/UiRichListItem.h"

#include <QVBoxLayout>

UiRichList::UiRichList(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
}

void UiRichList::addItem(const QString& title, const QString& info, const QString& iconPath)
{
    auto* row = new UiRichListItem(title, info, iconPath);
    m_layout->addWidget(row);
    connect(row, &QPushButton::clicked, this, [this, title, info] { emit item_clicked(title, info); });
}

void UiRichList::clear()
{
    while (QLayoutItem* entry = m_layout->takeAt(0)) {
        if (QWidget* row = entry->widget()) {
            row->setParent(nullptr);
            // Nothing refers to a removed row any more; let it go once pending events are done.
            row->deleteLater();
        }
        delete entry;
    }
}

int UiRichList::count() const
{
    return m_layout->count();
}
