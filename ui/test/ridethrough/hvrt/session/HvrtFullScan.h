#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtScanTraits.h"
#include "ui/test/ridethrough/session/RideThroughFullScan.h"

class LvrtStoreWorker;
struct HvrtChartPoints;
struct RideThroughSpans;

// Scan of a recording, or of the chart points in a selected range, for voltage rises: one detector
// per enabled capture condition, the highest rise-to level claiming its time spans first, events
// starting within 20 ms of each other merged, and none that starts in the first 512 samples.
class HvrtFullScan : public RideThroughFullScan<HvrtScanTraits>
{
public:
    using RideThroughFullScan::RideThroughFullScan;

    // The scan of the store worker's recording (level 1 wherever the store keeps it), refining the
    // marks on its recorded RMS samples.
    static QList<HvrtEvent> scanRecording(LvrtStoreWorker* worker, const QList<HvrtCaptureCondition>& conditions,
                                          const QList<int>& watched);
    // The scan of the chart points whose keys lie in [leftKey, rightKey]; each point is a span of
    // one sample at its key, and the marks are the points' keys.
    static QList<HvrtEvent> scanChart(const HvrtChartPoints& points, double leftKey, double rightKey,
                                      const QList<HvrtCaptureCondition>& conditions, const QList<int>& watched);
    // The spans of that scan (empty when no point lies in the range or a needed graph is missing).
    static RideThroughSpans chartSpans(const HvrtChartPoints& points, double leftKey, double rightKey,
                                       const QList<int>& watched);

    // Bit (g - 12) / 2 for each watched graph g whose highest bucket maximum over the buckets of
    // [t0, tEnd] is at or above riseTo.
    quint8 scanRisenChannelMask(double t0, double tEnd, double riseTo) const
    {
        return scanChannelMask(t0, tEnd, riseTo);
    }
};
