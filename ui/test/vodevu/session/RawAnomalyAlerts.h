#pragma once

#include <QMap>
#include <QString>

// The fault recorder's log lines for the power stage's raw-sample findings ("spike", "flat",
// "flat-end"): one line per channel and kind of finding per second at most; findings held back are
// counted and the count rides on the next line of that kind ("[RawAnomaly] (+3被压) V1 突变尖峰 ...").
class RawAnomalyAlerts
{
public:
    static constexpr qint64 IntervalMs = 1000;

    // The line to log for a finding at nowMs (ms since the epoch), or an empty text when it is held
    // back. recordStartMs is the wall-clock time of sample 0 (0 or less: unknown).
    QString accept(int channel, qint64 absIndex, double value, double metric, const QString& type,
                   qint64 recordStartMs, qint64 nowMs);

    // "V2-spike" and the like: the channel's name, "-" and the kind.
    static QString key(int channel, const QString& type);
    int suppressed(const QString& key) const { return m_suppressed.value(key); }

private:
    QMap<QString, qint64> m_lastShown;
    QMap<QString, int> m_suppressed;
};
