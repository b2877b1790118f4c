#pragma once

#include "ui/test/ridethrough/RideThroughDrop.h"

// The plot panel of the HVRT page: the ride-through panel with the 1.1 p.u. line and the HVRT swell
// profile in its per-unit view.
class HVRTdrop : public RideThroughDrop
{
    Q_OBJECT

public:
    explicit HVRTdrop(QWidget* parent = nullptr);
};
