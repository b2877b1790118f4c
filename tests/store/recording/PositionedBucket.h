#pragma once

#include "store/PixelEnvelope.h"

// A positioned bucket of factor rows from start on as add() takes it, one value after the other:
// each extreme at its row (a row outside the bucket stands for its start, for the lowest, and for
// its middle, for the highest), in row order, the lowest first at equal rows.
inline void addPositionedBucket(PixelEnvelope& envelope, qint64 start, qint64 factor, qint64 lowAt, float low,
                                qint64 highAt, float high)
{
    const double lowKey = lowAt >= start && lowAt < start + factor ? double(lowAt) : double(start);
    const double highKey = highAt >= start && highAt < start + factor ? double(highAt) : double(start + factor / 2);
    if (highKey < lowKey) {
        envelope.add(highKey, high);
        envelope.add(lowKey, low);
    } else {
        envelope.add(lowKey, low);
        envelope.add(highKey, high);
    }
}
