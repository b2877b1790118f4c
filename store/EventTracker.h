#pragma once

#include <QtGlobal>

// State of one capture rule on one channel while a recording is scanned point by point.
struct EventTracker
{
    qint32 type = 0;            // PqEvent type 1..5
    double threshold = 0.0;     // absolute, in the channel's unit (baseline applied)
    bool below = false;         // DIP and INTERRUPTION fire under the threshold, the others above
    double minDurationMs = 0.0; // shorter events are dropped
    bool active = false;        // an event is open
    qint64 startBucket = 0;     // point at which the open event began
    double extreme = 0.0;       // lowest (below) or highest (above) value seen while open
};
