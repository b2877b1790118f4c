#pragma once

#include <QString>

// One row of the event list of a CSV event export.
struct EventCsvRow
{
    QString type;
    int severity = 0;
    double triggerSample = 0.0;
    double durationMs = 0.0;
    double f1 = 0.0;
    double f2 = 0.0;
    QString triggerTime; // "yyyy-MM-dd HH:mm:ss.zzz"
    double windowFirstSample = 0.0;
    int sampleCount = 0;
    bool valid = false;
    QString waveFile; // file name without folder, empty when no waveform was written
};
