#include "ui/test/motor/transientDrop.h"

transientDrop::transientDrop(QWidget* parent)
    : MotorPlotPanel(parent)
{
}

transientDrop::~transientDrop() = default;
