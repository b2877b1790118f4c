#include "ui/test/motor/engine/MotorReplies.h"

#include <QStringList>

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
