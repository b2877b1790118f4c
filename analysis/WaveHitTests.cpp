/*
 * Answers what the pointer is over by recomputing pixel positions from the const WaveScene, so
 * nothing is cached between calls. The cursor and label tests stop at the first match in list
 * order, while curveAt compares the candidates by distance and channelAtY prefers analog rows. Row
 * tests read rowTop, rowBottom and axisIndex, which WaveLayout::relayout fills in, so a layout
 * pass has to come before them.
 */
#include "analysis/WaveHitTests.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/WaveScene.h"

#include <algorithm>
#include <cmath>

namespace WaveHitTests {

namespace {

bool shown(const WaveChannel& ch)
{
    return ch.visible && ch.hasSamples();
}

// The line of a horizontal cursor whose channel is valid and visible.
bool horizontalLine(const WaveScene& scene, const HorizontalCursor& cursor, int& y)
{
    // The channel index is checked before it is used, since a cursor may name a channel that is
    // not in the list. On false, y stays unset and callers must not read it.
    if (!cursor.visible || !scene.validChannel(cursor.channel))
        return false;
    const WaveChannel& ch = scene.channels[cursor.channel];
    if (!ch.visible)
        return false;
    y = truncToInt(scene.valueToY(ch, cursor.value));
    return true;
}

} // namespace

int labelAt(const WaveScene& scene, const QPoint& p)
{
    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        if (!ch.visible)
            continue;
        const int c = scene.labelCenterY(ch);
        // The box is 64 px high and ends at x = 129, where the tip of the arrow beside the channel
        // name is drawn. A channel without samples can still be hit, because its name is drawn
        // too.
        if (p.x() >= 0 && p.x() <= 129 && p.y() >= c - 32 && p.y() <= c + 31)
            return i;
    }
    return -1;
}

int verticalCursorAt(const WaveScene& scene, const QPoint& p)
{
    const QRect plot = scene.plotRect();
    // Just the height is tested against the plot, so a cursor at its left or right edge can still
    // be grabbed from up to 5 px outside.
    if (p.y() < plot.top() || p.y() > plot.bottom())
        return -1;
    for (int k = 0; k < scene.verticalCursors.size(); ++k) {
        const VerticalCursor& cursor = scene.verticalCursors[k];
        if (cursor.visible && std::abs(truncToInt(scene.timeToX(cursor.time)) - p.x()) <= 5)
            return k;
    }
    return -1;
}

int horizontalCursorAt(const WaveScene& scene, const QPoint& p)
{
    const QRect plot = scene.plotRect();
    if (p.x() < plot.left() || p.x() > plot.right() || p.y() < plot.top() || p.y() > plot.bottom())
        return -1;
    for (int k = 0; k < scene.horizontalCursors.size(); ++k) {
        int y;
        if (horizontalLine(scene, scene.horizontalCursors[k], y) && std::abs(y - p.y()) <= 5)
            return k;
    }
    return -1;
}

int horizontalCursorLabelAt(const WaveScene& scene, const QPoint& p)
{
    const QRect plot = scene.plotRect();
    for (int k = 0; k < scene.horizontalCursors.size(); ++k) {
        const HorizontalCursor& cursor = scene.horizontalCursors[k];
        int y;
        if (!horizontalLine(scene, cursor, y) || y < plot.top() || y > plot.bottom())
            continue;
        const int left = plot.left() + cursor.labelDx;
        if (QRect(QPoint(left + 2, y - 18), QPoint(left + 175, y + 1)).contains(p))
            return k;
    }
    return -1;
}

int verticalCursorLabelAt(const WaveScene& scene, const QPoint& p)
{
    const QRect plot = scene.plotRect();
    const int rowsPerChannel = scene.shownChannelCount();
    for (int k = 0; k < scene.verticalCursors.size(); ++k) {
        const VerticalCursor& cursor = scene.verticalCursors[k];
        if (!cursor.visible)
            continue;
        const int x = truncToInt(scene.timeToX(cursor.time));
        if (x < plot.left() || x > plot.right())
            continue;
        // A negative tagY means the tag has not been given a height of its own and sits at the top
        // of the plot.
        const int t = cursor.tagY >= 0 ? truncToInt(cursor.tagY) : plot.top();
        if (QRect(QPoint(x + 4, t), QPoint(x + 81, t + 15)).contains(p))
            return k;
        if (rowsPerChannel > 0) {
            // The first cursor's box has one 14 px row per shown channel, later ones have one row
            // more. With 3 channels, the second cursor's box runs from t + 20 to t + 75, which is
            // 56 px.
            const int rows = k == 0 ? rowsPerChannel : rowsPerChannel + 1;
            if (QRect(QPoint(x + 6, t + 20), QPoint(x + 145, t + 19 + 14 * rows)).contains(p))
                return k;
        }
    }
    return -1;
}

int curveAt(const WaveScene& scene, const QPoint& p)
{
    if (!scene.plotRect().contains(p))
        return -1;
    const double t = scene.xToTime(p.x());
    int best = -1;
    // The comparison is strict: a curve exactly 8 px away is missed, and of two equally near
    // curves the earlier channel wins.
    double bestDistance = 8;
    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        if (!shown(ch) || ch.isDigital)
            continue;
        // Times before the first or after the last sample are compared with that end sample, which
        // also keeps the index in range.
        const double index = std::clamp(ch.sampleRate * t, 0.0, double(ch.samples.size() - 1));
        const double d = std::abs(scene.valueToY(ch, ch.samples[qsizetype(index)]) - p.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int overviewHitTest(const WaveScene& scene, const QPoint& p)
{
    if (!scene.overviewRect().contains(p) || scene.maxDuration() <= 0)
        return OverviewNone;
    const QRect window = scene.overviewWindowRect();
    // Edges go before the body, so the 5 px inside the window still grip the edge. In a very
    // narrow window the left edge wins.
    if (!window.isEmpty()) {
        if (std::abs(p.x() - window.left()) <= 5)
            return OverviewLeftEdge;
        if (std::abs(p.x() - window.right()) <= 5)
            return OverviewRightEdge;
    }
    return OverviewBody;
}

int channelAtY(const WaveScene& scene, int y)
{
    // Neighbouring rows share their boundary pixel, as both ends are inclusive. An analog row wins
    // at once; a digital one is remembered and returned when no analog row holds y.
    int digital = -1;
    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        if (!shown(ch) || y < ch.rowTop || y > ch.rowBottom)
            continue;
        if (!ch.isDigital)
            return i;
        if (digital < 0)
            digital = i;
    }
    return digital;
}

QString groupAtY(const WaveScene& scene, int y)
{
    // The axisIndex test leaves out digital channels, to which relayout gives -1.
    for (const WaveChannel& ch : scene.channels)
        if (shown(ch) && ch.axisIndex >= 0 && y >= ch.rowTop && y <= ch.rowBottom)
            return ch.group;
    return QString();
}

} // namespace WaveHitTests
