#pragma once

#include <QString>

// The local date and time of a moment as "yyyy-MM-dd hh:mm:ss:zzz", written for every row of a
// fast recording (12 800 a second). The zone's offset from UTC is worked out once with the span of
// time it holds for (up to the zone's next daylight-saving change) and again only when a moment
// falls outside that span; the digits are written by hand. Asking the C library's local time for
// every row would read the zone again each time.
class LocalTimeText
{
public:
    static constexpr int kLength = 23;

    // Writes the kLength characters of ms (since the epoch) to out.
    void write(qint64 ms, char* out);
    QString text(qint64 ms);

    // The offsets worked out so far (a figure for tests and benchmarks).
    int offsetLookups() const { return m_lookups; }

private:
    void findOffset(qint64 ms);

    // The offset holds for from <= ms < until; empty at first.
    qint64 m_from = 1;
    qint64 m_until = 0;
    qint64 m_offsetMs = 0;
    int m_lookups = 0;
};
