/*
 * Assigns each channel its pixel row, value range, label height and axis, and works out how many
 * axis columns the right margin must hold. relayout runs the passes in a fixed order: analog rows,
 * digital rows, manual ranges, normalized ranges, shared axis scales, then axis columns. Later
 * passes overwrite or read what earlier ones stored in the channels and in scene.axes. An
 * axisIndex is a position in scene.axes, so it is valid just until the list is rebuilt.
 */
#include "analysis/WaveLayout.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/MinMaxPyramid.h"
#include "analysis/WaveScene.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace WaveLayout {

namespace {

int roundOffset(double v)
{
    // The value is limited first because a larger one might not fit into an int after rounding.
    return int(std::lround(std::clamp(v, -1e9, 1e9))); // half away from zero
}

// Stacks the analog channels, one row and one independent axis each. The caller makes sure the
// list is not empty, as the height is divided by its size.
void layoutSingle(WaveScene& scene, const QList<int>& analog, int top, int bottom)
{
    const int n = int(analog.size());
    const int available = std::max(1, bottom - top);
    int y0 = top;
    for (int i = 0; i < n; ++i) {
        WaveChannel& ch = scene.channels[analog[i]];
        // The first rows take the pixels left over by the division: 100 px for 3 channels gives
        // 34, 33 and 33, so the rows fill the space exactly.
        const int height = available / n + (i < available % n ? 1 : 0);
        const int off = roundOffset(ch.rowOffset);
        // The offset moves this row alone; y0 goes on without it, so the rows below stay in place.
        // Unlike in the grouped layout, the offset is not limited to the area.
        ch.rowTop = y0 + off;
        ch.rowBottom = y0 + height + off;
        ch.viewMax = ch.dataMax;
        ch.viewMin = ch.dataMin;
        // Read before the append below, so it is the position the new record will get.
        ch.axisIndex = int(scene.axes.size());
        ch.labelY = (ch.rowTop + ch.rowBottom) / 2;
        AxisRecord record;
        record.key = ch.group;
        record.min = ch.dataMin;
        record.max = ch.dataMax;
        record.top = ch.rowTop;
        record.bottom = ch.rowBottom;
        record.channelIndex = analog[i];
        record.scale = 1.0;
        record.mode = AxisRecord::Independent;
        scene.axes.append(record);
        y0 += height;
    }
}

// Gives each group a band with one axis record. Groups keep the order in which their first channel
// appears, and since relayout empties scene.axes first, group g is also axis g.
void layoutGrouped(WaveScene& scene, const QList<int>& analog, int top, int bottom)
{
    QList<QString> keys;
    QList<QList<int>> groups;
    for (int index : analog) {
        const QString& key = scene.channels[index].group;
        const qsizetype g = keys.indexOf(key);
        if (g < 0) {
            keys.append(key);
            groups.append(QList<int>{index});
        } else {
            groups[g].append(index);
        }
    }
    const int count = int(groups.size());
    const int available = std::max(1, bottom - top);
    // Ten pixels separate the groups: 420 px for 3 groups leaves (420 - 20) / 3 = 133 px each.
    const int groupHeight = std::max(1, (available - 10 * (count - 1)) / count);

    int groupTop = top;
    for (int g = 0; g < count; ++g) {
        const QList<int>& members = groups[g];
        double lo = scene.channels[members.first()].dataMin;
        double hi = scene.channels[members.first()].dataMax;
        for (int index : members) {
            lo = std::min(lo, scene.channels[index].dataMin);
            hi = std::max(hi, scene.channels[index].dataMax);
        }
        // Flat data would give a range of zero height, so a constant 5 is shown on an axis from 4
        // to 6.
        if (lo == hi) {
            lo -= 1;
            hi += 1;
        }
        const int k = int(members.size());
        const int bandTop = groupTop + 16; // header band
        const int gap = k < 2 ? 0 : 6;
        // What remains for the rows after header and gaps: 133 px with 3 members gives 133 - 16 -
        // 12 = 105, or 35 px per row.
        const int rows = std::max(1, groupHeight - 16 - gap * (k - 1));
        const int groupBottom = bandTop + gap * (k - 1) + rows;
        // A group whose mode was not set counts as shared; setGroupAxisMode uses the same default.
        const int mode = scene.groupAxisModes.value(keys[g], AxisRecord::Shared);

        int unshiftedBottom = bandTop;
        for (int j = 0; j < k; ++j) {
            WaveChannel& ch = scene.channels[members[j]];
            if (mode == AxisRecord::Independent) {
                const int height = rows / k + (j < rows % k ? 1 : 0);
                // Built on the previous row's place before its offset, so dragging one row does
                // not push the others.
                const int t0 = j == 0 ? bandTop : unshiftedBottom + gap;
                const int b0 = t0 + height;
                int off = roundOffset(ch.rowOffset);
                // Keeps the row inside its band. With three 35 px rows, the first may move by 0 to
                // 82 px and the second by -41 to 41.
                off = std::max(bandTop - t0, std::min(off, groupBottom - b0));
                ch.rowTop = t0 + off;
                ch.rowBottom = b0 + off;
                // Storing the limited value means a drag past the edge leaves no hidden distance
                // to undo first.
                ch.rowOffset = off;
                ch.viewMax = ch.dataMax;
                ch.viewMin = ch.dataMin;
                ch.labelY = (ch.rowTop + ch.rowBottom) / 2;
                unshiftedBottom = b0;
            } else {
                // Members of a shared axis lie over each other on the full band with a common
                // range, so an individual offset has no meaning and is reset.
                ch.rowTop = bandTop;
                ch.rowBottom = groupBottom;
                ch.viewMax = hi;
                ch.viewMin = lo;
                ch.rowOffset = 0;
                // The rows coincide, so the labels are spread instead: two members in a 90 px band
                // get theirs at 30 and 60 px.
                ch.labelY = k == 1 ? (bandTop + groupBottom) / 2
                                   : bandTop + ((j + 1) * (groupBottom - bandTop)) / (k + 1);
            }
            ch.axisIndex = g;
        }
        AxisRecord record;
        record.key = keys[g];
        record.min = lo;
        record.max = hi;
        record.top = groupTop;
        record.bottom = groupBottom;
        record.channelIndex = members.first();
        record.scale = 1.0;
        record.mode = mode;
        scene.axes.append(record);
        groupTop = groupBottom + 10;
    }
}

// One axis that needs a column right of the plot.
struct AxisEntry
{
    int channel;
    int startColumn;
    int top;
    int bottom;
    bool selected;
};

// Puts the axes that need a column of their own side by side where they would overlap, and sizes
// the right margin to match. It depends on the final rows and on the scale of each shared axis.
void placeAxisColumns(WaveScene& scene, const QList<int>& visible)
{
    const QRect plot = scene.plotRect();
    QList<AxisEntry> entries;
    for (int index : visible) {
        WaveChannel& ch = scene.channels[index];
        ch.axisColumn = 0;
        if (ch.axisIndex < 0 || ch.axisIndex >= scene.axes.size())
            continue;
        const AxisRecord& record = scene.axes[ch.axisIndex];
        int start;
        if (record.mode == AxisRecord::Independent)
            start = 0;
        else if (std::abs(ch.zoom - record.scale) > 1e-6)
            start = 1; // a zoomed member of a shared axis gets an axis of its own
        else
            continue;
        const ValueMap map = scene.valueMap(ch);
        const int yMax = std::clamp(truncToInt(map(ch.dataMax) + 0.5), plot.top(), plot.bottom());
        const int yMin = std::clamp(truncToInt(map(ch.dataMin) + 0.5), plot.top(), plot.bottom());
        // The span covers the row and the drawn extremes, because a zoomed curve can reach beyond
        // its row.
        entries.append({index, start, std::min({ch.rowTop, yMax, yMin}),
                        std::max({ch.rowBottom, yMax, yMin}), ch.selected});
    }
    // Selected axes are placed last, so where they overlap others they move further out. The
    // stable sort keeps channel order between equal entries.
    std::stable_sort(entries.begin(), entries.end(), [](const AxisEntry& a, const AxisEntry& b) {
        if (a.selected != b.selected)
            return !a.selected;
        return a.top < b.top;
    });

    QList<int> lastBottom; // per column
    for (const AxisEntry& e : entries) {
        int column = e.startColumn;
        // Up to 14 px of overlap is accepted: after an axis ending at 200, one starting at 186
        // fits in the same column, while one at 185 goes to the next.
        while (column < lastBottom.size() && lastBottom[column] - 14 > e.top)
            ++column;
        while (lastBottom.size() <= column)
            lastBottom.append(INT_MIN / 2);
        lastBottom[column] = e.bottom;
        scene.channels[e.channel].axisColumn = column;
    }
    scene.axisColumns = std::max(1, int(lastBottom.size()));
    // One or two columns need 90 px, and each further one adds 34, so three need 124.
    scene.axisMargin = std::max(90, 56 + 34 * (scene.axisColumns - 1));
}

} // namespace

