#pragma once

#include "store/RecordingLayout.h"

#include <QList>
#include <QtGlobal>

class LvrtStoreWorker;
class SamplePyramid;
struct LvrtSequenceValues;

// Read-only access of the LVRT analyses to the recording of their store worker, through the store's
// recording view: rows inside the last 20 s come from the pyramids' in-memory ring, older ones
// from the HDF5 recording. Called in the GUI thread while the store thread may append; nothing
// here is ever read past the recorded rows.
//
// RMS rows hold 24 floats: RMS U1, I1, ..., U6, I6, then P1..P6, then Iq1..Iq6; chart graph g
// (12 <= g <= 35) is RMS column g - 12.
class LvrtRecordingReads
{
public:
    static constexpr int kRmsWidth = RecordingLayout::kRmsRowWidth;
    static constexpr int kRawWidth = RecordingLayout::kRawRowWidth;

    explicit LvrtRecordingReads(LvrtStoreWorker* worker) : m_worker(worker) {}

    // Symmetrical components over the cycle of raw rows that ends with `sample` (the first
    // cycle of the recording for an early sample). False, with out cleared, when the store has no
    // raw pyramid or the window cannot be read completely.
    bool readRawAroundSample(qint64 sample, LvrtSequenceValues& out, int group, double refFrequency) const;
    // out[i] = RMS value of the graph at samples[i], NaN where there is none.
    void readRmsAtSamples(int graph, const QList<qint64>& samples, QList<double>& out) const;
    // RMS rows [from, to), cut at the end of the recording; false when no row could be read.
    // *first receives the first row returned (from, or 0 for a negative from).
    bool readRmsRows(qint64 from, qint64 to, QList<float>& out, qint64* first = nullptr) const;
    // RMS rows recorded so far (0 without a store or RMS pyramid).
    qint64 rmsRowCount() const;

    // The rows [from, to) of a pyramid's ring when the ring holds all of them, located and copied
    // under one lock so that no append slips in between (SamplePyramid::readRecentRows).
    static bool readRecentRows(const SamplePyramid& pyramid, qint64 from, qint64 to, QList<float>& out);

private:
    bool readRows(bool raw, qint64 from, qint64 to, QList<float>& out) const;

    LvrtStoreWorker* m_worker = nullptr;
};
