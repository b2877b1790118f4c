#include "ui/test/motor/startupDrop.h"

startupDrop::startupDrop(QWidget* parent)
    : MotorPlotPanel(parent)
{
}

startupDrop::~startupDrop() = default;
