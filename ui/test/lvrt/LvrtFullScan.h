#pragma once

#include "ui/test/lvrt/LvrtCaptureCondition.h"
#include "ui/test/lvrt/LvrtEvent.h"
#include "ui/test/lvrt/LvrtEventDetector.h"

#include <QList>
#include <QPair>

class LvrtStoreWorker;
class SamplePyramid;

// Scan of a whole recording for voltage dips: one detector per enabled capture condition runs
// over the buckets of the RMS pyramid, conditions with a deeper drop-to level claim their time
// spans first, and events starting within 20 ms of each other are merged. Plain object for one
// scan; runs in the calling thread while the store thread may append (buckets added after the
// scan started are left out).
class LvrtFullScan
{
public:
    static constexpr int kMaxEvents = 200;
    static constexpr qint64 kL1Chunk = 200000;
    static constexpr qint64 kL2Chunk = 50000;
    static constexpr double kPreludeSamples = 256.0;  // 20 ms

    // watched: graph numbers of the RMS voltages to watch (12, 14, ..., 22), at least one.
    LvrtFullScan(const SamplePyramid* rms, const QList<LvrtCaptureCondition>& conditions, const QList<int>& watched,
                 LvrtEventDetector::SampleAt sampleAt);

    // The events in onset order; empty without pyramid, buckets or enabled conditions.
    QList<LvrtEvent> run();

    // The scan of the store worker's recording, refining the marks on its recorded RMS samples.
    static QList<LvrtEvent> scanRecording(LvrtStoreWorker* worker, const QList<LvrtCaptureCondition>& conditions,
                                          const QList<int>& watched);

    // Deeper drop-to level first; equal levels keep the list order.
    static bool conditionOrder(const QList<LvrtCaptureCondition>& conditions, int a, int b);
    // Bit (g - 12) / 2 for each watched graph g whose lowest bucket minimum over the buckets of
    // [t0, tEnd] is at or below threshold.
    quint8 scanDroppedChannelMask(double t0, double tEnd, double threshold) const;
    // Keeps the candidate unless an event already kept overlaps its span [t0, last mark].
    void commitScannedEvent(const LvrtEventCandidate& candidate, bool tail);

    // The view a recalculation selects around the first event: from its onset to 3 s after its
    // recovery (or after its latest mark), the whole recording when that lies outside it or
    // ends before 6 s.
    static void initialView(const LvrtEvent& first, qint64 sampleCount, double* viewStart, double* viewEnd);

    int level() const { return m_level; }
    qint64 bucketCount() const { return m_count; }
    double factor() const { return m_factor; }
    qint64 firstBucket() const { return m_firstBucket; }

private:
    bool readEnvelopes();
    void summarise();
    void mergePreludes();
    double conditionEdy(int index) const;

    const SamplePyramid* m_rms = nullptr;
    QList<LvrtCaptureCondition> m_conditions;
    QList<int> m_watched;
    LvrtEventDetector::SampleAt m_sampleAt;

    int m_level = 0;
    qint64 m_count = 0;
    double m_factor = 0.0;
    qint64 m_firstBucket = 0;
    QList<QList<float>> m_mins;  // per watched channel, one entry per bucket (NaN: not read)
    QList<QList<float>> m_maxs;
    QList<float> m_p;
    QList<float> m_iq;
    QList<double> m_uLow;
    QList<double> m_uHigh;

    int m_scanCondition = -1;
    QList<QPair<double, double>> m_claims;
    QList<LvrtEvent> m_result;
};
