#include "ui/test/fast/session/LocalTimeText.h"

#include <QDateTime>
#include <QTimeZone>

#include <limits>

namespace {

constexpr qint64 kMsPerDay = 86400000;

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void digits(char* out, int value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

void LocalTimeText::findOffset(qint64 ms)
{
    ++m_lookups;
    // The offset as local time has it for this moment; the span from the zone's changes around it.
    m_offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc()) * 1000;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    m_from = std::numeric_limits<qint64>::min();
    m_until = std::numeric_limits<qint64>::max();
    if (!zone.isValid() || qint64(zone.offsetFromUtc(at)) * 1000 != m_offsetMs) {
        // Without rules that agree with local time, the offset is trusted for its UTC minute only
        // (zones change their offsets on whole minutes).
        m_from = floorDiv(ms, 60000) * 60000;
        m_until = m_from + 60000;
        return;
    }
    // A zone that never changes (UTC, a fixed offset) keeps its offset for good.
    if (!zone.hasTransitions())
        return;
    const QTimeZone::OffsetData next = zone.nextTransition(at);
    if (next.atUtc.isValid())
        m_until = next.atUtc.toMSecsSinceEpoch();
    // previousTransition is strictly before its argument; a change at ms itself is the span's start.
    const QTimeZone::OffsetData previous = zone.previousTransition(at.addMSecs(1));
    if (previous.atUtc.isValid())
        m_from = previous.atUtc.toMSecsSinceEpoch();
    if (m_from > ms || m_until <= ms) {
        m_from = ms;
        m_until = ms + 1;
    }
}

void LocalTimeText::write(qint64 ms, char* out)
{
    if (ms < m_from || ms >= m_until)
        findOffset(ms);
    const qint64 local = ms + m_offsetMs;
    const qint64 days = floorDiv(local, kMsPerDay);
    const qint64 inDay = local - days * kMsPerDay;

    // The civil date of a day count from 1970-01-01 (proleptic Gregorian calendar).
    const qint64 z = days + 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));

    const int msOfDay = int(inDay);
    digits(out, year, 4);
    out[4] = '-';
    digits(out + 5, month, 2);
    out[7] = '-';
    digits(out + 8, day, 2);
    out[10] = ' ';
    digits(out + 11, msOfDay / 3600000, 2);
    out[13] = ':';
    digits(out + 14, msOfDay / 60000 % 60, 2);
    out[16] = ':';
    digits(out + 17, msOfDay / 1000 % 60, 2);
    out[19] = ':';
    digits(out + 20, msOfDay % 1000, 3);
}

QString LocalTimeText::text(qint64 ms)
{
    char out[kLength];
    write(ms, out);
    return QString::fromLatin1(out, kLength);
}
