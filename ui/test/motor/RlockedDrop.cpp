#include "ui/test/motor/RlockedDrop.h"

RlockedDrop::RlockedDrop(QWidget* parent)
    : MotorDrop("RlockedDrop", Qt::Horizontal | Qt::Vertical, parent)
{
}
