#pragma once

#include <QList>
#include <QString>

// One event of a MATLAB event export. The event counts as valid when sampleCount > 0 and
// samples holds at least sampleCount x channel count values (row after row).
struct MatEventRecord
{
    QString type; // empty: written as UNKNOWN
    double severity = 0.0;
    double startSample = 0.0;       // trigger
    double windowStartSample = 0.0; // first sample of the exported window
    double durMs = 0.0;
    double f1 = 0.0;
    double f2 = 0.0;
    QString timeStr; // "yyyy-MM-dd HH:mm:ss.zzz"
    int sampleCount = 0;
    QList<float> samples;
};
