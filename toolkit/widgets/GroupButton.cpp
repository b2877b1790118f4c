/*
 * Switches the base line off once at construction; everything else is QTabBar's.
 */
#include "toolkit/widgets/GroupButton.h"

GroupButton::GroupButton(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(false);
}
