#include "ui/test/motor/engine/MotorReplies.h"

#include <QStringList>

#include <cmath>

namespace {

// The number in part once marker is taken out of it; the part must hold the marker.
bool numberBefore(QString part, const QString& marker, double& value)
{
    if (!part.contains(marker))
        return false;
    part.replace(marker, QString());
    bool ok = false;
    value = part.trimmed().toDouble(&ok);
    return ok;
}

// The second word of the line's first comma field, when its first word names the query.
bool secondWordOf(const QString& line, const QString& query, QString& word)
{
    const QStringList parts = line.section(QLatin1Char(','), 0, 0).split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 2 || !parts.at(0).endsWith(query, Qt::CaseInsensitive))
        return false;
    word = parts.at(1);
    return true;
}

}

MotorReplies::State MotorReplies::readState(const QString& line)
{
    State state;
    const QStringList parts = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 3 || !parts.at(1).contains(QLatin1String(";TIMER")))
        return state;
    state.mode = QString(parts.at(1)).replace(QLatin1String(";TIMER"), QString()).trimmed();
    if (state.mode.isEmpty() || !numberBefore(parts.at(2), QStringLiteral("S;TRACE"), state.duration))
        return state;
    state.ok = true;
    return state;
}

MotorReplies::Timer MotorReplies::readTimer(const QString& line, const QString& marker)
{
    Timer timer;
    const QString first = line.section(QLatin1Char(','), 0, 0);
    const QStringList parts = first.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 2 ||
        !numberBefore(parts.at(1), QStringLiteral("S;:MOTOR:") + marker + QStringLiteral(":RTIME"), timer.timer))
        return timer;
    if (parts.size() >= 3) {
        if (!numberBefore(parts.at(2), QStringLiteral("S"), timer.elapsed))
            return timer;
        timer.hasElapsed = true;
    }
    timer.ok = true;
    return timer;
}

double MotorReplies::Timer::countdown() const
{
    if (hasElapsed && timer - elapsed > 0.0)
        return timer - elapsed;
    return timer;
}

MotorReplies::Duration MotorReplies::readDuration(const QString& line)
{
    Duration duration;
    QString word;
    if (!secondWordOf(line, QStringLiteral(":RTIME"), word))
        return duration;
    word.remove(QLatin1String("S\n"));
    if (word.endsWith(QLatin1Char('S')))
        word.chop(1);
    bool ok = false;
    const double seconds = word.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0.0)
        return duration;
    duration.seconds = seconds;
    duration.ok = true;
    return duration;
}

MotorReplies::Length MotorReplies::readLength(const QString& line)
{
    Length length;
    QString word;
    if (!secondWordOf(line, QStringLiteral(":LENGTH"), word))
        return length;
    length.n = word.trimmed().toInt(&length.ok, 10);
    return length;
}
