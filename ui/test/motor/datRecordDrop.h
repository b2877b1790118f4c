#pragma once

#include "ui/test/motor/MotorDrop.h"

// The plot panel of the data-logging page: the motor panel, its comparison plot zooming in time
// only.
class datRecordDrop : public MotorDrop
{
    Q_OBJECT

public:
    explicit datRecordDrop(QWidget* parent = nullptr);
};
