/*
 * Sets up the shared ride-through drop view with the HVRT profile.
 */
#include "ui/test/HVRTdrop.h"

#include "ui/test/HvrtStandardCurve.h"

HVRTdrop::HVRTdrop(QWidget* parent)
    : RideThroughDrop(hvrtPerUnitProfile(), parent)
{
}
