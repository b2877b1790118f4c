/*
 * Takes a page's recalculation from the edit texts to the first event and its view, stopping early
 * when there are no graphs or an edit cannot be read. Every outcome comes back in one Result,
 * whose fields keep their defaults for steps not reached.
 */
#pragma once

// The definition of RideThroughRecalculation::recalculate, included by the source of each page's
// recalculation that instantiates it (and nowhere else).

#include "ui/test/ridethrough/session/RideThroughRecalculation.h"

#include "ui/test/ridethrough/session/NormalizeEventTimes.h"
#include "ui/test/ridethrough/session/RideThroughFullScan.h"

#include <spdlog/spdlog.h>

template <class T>
typename RideThroughRecalculation<T>::Result RideThroughRecalculation<T>::recalculate(
    int graphCount, const QStringList& parameterTexts, QList<Condition>& conditions, const Scan& scan,
    qint64 sampleCount)
{
    constexpr int kNeededGraph = 30;  // graphs 12 (Urms1), 24 (P1) and 30 (Iq1)
    Result r;
    spdlog::info("{}计算,开始", T::tag);
    if (graphCount <= 0) {
        r.outcome = NoTestData;
        return r;
    }
    QString warning;
    if (!r.parameters.readEdits(parameterTexts, &warning)) {
        r.outcome = InvalidParameter;
        r.warning = warning;
        // Counts up to and including the first text that is not a number: if the second one fails,
        // editsRead is 2.
        for (int k = 0; k < 5; ++k) {
            ++r.editsRead;
            bool valid = false;
            parameterTexts.value(k).toDouble(&valid);
            if (!valid)
                break;
        }
        return r;
    }
    r.editsRead = 5;
    // Has to come before the scan, which works on this same list.
    if (conditions.isEmpty()) {
        conditions.append(r.parameters.defaultCondition());
        r.defaultConditionAdded = true;
    }

    spdlog::info("{}计算,时间点判定", T::tag);
    // Graph 30 exists only from 31 graphs on; with fewer, the outcome is still Scanned, with no
    // events.
    if (graphCount > kNeededGraph && scan)
        r.events = scan(conditions);
    r.outcome = Scanned;
    spdlog::info("{}计算,检测到事件数 {}", T::tag, r.events.size());

    // Without events currentEvent stays -1 and the times and view stay 0.
    if (!r.events.isEmpty()) {
        const Event& e = r.events.first();
        r.eventTimes[0] = e.t0;
        r.eventTimes[1] = e.t1;
        r.eventTimes[2] = e.t2;
        r.eventTimes[3] = e.t3;
        r.currentEvent = 0;
        normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, r.editMarks[0], r.editMarks[1], r.editMarks[2], r.editMarks[3]);
        RideThroughFullScan<T>::initialView(e, sampleCount, &r.viewStart, &r.viewEnd);
    }
    spdlog::info("{}计算,判断时间点t0:{} t1:{} t2:{} t3:{}", T::tag, r.eventTimes[0], r.eventTimes[1], r.eventTimes[2],
                 r.eventTimes[3]);
    return r;
}
