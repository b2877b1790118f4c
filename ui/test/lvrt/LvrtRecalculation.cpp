/*
 * Runs one recalculation in a fixed order: graph check, parameter edits, condition list, scan,
 * first event. An early return leaves the later fields of the result at their defaults, so the
 * outcome tells which of them count. The caller's condition list is changed in place, and only
 * once all five edits have been read.
 */
#include "ui/test/lvrt/LvrtRecalculation.h"

#include "ui/test/lvrt/LvrtFullScan.h"
#include "ui/test/lvrt/NormalizeEventTimes.h"

#include <spdlog/spdlog.h>

namespace {
constexpr int kNeededGraph = 30;  // graphs 12 (Urms1), 24 (P1) and 30 (Iq1)
}

LvrtRecalculation::Result LvrtRecalculation::run(int graphCount, const QStringList& parameterTexts,
                                                 QList<LvrtCaptureCondition>& conditions, LvrtStoreWorker* worker,
                                                 const QList<int>& watched, qint64 sampleCount)
{
    Result r;
    spdlog::info("LVRT计算,开始");
    if (graphCount <= 0) {
        r.outcome = NoTestData;
        return r;
    }
    QString warning;
    const bool ok = r.parameters.readEdits(parameterTexts, &warning);
    if (!ok) {
        r.outcome = InvalidParameter;
        r.warning = warning;
        // Counts the stored edits by parsing the texts again up to the first bad one: a bad third
        // edit gives 3.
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
    if (conditions.isEmpty()) {
        conditions.append(r.parameters.defaultCondition());
        r.defaultConditionAdded = true;
    }

    spdlog::info("LVRT计算,时间点判定");
    // The count must exceed the index: 30 graphs end at graph 29. With too few, the outcome is
    // still Scanned, with no events.
    if (graphCount > kNeededGraph)
        r.events = LvrtFullScan::scanRecording(worker, conditions, watched);
    r.outcome = Scanned;
    spdlog::info("LVRT计算,检测到事件数 {}", r.events.size());

    if (!r.events.isEmpty()) {
        const LvrtEvent& e = r.events.first();
        r.eventTimes[0] = e.t0;
        r.eventTimes[1] = e.t1;
        r.eventTimes[2] = e.t2;
        r.eventTimes[3] = e.t3;
        r.currentEvent = 0;
        normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, r.editMarks[0], r.editMarks[1], r.editMarks[2], r.editMarks[3]);
        LvrtFullScan::initialView(e, sampleCount, &r.viewStart, &r.viewEnd);
    }
    spdlog::info("LVRT计算,判断时间点t0:{} t1:{} t2:{} t3:{}", r.eventTimes[0], r.eventTimes[1], r.eventTimes[2],
                 r.eventTimes[3]);
    return r;
}
