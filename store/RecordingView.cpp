#include "store/RecordingView.h"

#include "store/BucketTree.h"
#include "store/LvrtStoreWorker.h"
#include "store/LevelEnvelope.h"
#include "store/LevelReader.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingWindow.h"
#include "store/SamplePyramid.h"
#include "store/SeriesShares.h"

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

// Full-rate rows read from the file on either side of a window beyond what it shows (besides an
// eighth of its width): a file chunk of 64 rows and a little more.
constexpr qint64 kKeptMarginRows = 256;

// The storage of the curves a caller had, for the envelopes of the next n curves to write into
// (their points go); curves is emptied.
template <typename Curves>
struct CurveStorage
{
    QVarLengthArray<QVector<double>, RecordingLayout::kSeriesCount> keys;
    QVarLengthArray<QVector<double>, RecordingLayout::kSeriesCount> values;

    CurveStorage(Curves& curves, qsizetype n)
        : keys(std::max<qsizetype>(n, 0))
        , values(std::max<qsizetype>(n, 0))
    {
        const qsizetype lent = std::min(n, qsizetype(curves.size()));
        for (qsizetype k = 0; k < lent; ++k) {
            keys[k] = std::move(curves[k].keys);
            values[k] = std::move(curves[k].values);
        }
        curves.clear();
    }
};

int rowWidth(RecordingView::RowKind kind)
{
    return kind == RecordingView::RawRows ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsRowWidth;
}

} // namespace

RecordingView::RecordingView(LvrtStoreWorker* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_keptPoints{Level1OnFile(store), Level1OnFile(store)}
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
    SamplePyramid::LevelWindow points;
    if (!pyr->levelWindow(1, from, to, points))
        return false;
    // The file's points with a reader of their own: the chart's stay kept.
    const bool file = !pyr->isL1Resident();
    QList<float> pairs;
    if (!LevelReader(pyr, m_store).readLevelColumns(1, points.first, points.end, {column}, pairs))
        return false;
    // A raw point gives its mean twice.
    values.reserve(pairs.size() / 2);
    for (qsizetype p = 0; p + 1 < pairs.size(); p += 2)
        values.append(pairs[p]);
    if (firstSample)
        *firstSample = points.firstRow;
    if (factor)
        *factor = int(points.factor);
    if (fromFile)
        *fromFile = file;
    return !values.isEmpty();
}

bool RecordingView::fetch(const RecordingRequest& request, RecordingWindow& out) const
{
    // The curves out had lend their storage to the new ones, the raw series' to the raw curves and
    // the rms series' to the rms curves.
    // The answer's own list is kept for the new curves (emptied, its room stays).
    Curves rawCurves;
    Curves rmsCurves;
    for (RecordingCurve& curve : out.curves) {
        if (curve.series >= 0 && curve.series < RecordingLayout::kRawRowWidth)
            rawCurves.append(std::move(curve));
        else if (curve.series >= RecordingLayout::kRawRowWidth && curve.series < RecordingLayout::kSeriesCount)
            rmsCurves.append(std::move(curve));
    }
    out.from = 0;
    out.to = 0;
    out.level = -1;
    out.curves.clear();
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

    Columns rawColumns;
    Columns rmsColumns;
    for (int s : request.series) {
        if (s >= 0 && s < RecordingLayout::kRawRowWidth)
            rawColumns.append(s);
        else if (s >= RecordingLayout::kRawRowWidth && s < RecordingLayout::kSeriesCount)
            rmsColumns.append(s - RecordingLayout::kRawRowWidth);
    }
    // The two kinds of rows are independent, each with its own pyramid, and a large window takes
    // both a while: they are reduced at once, the calling thread taking the rms rows (the more work
    // a point) first and a thread kept for it the raw rows, when one starts in time (else the
    // caller takes them after).
    bool rawRead = false;
    bool rmsRead = false;
    const auto fetchShare = [&](qsizetype first, qsizetype end) {
        for (qsizetype k = first; k < end; ++k) {
            if (k == 0)
                rmsRead = !rmsColumns.isEmpty() && fetchKind(RmsRows, rmsColumns, request, from, to, rmsCurves);
            else
                rawRead = !rawColumns.isEmpty() && fetchKind(RawRows, rawColumns, request, from, to, rawCurves);
        }
    };
    const bool both = !rawColumns.isEmpty() && !rmsColumns.isEmpty();
    // What the thread would take off the caller is about the smaller kind's work.
    const qint64 work = both ? std::min(levelWork(RawRows, rawColumns.size(), request, from, to),
                                        levelWork(RmsRows, rmsColumns.size(), request, from, to))
                             : 0;
    SeriesShares::run(2, 1, work, [&fetchShare](qsizetype first, qsizetype end) { fetchShare(first, end); });
    if (!rawRead && !rmsRead)
        return false;

    if (rawRead)
        out.level = rawCurves.first().level;
    else if (rawColumns.isEmpty())
        out.level = rmsCurves.first().level;
    qsizetype nextRaw = 0;
    qsizetype nextRms = 0;
    out.curves.reserve(request.series.size());
    for (int s : request.series) {
        RecordingCurve curve;
        if (s >= 0 && s < RecordingLayout::kRawRowWidth) {
            if (rawRead)
                curve = std::move(rawCurves[nextRaw]);
            ++nextRaw;
        } else if (s >= RecordingLayout::kRawRowWidth && s < RecordingLayout::kSeriesCount) {
            if (rmsRead)
                curve = std::move(rmsCurves[nextRms]);
            ++nextRms;
        }
        curve.series = s;
        out.curves.append(std::move(curve));
    }
    return true;
}

