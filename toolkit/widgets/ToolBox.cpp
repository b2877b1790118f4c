/*
 * Builds a scroll area holding one column, and wraps each added widget in a ToolPage placed in
 * that column. The constructor sets up the nested layouts once; addWidget then only touches
 * m_pagesLayout.
 */
#include "toolkit/widgets/ToolBox.h"

#include "toolkit/widgets/ToolPage.h"

#include <QScrollArea>
#include <QVBoxLayout>

ToolBox::ToolBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto* column = new QWidget(scroll);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    m_pagesLayout = new QVBoxLayout;
    m_pagesLayout->setContentsMargins(0, 0, 0, 0);
    m_pagesLayout->setSpacing(0);
    // Pages go into this inner layout, so the stretch after it stays last and keeps them at the
    // top however many are added.
    columnLayout->addLayout(m_pagesLayout);
    columnLayout->addStretch(1);
    scroll->setWidget(column);
}

void ToolBox::addWidget(QWidget* widget, const QString& title, bool expanded)
{
    auto* page = new ToolPage(this);
    page->addWidget(title, widget);
    if (!expanded)
        page->collapse();
    m_pagesLayout->addWidget(page);
}
