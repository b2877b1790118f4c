/*
 * Builds the plot panel by handing the base class the rise profile.
 */
#include "ui/test/ridethrough/hvrt/HVRTdrop.h"

#include "ui/test/ridethrough/hvrt/HvrtStandardCurve.h"

HVRTdrop::HVRTdrop(QWidget* parent)
    : RideThroughDrop(hvrtPerUnitProfile(), parent)
{
}
