#pragma once

#include <QString>

namespace wave {

// Header of a COMTRADE configuration loaded into the viewer. Kept in its own namespace: the
// recording store has a ComtradeHeader of its own (the export description), and both are linked
// into one program.
struct ComtradeHeader
{
    QString stationName;
    QString deviceId;
    int revisionYear = 1999;
    int totalChannels = 0;
    int analogCount = 0;
    int digitalCount = 0;
    double fileLineFrequency = 50.0;
    QString firstSampleTime;
    QString triggerTime;
};

} // namespace wave
