/*
 * Builds the shared plot panel with the LVRT per-unit profile.
 */
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include "ui/test/ridethrough/lvrt/GbStandardCurve.h"

LVRTdrop::LVRTdrop(QWidget* parent)
    : RideThroughDrop(lvrtPerUnitProfile(), parent)
{
}
