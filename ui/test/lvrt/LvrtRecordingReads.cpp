/*
 * Reads rows of the recording, from the pyramid's in-memory ring where it holds them and otherwise
 * from the HDF5 file. readRows is the common path: the raw window for the sequence values and the
 * RMS ranges both go through it. Rows come back as one flat list, row after row. readRows gives
 * the whole range or returns false with an empty list; only readRmsRows shortens a range to what
 * is recorded.
 */
#include "ui/test/lvrt/LvrtRecordingReads.h"

#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/lvrt/LvrtSequenceValues.h"

#include <algorithm>
#include <limits>

bool LvrtRecordingReads::readRecentRows(const SamplePyramid& pyramid, qint64 from, qint64 to, QList<float>& out)
{
    out.clear();
    const qint64 capacity = pyramid.l0Capacity();
    const int width = pyramid.width();
    if (from >= to || capacity <= 0 || width <= 0)
        return false;
    // Four tries bound the loop. If rows arrive during each of them, false sends readRows on to
    // the file.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const qint64 total = qint64(pyramid.totalRows());
        // A recording's ring holds its newest rows; a pyramid loaded from a file cache holds
        // none, which the probe below finds out.
        const qint64 held = std::min(total, capacity);
        // Ring positions count from the oldest row held: with 1000 rows written and a capacity of
        // 400, base is 600 and row 650 is read at position 50.
        const qint64 base = total - held;
        if (from < base || to > total)
            return false;
        // held is at least 1 here, because a non-empty range has just passed the check against
        // total.
        QList<float> probe;
        pyramid.readL0(held - 1, held, probe);
        if (probe.size() != width)
            return false;
        pyramid.readL0(from - base, to - base, out);
        // Rows appended in between may have moved the ring: try again on the new total.
        if (qint64(pyramid.totalRows()) != total)
            continue;
        return out.size() == (to - from) * width;
    }
    out.clear();
    return false;
}

bool LvrtRecordingReads::readRows(bool raw, qint64 from, qint64 to, QList<float>& out) const
{
    out.clear();
    if (!m_worker || from < 0 || from >= to)
        return false;
    const SamplePyramid* pyramid = raw ? m_worker->rawPyramid() : m_worker->rmsPyramid();
    if (!pyramid)
        return false;
    // The file reader pads rows past its end with zeros; those rows do not exist.
    if (to > qint64(pyramid->totalRows()))
        return false;
    if (readRecentRows(*pyramid, from, to, out))
        return true;
    const bool ok = raw ? m_worker->readRawFromHdf5(quint64(from), quint64(to), out)
                        : m_worker->readRmsFromHdf5(quint64(from), quint64(to), out);
    const qint64 width = raw ? kRawWidth : kRmsWidth;
    // A short read counts as a failure, so callers can index the full range without checking the
    // size again.
    if (!ok || out.size() < (to - from) * width) {
        out.clear();
        return false;
    }
    return true;
}

bool LvrtRecordingReads::readRawAroundSample(qint64 sample, LvrtSequenceValues& out, int group,
                                             double refFrequency) const
{
    out.clear();
    if (!m_worker || !m_worker->rawPyramid())
        return false;
    const int n = LvrtSequenceValues::windowLength(refFrequency);
    // The window ends with the sample itself: n = 256 and sample 1000 give rows 745 to 1000. Near
    // the start it becomes the first n rows instead, which reach past the sample, so the read
    // fails until n rows are recorded.
    qint64 start = sample - n + 1;
    qint64 end = sample + 1;
    if (start < 0) {
        start = 0;
        end = n;
    }
    QList<float> rows;
    if (!readRows(true, start, end, rows))
        return false;
    out = LvrtSequenceValues::compute(rows.constData(), n, group);
    return out.valid;
}

bool LvrtRecordingReads::readRmsRows(qint64 from, qint64 to, QList<float>& out, qint64* first) const
{
    out.clear();
    // The clamped start goes back through first, since a caller that passed a negative from could
    // not otherwise tell which row out begins with.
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
    // Entries stay NaN for negative samples, for samples past the recorded rows and for a failed
    // read, so out always matches samples in size and order.
    out = QList<double>(samples.size(), std::numeric_limits<double>::quiet_NaN());
    if (graph <= 11 || graph >= 12 + kRmsWidth || samples.isEmpty())
        return;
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
    // One read covers the lowest to the highest sample, so samples far apart also load the rows
    // between them. Samples 500 and 100 read rows 100 to 500, and sample 500 is then row 400 of
    // the result.
    if (!readRmsRows(lo, hi + 1, rows))
        return;
    const qint64 count = rows.size() / kRmsWidth;
    const int column = graph - 12;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const qint64 r = samples[i] - lo;
        if (samples[i] >= 0 && r < count)
            out[i] = double(rows[r * kRmsWidth + column]);
    }
}
