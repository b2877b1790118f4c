/*
 * Recalculates the rise events through the shared recalculation, which receives the scan as a
 * function of the conditions. run and runRange differ in that function alone: one scans the
 * worker's recording, the other the chart points between two keys.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtRecalculation.h"

#include "ui/test/ridethrough/hvrt/session/HvrtFullScan.h"
#include "ui/test/ridethrough/session/RideThroughRecalculationSteps.h"

template class RideThroughRecalculation<HvrtScanTraits>;

HvrtRecalculation::Result HvrtRecalculation::run(int graphCount, const QStringList& parameterTexts,
                                                 QList<HvrtCaptureCondition>& conditions, LvrtStoreWorker* worker,
                                                 const QList<int>& watched, qint64 sampleCount)
{
    // A null worker is accepted by the scan, which then finds no events.
    return recalculate(
        graphCount, parameterTexts, conditions,
        [worker, &watched](const QList<HvrtCaptureCondition>& c) { return HvrtFullScan::scanRecording(worker, c, watched); },
        sampleCount);
}

HvrtRecalculation::Result HvrtRecalculation::runRange(int graphCount, const QStringList& parameterTexts,
                                                      QList<HvrtCaptureCondition>& conditions,
                                                      const HvrtChartPoints& points, double leftKey, double rightKey,
                                                      const QList<int>& watched, qint64 sampleCount)
{
    // The scan function captures the arguments by reference, so it may be called only until
    // runRange returns and must not be stored.
    return recalculate(
        graphCount, parameterTexts, conditions,
        [&](const QList<HvrtCaptureCondition>& c) {
            return HvrtFullScan::scanChart(points, leftKey, rightKey, c, watched);
        },
        sampleCount);
}
