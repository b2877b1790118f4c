/*
 * Swaps non-finite samples for a marker before storage and turns the marker into NaN after
 * reading.
 */
#include "store/RecordingLayout.h"

#include <cmath>

namespace RecordingLayout {

bool hasNonFinite(const float* data, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k) {
        if (!std::isfinite(data[k]))
            return true;
    }
    return false;
}

void markNonFinite(const float* data, qsizetype n, float* out)
{
    for (qsizetype k = 0; k < n; ++k)
        out[k] = std::isfinite(data[k]) ? data[k] : kNonFiniteMarker;
}

void restoreNonFinite(float* data, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k) {
        // Infinities come back as NaN too, since one marker stands for both.
        if (data[k] == kNonFiniteMarker)
            data[k] = std::numeric_limits<float>::quiet_NaN();
    }
}

} // namespace RecordingLayout
