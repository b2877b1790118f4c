/*
 * Holds the geometry of the viewer: it derives the plot and overview rectangles from the widget
 * size and converts between pixels, times and values. The conversions read the current view window
 * and row positions on each call, so their results go stale once those change. Other methods move
 * the view window or reset per-channel adjustments and cursors.
 */
#include "analysis/WaveScene.h"

#include <algorithm>
#include <cmath>

QRect WaveScene::plotRect() const
{
    // At a height of 600 the plot is 600 - 45 - 52 = 503 pixels high, or 555 in an image render.
    // The minimum of 1 keeps xToTime from dividing by zero in a tiny widget.
    const int strip = imageRender ? 0 : 52; // room for the overview strip
    return QRect(130, 10, std::max(1, size.width() - 130 - axisMargin),
                 std::max(1, size.height() - 45 - strip));
}

QRect WaveScene::overviewRect() const
{
    const QRect plot = plotRect();
    const int top = plot.bottom() + 1 + (imageRender ? 0 : 8);
    return QRect(plot.left(), top, plot.width(), 44);
}

double WaveScene::timeToX(double t) const
{
    const QRect plot = plotRect();
    // An empty or reversed window would divide by zero or mirror the axis. Times outside a valid
    // window are not clamped and map beyond the plot's edges.
    if (viewEnd <= viewStart)
        return plot.left();
    return plot.left() + plot.width() * (t - viewStart) / (viewEnd - viewStart);
}

double WaveScene::xToTime(int x) const
{
    const QRect plot = plotRect();
    return viewStart + double(x - plot.left()) / plot.width() * (viewEnd - viewStart);
}

double WaveScene::normDivisor(const WaveChannel& ch) const
{
    if (!normalized || ch.isDigital)
        return 1.0;
    // The larger magnitude of the two stored extremes: -5 and 3 give 5. A channel that is
    // practically zero throughout keeps 1.0, so dividing by the result is possible.
    const double m = std::max(std::abs(ch.dataMax), std::abs(ch.dataMin));
    return m >= 1e-12 ? m : 1.0;
}

ValueMap WaveScene::valueMap(const WaveChannel& ch) const
{
    ValueMap map;
    map.divisor = normDivisor(ch);
    map.mid = (ch.viewMax + ch.viewMin) / 2;
    const double span = ch.viewMax - ch.viewMin;
    map.span = span <= 1e-12 ? 1.0 : span;
    map.height = ch.rowBottom - ch.rowTop;
    map.zoom = ch.zoom;
    map.center = (ch.rowTop + ch.rowBottom) / 2.0;
    return map;
}

double WaveScene::yToValue(const WaveChannel& ch, int y) const
{
    const double mid = (ch.viewMax + ch.viewMin) / 2;
    const double span = ch.viewMax - ch.viewMin <= 1e-12 ? 1.0 : ch.viewMax - ch.viewMin;
    // The view range fills 88 % of the row at zoom 1. With a row from 100 to 200 and a view range
    // of -10 to 10 the scale is 88, so y = 106 gives 0 + 44 / 88 * 20 = 10.
    const double scale = (ch.rowBottom - ch.rowTop) * ch.zoom * 0.88;
    if (scale == 0) // a row not laid out yet has no pixels to invert
        return mid;
    return mid - (y - (ch.rowTop + ch.rowBottom) / 2.0) / scale * span;
}

int WaveScene::labelCenterY(const WaveChannel& ch) const
{
    // A negative labelY means no position of its own, and the middle of the row is used;
    // labelOffset is added in both cases.
    const int y = ch.labelY >= 0 ? ch.labelY : (ch.rowTop + ch.rowBottom) / 2;
    return y + ch.labelOffset;
}

double WaveScene::durationSeconds() const
{
    if (channels.isEmpty() || channels.first().samples.isEmpty())
        return 0;
    return channels.first().samples.size() / channels.first().sampleRate;
}

