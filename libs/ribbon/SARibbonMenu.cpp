/*
 * Forwards construction to QMenu and adds no behaviour of its own.
 */
#include "libs/ribbon/SARibbonMenu.h"

SARibbonMenu::SARibbonMenu(QWidget* parent)
    : QMenu(parent)
{
}

SARibbonMenu::SARibbonMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
}
