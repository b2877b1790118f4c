#pragma once

#include "ui/test/motor/MotorDrop.h"

// The plot panel of the transient page: the motor panel, its comparison plot zooming both ways.
class transientDrop : public MotorDrop
{
    Q_OBJECT

public:
    explicit transientDrop(QWidget* parent = nullptr);
};
