#include "ui/test/motor/RecwaveDrop.h"

RecwaveDrop::RecwaveDrop(QWidget* parent)
    : MotorDrop("RecwaveDrop", Qt::Horizontal | Qt::Vertical, parent)
{
}
