#pragma once

#include "ui/test/motor/MotorDrop.h"

// The plot panel of the wave-record page: the motor panel as the transient page has it.
class RecwaveDrop : public MotorDrop
{
    Q_OBJECT

public:
    explicit RecwaveDrop(QWidget* parent = nullptr);
};
