#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

class WaveScene;

// The viewer's measurement cursors: vertical (time) cursors C1, C2, ... and horizontal (level)
// cursors H1, H2, ..., and what their readouts show.
namespace WaveCursors {

// Adds a vertical cursor at time, kept within 0 and the longest channel (the view end when no
// channel has samples).
void addVerticalCursor(WaveScene& scene, double time, bool autoPlaced);
bool removeVerticalCursor(WaveScene& scene, int index);
void removeAutoCursors(WaveScene& scene);

void addHorizontalCursor(WaveScene& scene, int channel, double value);
bool addHorizontalCursorChecked(WaveScene& scene, int channel, double value);
// Adds a horizontal cursor on the analog channel whose row holds p (the digital one when only
// digital rows hold it), at the channel value under p in the channel's own units.
bool addHorizontalCursorAt(WaveScene& scene, const QPoint& p);
bool removeHorizontalCursor(WaveScene& scene, int index);

// Index of the sample a cursor at time reads: the one at or before it, the last one past the end.
int sampleIndexAt(int count, double sampleRate, double time);

// One text line of a cursor's readout box.
struct ReadoutLine
{
    QString text;
    QColor color;
    bool bold = false;
};

// The lines of vertical cursor `index`'s readout: one per visible channel with samples, then,
// from the second cursor on, the time difference to the previous cursor.
QList<ReadoutLine> readoutLines(const WaveScene& scene, int index);

// Trims every channel to the stretch between vertical cursors a and b and shows all of it;
// returns the status text, empty when a or b is not a cursor.
QString clipToCursors(WaveScene& scene, int a, int b);

} // namespace WaveCursors
