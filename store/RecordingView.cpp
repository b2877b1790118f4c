#include "store/RecordingView.h"

#include "store/LvrtStoreWorker.h"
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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The rms level 1 keeps the row of each extreme, so its buckets may span a few pixel columns
// without moving anything sideways; the other levels place a point at its bucket's start.
constexpr double kPositionedBucketColumns = 4.0;

int rowWidth(RecordingView::RowKind kind)
{
    return kind == RecordingView::RawRows ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsRowWidth;
}

// Keeps, per pixel column of [from, to), the column's minimum and maximum at their own keys (in
// key order); a column without a finite value keeps one NaN point, so a gap stays a gap.
void reduceToColumns(RecordingCurve& curve, double from, double to, int pixels)
{
    const qsizetype n = curve.keys.size();
    if (n <= 2 * qsizetype(pixels) || to <= from)
        return;
    const double scale = pixels / (to - from);
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(2 * pixels);
    values.reserve(2 * pixels);
    qsizetype i = 0;
    while (i < n) {
        const int column = std::clamp(int(std::floor((curve.keys[i] - from) * scale)), 0, pixels - 1);
        qsizetype lo = -1;
        qsizetype hi = -1;
        qsizetype j = i;
        for (; j < n; ++j) {
            if (j > i && std::clamp(int(std::floor((curve.keys[j] - from) * scale)), 0, pixels - 1) != column)
                break;
            const double v = curve.values[j];
            if (!std::isfinite(v))
                continue;
            if (lo < 0 || v < curve.values[lo])
                lo = j;
            if (hi < 0 || v > curve.values[hi])
                hi = j;
        }
        if (lo < 0) {
            keys.append(curve.keys[i]);
            values.append(kNaN);
        } else {
            const qsizetype first = std::min(lo, hi);
            const qsizetype second = std::max(lo, hi);
            keys.append(curve.keys[first]);
            values.append(curve.values[first]);
            if (second != first) {
                keys.append(curve.keys[second]);
                values.append(curve.values[second]);
            }
        }
        i = j;
    }
    curve.keys = std::move(keys);
    curve.values = std::move(values);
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
    if (pyr->l2Factor() <= samplesPerColumn)
        level = 2;
    else if (pyr->l1Factor() <= level1Span)
        level = 1;

    bool ok = false;
    if (level == 0) {
        ok = fetchRows(kind, columns, from, to, request.rowsFromFile, curves);
        level = ok ? 0 : 1;
    }
    if (!ok && level == 1) {
        ok = fetchLevel(kind, 1, columns, from, to, curves);
        level = ok ? 1 : 2;
    }
    if (!ok)
        ok = fetchLevel(kind, 2, columns, from, to, curves);
    if (!ok)
        return false;
    for (RecordingCurve& curve : curves) {
        curve.level = level;
        reduceToColumns(curve, double(request.from), double(request.to), request.pixels);
    }
    return true;
}

bool RecordingView::fetchRows(RowKind kind, const QList<int>& columns, qint64 from, qint64 to, bool fromFile,
                              QList<RecordingCurve>& curves) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const int width = rowWidth(kind);
    QList<float> rows;
    if (!pyr->readRecentRows(from, to, rows)) {
        if (!fromFile)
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
    for (int c : columns) {
        RecordingCurve curve;
        curve.keys.resize(n);
        curve.values.resize(n);
        for (qint64 j = 0; j < n; ++j) {
            curve.keys[j] = double(from + j);
            curve.values[j] = rows[j * width + c];
        }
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

bool RecordingView::fetchLevel(RowKind kind, int level, const QList<int>& columns, qint64 from, qint64 to,
                               QList<RecordingCurve>& curves) const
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

    curves.clear();
    for (qsizetype k = 0; k < nc; ++k) {
        RecordingCurve curve;
        const qsizetype points = (level == 1 && kind == RawRows) ? n : 2 * n;
        curve.keys.reserve(points);
        curve.values.reserve(points);
        for (qint64 p = 0; p < n; ++p) {
            const qint64 start = (first + i0 + p) * factor;
            const double lo = values[(p * nc + k) * 2];
            const double hi = values[(p * nc + k) * 2 + 1];
            if (level == 1 && kind == RawRows) {
                // A raw level-1 point is the mean of its rows.
                curve.keys.append(double(start));
                curve.values.append(lo);
                continue;
            }
            double loKey = double(start);
            double hiKey = level == 1 ? double(start + factor / 2) : double(start);
            if (withPositions) {
                const qint64 loAt = positions[(p * nc + k) * 2];
                const qint64 hiAt = positions[(p * nc + k) * 2 + 1];
                // A position outside its bucket (none recorded, or an old cache) is not used.
                if (loAt >= start && loAt < start + factor)
                    loKey = double(loAt);
                if (hiAt >= start && hiAt < start + factor)
                    hiKey = double(hiAt);
            }
            if (hiKey < loKey) {
                curve.keys.append(hiKey);
                curve.values.append(hi);
                curve.keys.append(loKey);
                curve.values.append(lo);
            } else {
                curve.keys.append(loKey);
                curve.values.append(lo);
                curve.keys.append(hiKey);
                curve.values.append(hi);
            }
        }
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
