#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtScanTraits.h"
#include "ui/test/ridethrough/session/RideThroughFullScan.h"

class LvrtStoreWorker;

// Scan of a whole recording for voltage dips: one detector per enabled capture condition runs
// over the buckets of the RMS pyramid, conditions with a deeper drop-to level claim their time
// spans first, and events starting within 20 ms of each other are merged.
class LvrtFullScan : public RideThroughFullScan<LvrtScanTraits>
{
public:
    using RideThroughFullScan::RideThroughFullScan;

    // The scan of the store worker's recording (level 1 wherever the store keeps it), refining the
    // marks on its recorded RMS samples.
    static QList<LvrtEvent> scanRecording(LvrtStoreWorker* worker, const QList<LvrtCaptureCondition>& conditions,
                                          const QList<int>& watched);

    // Bit (g - 12) / 2 for each watched graph g whose lowest bucket minimum over the buckets of
    // [t0, tEnd] is at or below threshold.
    quint8 scanDroppedChannelMask(double t0, double tEnd, double threshold) const
    {
        return scanChannelMask(t0, tEnd, threshold);
    }
};
