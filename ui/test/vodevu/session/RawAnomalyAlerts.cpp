/*
 * Formats a raw-sample finding as a log line and limits how often each channel and kind gets
 * through. The key made of both indexes two maps, one with the time of the last line shown and one
 * with the findings held back since. Channels and kinds therefore never delay one another.
 */
#include "ui/test/vodevu/session/RawAnomalyAlerts.h"

#include <QDateTime>

QString RawAnomalyAlerts::key(int channel, const QString& type)
{
    return QStringLiteral("V%1-%2").arg(channel + 1).arg(type);
}

QString RawAnomalyAlerts::accept(int channel, qint64 absIndex, double value, double metric, const QString& type,
                                 qint64 recordStartMs, qint64 nowMs)
{
    // Multiplying before the integer division keeps the milliseconds: index 19200 gives 1500 ms
    // after the start.
    const QString sampleTime = recordStartMs > 0
        ? QDateTime::fromMSecsSinceEpoch(recordStartMs + absIndex * 1000 / 12800).toString(QStringLiteral("HH:mm:ss.zzz"))
        : QStringLiteral("n/a");
    const QString name = QStringLiteral("V%1").arg(channel + 1);
    const QString k = key(channel, type);

    // The metric is a residual in volts for a spike but a count of points for the other kinds,
    // hence the cast to a whole number.
    QString text;
    if (type == QLatin1String("spike"))
        text = QStringLiteral("%1 突变尖峰 abs=%2 value=%3V maxRes=%4V 采集时刻=%5")
                   .arg(name)
                   .arg(absIndex)
                   .arg(value, 0, 'f', 1)
                   .arg(metric, 0, 'f', 1)
                   .arg(sampleTime);
    else if (type == QLatin1String("flat"))
        text = QStringLiteral("%1 平线卡死 abs=%2 value=%3V 连续同值≥%4点 采集时刻=%5")
                   .arg(name)
                   .arg(absIndex)
                   .arg(value, 0, 'f', 1)
                   .arg(qint64(metric))
                   .arg(sampleTime);
    else
        text = QStringLiteral("%1 平线结束 abs=%2 value=%3V 连续同值%4点 采集时刻=%5")
                   .arg(name)
                   .arg(absIndex)
                   .arg(value, 0, 'f', 1)
                   .arg(qint64(metric))
                   .arg(sampleTime);

    const qint64 last = m_lastShown.value(k, 0);
    // Held findings do not move the last shown time, so a steady stream still logs. After a line
    // at 5000, a finding at 5400 is held and one at 6000 passes with a count of 1.
    if (last != 0 && nowMs - last < IntervalMs) {
        m_suppressed[k] += 1;
        return QString();
    }
    const int held = m_suppressed.value(k, 0);
    m_lastShown[k] = nowMs;
    m_suppressed[k] = 0;
    const QString tag = held > 0 ? QStringLiteral(" (+%1被压)").arg(held) : QString();
    return QStringLiteral("[RawAnomaly]%1 %2").arg(tag, text);
}
