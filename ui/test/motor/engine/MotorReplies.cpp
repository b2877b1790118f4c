/*
 * Takes the analyser's text lines apart by position and marker and turns them into small result
 * structs. Each reader starts with ok false and sets it once all checks have passed, so an early
 * return is a refusal. Numbers in seconds go through readSeconds(), which applies the range; the
 * length is read as an integer and its sign is left to the caller.
 */
#include "ui/test/motor/engine/MotorReplies.h"

#include <QStringList>

#include <cmath>

namespace {

// A time in seconds as the analyser writes it: a finite number from 0 to kMaxSeconds.
bool readSeconds(const QString& text, double& value)
{
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0.0 || seconds > MotorReplies::kMaxSeconds)
        return false;
    value = seconds;
    return true;
}

// The seconds in part once marker is taken out of it; the part must hold the marker.
bool secondsBefore(QString part, const QString& marker, double& value)
{
    // Without this test a bare number would pass as a marked one, since the replacement below
    // would simply find nothing to remove.
    if (!part.contains(marker))
        return false;
    part.replace(marker, QString());
    return readSeconds(part, value);
}

// The second word of the line's first comma field.
bool secondWordOf(const QString& line, QString& word)
{
    // Empty parts are kept, so two blanks in a row shift the positions and the second word is then
    // empty, which the number checks refuse.
    const QStringList parts = line.section(QLatin1Char(','), 0, 0).split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 2)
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
    // For "X START;TIMER 10S;TRACE 1" the parts give mode "START" and duration 10. The mode may be
    // filled in although the duration is refused, so callers must test ok first.
    state.mode = QString(parts.at(1)).replace(QLatin1String(";TIMER"), QString()).trimmed();
    if (state.mode.isEmpty() || !secondsBefore(parts.at(2), QStringLiteral("S;TRACE"), state.duration))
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
        !secondsBefore(parts.at(1), QStringLiteral("S;:MOTOR:") + marker + QStringLiteral(":RTIME"), timer.timer))
        return timer;
    // A missing third part is fine and leaves hasElapsed false, but one that is present and
    // malformed refuses the whole reply.
    if (parts.size() >= 3) {
        if (!secondsBefore(parts.at(2), QStringLiteral("S"), timer.elapsed))
            return timer;
        timer.hasElapsed = true;
    }
    timer.ok = true;
    return timer;
}

double MotorReplies::Timer::countdown() const
{
    // With 60 set and 45 elapsed this gives 15; with 60 elapsed nothing is left and the full 60 is
    // returned.
    if (hasElapsed && timer - elapsed > 0.0)
        return timer - elapsed;
    return timer;
}

MotorReplies::Duration MotorReplies::readDuration(const QString& line)
{
    Duration duration;
    QString word;
    if (!secondWordOf(line, word))
        return duration;
    // The number and its "S", the line's end after them.
    word = word.trimmed();
    if (!word.endsWith(QLatin1Char('S')))
        return duration;
    word.chop(1);
    duration.ok = readSeconds(word, duration.seconds);
    return duration;
}

MotorReplies::Length MotorReplies::readLength(const QString& line)
{
    Length length;
    QString word;
    if (!secondWordOf(line, word))
        return length;
    // A negative number or 0 still counts as well formed here; MotorRetrieval::run() turns it into
    // NoLength.
    length.n = word.trimmed().toInt(&length.ok, 10);
    return length;
}
