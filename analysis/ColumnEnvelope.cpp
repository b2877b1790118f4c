/*
 * Reduces a channel to one minimum, maximum and mean per pixel column. compute clips the columns
 * to the plot, the view and the recording, then picks raw samples or a pyramid level through
 * levelFor from the samples per column. One loop then fills the extremes and, for waveforms zoomed
 * in far enough, the density grid. A channel without samples, or one outside the view, gives an
 * envelope with 0 columns.
 */
#include "analysis/ColumnEnvelope.h"

#include "analysis/WaveChannel.h"
#include "analysis/WaveScene.h"

#include <algorithm>
#include <cmath>

// NaN becomes 0 and the rest is held to 1e9 either way, since converting a double outside int
// range is undefined; the margin leaves room to add small offsets afterwards.
int truncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    return int(std::clamp(v, -1e9, 1e9));
}

qint64 ColumnEnvelope::samplesInView(const WaveChannel& ch, const WaveScene& scene)
{
    const double v = (scene.viewEnd - scene.viewStart) * ch.sampleRate;
    // NaN fails this comparison as well and counts as 1 sample.
    if (!(v >= 1))
        return 1;
    return qint64(std::min(v, 9e15));
}

int ColumnEnvelope::levelFor(const QList<MinMaxLevel>& pyramid, double samplesPerColumn)
{
    // The search runs from the end and so relies on factors that rise with the index: with factors
    // 16, 64 and 256 and 800 samples per column the limit is 100, which picks 64.
    for (int l = int(pyramid.size()) - 1; l >= 0; --l)
        if (pyramid[l].factor <= samplesPerColumn * 0.125)
            return l;
    return -1;
}

ColumnEnvelope ColumnEnvelope::compute(const WaveChannel& ch, const WaveScene& scene,
                                       double cycleFrequency)
{
    ColumnEnvelope env;
    const qsizetype n = ch.samples.size();
    if (n == 0)
        return env;
    const QRect plot = scene.plotRect();
    const double width = plot.width();
    const double span = scene.viewEnd - scene.viewStart;
    const double rate = ch.sampleRate;
    const double end = n / rate;

    env.xStart = std::max({plot.left(), truncToInt(scene.timeToX(0)),
                           truncToInt(scene.timeToX(scene.viewStart))});
    const int xEnd = std::min({plot.right(), truncToInt(scene.timeToX(end)),
                               truncToInt(scene.timeToX(scene.viewEnd))});
    // Both ends are inclusive, hence the extra 1.
    env.columns = xEnd - env.xStart + 1;
    if (env.columns < 1) {
        env.columns = 0;
        return env;
    }

    const double spc = double(samplesInView(ch, scene)) / env.columns;
    env.samplesPerColumn = spc;
    const int level = levelFor(ch.pyramid, spc);
    env.levelFactor = level < 0 ? 0 : ch.pyramid[level].factor;

    const double cycle = std::max(cycleFrequency, 1e-9);
    // At 4000 samples per second and 50 Hz a cycle has 80 samples, so the grid is filled only
    // below 80 samples per column.
    env.density = ch.kind != WaveChannel::Envelope && ch.kind != WaveChannel::RmsLevel
        && rate / cycle > spc;
    ValueMap map;
    int extentBottom = 0;
    if (env.density) {
        map = scene.valueMap(ch);
        int a = truncToInt(map(ch.viewMax));
        int b = truncToInt(map(ch.viewMin));
        if (a > b)
            std::swap(a, b);
        a = std::clamp(a, plot.top(), plot.bottom());
        b = std::clamp(b, plot.top(), plot.bottom());
        env.densityTop = a;
        extentBottom = b;
        env.densityHeight = std::max(1, b - a);
        env.counts.fill(0, qsizetype(env.columns) * env.densityHeight);
    }
    const int top = env.densityTop;
    // Values beyond the extent are counted in the top or bottom cell, so no index leaves the grid.
    auto cellOf = [&](double v) {
        const int y = std::clamp(truncToInt(map(v) + 0.5), top, extentBottom) - top;
        return std::clamp(y, 0, env.densityHeight - 1);
    };

    env.mins.resize(env.columns);
    env.maxs.resize(env.columns);
    env.means.resize(env.columns);
    const double* s = ch.samples.constData();
    const MinMaxLevel* lv = level < 0 ? nullptr : &ch.pyramid[level];
    const qsizetype buckets = lv ? lv->bucketCount() : 0;

    auto indexAt = [&](int x) {
        const double i = rate * (scene.viewStart + (x - plot.left()) / width * span);
        return qsizetype(std::clamp(std::isnan(i) ? 0.0 : i, -1.0, double(n)));
    };
    qsizetype i0 = indexAt(env.xStart);
    for (int c = 0; c < env.columns; ++c) {
        // A column reads both its bounds, so 10..20 is followed by 20..30: neighbouring columns
        // share a sample and their ranges meet without a gap.
        const qsizetype i1 = indexAt(env.xStart + c + 1);
        qsizetype a = std::clamp(std::min(i0, i1), qsizetype(0), n - 1);
        qsizetype b = std::clamp(std::max(i0, i1), qsizetype(0), n - 1);
        b = std::max(a, b);
        i0 = i1;

        double lo, hi, sum = 0;
        qsizetype count;
        int* cells = env.density ? env.counts.data() + qsizetype(c) * env.densityHeight : nullptr;
        if (!lv) {
            lo = hi = s[a];
            for (qsizetype i = a; i <= b; ++i) {
                lo = std::min(lo, s[i]);
                hi = std::max(hi, s[i]);
                sum += s[i];
                if (cells)
                    ++cells[cellOf(s[i])];
            }
            count = b - a + 1;
        } else {
            const qsizetype last = std::min(b / lv->factor, buckets - 1);
            const qsizetype first = std::min(a / lv->factor, last);
            const double* mm = lv->minMax.constData();
            lo = mm[2 * first];
            hi = mm[2 * first + 1];
            for (qsizetype k = first; k <= last; ++k) {
                const double bmin = mm[2 * k];
                const double bmax = mm[2 * k + 1];
                lo = std::min(lo, bmin);
                hi = std::max(hi, bmax);
                // A bucket adds the midpoint of its extremes, not the mean of its samples: -1 and
                // 3 add 1.
                sum += (bmin + bmax) / 2;
                if (cells) {
                    ++cells[cellOf(bmin)];
                    ++cells[cellOf(bmax)];
                }
            }
            count = last - first + 1;
        }
        env.mins[c] = lo;
        env.maxs[c] = hi;
        env.means[c] = sum / std::max<qsizetype>(1, count);
    }
    return env;
}
