#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The part of a ride-through page's recalculation that needs no widget, written once for LVRT and
// HVRT: it checks the test parameters, adds the "Default" condition to an empty condition list,
// scans and chooses the first event and the view around it. The page shows the outcome (message
// boxes, event list, selection band, marks). Traits as for RideThroughFullScan, plus Parameters
// (the five edits: readEdits(texts, &warning), defaultCondition()).
template <class Traits>
class RideThroughRecalculation
{
public:
    using Event = typename Traits::Event;
    using Condition = typename Traits::Condition;
    using Parameters = typename Traits::Parameters;
    using Scan = std::function<QList<Event>(const QList<Condition>& conditions)>;

    enum Outcome {
        NoTestData,        // the chart holds no graph
        InvalidParameter,  // `warning` names the edit; the values read so far are in `parameters`
        Scanned            // `events` holds the scan's result (possibly empty)
    };

    struct Result
    {
        Outcome outcome = NoTestData;
        QString warning;
        Parameters parameters;          // as read from the edits (a failed one is 0)
        int editsRead = 0;              // edits whose value was stored (the failed one included)
        bool defaultConditionAdded = false;
        QList<Event> events;
        int currentEvent = -1;          // 0 with events
        double eventTimes[4] = {0.0, 0.0, 0.0, 0.0};  // t0..t3 of the first event
        double editMarks[4] = {0.0, 0.0, 0.0, 0.0};   // the same, normalised
        double viewStart = 0.0;
        double viewEnd = 0.0;
    };

    // graphCount: graphs of the main chart (graphs 12, 24 and 30 are needed for a scan);
    // parameterTexts: the five edits in the order of Parameters; conditions: the page's list,
    // which gains "Default" when empty; scan: the page's scan of its recording or range;
    // sampleCount: samples of the current recording.
    static Result recalculate(int graphCount, const QStringList& parameterTexts, QList<Condition>& conditions,
                              const Scan& scan, qint64 sampleCount);
};
