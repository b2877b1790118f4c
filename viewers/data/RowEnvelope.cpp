/*
 * Halves no data, only summarises it: build makes the finest level from the rows on several
 * threads, then each coarser level from the one before. span picks one level by block size and
 * merges its blocks, or reads the rows when no level fits. Only a pointer to the values is kept,
 * so they must stay in place while value or span is used, and build must run again after they
 * move.
 */
#include "viewers/data/RowEnvelope.h"

#include "store/SeriesShares.h"

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 kFactor = 8;
}

void RowEnvelope::build(const double* values, qint64 count, qsizetype strideBytes)
{
    m_levels.clear();
    m_values = reinterpret_cast<const char*>(values);
    m_stride = strideBytes;
    m_count = std::max<qint64>(count, 0);
    qint64 block = kFactor;
    // Stops once a block would exceed the rows: 100 rows give 13 blocks of 8 and 2 of 64, and no
    // level of 512. Fewer than 8 rows give no level.
    while (m_count / block >= 1) {
        Level level;
        level.block = block;
        const qint64 blocks = (m_count + block - 1) / block;
        level.lows.resize(blocks);
        level.highs.resize(blocks);
        if (m_levels.isEmpty()) {
            // The finest level reads every row: a curve of ten million rows on a few threads.
            double* lows = level.lows.data();
            double* highs = level.highs.data();
            SeriesShares::run(blocks, 1024, m_count, [&](qsizetype from, qsizetype to) {
                for (qint64 b = from; b < to; ++b) {
                    double lo = std::numeric_limits<double>::infinity();
                    double hi = -lo;
                    const qint64 end = std::min(m_count, (b + 1) * block);
                    for (qint64 r = b * block; r < end; ++r) {
                        const double v = value(r);
                        // The running bound comes first, so a NaN fails the comparison and is
                        // skipped. A block of NaN alone keeps +inf and -inf, which change nothing
                        // in coarser levels.
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                    lows[b] = lo;
                    highs[b] = hi;
                }
            });
        } else {
            const Level& finer = m_levels.last();
            const qint64 finerBlocks = finer.lows.size();
            for (qint64 b = 0; b < blocks; ++b) {
                const qint64 first = b * kFactor;
                const qint64 end = std::min(finerBlocks, first + kFactor);
                level.lows[b] = *std::min_element(finer.lows.constBegin() + first, finer.lows.constBegin() + end);
                level.highs[b] = *std::max_element(finer.highs.constBegin() + first, finer.highs.constBegin() + end);
            }
        }
        m_levels.append(std::move(level));
        if (blocks <= 1)
            break;
        block *= kFactor;
    }
}

double RowEnvelope::value(qint64 row) const
{
    return *reinterpret_cast<const double*>(m_values + row * m_stride);
}

void RowEnvelope::span(qint64 from, qint64 to, qint64 maxBlock, double& lowest, double& highest) const
{
    from = std::clamp<qint64>(from, 0, m_count);
    // Clamped against the new from, so a reversed range becomes empty.
    to = std::clamp<qint64>(to, from, m_count);
    lowest = std::numeric_limits<double>::infinity();
    highest = -lowest;
    const Level* use = nullptr;
    // Blocks grow along the list, so the last match is the coarsest: maxBlock 100 picks 64.
    for (const Level& level : m_levels)
        if (level.block <= maxBlock)
            use = &level;
    if (!use) {
        for (qint64 r = from; r < to; ++r) {
            const double v = value(r);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        return;
    }
    const qint64 first = from / use->block;
    // Rounded up to take in a partly covered block: rows 10 to 20 with blocks of 8 read blocks 1
    // and 2.
    const qint64 end = std::min<qint64>(use->lows.size(), (to + use->block - 1) / use->block);
    for (qint64 b = first; b < end; ++b) {
        lowest = std::min(lowest, use->lows[b]);
        highest = std::max(highest, use->highs[b]);
    }
}
