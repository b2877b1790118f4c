#pragma once

#include "analysis/WaveInputResult.h"

#include <QPoint>

class WaveScene;

// The viewer's mouse and wheel gestures on its scene: what a press grabs (cursor, cursor label,
// curve, channel label, readout box, overview window or the time window), how each drag moves
// it, what release and double click do, the pointer shapes while hovering and the wheel zooms.
// Keeps the state of the drag in progress; no widget.
class WaveMouseHandler
{
public:
    WaveInputResult press(WaveScene& scene, const QPoint& p, Qt::MouseButton button);
    WaveInputResult move(WaveScene& scene, const QPoint& p);
    WaveInputResult release(WaveScene& scene, const QPoint& p);
    WaveInputResult doubleClick(WaveScene& scene, const QPoint& p, Qt::MouseButton button);
    // angleDelta: the wheel's vertical angle delta; ctrl: Ctrl is held.
    WaveInputResult wheel(WaveScene& scene, const QPoint& p, int angleDelta, bool ctrl);

private:
    WaveInputResult hover(WaveScene& scene, const QPoint& p) const;
    WaveInputResult endLabelTuning(WaveScene& scene);

    QPoint dragLast;
    bool panMoved = false;
    bool labelMoved = false;
    QPoint labelPressPos;
    int dragChannel = -1;
    int overviewGrip = 0;
    double overviewGrabOffset = 0;
    QPoint readoutGrab;
};
