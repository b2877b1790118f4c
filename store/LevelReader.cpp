/*
 * Serves ranges of pyramid points, trying the pyramid's own reads first and turning to the store's
 * file when a level 1 read there fails. Both range reads share that fallback, which clamps the
 * range and yields a strided view that they copy into the caller's lists. The median pass first
 * asks which level to use, then walks it in chunks through the same envelope read.
 */
#include "store/LevelReader.h"

#include "store/LvrtStoreWorker.h"

#include <algorithm>
#include <cmath>

namespace {
// A median's points read at a time on each level.
constexpr qint64 kL1MedianChunk = 200000;
constexpr qint64 kL2MedianChunk = 50000;
}

LevelReader::LevelReader(const SamplePyramid* pyramid, LvrtStoreWorker* store)
    : m_pyramid(pyramid)
    , m_store(store)
    , m_file(store)
{
}

bool LevelReader::level1OnFile() const
{
    // Either an ongoing write or a non-empty path is enough, but a null store or pyramid rules the
    // file out.
    return m_store && m_pyramid && (m_store->isWritingFile() || !m_store->filePath().isEmpty());
}

bool LevelReader::envelopeLevel(SamplePyramid::EnvelopeLevel& out) const
{
    out = SamplePyramid::EnvelopeLevel();
    return m_pyramid && m_pyramid->envelopeLevel(out, level1OnFile());
}

bool LevelReader::filePoints(qint64 from, qint64 to, SamplePyramid::LevelPoints& out)
{
    // Must come first: it also rules out a null pyramid, which the clamp below dereferences.
    if (!level1OnFile())
        return false;
    from = std::max<qint64>(from, 0);
    to = std::min(to, m_pyramid->l1Count());
    return from < to && m_file.points(*m_pyramid, from, to, 0, false, out);
}

bool LevelReader::readEnvelope(int column, int level, qint64 from, qint64 to, QList<float>& mins, QList<float>& maxs)
{
    if (!m_pyramid)
        return false;
    // Only a failed level 1 read of a valid column goes on to the file; otherwise the result is
    // whether mins got anything.
    if (m_pyramid->readEnvelope(column, level, from, to, mins, maxs) || level != 1 || column < 0
        || column >= m_pyramid->width())
        return !mins.isEmpty();
    SamplePyramid::LevelPoints points;
    if (!filePoints(from, to, points))
        return false;
    mins.resize(points.count);
    maxs.resize(points.count);
    const float* value = points.values + column * points.columnStride;
    for (qint64 p = 0; p < points.count; ++p, value += points.stride) {
        mins[p] = value[0];
        maxs[p] = value[points.highShift];
    }
    return true;
}

bool LevelReader::readLevelColumns(int level, qint64 from, qint64 to, const QList<int>& columns, QList<float>& values)
{
    if (!m_pyramid)
        return false;
    if (m_pyramid->readLevelColumns(level, from, to, columns, values, nullptr) || level != 1 || columns.isEmpty())
        return !values.isEmpty();
    // One column out of range fails the whole request before the file is read.
    for (int c : columns)
        if (c < 0 || c >= m_pyramid->width())
            return false;
    SamplePyramid::LevelPoints points;
    if (!filePoints(from, to, points))
        return false;
    const qsizetype n = columns.size();
    values.resize(points.count * n * 2);
    for (qint64 p = 0; p < points.count; ++p) {
        const float* point = points.values + p * points.stride;
        for (qsizetype k = 0; k < n; ++k) {
            const float* value = point + columns[k] * points.columnStride;
            // Low and high sit side by side, point by point: with n = 3, point 2 of column entry 1
            // lands at 14 and 15.
            values[(p * n + k) * 2] = value[0];
            values[(p * n + k) * 2 + 1] = value[points.highShift];
        }
    }
    return true;
}

QList<double> LevelReader::channelMedians(const QList<int>& columns)
{
    QList<double> medians(columns.size(), 0.0);
    SamplePyramid::EnvelopeLevel level;
    if (!envelopeLevel(level))
        return medians;
    const qint64 n = level.count;
    const qint64 chunk = level.level == 1 ? kL1MedianChunk : kL2MedianChunk;
    // Thins long levels: 120000 points give step 2, so about 60000 midpoints per column are
    // sorted. The stepping restarts at each chunk's first point.
    const qint64 step = n < 100000 ? 1 : n / 50000;
    QList<QList<double>> mids(columns.size());
    QList<float> mins;
    QList<float> maxs;
    // Chunk by chunk, every column of a chunk in turn: a level 1 on file is read once.
    for (qint64 start = 0; start < n; start += chunk) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (columns[c] < 0 || columns[c] >= m_pyramid->width()
                || !readEnvelope(columns[c], level.level, start, std::min(start + chunk, n), mins, maxs))
                continue;
            for (qsizetype k = 0; k < mins.size(); k += step) {
                const double mid = (double(mins[k]) + double(maxs[k])) * 0.5;
                // Non-finite midpoints (the first RMS points of a recording are NaN) take no
                // part: NaN would break the ordering of the sort.
                if (std::isfinite(mid))
                    mids[c].append(mid);
            }
        }
    }
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QList<double>& values = mids[c];
        // A column that was out of range, unreadable or without finite midpoints keeps its 0.0.
        if (values.isEmpty())
            continue;
        std::sort(values.begin(), values.end());
        // An even count takes the upper middle value: index 2 of 4, with no averaging.
        medians[c] = values[values.size() / 2];
    }
    return medians;
}
