#pragma once

#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEvent.h"
#include "ui/test/lvrt/LvrtScanParameters.h"

#include <QList>
#include <QString>
#include <QStringList>

class LvrtStoreWorker;

// The part of the LVRT page's recalculation that needs no widget: it checks the test
// parameters, adds the "Default" condition to an empty condition list, scans the recording and
// chooses the first event and the view around it. The page shows the outcome (message boxes,
// event list, selection band, marks).
class LvrtRecalculation
{
public:
    enum Outcome {
        NoTestData,        // the chart holds no graph: "Please do the LVRT-test and try again"
        InvalidParameter,  // `warning` names the edit; the values read so far are in `parameters`
        Scanned            // `events` holds the scan's result (possibly empty)
    };

    struct Result
    {
        Outcome outcome = NoTestData;
        QString warning;
        LvrtScanParameters parameters;  // as read from the edits (a failed one is 0)
        int editsRead = 0;              // edits whose value was stored (the failed one included)
        bool defaultConditionAdded = false;
        QList<LvrtEvent> events;
        int currentEvent = -1;          // 0 with events
        double eventTimes[4] = {0.0, 0.0, 0.0, 0.0};  // t0..t3 of the first event
        double editMarks[4] = {0.0, 0.0, 0.0, 0.0};   // the same, normalised
        double viewStart = 0.0;
        double viewEnd = 0.0;
    };

    // graphCount: graphs of the main chart (graphs 12, 24 and 30 are needed for a scan);
    // parameterTexts: the five edits in the order of LvrtScanParameters; conditions: the page's
    // list, which gains "Default" when empty; watched: LvrtWatchedChannels::fromChannels;
    // sampleCount: samples of the current recording.
    static Result run(int graphCount, const QStringList& parameterTexts, QList<LvrtCaptureCondition>& conditions,
                      LvrtStoreWorker* worker, const QList<int>& watched, qint64 sampleCount);
};
