#pragma once

#include <QList>
#include <QVector>
#include <QtGlobal>

// What the overview check found in a window of U1's level-1 points (1280 a second): gaps (values
// that are not numbers), zeros, held values and jumps that break the 50 Hz sine. A sampled sine
// satisfies x[i-1] + x[i+1] = 2 cos(2 pi 50 / 1280) x[i]; the residual of that relation stays near
// zero on clean data and grows where samples went missing.
struct V1WindowStats
{
    int nonFiniteCount = 0;
    int zeroCount = 0;          // among points 1 .. n - 2
    int flatRunLength = 0;      // longest run of repeats of one value, after its first point
    int flatRunStart = -1;
    double flatRunValue = 0.0;
    double maxRes = 0.0;
    qint64 maxResIndex = -1;    // -1 when no residual passed the threshold
    int anomalyRun = 0;         // longest run of points whose residual passes the threshold
    int anomalyRunStart = -1;
    double threshold = 0.0;
    QList<float> v1Samples;     // the points from maxResIndex - 16 to maxResIndex + 16, clipped
};

// The statistics of one window; windows of 7 points or fewer are not looked at.
V1WindowStats checkV1Window(const QVector<double>& samples);
