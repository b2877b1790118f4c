#include "ui/test/motor/transientDrop.h"

transientDrop::transientDrop(QWidget* parent)
    : MotorDrop("transientDrop", Qt::Horizontal | Qt::Vertical, parent)
{
}
