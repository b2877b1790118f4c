#pragma once

#include <QColor>
#include <QString>

// One channel's phasor: the peak amplitude and phase of its fundamental, as the phasor diagram
// draws it. The analysis fills magnitude, angle and frequency; the caller adds name and colour.
// frequency stays 50.0 when nothing could be computed.
struct PhasorValue
{
    QString name;
    QColor color;
    double magnitude = 0.0;  // peak amplitude in the channel's unit
    double angleDeg = 0.0;   // -180 .. 180, counter-clockwise from the positive real axis
    double frequency = 50.0; // Hz the phasor was computed at
};
