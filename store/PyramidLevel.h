#pragma once

#include "store/PyramidBucket.h"

#include <QList>

// Min/max decimator over `factor` rows of `width` columns.
class PyramidLevel
{
public:
    void init(int factor, int width);
    void reset();
    // Takes one row; when the bucket is complete, fills out (width buckets), restarts and
    // returns true. base is added to the row positions reported in out.
    bool push(const float* row, QList<PyramidBucket>& out, qint64 base);

    int factor = 0;
    int width = 0;
    QList<float> mins;
    QList<float> maxs;
    QList<qint64> minPos;
    QList<qint64> maxPos;
    QList<int> counts;
    int rowCount = 0;
};
