/*
 * Reduces a channel's samples to minimum and maximum pairs at doubling bucket sizes, so that a
 * wide view can read few values without losing a spike. refreshDataCache keeps the result in the
 * channel; build reads the samples once for level 0 and derives every further level from the one
 * before.
 */
#include "analysis/MinMaxPyramid.h"

#include "analysis/WaveChannel.h"

#include <algorithm>

namespace MinMaxPyramid {

QList<MinMaxLevel> build(const QList<double>& samples)
{
    QList<MinMaxLevel> levels;
    const qsizetype n = samples.size();
    if (n < kMinSamples)
        return levels;

    // Level 0 straight from the samples.
    MinMaxLevel first;
    first.factor = 8;
    const qsizetype buckets = n / 8;
    first.minMax.resize(buckets * 2);
    const double* s = samples.constData();
    for (qsizetype k = 0; k < buckets; ++k) {
        // The last bucket runs to n, so the up to 7 samples that do not fill a bucket still count.
        const qsizetype end = k == buckets - 1 ? n : 8 * k + 8;
        double lo = s[8 * k];
        double hi = lo;
        for (qsizetype i = 8 * k + 1; i < end; ++i) {
            lo = std::min(lo, s[i]);
            hi = std::max(hi, s[i]);
        }
        first.minMax[2 * k] = lo;
        first.minMax[2 * k + 1] = hi;
    }
    levels.append(first);

    // Each further level joins pairs of the previous one; its last bucket also takes the
    // previous level's odd bucket left over.
    for (qint64 factor = 16; n / factor >= kMinBuckets; factor *= 2) {
        // The reference is valid only until the append below, which may move the list's elements.
        const MinMaxLevel& prev = levels.last();
        const qsizetype prevBuckets = prev.bucketCount();
        const qsizetype count = n / factor;
        MinMaxLevel level;
        level.factor = int(factor);
        level.minMax.resize(count * 2);
        const double* p = prev.minMax.constData();
        for (qsizetype k = 0; k < count; ++k) {
            // With 16392 samples level 0 has 2049 buckets and this level 1024, so its last bucket
            // joins three: 2046, 2047 and 2048.
            const qsizetype end = k == count - 1 ? prevBuckets : 2 * k + 2;
            double lo = p[4 * k];
            double hi = p[4 * k + 1];
            for (qsizetype j = 2 * k + 1; j < end; ++j) {
                lo = std::min(lo, p[2 * j]);
                hi = std::max(hi, p[2 * j + 1]);
            }
            level.minMax[2 * k] = lo;
            level.minMax[2 * k + 1] = hi;
        }
        levels.append(level);
    }
    return levels;
}

void refreshDataCache(WaveChannel& ch, qint64 generation)
{
    const double* data = ch.samples.constData();
    // Samples overwritten in place keep their count and address, so such a change is noticed only
    // through a new generation.
    if (ch.cacheGeneration == generation && ch.cacheCount == ch.samples.size()
        && ch.cacheData == data)
        return;
    double lo = 0;
    double hi = 0;
    if (!ch.samples.isEmpty()) {
        const auto [mn, mx] = std::minmax_element(ch.samples.cbegin(), ch.samples.cend());
        lo = *mn;
        hi = *mx;
    }
    // An empty channel also lands here and gets the range -1 to 1.
    if (lo == hi) {
        lo -= 1;
        hi += 1;
    }
    ch.dataMin = lo;
    ch.dataMax = hi;
    ch.cacheGeneration = generation;
    ch.cacheCount = int(ch.samples.size());
    ch.cacheData = data;
    ch.pyramid = build(ch.samples);
}

} // namespace MinMaxPyramid
