#pragma once

#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEvent.h"

#include <QList>
#include <QSet>

// The dip events of an LVRT session and what the event list keeps about them: the list the scans
// fill and the reports and exports read, the capture conditions, the selected event with its marks
// (as found and as edited), the ticks and the condition filter.
struct LvrtEventState
{
    QList<LvrtEvent> events;
    QList<LvrtCaptureCondition> conditions;
    int currentEvent = -1;
    double eventTimes[4] = {0.0, 0.0, 0.0, 0.0};
    double editMarks[4] = {0.0, 0.0, 0.0, 0.0};
    bool editMarkMoved[4] = {false, false, false, false};
    QSet<int> tickedEvents;
    int filterCondition = -1;
};
