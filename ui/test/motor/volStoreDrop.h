#pragma once

#include "ui/test/motor/MotorDrop.h"

// The plot panel of the voltage-storage page: the motor panel as the transient page has it.
class volStoreDrop : public MotorDrop
{
    Q_OBJECT

public:
    explicit volStoreDrop(QWidget* parent = nullptr);
};
