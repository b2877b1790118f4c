#pragma once

#include "ui/test/ridethrough/RideThroughDrop.h"

// The plot panel of the LVRT page: the ride-through panel with the 0.9 p.u. line and the GB/T 37408
// dip profile in its per-unit view.
class LVRTdrop : public RideThroughDrop
{
    Q_OBJECT

public:
    explicit LVRTdrop(QWidget* parent = nullptr);
};
