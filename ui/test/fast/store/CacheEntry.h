#pragma once

#include <QList>

// One loaded range of a store: the range the load covered, its thinning step and its rows.
struct CacheEntry
{
    double lower = 0.0;
    double upper = 0.0;
    qint64 step = 1;
    QList<double> xData;
    QList<QList<double>> yData;
};
