#pragma once

#include <QList>
#include <QVector>

// The answer to a RecordingRequest: one curve per requested series, in the request's order, keys
// (sample indexes) ascending. At most two points per pixel column (the column's minimum and
// maximum, each at its own key) once the window holds more points than that.
struct RecordingCurve
{
    int series = -1;
    int level = -1;  // 0 full-rate rows, 1 first pyramid level, 2 second; -1 nothing read
    QVector<double> keys;
    QVector<double> values;
};

struct RecordingWindow
{
    qint64 from = 0;  // the requested window cut to the recorded samples
    qint64 to = 0;
    // The level of the raw series (of the RMS ones when no raw series was asked for); -1 none.
    int level = -1;
    QList<RecordingCurve> curves;
};
