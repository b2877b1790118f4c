/*
 * Turns a field into milliseconds by trying the date forms first and a plain number second, both
 * on raw bytes. msecs() and isReadable() share the trimming and the two parsers, but only msecs()
 * goes on to build a QDateTime; the check stops at the split parts. The parsers move one pointer
 * along the text, so each step starts where the last one stopped.
 */
#include "viewers/data/CsvTimeStamp.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>

namespace {
struct Parts
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
};

// Reads exactly count digits: "07" gives 0, then 0 * 10 + 7 = 7. On failure p and value stay half
// advanced, so the caller has to give up on the text.
bool digits(const char*& p, const char* end, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i, ++p) {
        if (p >= end || *p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
    }
    return true;
}

bool expect(const char*& p, const char* end, char c)
{
    if (p >= end || *p != c)
        return false;
    ++p;
    return true;
}

// "yyyy-MM-dd hh:mm:ss:zzz", optionally followed by three more digits; ':' or '.' before the fraction.
bool dateParts(const char* p, const char* end, Parts& parts)
{
    int micro = 0;
    if (!digits(p, end, 4, parts.year) || !expect(p, end, '-') || !digits(p, end, 2, parts.month)
        || !expect(p, end, '-') || !digits(p, end, 2, parts.day) || !expect(p, end, ' ')
        || !digits(p, end, 2, parts.hour) || !expect(p, end, ':') || !digits(p, end, 2, parts.minute)
        || !expect(p, end, ':') || !digits(p, end, 2, parts.second))
        return false;
    if (p >= end || (*p != ':' && *p != '.'))
        return false;
    ++p;
    if (!digits(p, end, 3, parts.msec))
        return false;
    // Nothing or exactly three digits may follow the milliseconds: ":123456" gives msec 123 and
    // drops 456, ":1234" is refused.
    if (p < end && !digits(p, end, 3, micro))
        return false;
    if (p != end)
        return false;
    return parts.month >= 1 && parts.month <= 12 && parts.day >= 1 && parts.day <= 31 && parts.hour < 24
        && parts.minute < 60 && parts.second < 61;
}

void trim(const char*& begin, const char*& end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n'))
        --end;
}

bool plainNumber(const char* begin, const char* end, double& value)
{
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    // from_chars takes no leading "+" and ignores the locale; the test of ptr refuses a number
    // with text after it, such as "12abc".
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
}
} // namespace

namespace CsvTimeStamp {

double msecs(const QString& text, bool* ok)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    trim(begin, end);
    Parts parts;
    if (dateParts(begin, end, parts)) {
        // Taken as local time, so the result depends on the machine's time zone. A day its month
        // lacks, such as 02-30, passes dateParts() and is caught by isValid().
        const QDateTime time(QDate(parts.year, parts.month, parts.day),
                             QTime(parts.hour, parts.minute, parts.second, parts.msec));
        if (time.isValid()) {
            if (ok)
                *ok = true;
            return double(time.toMSecsSinceEpoch());
        }
    }
    double value = 0.0;
    const bool number = plainNumber(begin, end, value);
    if (ok)
        *ok = number;
    return number ? value : 0.0;
}

bool isReadable(const char* text, qsizetype size)
{
    const char* begin = text;
    const char* end = text + size;
    trim(begin, end);
    Parts parts;
    double value = 0.0;
    return dateParts(begin, end, parts) || plainNumber(begin, end, value);
}

} // namespace CsvTimeStamp
