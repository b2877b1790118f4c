#pragma once

#include "ui/test/ridethrough/session/RideThroughEvent.h"

#include <QList>
#include <QSet>

// The events of a ride-through session and what the event list keeps about them: the list the
// scans fill and the reports and exports read, the selected event with its marks (as found and as
// edited), the ticks and the condition filter. A page's own state adds its capture conditions.
struct RideThroughEventState
{
    QList<RideThroughEvent> events;
    int currentEvent = -1;
    double eventTimes[4] = {0.0, 0.0, 0.0, 0.0};
    double editMarks[4] = {0.0, 0.0, 0.0, 0.0};
    bool editMarkMoved[4] = {false, false, false, false};
    QSet<int> tickedEvents;
    int filterCondition = -1;
};
