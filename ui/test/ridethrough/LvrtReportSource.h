#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"

#include <QList>

class LvrtStoreWorker;

// What a ride-through report takes from its page: the events and conditions, which events to
// report, the page's own marks and parameters, and the recording the values are read from. The
// LVRT page fills it as it stands; the HVRT page names its level "V_rise" and passes its rise
// conditions as the same six numbers (rise-to level in Edy, rated voltage in Eu, ...).
struct LvrtReportSource
{
    QList<LvrtEvent> events;
    QList<LvrtCaptureCondition> conditions;
    QList<int> reportedEvents;          // ticked events passing the filter, ascending; empty: the page's marks
    double eventTimes[4] = {0.0, 0.0, 0.0, 0.0};

    // Page parameters, used where an event has no valid capture condition.
    double reactiveThreshold = 0.0;     // A, 0.9 x the injection current
    double dropTo = 0.0;                // V, the level (drop-to or rise-to)
    double ratedVoltage = 0.0;          // V
    double ratedPower = 0.0;            // kW
    double refFrequency = 50.0;         // Hz

    LvrtStoreWorker* store = nullptr;

    // How the page's report names and shows its values.
    QString levelName = QStringLiteral("V_dip");  // the template's name of the level
    // "Iq_inj" of an event with a condition: its reactive-current threshold times this (the LVRT
    // report shows the threshold / 0.9, the HVRT report the threshold as stored).
    double conditionInjectionFactor = 1.0 / 0.9;
    QString logTag = QStringLiteral("LVRTReport");
    QString templatePath = QStringLiteral("rpt/lvrt.xml");
};
