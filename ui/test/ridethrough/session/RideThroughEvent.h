#pragma once

#include "ui/test/ridethrough/session/RideThroughMarks.h"

#include <QtGlobal>

// One ride-through event of either page: its marks (RideThroughMarks) and the watched voltage
// channels that reached the condition's level between t0 and the event's end (bit k: U(k+1)).
// The LVRT page calls the mask droppedMask, the HVRT page risenMask; both name the one field, so
// the event list, the marks, the exports and the reports are written once for both pages.
struct RideThroughEvent : RideThroughMarks
{
    union {
        quint8 channelMask = 0;
        quint8 droppedMask;
        quint8 risenMask;
    };
};
