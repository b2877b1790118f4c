/*
 * Constructs RideThroughDrop with the per-unit profile for LVRT.
 */
#include "ui/test/LVRTdrop.h"

#include "ui/test/GbStandardCurve.h"

LVRTdrop::LVRTdrop(QWidget* parent)
    : RideThroughDrop(lvrtPerUnitProfile(), parent)
{
}
