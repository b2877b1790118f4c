#pragma once

#include <QtGlobal>

// One column of one decimated bucket: its extremes and the rows where they occurred. A column
// without any finite value is (NaN, NaN, -1, -1). Positions are 64-bit: at 12800 rows per
// second a 32-bit row number wraps after 46 hours.
struct PyramidBucket
{
    float min = 0.0f;
    float max = 0.0f;
    qint64 minPos = -1;
    qint64 maxPos = -1;
};
