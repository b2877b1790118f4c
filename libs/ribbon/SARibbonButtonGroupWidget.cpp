/*
 * Shows menus as tool buttons in a single row and finds a button again by its action.
 */
#include "libs/ribbon/SARibbonButtonGroupWidget.h"

#include <QHBoxLayout>
#include <QMenu>

SARibbonButtonGroupWidget::SARibbonButtonGroupWidget(QWidget* parent)
    : QFrame(parent)
    , row(new QHBoxLayout(this))
{
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(2);
}

QAction* SARibbonButtonGroupWidget::addMenu(QMenu* menu, Qt::ToolButtonStyle style,
                                            QToolButton::ToolButtonPopupMode mode)
{
    QAction* action = menu->menuAction();
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The button takes text, icon and enabled state from the menu's own action, which is also the
    // key buttonForAction() compares.
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    button->setPopupMode(mode);
    row->addWidget(button);
    return action;
}

QToolButton* SARibbonButtonGroupWidget::buttonForAction(const QAction* action) const
{
    // Only direct children count, so tool buttons nested deeper are not matched.
    for (QToolButton* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == action)
            return button;
    }
    return nullptr;
}
