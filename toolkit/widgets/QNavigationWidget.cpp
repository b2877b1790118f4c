/*
 * Pairs a list with a page stack by index: tab changes are applied to both, so that one index
 * addresses a row and its page. A change of the list's current row runs through changeTab, which
 * switches the stack and then emits currentIndexChanged. currentIndex reads the list and
 * currentWidget the stack; before any row is selected the index is -1 although the stack already
 * shows its first page.
 */
#include "toolkit/widgets/QNavigationWidget.h"

#include "toolkit/widgets/ActionIcon.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

QNavigationWidget::QNavigationWidget(QWidget* parent)
    : QWidget(parent)
{
    list = new QListWidget(this);
    list->setFixedWidth(260);
    stack = new QStackedWidget(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    layout->addWidget(stack);

    connect(list, &QListWidget::currentRowChanged, this, &QNavigationWidget::changeTab);
}

void QNavigationWidget::addTab(QWidget* page, const QString& text, const QString& toolTip,
                               const QString& iconPath)
{
    stack->addWidget(page);
    auto* item = new QListWidgetItem(ActionIcon::named(iconPath), text);
    if (!toolTip.isEmpty())
        item->setData(Qt::ToolTipRole, toolTip);
    list->addItem(item);
}

int QNavigationWidget::insertTab(int index, QWidget* page, const QString& text, const QString& toolTip,
                                 const QString& iconPath)
{
    stack->insertWidget(index, page);
    auto* item = new QListWidgetItem(ActionIcon::named(iconPath), text);
    if (!toolTip.isEmpty())
        item->setData(Qt::ToolTipRole, toolTip);
    list->insertItem(index, item);
    return index;
}

void QNavigationWidget::removeTab(int index)
{
    // The page is only taken out of the stack; it stays a hidden child of it.
    if (QWidget* page = stack->widget(index))
        stack->removeWidget(page);
    // takeItem hands the row over to the caller, so it must be deleted here; out of range it
    // returns null, and the delete does nothing.
    delete list->takeItem(index);
}

void QNavigationWidget::setTabText(int index, const QString& text)
{
    if (QListWidgetItem* item = list->item(index))
        item->setText(text);
}

void QNavigationWidget::setTabToolTip(int index, const QString& tip)
{
    if (QListWidgetItem* item = list->item(index))
        item->setToolTip(tip);
}

int QNavigationWidget::currentIndex() const
{
    return list->currentRow();
}

QWidget* QNavigationWidget::currentWidget() const
{
    return stack->currentWidget();
}

void QNavigationWidget::setCurrentIndex(int index)
{
    // A new row already switches the stack through changeTab; the call after it covers a row that
    // was current before, for which the list emits nothing.
    list->setCurrentRow(index);
    stack->setCurrentIndex(index);
}

void QNavigationWidget::changeTab(int index)
{
    // When the list loses its current row, index is -1: the stack ignores it and keeps its page,
    // but the signal still carries -1.
    stack->setCurrentIndex(index);
    emit currentIndexChanged(index);
}