int RecordingView::levelFor(RowKind kind, const RecordingRequest& request) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const double samplesPerColumn = double(request.to - request.from) / request.pixels;
    const double level1Span = kind == RmsRows ? kPositionedBucketColumns * samplesPerColumn : samplesPerColumn;
    if (request.fullRateSpan > 0) {
        const qint64 span = request.to - request.from;
        return span <= request.fullRateSpan ? 0 : span <= request.level1Span ? 1 : 2;
    }
    if (pyr->l2Factor() <= samplesPerColumn)
        return 2;
    return pyr->l1Factor() <= level1Span ? 1 : 0;
}

qint64 RecordingView::levelWork(RowKind kind, qsizetype series, const RecordingRequest& request, qint64 from,
                                qint64 to) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const int level = levelFor(kind, request);
    const qint64 factor = level == 0 ? 1 : std::max(1, level == 1 ? pyr->l1Factor() : pyr->l2Factor());
    // A mean or a row is one value a series, a bucket two.
    const qint64 values = level == 0 || (level == 1 && kind == RawRows) ? 1 : 2;
    return (to - from) / factor * qint64(series) * values;
}

bool RecordingView::fetchKind(RowKind kind, const Columns& columns, const RecordingRequest& request, qint64 from,
                              qint64 to, Curves& curves) const
{
    int level = levelFor(kind, request);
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

bool RecordingView::fetchRows(RowKind kind, const Columns& columns, const RecordingRequest& request, qint64 from,
                              qint64 to, Curves& curves) const
{
    const SamplePyramid* pyr = pyramid(kind);
    const int width = rowWidth(kind);
    QList<float> rows;
    const float* first = nullptr;
    QMutexLocker keptLocker(&m_keptLock);
    keptLocker.unlock();
    if (pyr->readRecentRows(from, to, rows)) {
        first = rows.constData();
    } else {
        if (!request.rowsFromFile)
            return false;
        keptLocker.relock();
        first = keptRows(kind, from, to);
        if (!first) {
            qDebug() << "[L0-HDF5] 读取失败，回退到L1/L2";
            spdlog::warn("[L0-HDF5] 读取失败 okRaw={} okRms={}，回退到L1/L2", kind != RawRows, kind != RmsRows);
            return false;
        }
    }
    const qint64 n = to - from;
    const int nc = int(columns.size());
    // Row by row over every column at once: the rows are read in the order they lie in memory.
    CurveStorage<Curves> storage(curves, nc);
    LevelEnvelope envelope(double(request.from), double(request.to), request.pixels, nc, n, storage.keys.data(),
                           storage.values.data());
    envelope.addValueRun(double(from), 1.0, n, first, width, columns.data());
    curves.reserve(nc);
    for (int k = 0; k < nc; ++k) {
        RecordingCurve curve;
        envelope.take(k, curve.keys, curve.values);
        curves.append(std::move(curve));
    }
    return true;
}

const float* RecordingView::keptRows(RowKind kind, qint64 from, qint64 to) const
{
    const int width = rowWidth(kind);
    KeptRows& kept = m_kept[kind == RawRows ? 0 : 1];
    if (kept.from <= from && to <= kept.to && !kept.rows.empty())
        return kept.rows.data() + (from - kept.from) * width;
    // Rows a little beyond the window are read with it, so that a redraw after a small pan or a
    // drag finds them kept; a window that overlaps the kept one takes the rows they share from
    // it and reads the rest.
    // While the file is written, its newest rows may not be in it yet: only the window is read.
    const bool keep = !m_store->isWritingFile();
    const qint64 total = qint64(pyramid(kind)->totalRows());
    const qint64 margin = keep ? kKeptMarginRows + (to - from) / 8 : 0;
    const qint64 first = std::max<qint64>(0, from - margin);
    const qint64 end = std::max(to, std::min(total, to + margin));
    std::vector<float> rows;
    rows.reserve(size_t((end - first) * width));
    const auto read = [this, kind, width, &rows](qint64 a, qint64 b) {
        if (a >= b)
            return true;
        QList<float> part;
        const bool ok = kind == RawRows ? m_store->readRawFromHdf5(quint64(a), quint64(b), part)
                                        : m_store->readRmsFromHdf5(quint64(a), quint64(b), part);
        if (!ok || part.size() < (b - a) * width)
            return false;
        rows.insert(rows.end(), part.cbegin(), part.cbegin() + (b - a) * width);
        return true;
    };
    const bool overlaps = !kept.rows.empty() && kept.from < end && first < kept.to;
    bool ok = true;
    if (overlaps) {
        const qint64 a = std::max(first, kept.from);
        const qint64 b = std::min(end, kept.to);
        ok = read(first, a);
        if (ok)
            rows.insert(rows.end(), kept.rows.cbegin() + (a - kept.from) * width,
                        kept.rows.cbegin() + (b - kept.from) * width);
        ok = ok && read(b, end);
    } else {
        ok = read(first, end);
    }
    if (!ok)
        return nullptr;
    // Rows of a file being written may still change (the last batch is not in it yet): only a
    // finished recording's rows are kept.
    kept = KeptRows();
    if (keep) {
        kept.from = first;
        kept.to = end;
    }
    kept.rows = std::move(rows);
    return kept.rows.data() + (from - first) * width;
}

void RecordingView::forgetKeptRows()
{
    QMutexLocker locker(&m_keptLock);
    m_kept[0] = KeptRows();
    m_kept[1] = KeptRows();
    for (int k = 0; k < 2; ++k) {
        QMutexLocker pointsLocker(&m_keptPointsLock[k]);
        m_keptPoints[k].forget();
    }
}

bool RecordingView::fetchLevel(RowKind kind, int level, const Columns& columns, const RecordingRequest& request,
                               qint64 from, qint64 to, Curves& curves) const
{
    const SamplePyramid* pyr = pyramid(kind);
    SamplePyramid::LevelWindow window;
    if (!pyr->levelWindow(level, from, to, window))
        return false;
    const qint64 factor = window.factor;
    const qint64 i0 = window.first;
    const qint64 i1 = window.end;

    const bool positioned = kind == RmsRows && level == 1;
    const bool means = level == 1 && kind == RawRows;
    const qsizetype nc = columns.size();
    if (nc == 0)
        return false;
    CurveStorage<Curves> storage(curves, nc);
    const auto reduce = [&](const SamplePyramid::LevelPoints& points, const Columns& at) {
        const qint64 n = points.count;
        curves.resize(nc);
        Columns lows(nc, 0);
        Columns highs(nc, 0);
        // Where each series' rows of its extremes lie in a point's rows (positioned buckets).
        Columns rowOffsets(nc, 0);
        for (qsizetype k = 0; k < nc; ++k) {
            lows[k] = at[k] * points.columnStride;
            highs[k] = lows[k] + points.highShift;
            rowOffsets[k] = 2 * at[k];
        }
        const bool withPositions = positioned && points.positions;
        const double firstKey = double(window.firstRow);
        const qsizetype rowStride = 2 * qsizetype(pyr->width());
        // Series [k0, k1): each share of the series has an envelope of its own, and writes only
        // its series' curves.
        RecordingCurve* out = curves.data();
        const auto reduceShare = [&](qsizetype k0, qsizetype k1) {
            const int* shareLows = lows.data() + k0;
            const int* shareHighs = highs.data() + k0;
            // Point by point over the share's columns at once, in the order the points lie in memory.
            LevelEnvelope envelope(double(request.from), double(request.to), request.pixels, int(k1 - k0),
                                   means ? n : 2 * n, storage.keys.data() + k0, storage.values.data() + k0);
            if (means) {
                // A raw level-1 point is the mean of its rows.
                envelope.addValueRun(firstKey, double(factor), n, points.values, points.stride, shareLows);
            } else if (level == 2) {
                // Both extremes of a bucket stand at its start. Many buckets a pixel column (a long
                // recording's whole): the column's extremes from the level's tiers.
                const int* shareColumns = at.data() + k0;
                bool tiers = points.tree && envelope.series(0).reduces() && BucketTree::pays(n, request.pixels);
                for (qsizetype k = 0; tiers && k < k1 - k0; ++k)
                    tiers = points.tree->serves(shareColumns[k]);
                if (tiers)
                    points.tree->reduce(points.values - points.first * points.stride, points.first, n, firstKey,
                                        double(factor), shareColumns, envelope);
                else
                    envelope.addBucketRun(firstKey, double(factor), n, points.values, points.stride, shareLows,
                                          shareHighs);
            } else if (withPositions) {
                // Each extreme at the row where it was found.
                envelope.addPositionedBuckets(window.firstRow, factor, n, points.values, points.stride, shareLows,
                                              shareHighs, points.positions, rowStride, rowOffsets.data() + k0);
            } else {
                // No positions (the file's cache): at its start and its middle.
                for (qint64 p = 0; p < n; ++p) {
                    const qint64 start = window.firstRow + p * factor;
                    const float* point = points.values + p * points.stride;
                    envelope.addValues(double(start), point, shareLows);
                    envelope.addValues(double(start + factor / 2), point, shareHighs);
                }
            }
            for (qsizetype k = k0; k < k1; ++k)
                envelope.take(int(k - k0), out[k].keys, out[k].values);
        };
        // The positioned buckets cost a series its own work (each value goes to the column of its
        // own row): their series are shared out among a few threads. The other levels give each
        // share every point's row to read, and the memory is what takes their time: one share.
        // Groups of four series stay together: the envelope reduces four at a time.
        // Handed on by reference: std::function keeps a closure of one pointer in place, and asks
        // the allocator for room for a larger one.
        SeriesShares::run(nc, 4, withPositions ? 2 * n * nc : 0,
                          [&reduceShare](qsizetype k0, qsizetype k1) { reduceShare(k0, k1); });
    };
    // The level where it lies in RAM; level 1 kept out of RAM comes from the file's cache, as the
    // pyramid would keep it.
    if (pyr->visitLevel(level, i0, i1, [&](const SamplePyramid::LevelPoints& points) { reduce(points, columns); }))
        return true;
    if (level != 1)
        return false;
    const int k = kind == RawRows ? 0 : 1;
    QMutexLocker keptLocker(&m_keptPointsLock[k]);
    // Points a little beyond the window are read with it, so that a redraw after a small pan or a
    // drag finds them kept.
    SamplePyramid::LevelPoints points;
    if (!m_keptPoints[k].points(*pyr, i0, i1, (i1 - i0) / 8, kind == RmsRows, points))
        return false;
    reduce(points, columns);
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
