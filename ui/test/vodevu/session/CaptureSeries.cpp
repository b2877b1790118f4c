/*
 * Maps a series index onto a column of the recording and copies that column out for a range of
 * samples. read() clamps the range, then takes one of two roads: full-rate rows in chunks from the
 * store, or level 1 points from the pyramid, whose lower rate it reports through sampleRate. Raw
 * series are columns of 12-wide rows, the others of 24-wide rows. Both roads leave no non-finite
 * value in the result and end in the all-zero check.
 */
#include "ui/test/vodevu/session/CaptureSeries.h"

#include "store/LevelReader.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/vodevu/session/PqEventNames.h"

#include <QStringList>

#include <cmath>

namespace CaptureSeries {

namespace {

const QStringList& names()
{
    return recordedSeriesNames();
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

QList<double> emptyWhenAllZero(QList<double> values)
{
    for (double v : values)
        if (v != 0.0)
            return values;
    return {};
}

constexpr qint64 kChunkRows = 128000;

} // namespace

QString name(int series)
{
    return names().value(series);
}

QString group(int series)
{
    if (series < 0 || series >= kCount)
        return QString();
    const bool voltage = name(series).startsWith(QLatin1Char('U'));
    if (series < 12)
        return voltage ? QStringLiteral("waveU") : QStringLiteral("waveI");
    if (series < 24)
        return voltage ? QStringLiteral("rmsU") : QStringLiteral("rmsI");
    return series < 30 ? QStringLiteral("p") : QStringLiteral("Iq");
}

int kind(int series)
{
    return series < kRawCount ? 0 : 2;
}

QList<double> read(LvrtStoreWorker* store, int series, qint64 start, qint64 end, double* sampleRate, Mode mode,
                   const Progress& progress)
{
    // Set before the early returns, so the caller has a rate even with an empty list; the overview
    // road overwrites it further down.
    if (sampleRate)
        *sampleRate = 12800.0;
    SamplePyramid* raw = store ? store->rawPyramid() : nullptr;
    SamplePyramid* rms = store ? store->rmsPyramid() : nullptr;
    if (!raw || !rms || series < 0 || series >= kCount)
        return {};
    const qint64 total = qint64(raw->totalRows());
    start = qMax<qint64>(start, 0);
    end = qMin(end, total);
    if (start >= end)
        return {};
    const qint64 n = end - start;
    const bool isRaw = series < kRawCount;
    const int width = isRaw ? 12 : 24;
    // Series 13 is column 1 of the RMS rows: 13 - 12.
    const int column = isRaw ? series : series - kRawCount;
    const bool full = mode == FullResolution || (mode != Overview && n <= kFullRateRows);

    QList<double> out;
    if (full) {
        out.reserve(n);
        // 300000 rows are read as 128000, 128000 and 44000. One failed or short chunk, or a
        // progress call returning false, drops everything read so far.
        for (qint64 from = start; from < end; from += kChunkRows) {
            const qint64 to = qMin(end, from + kChunkRows);
            QList<float> rows;
            const bool ok = isRaw ? store->readRawFromHdf5(quint64(from), quint64(to), rows)
                                  : store->readRmsFromHdf5(quint64(from), quint64(to), rows);
            if (!ok || rows.size() < (to - from) * width)
                return {};
            for (qint64 r = 0; r < to - from; ++r)
                out << finiteOrZero(rows[r * width + column]);
            if (progress && !progress(to - start, n))
                return {};
        }
        return emptyWhenAllZero(out);
    }

    SamplePyramid* pyramid = isRaw ? raw : rms;
    const qint64 f = pyramid->l1Factor();
    const qint64 c = pyramid->l1Count();
    if (f <= 0 || c <= 0)
        return {};
    // The c points are taken as the newest ones, so first is the absolute number of the oldest.
    // With total 300000, f 10 and c 20000 it is 10000, and a start at sample 150000 becomes
    // position 15000 - 10000 = 5000 within the level.
    const qint64 first = total / f - c;
    if (first >= end / f || start / f >= total / f)
        return {};
    const qint64 from = qMax<qint64>(0, start / f - first);
    const qint64 to = qMin(c, end / f - first);
    if (from >= to)
        return {};
    if (sampleRate)
        *sampleRate = 12800.0 / double(f);
    // Level 1 wherever the store keeps it: RAM, else the file and the staging area.
    QList<float> values;
    if (!LevelReader(pyramid, store).readLevelColumns(1, from, to, {column}, values))
        return {};
    // Values come in pairs, one pair per point. The high value stands for the point; the low one
    // steps in only when the high one is not finite.
    for (qint64 p = 0; p + 1 < values.size(); p += 2) {
        const float lo = values[p];
        const float hi = values[p + 1];
        out << (std::isfinite(hi) ? double(hi) : finiteOrZero(lo));
    }
    return emptyWhenAllZero(out);
}

} // namespace CaptureSeries
