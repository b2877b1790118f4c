#include "ui/test/motor/datRecordDrop.h"

datRecordDrop::datRecordDrop(QWidget* parent)
    : MotorDrop("datRecordDrop", Qt::Horizontal, parent)
{
}
