/*
 * Fits value ranges to the samples in the current view window. The two entry points decide which
 * channels belong together and pass their indexes to rangeTogether, which gathers extremes through
 * visibleMinMax and writes one range into each listed channel. The scene is changed in place; a
 * set without any samples leaves it as it was.
 */
#include "analysis/WaveRanges.h"

#include "analysis/AxisRecord.h"
#include "analysis/WaveScene.h"

#include <algorithm>
#include <cmath>

namespace WaveRanges {

namespace {

// Truncates toward zero. NaN is caught first because std::clamp would pass it on to the cast; the
// clamp keeps the value inside qint64, with room for the caller to add or subtract 1.
qint64 indexAt(double t, double rate)
{
    const double i = t * rate;
    if (std::isnan(i))
        return 0;
    return qint64(std::clamp(i, -9e15, 9e15));
}

bool takesPart(const WaveChannel& ch)
{
    return ch.visible && !ch.isDigital && ch.hasSamples();
}

} // namespace

bool visibleMinMax(const WaveScene& scene, const WaveChannel& ch, double& min, double& max)
{
    if (!ch.hasSamples())
        return false;
    const double rate = ch.sampleRate <= 1e-9 ? 1.0 : ch.sampleRate;
    // At 1000 samples per second a window from 0.0105 to 0.0203 s gives 10 - 1 = 9 and 20 + 1 =
    // 21.
    qint64 i0 = indexAt(scene.viewStart, rate) - 1;
    qint64 i1 = indexAt(scene.viewEnd, rate) + 1;
    // A window that ends well before it starts selects no samples, so the channel's stored
    // extremes stand in.
    if (i0 > i1) {
        min = ch.dataMin;
        max = ch.dataMax;
        return true;
    }
    const qint64 last = ch.samples.size() - 1;
    i0 = std::max<qint64>(i0, 0);
    i1 = std::min(i1, last);
    if (i0 > last)
        i0 = i1 = last; // window after the samples
    if (i1 < 0)
        i0 = i1 = 0;    // window before the samples
    const auto first = ch.samples.cbegin() + i0;
    const auto [mn, mx] = std::minmax_element(first, ch.samples.cbegin() + i1 + 1);
    min = *mn;
    max = *mx;
    return true;
}

void rangeTogether(WaveScene& scene, const QList<int>& indexes)
{
    if (indexes.isEmpty())
        return;
    double lo = 1e300;
    double hi = -1e300;
    for (int i : indexes) {
        double mn, mx;
        if (visibleMinMax(scene, scene.channels[i], mn, mx)) {
            hi = std::max(hi, mx);
            lo = std::min(lo, mn);
        }
    }
    // Holds only while both starting values are untouched, that is when no listed channel had
    // samples.
    if (lo > hi)
        return;
    if (lo == hi) {
        lo -= 1;
        hi += 1;
    }
    // Extremes 2 and 12 give a margin of 0.5 and the range 1.5 to 12.5; a flat 5 becomes 4 to 6,
    // then 3.9 to 6.1.
    const double margin = (hi - lo) * 0.05;
    for (int i : indexes) {
        WaveChannel& ch = scene.channels[i];
        ch.manualRange = true;
        ch.manualMin = lo - margin;
        ch.manualMax = hi + margin;
        ch.zoom = 1.0;
        const double base = ch.manualMax - ch.manualMin;
        ch.baseValue = base <= 1e-12 ? 1.0 : base;
    }
}

bool autoRangeAll(WaveScene& scene)
{
    if (scene.channels.isEmpty())
        return false;
    QList<QString> finished;
    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        if (!takesPart(ch))
            continue;
        if (!scene.groupedLayout) {
            rangeTogether(scene, {i});
            continue;
        }
        if (finished.contains(ch.group))
            continue;
        // A group without an entry in groupAxisModes counts as Shared.
        if (scene.groupAxisModes.value(ch.group, AxisRecord::Shared) != AxisRecord::Shared) {
            rangeTogether(scene, {i});
            continue;
        }
        QList<int> members;
        for (int j = 0; j < scene.channels.size(); ++j)
            if (takesPart(scene.channels[j]) && scene.channels[j].group == ch.group)
                members.append(j);
        const QString group = ch.group; // rangeTogether writes into the channel list
        rangeTogether(scene, members);
        finished.append(group);
    }
    return true;
}

bool autoRangeChannel(WaveScene& scene, int index)
{
    if (!scene.validChannel(index))
        return false;
    const WaveChannel& ch = scene.channels[index];
    if (!ch.hasSamples() || ch.isDigital)
        return false;
    QList<int> members;
    if (scene.groupedLayout
        && scene.groupAxisModes.value(ch.group, AxisRecord::Shared) == AxisRecord::Shared) {
        for (int j = 0; j < scene.channels.size(); ++j)
            if (takesPart(scene.channels[j]) && scene.channels[j].group == ch.group)
                members.append(j);
    }
    // Empty without a shared axis, or when the channel is hidden and its group has no visible
    // analog channel with samples; it is then ranged alone.
    if (members.isEmpty())
        members = {index};
    rangeTogether(scene, members);
    return true;
}

} // namespace WaveRanges