double WaveScene::maxDuration() const
{
    // The longest channel counts here, whereas durationSeconds looks at the first one only.
    double d = 0;
    for (const WaveChannel& ch : channels)
        if (ch.hasSamples() && ch.sampleRate > 0)
            d = std::max(d, ch.samples.size() / ch.sampleRate);
    return d;
}

int WaveScene::overviewChannel() const
{
    // A selected channel wins over an earlier unselected one; the second pass takes the first
    // visible channel with samples.
    for (int i = 0; i < channels.size(); ++i)
        if (channels[i].selected && channels[i].visible && channels[i].hasSamples())
            return i;
    for (int i = 0; i < channels.size(); ++i)
        if (channels[i].visible && channels[i].hasSamples())
            return i;
    return -1;
}

double WaveScene::overviewXToTime(int x) const
{
    const QRect r = overviewRect();
    const double d = maxDuration();
    const int span = r.right() - r.left();
    if (d <= 0 || span <= 2)
        return 0;
    // The strip's one-pixel border is left out. With a span of 102, left + 1 gives 0, left + 51
    // gives half the duration and left + 101 all of it.
    const double f = double(x - r.left() - 1) / (span - 2);
    return std::clamp(d * f, 0.0, d);
}

void WaveScene::centerViewOn(double t)
{
    const double d = maxDuration();
    if (d <= 0)
        return;
    const double s = viewEnd - viewStart;
    // A window as long as the recording, or one without length, cannot be shifted and becomes the
    // whole recording.
    if (d <= s || s <= 0) {
        viewStart = 0;
        viewEnd = d;
        return;
    }
    // The window keeps its length and stops at the ends: for d = 10, s = 2 and t = 9.5 the start
    // is min(8, 8.5) = 8.
    const double start = std::max(0.0, std::min(d - s, t - s / 2));
    viewStart = start;
    viewEnd = start + s;
}

int WaveScene::maxTickCount(double px)
{
    if (px <= 0)
        return 1;
    // One tick more than the number of whole 19-pixel steps: 95 pixels give 6, and 152 or more
    // give 9. The inner limit of 100 keeps a huge px from overflowing the cast to int.
    return std::clamp(int(std::min(px / 19, 100.0)) + 1, 1, 9);
}

int WaveScene::shownChannelCount() const
{
    return int(std::count_if(channels.begin(), channels.end(), [](const WaveChannel& ch) {
        return ch.visible && ch.hasSamples();
    }));
}

QRect WaveScene::overviewWindowRect() const
{
    const QRect r = overviewRect();
    const double d = maxDuration();
    if (imageRender || r.right() - r.left() < 4 || r.bottom() - r.top() < 4 || d <= 0)
        return QRect();
    const int w = r.right() - r.left() - 2;
    const int s = int(std::clamp(viewStart / d, 0.0, 1.0) * w);
    const double endFraction = viewEnd / d;
    // Compared as a fraction before the cast, so a view end far past the recording cannot overflow
    // int.
    const int e = endFraction > 1 ? w : endFraction > 0 ? int(endFraction * w) : 0;
    const QPoint topLeft(r.left() + s + 1, r.top() + 1);
    // With w = 100, d = 10 and a view from 2 to 5 the marker runs from left + 21 to left + 50. A
    // view too short for a pixel gets two, so it stays visible.
    const QRect window = s < e ? QRect(topLeft, QPoint(r.left() + e, r.bottom() - 1))
                               : QRect(topLeft, QPoint(r.left() + s + 2, r.bottom() - 1));
    return window & QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));
}

void WaveScene::resetOffsets()
{
    for (WaveChannel& ch : channels) {
        ch.zoom = 1.0;
        ch.rowOffset = 0;
        ch.labelOffset = 0;
        // manualMin and manualMax keep their values; only the flag is dropped.
        ch.manualRange = false;
    }
    labelTuneChannel = -1;
}

void WaveScene::clearCursors()
{
    verticalCursors.clear();
    horizontalCursors.clear();
    // The active indexes refer to the lists just emptied, so they are reset along with them.
    activeVerticalCursor = -1;
    activeHorizontalCursor = -1;
}
