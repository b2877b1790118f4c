#include "store/PyramidLevel.h"

#include <cmath>
#include <limits>

namespace {
constexpr float kIdleMin = 1e30f;
constexpr float kIdleMax = -1e30f;
}

void PyramidLevel::init(int levelFactor, int levelWidth)
{
    factor = levelFactor;
    width = levelWidth;
    mins = QList<float>(width, kIdleMin);
    maxs = QList<float>(width, kIdleMax);
    minPos = QList<qint64>(width, 0);
    maxPos = QList<qint64>(width, 0);
    counts = QList<int>(width, 0);
    rowCount = 0;
}

void PyramidLevel::reset()
{
    mins.fill(kIdleMin);
    maxs.fill(kIdleMax);
    minPos.fill(0);
    maxPos.fill(0);
    counts.fill(0);
    rowCount = 0;
}

bool PyramidLevel::push(const float* row, QList<PyramidBucket>& out, qint64 base)
{
    const qint64 position = base + rowCount;
    for (int c = 0; c < width; ++c) {
        const float x = row[c];
        if (!std::isfinite(x))
            continue;
        // Strict comparisons: ties keep the first occurrence. The first value of a bucket sets
        // both extremes, so values beyond the idle marks (|x| > 1e30) are not lost.
        if (counts[c] == 0 || x < mins[c]) {
            mins[c] = x;
            minPos[c] = position;
        }
        if (counts[c] == 0 || x > maxs[c]) {
            maxs[c] = x;
            maxPos[c] = position;
        }
        ++counts[c];
    }
    ++rowCount;
    if (rowCount < factor)
        return false;

    out.resize(width);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int c = 0; c < width; ++c) {
        if (counts[c] > 0)
            out[c] = PyramidBucket{mins[c], maxs[c], minPos[c], maxPos[c]};
        else
            out[c] = PyramidBucket{nan, nan, -1, -1};
    }
    reset();
    return true;
}
