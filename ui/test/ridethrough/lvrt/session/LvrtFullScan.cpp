/*
 * Runs the full dip scan on a store worker's recording: the RMS pyramid supplies the buckets to
 * search, and a sample cache supplies single RMS values for refining the marks. Without a worker
 * or an RMS pyramid the result is an empty list.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"

#include "store/LvrtStoreWorker.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtRmsSampleCache.h"
#include "ui/test/ridethrough/session/RideThroughFullScanSteps.h"

#include <memory>

template class RideThroughFullScan<LvrtScanTraits>;

QList<LvrtEvent> LvrtFullScan::scanRecording(LvrtStoreWorker* worker, const QList<LvrtCaptureCondition>& conditions,
                                             const QList<int>& watched)
{
    if (!worker || !worker->rmsPyramid())
        return {};
    // Shared ownership lets copies of the callback use one cached window instead of each reading
    // its own.
    auto cache = std::make_shared<LvrtRmsSampleCache>(LvrtRecordingReads(worker));
    LvrtFullScan scan(worker->rmsPyramid(), conditions, watched,
                      [cache](int graph, qint64 key) { return cache->sampleAt(graph, key); }, worker);
    return scan.run();
}
