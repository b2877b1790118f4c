#include "ui/test/motor/volStoreDrop.h"

volStoreDrop::volStoreDrop(QWidget* parent)
    : MotorDrop("volStoreDrop", Qt::Horizontal | Qt::Vertical, parent)
{
}
