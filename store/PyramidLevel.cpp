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
    // Through plain pointers: the lists' own operator[] checks for sharing at every access, which
    // on the recording's every row costs more than the comparisons.
    const qint64 position = base + rowCount;
    float* const mn = mins.data();
    float* const mx = maxs.data();
    qint64* const mnPos = minPos.data();
    qint64* const mxPos = maxPos.data();
    int* const n = counts.data();
    for (int c = 0; c < width; ++c) {
        const float x = row[c];
        if (!std::isfinite(x))
            continue;
        // Strict comparisons: ties keep the first occurrence. The first value of a bucket sets
        // both extremes, so values beyond the idle marks (|x| > 1e30) are not lost.
        const bool first = n[c] == 0;
        if (first || x < mn[c]) {
            mn[c] = x;
            mnPos[c] = position;
        }
        if (first || x > mx[c]) {
            mx[c] = x;
            mxPos[c] = position;
        }
        ++n[c];
    }
    ++rowCount;
    if (rowCount < factor)
        return false;

    out.resize(width);
    PyramidBucket* const buckets = out.data();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int c = 0; c < width; ++c) {
        if (n[c] > 0)
            buckets[c] = PyramidBucket{mn[c], mx[c], mnPos[c], mxPos[c]};
        else
            buckets[c] = PyramidBucket{nan, nan, -1, -1};
    }
    reset();
    return true;
}
