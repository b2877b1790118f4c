#include "store/RecordingView.h"

#include "store/LvrtStoreWorker.h"
#include "store/PixelEnvelope.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingWindow.h"
#include "store/SamplePyramid.h"

#include <QDebug>
#include <QReadWriteLock>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A read of the view while the store replaces its pyramids (start, stop, import) gives nothing:
// the GUI thread must not wait for an import.
class ReplaceGuard
{
public:
    explicit ReplaceGuard(const LvrtStoreWorker* store)
        : m_lock(store ? &store->replaceLock() : nullptr)
        , m_locked(m_lock && m_lock->tryLockForRead())
    {
    }
    ~ReplaceGuard()
    {
        if (m_locked)
            m_lock->unlock();
    }
    ReplaceGuard(const ReplaceGuard&) = delete;
    ReplaceGuard& operator=(const ReplaceGuard&) = delete;
    bool locked() const { return m_locked; }

private:
    QReadWriteLock* m_lock;
    bool m_locked;
};

// The rms level 1 keeps the row of each extreme, so its buckets may span a few pixel columns
// without moving anything sideways; the other levels place a point at its bucket's start.
constexpr double kPositionedBucketColumns = 4.0;

int rowWidth(RecordingView::RowKind kind)
{
    return kind == RecordingView::RawRows ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsRowWidth;
}

} // namespace

RecordingView::RecordingView(LvrtStoreWorker* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
}

SamplePyramid* RecordingView::pyramid(RowKind kind) const
{
    if (!m_store)
        return nullptr;
    return kind == RawRows ? m_store->rawPyramid() : m_store->rmsPyramid();
}

quint64 RecordingView::sampleCount() const
{
    const ReplaceGuard guard(m_store);
    if (!guard.locked())
        return 0;
    const SamplePyramid* raw = pyramid(RawRows);
    return raw ? raw->totalRows() : 0;
}

bool RecordingView::readRows(RowKind kind, qint64 from, qint64 to, QList<float>& out, RowSource source) const
{
    out.clear();
    const ReplaceGuard guard(m_store);
    if (!guard.locked())
        return false;
    const SamplePyramid* pyr = pyramid(kind);
    // The file reader pads rows past its end with zeros; those rows do not exist.
    if (!pyr || from < 0 || from >= to || to > qint64(pyr->totalRows()))
        return false;
    if (source == RingOrFile && pyr->readRecentRows(from, to, out))
        return true;
    const bool ok = kind == RawRows ? m_store->readRawFromHdf5(quint64(from), quint64(to), out)
                                    : m_store->readRmsFromHdf5(quint64(from), quint64(to), out);
    if (!ok || out.size() < (to - from) * rowWidth(kind)) {
        out.clear();
        return false;
    }
    return true;
}

bool RecordingView::readRawLevel1(int column, qint64 from, qint64 to, QList<float>& values, qint64* firstSample,
                                  int* factor, bool* fromFile) const
{
    values.clear();
    const ReplaceGuard guard(m_store);
    if (!guard.locked())
        return false;
    const SamplePyramid* pyr = pyramid(RawRows);
    if (!pyr || column < 0 || column >= RecordingLayout::kRawRowWidth || pyr->l1Factor() <= 0 || from >= to)
        return false;
    const qint64 f = pyr->l1Factor();
    const PyramidExtent extent = pyr->extent();
    const qint64 first = qint64(extent.totalRows) / f - extent.l1Count;
    const qint64 i0 = std::max<qint64>(0, from / f - first);
    const qint64 i1 = std::min<qint64>(extent.l1Count, (to + f - 1) / f - first);
    if (i0 >= i1)
        return false;
    QList<float> pairs;
    bool file = false;
    if (!pyr->readLevelColumns(1, i0, i1, {column}, pairs, nullptr)) {
        file = true;
        if (!readLevel1FromFile(RawRows, {column}, i0, i1, pairs))
            return false;
    }
    // A raw point gives its mean twice.
    values.reserve(pairs.size() / 2);
    for (qsizetype p = 0; p + 1 < pairs.size(); p += 2)
        values.append(pairs[p]);
    if (firstSample)
        *firstSample = (first + i0) * f;
    if (factor)
        *factor = int(f);
    if (fromFile)
        *fromFile = file;
    return !values.isEmpty();
}

