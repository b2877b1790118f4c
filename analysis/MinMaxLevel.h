#pragma once

#include <QList>

// One level of a channel's min/max pyramid: buckets of `factor` samples, stored as pairs
// (bucket minimum, bucket maximum). The last bucket of a level also takes the samples left over.
struct MinMaxLevel
{
    int factor = 0;
    QList<double> minMax;

    int bucketCount() const { return int(minMax.size() / 2); }
};
