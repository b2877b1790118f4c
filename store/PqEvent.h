#pragma once

#include <QList>
#include <QMetaType>

// One detected power-quality event of a recording: a dip, swell, interruption, overcurrent or
// transient over a span of samples (12800 samples per second).
struct PqEvent
{
    qint32 type = 0;          // 1 dip, 2 swell, 3 interruption, 4 overcurrent, 5 transient
    qint32 channelMask = 0;   // bit k: U(k+1); bit 6 + k: I(k+1)
    qint64 startEpochMs = 0;  // absolute start, ms since the epoch; 0 when unknown
    double startMs = 0.0;     // start relative to the recording start
    qint64 startSample = 0;
    qint64 endSample = 0;
    double durationMs = 0.0;
    double magnitude = 0.0;
    double deviationPct = 0.0;
    double reserved = 0.0;
    qint32 severity = 0;
};

Q_DECLARE_METATYPE(PqEvent)
