/*
 * Converts between sample numbers and millisecond offsets, and writes time texts from them.
 */
#include "ui/test/fast/store/SampleClock.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace SampleClock {

double millisecondsOf(qint64 x)
{
    return double(x) * 5.0 / 64.0;
}

qint64 keyOfMilliseconds(double ms)
{
    return std::llround(ms * kSamplesPerMs);
}

QString timeText(qint64 startMs, qint64 x)
{
    const double t = millisecondsOf(x);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(startMs + qint64(std::floor(t)));
    // From x = 0 up the offset's fraction is at most 63/64 ms, printed .984, so rounding never
    // carries past the floored millisecond.
    return QLocale::c().toString(at, QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"))
        + QString::number(t, 'f', 3).right(3);
}

} // namespace SampleClock
