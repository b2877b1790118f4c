/*
 * Binds the shared recalculation to the LVRT full scan by handing it a callback that scans the
 * worker's recording with whatever conditions it is given.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtRecalculation.h"

#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"
#include "ui/test/ridethrough/session/RideThroughRecalculationSteps.h"

template class RideThroughRecalculation<LvrtScanTraits>;

LvrtRecalculation::Result LvrtRecalculation::run(int graphCount, const QStringList& parameterTexts,
                                                 QList<LvrtCaptureCondition>& conditions, LvrtStoreWorker* worker,
                                                 const QList<int>& watched, qint64 sampleCount)
{
    // The callback holds watched by reference, so it must not be kept beyond this call.
    return recalculate(
        graphCount, parameterTexts, conditions,
        [worker, &watched](const QList<LvrtCaptureCondition>& c) { return LvrtFullScan::scanRecording(worker, c, watched); },
        sampleCount);
}
