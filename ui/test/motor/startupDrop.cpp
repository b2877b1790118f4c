#include "ui/test/motor/startupDrop.h"

startupDrop::startupDrop(QWidget* parent)
    : MotorDrop("startupDrop", Qt::Horizontal | Qt::Vertical, parent)
{
}
