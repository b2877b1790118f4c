/*
 * Serves the LVRT analyses with rows and single values from the worker's recording. Each read
 * checks for the worker and, where needed, the pyramid, then goes through the store's view.
 * Outputs are reset before anything can fail, so a failed call leaves no values from an earlier
 * one.
 */
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/RecordingView.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/session/LvrtSequenceValues.h"

#include <algorithm>
#include <limits>

bool LvrtRecordingReads::readRecentRows(const SamplePyramid& pyramid, qint64 from, qint64 to, QList<float>& out)
{
    return pyramid.readRecentRows(from, to, out);
}

bool LvrtRecordingReads::readRows(bool raw, qint64 from, qint64 to, QList<float>& out) const
{
    out.clear();
    if (!m_worker)
        return false;
    return m_worker->view()->readRows(raw ? RecordingView::RawRows : RecordingView::RmsRows, from, to, out);
}

bool LvrtRecordingReads::readRawAroundSample(qint64 sample, LvrtSequenceValues& out, int group,
                                             double refFrequency) const
{
    out.clear();
    if (!m_worker || !m_worker->rawPyramid())
        return false;
    const int n = LvrtSequenceValues::windowLength(refFrequency);
    // The window ends with the sample itself: at 50 Hz it has 256 rows, so sample 1000 reads [745,
    // 1001). Sample 100 would start at -155 and uses [0, 256) instead.
    qint64 start = sample - n + 1;
    qint64 end = sample + 1;
    if (start < 0) {
        start = 0;
        end = n;
    }
    QList<float> rows;
    if (!readRows(true, start, end, rows))
        return false;
    // compute gets no row count to check against, so rows must hold n complete raw rows here.
    out = LvrtSequenceValues::compute(rows.constData(), n, group);
    return out.valid;
}

bool LvrtRecordingReads::readRmsRows(qint64 from, qint64 to, QList<float>& out, qint64* first) const
{
    out.clear();
    from = std::max<qint64>(from, 0);
    if (first)
        *first = from;
    if (!m_worker || !m_worker->rmsPyramid())
        return false;
    to = std::min<qint64>(to, qint64(m_worker->rmsPyramid()->totalRows()));
    return readRows(false, from, to, out);
}

qint64 LvrtRecordingReads::rmsRowCount() const
{
    if (!m_worker || !m_worker->rmsPyramid())
        return 0;
    return qint64(m_worker->rmsPyramid()->totalRows());
}

void LvrtRecordingReads::readRmsAtSamples(int graph, const QList<qint64>& samples, QList<double>& out) const
{
    // Filling with NaN first gives every early return a list of the right size, with one entry per
    // requested sample.
    out = QList<double>(samples.size(), std::numeric_limits<double>::quiet_NaN());
    if (graph < kRawWidth || graph >= RecordingLayout::kSeriesCount || samples.isEmpty())
        return;
    // A single read covers the lowest to the highest valid sample, so widely scattered samples
    // also load all rows between them. Negative ones are left out of the range and stay NaN.
    qint64 lo = std::numeric_limits<qint64>::max();
    qint64 hi = -1;
    for (qint64 s : samples) {
        if (s < 0)
            continue;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    if (hi < 0)
        return;
    QList<float> rows;
    if (!readRmsRows(lo, hi + 1, rows))
        return;
    // The read is cut at the end of the recording, so fewer rows than requested may arrive;
    // samples beyond them keep NaN.
    const qint64 count = rows.size() / kRmsWidth;
    const int column = graph - kRawWidth;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const qint64 r = samples[i] - lo;
        // With lo 100, sample 103 of graph 14 is row 3, column 2, thus element 3 * 24 + 2 = 74.
        if (samples[i] >= 0 && r < count)
            out[i] = double(rows[r * kRmsWidth + column]);
    }
}
