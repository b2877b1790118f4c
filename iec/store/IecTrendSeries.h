#pragma once

#include <QList>
#include <QtGlobal>

// One quantity of one unit over a time range, from the rows or from the minute buckets.
struct IecTrendSeries
{
    QList<double> t;     // seconds since the epoch
    QList<double> value; // the value, or the minute's mean
    QList<double> min;   // minute buckets only: NaN where the minute had none
    QList<double> max;
    bool fromMinuteBuckets = false;
    qint64 count = 0;
};