bool RecordingView::fetch(const RecordingRequest& request, RecordingWindow& out) const
{
    out = RecordingWindow();
    const ReplaceGuard guard(m_store);
    if (!guard.locked())
        return false;
    const SamplePyramid* raw = pyramid(RawRows);
    if (!raw || !pyramid(RmsRows) || request.pixels < 1 || request.from >= request.to)
        return false;
    const qint64 total = qint64(raw->totalRows());
    const qint64 from = std::max<qint64>(0, request.from);
    const qint64 to = std::min(total, request.to);
    out.from = from;
    out.to = std::max(from, to);
    if (from >= to)
        return false;

    QList<int> rawColumns;
    QList<int> rmsColumns;
    for (int s : request.series) {
        if (s >= 0 && s < RecordingLayout::kRawRowWidth)
            rawColumns.append(s);
        else if (s >= RecordingLayout::kRawRowWidth && s < RecordingLayout::kSeriesCount)
            rmsColumns.append(s - RecordingLayout::kRawRowWidth);
    }
    QList<RecordingCurve> rawCurves;
    QList<RecordingCurve> rmsCurves;
    const bool rawRead = !rawColumns.isEmpty() && fetchKind(RawRows, rawColumns, request, from, to, rawCurves);
    const bool rmsRead = !rmsColumns.isEmpty() && fetchKind(RmsRows, rmsColumns, request, from, to, rmsCurves);
    if (!rawRead && !rmsRead)
        return false;

    qsizetype nextRaw = 0;
    qsizetype nextRms = 0;
    for (int s : request.series) {
        RecordingCurve curve;
        curve.series = s;
        if (s >= 0 && s < RecordingLayout::kRawRowWidth) {
            if (rawRead)
                curve = rawCurves.at(nextRaw);
            ++nextRaw;
        } else if (s >= RecordingLayout::kRawRowWidth && s < RecordingLayout::kSeriesCount) {
            if (rmsRead)
                curve = rmsCurves.at(nextRms);
            ++nextRms;
        }
        curve.series = s;
        out.curves.append(curve);
    }
    if (rawRead)
        out.level = rawCurves.first().level;
    else if (rawColumns.isEmpty())
        out.level = rmsCurves.first().level;
    return true;
}

bool RecordingView::fetchKind(RowKind kind, const QList<int>& columns, const RecordingRequest& request, qint64 from,
                              qint64 to, QList<RecordingCurve>& curves) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const double samplesPerColumn = double(request.to - request.from) / request.pixels;
    const double level1Span = kind == RmsRows ? kPositionedBucketColumns * samplesPerColumn : samplesPerColumn;
    int level = 0;
    if (request.fullRateSpan > 0) {
        const qint64 span = request.to - request.from;
        level = span <= request.fullRateSpan ? 0 : span <= request.level1Span ? 1 : 2;
    } else if (pyr->l2Factor() <= samplesPerColumn) {
        level = 2;
    } else if (pyr->l1Factor() <= level1Span) {
        level = 1;
    }

    bool ok = false;
    if (level == 0) {
        ok = fetchRows(kind, columns, request, from, to, curves);
        level = ok ? 0 : 1;
    }
    if (!ok && level == 1) {
        ok = fetchLevel(kind, 1, columns, request, from, to, curves);
        level = ok ? 1 : 2;
    }
    if (!ok)
        ok = fetchLevel(kind, 2, columns, request, from, to, curves);
    if (!ok)
        return false;
    for (RecordingCurve& curve : curves)
        curve.level = level;
    return true;
}

bool RecordingView::fetchRows(RowKind kind, const QList<int>& columns, const RecordingRequest& request, qint64 from,
                              qint64 to, QList<RecordingCurve>& curves) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const int width = rowWidth(kind);
    QList<float> rows;
    if (!pyr->readRecentRows(from, to, rows)) {
        if (!request.rowsFromFile)
            return false;
        const bool read = kind == RawRows ? m_store->readRawFromHdf5(quint64(from), quint64(to), rows)
                                          : m_store->readRmsFromHdf5(quint64(from), quint64(to), rows);
        if (!read || rows.size() < (to - from) * width) {
            qDebug() << "[L0-HDF5] 读取失败，回退到L1/L2";
            spdlog::warn("[L0-HDF5] 读取失败 okRaw={} okRms={}，回退到L1/L2", kind != RawRows || read,
                         kind != RmsRows || read);
            return false;
        }
        qDebug() << "[L0-HDF5] 绘图完成 fetchN=" << (to - from) << "graphCount=" << columns.size();
    }
    const qint64 n = to - from;
    curves.clear();
    // Row by row over every column at once: the rows are read in the order they lie in memory.
    std::vector<PixelEnvelope> envelopes(size_t(columns.size()),
                                          PixelEnvelope(double(request.from), double(request.to), request.pixels, n));
    for (qint64 j = 0; j < n; ++j) {
        const float* row = rows.constData() + j * width;
        const double key = double(from + j);
        for (qsizetype k = 0; k < columns.size(); ++k)
            envelopes[size_t(k)].add(key, row[columns[k]]);
    }
    for (PixelEnvelope& envelope : envelopes) {
        RecordingCurve curve;
        envelope.take(curve.keys, curve.values);
        curves.append(curve);
    }
    return true;
}

