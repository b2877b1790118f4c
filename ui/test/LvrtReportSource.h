#pragma once

#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEvent.h"

#include <QList>

class LvrtStoreWorker;

// What the LVRT report takes from its page: the events and conditions, which events to report,
// the page's own marks and parameters, and the recording the values are read from.
struct LvrtReportSource
{
    QList<LvrtEvent> events;
    QList<LvrtCaptureCondition> conditions;
    QList<int> reportedEvents;          // ticked events passing the filter, ascending; empty: the page's marks
    double eventTimes[4] = {0.0, 0.0, 0.0, 0.0};

    // Page parameters, used where an event has no valid capture condition.
    double reactiveThreshold = 0.0;     // A, 0.9 x the injection current
    double dropTo = 0.0;                // V
    double ratedVoltage = 0.0;          // V
    double ratedPower = 0.0;            // kW
    double refFrequency = 50.0;         // Hz

    LvrtStoreWorker* store = nullptr;
};
