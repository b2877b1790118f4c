#include "ui/test/shared/session/CsvTimeKey.h"

#include <cmath>

bool CsvTimeKey::keyOfMs(double ms, qint64* key, qint64 lowest, qint64 highest, Rounding rounding)
{
    const double exact = ms / 5.0 * 64.0;
    const double k = rounding == Rounding::Up ? std::ceil(exact) : std::nearbyint(exact);
    // Compared as doubles before any cast: NaN fails both tests.
    if (!(k >= double(lowest) && k <= double(highest)))
        return false;
    *key = qint64(k);
    return true;
}
