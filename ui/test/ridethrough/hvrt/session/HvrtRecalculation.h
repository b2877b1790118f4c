#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtScanTraits.h"
#include "ui/test/ridethrough/session/RideThroughRecalculation.h"

class LvrtStoreWorker;
struct HvrtChartPoints;

// The HVRT page's recalculation without widgets (see RideThroughRecalculation): the five edits of
// HvrtScanParameters, then the full scan of the store worker's recording or, for the selected
// range, of the chart points in it.
class HvrtRecalculation : public RideThroughRecalculation<HvrtScanTraits>
{
public:
    static Result run(int graphCount, const QStringList& parameterTexts, QList<HvrtCaptureCondition>& conditions,
                      LvrtStoreWorker* worker, const QList<int>& watched, qint64 sampleCount);
    static Result runRange(int graphCount, const QStringList& parameterTexts, QList<HvrtCaptureCondition>& conditions,
                           const HvrtChartPoints& points, double leftKey, double rightKey, const QList<int>& watched,
                           qint64 sampleCount);
};
