/*
 * Edits the cursor lists in a WaveScene and derives the readout values from its channels. Cursors
 * are addressed by list position: C1 is index 0, and -1 as active index means none. Calls that
 * take cursor indices check them before touching the scene. Sample lookups go through indexAt(),
 * so that readouts and clipping pick the same sample for the same time.
 */
#include "analysis/WaveCursors.h"

#include "analysis/WaveScene.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace WaveCursors {

namespace {

// The clamp on the double comes first, because converting an out-of-range double to int is
// undefined; NaN would pass through std::clamp and is caught before. With rate 1000 and count 100,
// time 0.0125 gives 12.5 and index 12, time 5 gives 5000, cut to 100 and then to 99, and a
// negative time gives 0.
int indexAt(double rate, double time, int count)
{
    const double i = rate * time;
    if (std::isnan(i))
        return 0;
    return std::clamp(int(std::clamp(i, -1.0, double(count))), 0, std::max(0, count - 1));
}

} // namespace

void addVerticalCursor(WaveScene& scene, double time, bool autoPlaced)
{
    double bound = 0;
    for (const WaveChannel& ch : scene.channels)
        if (ch.hasSamples())
            bound = std::max(bound, ch.samples.size() / ch.sampleRate);
    if (!(bound > 0))
        bound = scene.viewEnd;
    VerticalCursor cursor;
    cursor.time = std::max(std::min(time, bound), 0.0);
    cursor.visible = true;
    cursor.tagY = -1;
    cursor.autoPlaced = autoPlaced;
    scene.verticalCursors.append(cursor);
}

bool removeVerticalCursor(WaveScene& scene, int index)
{
    if (index < 0 || index >= scene.verticalCursors.size())
        return false;
    scene.verticalCursors.removeAt(index);
    if (scene.activeVerticalCursor == index)
        scene.activeVerticalCursor = -1;
    return true;
}

void removeAutoCursors(WaveScene& scene)
{
    scene.verticalCursors.removeIf([](const VerticalCursor& c) { return c.autoPlaced; });
}

void addHorizontalCursor(WaveScene& scene, int channel, double value)
{
    HorizontalCursor cursor;
    cursor.value = value;
    cursor.channel = channel;
    scene.horizontalCursors.append(cursor);
}

bool addHorizontalCursorChecked(WaveScene& scene, int channel, double value)
{
    if (!scene.validChannel(channel))
        return false;
    addHorizontalCursor(scene, channel, value);
    return true;
}

bool addHorizontalCursorAt(WaveScene& scene, const QPoint& p)
{
    if (!scene.plotRect().contains(p))
        return false;
    // The first analog channel whose row holds this height wins and ends the search, while the
    // first digital one is only remembered as a fallback.
    int found = -1;
    int firstDigital = -1;
    for (int i = 0; i < scene.channels.size(); ++i) {
        const WaveChannel& ch = scene.channels[i];
        if (!ch.visible || !ch.hasSamples() || p.y() < ch.rowTop || p.y() > ch.rowBottom)
            continue;
        if (!ch.isDigital) {
            found = i;
            break;
        }
        if (firstDigital < 0)
            firstDigital = i;
    }
    if (found < 0)
        found = firstDigital;
    if (found < 0)
        return false;
    const WaveChannel& ch = scene.channels[found];
    // yToValue() yields the value on the drawn scale; multiplying by normDivisor() brings it back
    // to channel units, in which cursor values are stored and labelled.
    addHorizontalCursor(scene, found, scene.yToValue(ch, p.y()) * scene.normDivisor(ch));
    return true;
}

bool removeHorizontalCursor(WaveScene& scene, int index)
{
    if (index < 0 || index >= scene.horizontalCursors.size())
        return false;
    scene.horizontalCursors.removeAt(index);
    if (scene.activeHorizontalCursor == index)
        scene.activeHorizontalCursor = -1;
    return true;
}

int sampleIndexAt(int count, double sampleRate, double time)
{
    return indexAt(sampleRate, time, count);
}

QList<ReadoutLine> readoutLines(const WaveScene& scene, int index)
{
    QList<ReadoutLine> lines;
    if (index < 0 || index >= scene.verticalCursors.size())
        return lines;
    const VerticalCursor& cursor = scene.verticalCursors[index];
    const int n = index + 1;
    for (const WaveChannel& ch : scene.channels) {
        if (!ch.visible || !ch.hasSamples())
            continue;
        const int i = sampleIndexAt(int(ch.samples.size()), ch.sampleRate, cursor.time);
        lines.append({QStringLiteral("C%1 %2=%3%4")
                          .arg(n)
                          .arg(ch.name, QString::number(ch.samples[i], 'f', 3), ch.group),
                      ch.color, false});
    }
    if (n >= 2 && !lines.isEmpty()) {
        // The previous cursor is the one before it in the list, not in time, so the difference can
        // be negative: C1 at 0.5 and C2 at 0.2 show -0.3000 s.
        const double dt = cursor.time - scene.verticalCursors[index - 1].time;
        lines.append({QStringLiteral("ΔT(C%1→C%2)=%3 s").arg(n - 1).arg(n).arg(dt, 0, 'f', 4),
                      QColor(255, 255, 0), true});
    }
    return lines;
}

QString clipToCursors(WaveScene& scene, int a, int b)
{
    const int count = int(scene.verticalCursors.size());
    if (a < 0 || b < 0 || a >= count || b >= count)
        return QString();
    const double t1 = std::min(scene.verticalCursors[a].time, scene.verticalCursors[b].time);
    const double t2 = std::max(scene.verticalCursors[a].time, scene.verticalCursors[b].time);
    for (WaveChannel& ch : scene.channels) {
        if (!ch.hasSamples())
            continue;
        const int n = int(ch.samples.size());
        const int first = indexAt(ch.sampleRate, t1, n);
        const int last = indexAt(ch.sampleRate, t2, n);
        // Both end samples are kept: at rate 1000, cursors at 0.25 and 0.5 s give the indices 250
        // and 500 and thus mid(250, 251).
        if (first < last)
            ch.samples = ch.samples.mid(first, last - first + 1);
    }
    // The trimmed samples start again at time 0, so stored times on the old axis no longer fit and
    // are dropped. Horizontal cursors hold levels and stay.
    scene.verticalCursors.clear();
    scene.faultTimes.clear();
    ++scene.dataGeneration;
    if (!scene.channels.isEmpty() && scene.channels.first().hasSamples()) {
        scene.viewStart = 0;
        scene.viewEnd = scene.channels.first().samples.size() / scene.channels.first().sampleRate;
    }
    return QCoreApplication::translate("WavePlotWidget", "Clipped to %1~%2s").arg(t1, 0, 'f', 3).arg(t2, 0, 'f', 3);
}

} // namespace WaveCursors
