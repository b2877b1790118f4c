#pragma once

#include <QList>
#include <QString>

// One event of an HDF5 event export. The event counts as valid when sampleCount > 0 and
// samples holds at least sampleCount x channel count values (row after row).
struct Hdf5EventRecord
{
    QString type; // empty: written as UNKNOWN
    int severity = 0;
    int channelMask = 0;
    double startSample = 0.0;       // trigger
    double endSample = 0.0;         // sample after the end
    double windowStartSample = 0.0; // first sample of the exported window
    double durMs = 0.0;
    double f1 = 0.0;
    double f2 = 0.0;
    QString timeStr; // "yyyy-MM-dd HH:mm:ss.zzz"
    int sampleCount = 0;
    QList<float> samples;
};