bool RecordingView::readLevel1FromFile(RowKind kind, const QList<int>& columns, qint64 from, qint64 to,
                                       QList<float>& values) const
{
    values.clear();
    QList<float> rows;
    const bool raw = kind == RawRows;
    const int width = raw ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsL1RowWidth;
    const bool read = raw ? m_store->readRawL1FromHdf5(from, to, rows) : m_store->readRmsL1FromHdf5(from, to, rows);
    const qint64 n = to - from;
    if (!read || rows.size() < n * width)
        return false;
    const qsizetype nc = columns.size();
    values.resize(n * nc * 2);
    for (qint64 p = 0; p < n; ++p) {
        for (qsizetype k = 0; k < nc; ++k) {
            const int c = columns[k];
            values[(p * nc + k) * 2] = raw ? rows[p * width + c] : rows[p * width + 2 * c];
            values[(p * nc + k) * 2 + 1] = raw ? rows[p * width + c] : rows[p * width + 2 * c + 1];
        }
    }
    return true;
}

bool RecordingView::fetchLevel(RowKind kind, int level, const QList<int>& columns, const RecordingRequest& request,
                               qint64 from, qint64 to, QList<RecordingCurve>& curves) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const qint64 factor = level == 1 ? pyr->l1Factor() : pyr->l2Factor();
    if (factor <= 0)
        return false;
    const PyramidExtent extent = pyr->extent();
    const qint64 count = level == 1 ? extent.l1Count : extent.l2Count;
    const qint64 first = qint64(extent.totalRows) / factor - count;
    const qint64 i0 = std::max<qint64>(0, from / factor - first);
    const qint64 i1 = std::min<qint64>(count, (to + factor - 1) / factor - first);
    if (i0 >= i1)
        return false;

    QList<float> values;
    QList<qint64> positions;
    const bool positioned = kind == RmsRows && level == 1;
    bool ok = pyr->readLevelColumns(level, i0, i1, columns, values, positioned ? &positions : nullptr);
    if (!ok && level == 1)
        ok = readLevel1FromFile(kind, columns, i0, i1, values);
    const qsizetype nc = columns.size();
    if (!ok || nc == 0)
        return false;
    const qint64 n = values.size() / (2 * nc);
    const bool withPositions = positioned && positions.size() == values.size();

    const bool means = level == 1 && kind == RawRows;
    // Point by point over every column at once, in the order the points were copied.
    std::vector<PixelEnvelope> envelopes(
        size_t(nc), PixelEnvelope(double(request.from), double(request.to), request.pixels, means ? n : 2 * n));
    for (qint64 p = 0; p < n; ++p) {
        const qint64 start = (first + i0 + p) * factor;
        for (qsizetype k = 0; k < nc; ++k) {
            PixelEnvelope& envelope = envelopes[size_t(k)];
            const double lo = values[(p * nc + k) * 2];
            const double hi = values[(p * nc + k) * 2 + 1];
            if (means) {
                // A raw level-1 point is the mean of its rows.
                envelope.add(double(start), lo);
                continue;
            }
            if (!withPositions) {
                // Both extremes of a bucket stand at its start (level 2) or at its start and middle.
                if (level == 2) {
                    envelope.addBucket(double(start), lo, hi);
                } else {
                    envelope.add(double(start), lo);
                    envelope.add(double(start + factor / 2), hi);
                }
                continue;
            }
            double loKey = double(start);
            double hiKey = double(start + factor / 2);
            const qint64 loAt = positions[(p * nc + k) * 2];
            const qint64 hiAt = positions[(p * nc + k) * 2 + 1];
            // A position outside its bucket (none recorded, or an old cache) is not used.
            if (loAt >= start && loAt < start + factor)
                loKey = double(loAt);
            if (hiAt >= start && hiAt < start + factor)
                hiKey = double(hiAt);
            if (hiKey < loKey) {
                envelope.add(hiKey, hi);
                envelope.add(loKey, lo);
            } else {
                envelope.add(loKey, lo);
                envelope.add(hiKey, hi);
            }
        }
    }
    curves.clear();
    for (PixelEnvelope& envelope : envelopes) {
        RecordingCurve curve;
        envelope.take(curve.keys, curve.values);
        curves.append(curve);
    }
    return true;
}

void RecordingView::notify(quint64 totalSamples)
{
    if (!m_sinceNotify.isValid() || m_sinceNotify.elapsed() >= kNotifyIntervalMs)
        announce(totalSamples);
}

void RecordingView::announce(quint64 totalSamples)
{
    m_sinceNotify.start();
    m_announced = totalSamples;
    emit samplesRecorded(totalSamples);
}