// Recomputes the whole layout; call it after a change to channels, visibility, size or layout
// options. Rows and axis indexes from an earlier pass do not survive it.
void relayout(WaveScene& scene)
{
    const QRect plot = scene.plotRect(); // with the margin of the previous pass
    QList<int> visible;
    for (int i = 0; i < scene.channels.size(); ++i) {
        WaveChannel& ch = scene.channels[i];
        if (ch.visible && ch.hasSamples()) {
            // The row passes read dataMin and dataMax, so the cache must be up to date before they
            // run.
            MinMaxPyramid::refreshDataCache(ch, scene.dataGeneration);
            visible.append(i);
        } else {
            // Hidden and empty channels are reset, so that no stale axis index or row is left from
            // when they were shown.
            ch.viewMax = ch.viewMin = 0;
            ch.axisIndex = -1;
            ch.labelY = -1;
            ch.rowTop = ch.rowBottom = plot.top();
        }
    }
    // Reset before the early return, so a scene without visible data keeps no old axes.
    scene.axes.clear();
    scene.axisColumns = 1;
    scene.axisMargin = 90;
    if (visible.isEmpty())
        return;

    QList<int> analog;
    QList<int> digital;
    for (int index : visible)
        (scene.channels[index].isDigital ? digital : analog).append(index);

    const int nDigital = int(digital.size());
    const int nAnalog = int(analog.size());
    const int height = std::max(1, plot.bottom() - plot.top() + 1);
    // Digital rows are between 14 and 28 px high: 600 px with 2 digital and 3 analog channels
    // gives 100, cut to 28. They fill the bottom of the plot and the analog channels get what is
    // above.
    const int digitalRow =
        nDigital == 0 ? 0 : std::min(28, std::max(14, height / std::max(1, nDigital + nAnalog + 1)));
    const int analogBottom = plot.bottom() - nDigital * digitalRow;

    if (!analog.isEmpty()) {
        if (scene.groupedLayout)
            layoutGrouped(scene, analog, plot.top(), analogBottom);
        else
            layoutSingle(scene, analog, plot.top(), analogBottom);
    }

    for (int j = 0; j < nDigital; ++j) {
        WaveChannel& ch = scene.channels[digital[j]];
        ch.rowTop = analogBottom + j * digitalRow;
        ch.rowBottom = ch.rowTop + digitalRow;
        ch.viewMax = 1.0;
        ch.viewMin = 0.0;
        ch.axisIndex = -1;
        ch.labelY = -1;
    }

    // Manual ranges come after the row passes, which would overwrite them with the data range.
    for (WaveChannel& ch : scene.channels)
        if (ch.manualRange) {
            ch.viewMin = ch.manualMin;
            ch.viewMax = ch.manualMax;
        }

    // Normalized mode goes last and so overrides manual ranges of analog channels; digital ones
    // keep theirs.
    if (scene.normalized) {
        for (int index : analog) {
            scene.channels[index].viewMin = -1.0;
            scene.channels[index].viewMax = 1.0;
        }
        for (AxisRecord& record : scene.axes) {
            record.min = -1.0;
            record.max = 1.0;
        }
    }

    // A shared axis follows its members' zoom only when none of them is unzoomed.
    for (int r = 0; r < scene.axes.size(); ++r) {
        AxisRecord& record = scene.axes[r];
        if (record.mode != AxisRecord::Shared)
            continue;
        bool anyUnzoomed = false;
        for (int index : visible)
            if (scene.channels[index].axisIndex == r
                && std::abs(scene.channels[index].zoom - 1.0) <= 1e-6)
                anyUnzoomed = true;
        // With zooms 1 and 2 the axis stays at 1 and the second member gets its own axis. With 2
        // and 2 the axis takes 2, read from the group's first member, and no extra axis is needed.
        if (anyUnzoomed)
            record.scale = 1.0;
        else if (scene.validChannel(record.channelIndex))
            record.scale = scene.channels[record.channelIndex].zoom;
        else
            record.scale = 1.0;
    }

    // Has to follow the scale loop, as it compares each member's zoom with the scale just set.
    placeAxisColumns(scene, visible);
}

bool setGroupAxisMode(WaveScene& scene, const QString& groupKey, int mode)
{
    // Returns false without a new layout when the mode is already in force, including a request
    // for shared on a group that was not set before.
    if (scene.groupAxisModes.value(groupKey, AxisRecord::Shared) == mode)
        return false;
    scene.groupAxisModes.insert(groupKey, mode);
    relayout(scene);
    return true;
}

} // namespace WaveLayout
