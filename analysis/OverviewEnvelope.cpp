/*
 * Condenses a channel into m minimum/maximum columns, reading a pyramid level instead of the
 * samples where one has enough buckets. compute asks sourceLevel for the level, falls back to raw
 * samples on -1 and merges the items under each column; it relies on ch.pyramid matching
 * ch.samples.
 */
#include "analysis/OverviewEnvelope.h"

#include "analysis/WaveChannel.h"

#include <algorithm>

int OverviewEnvelope::sourceLevel(const QList<MinMaxLevel>& pyramid, int m)
{
    if (pyramid.isEmpty())
        return -1;
    for (int l = 0; l < pyramid.size(); ++l) {
        // With m = 1000 and levels of 4096, 2048 and 1024 buckets, the third is the first below
        // 2000, so level 1 is read.
        if (pyramid[l].bucketCount() < 2 * qsizetype(m)) {
            if (l == 0 || pyramid[l - 1].bucketCount() < 2)
                return -1;
            return l - 1;
        }
    }
    return int(pyramid.size()) - 1;
}

OverviewEnvelope OverviewEnvelope::compute(const WaveChannel& ch, int m)
{
    OverviewEnvelope env;
    m = std::max(1, m);
    env.level = sourceLevel(ch.pyramid, m);
    const bool raw = env.level < 0;
    const qint64 items = raw ? ch.samples.size() : ch.pyramid[env.level].bucketCount();
    if (items <= 0)
        return env;
    const double* s = raw ? ch.samples.constData() : ch.pyramid[env.level].minMax.constData();
    env.mins.resize(m);
    env.maxs.resize(m);
    for (int j = 0; j < m; ++j) {
        const qint64 from = std::min(items - 1, j * items / m);
        // The lower bound gives each column at least one item even when there are fewer items than
        // columns: with 3 items and m = 6, columns 0 and 1 both read item 0.
        const qint64 to = std::clamp((j * items + items) / m, from + 1, items);
        double lo = raw ? s[from] : s[2 * from];
        double hi = raw ? s[from] : s[2 * from + 1];
        for (qint64 i = from; i < to; ++i) {
            lo = std::min(lo, raw ? s[i] : s[2 * i]);
            hi = std::max(hi, raw ? s[i] : s[2 * i + 1]);
        }
        env.mins[j] = lo;
        env.maxs[j] = hi;
    }
    return env;
}
