#pragma once

#include "ui/test/motor/MotorDrop.h"

// The plot panel of the locked-rotor page: the motor panel as the transient page has it.
class RlockedDrop : public MotorDrop
{
    Q_OBJECT

public:
    explicit RlockedDrop(QWidget* parent = nullptr);
};
