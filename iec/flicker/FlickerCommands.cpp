/*
 * Builds the command text and touches no state or socket. Fixed commands go straight to line(),
 * while those with an argument pass through withArgument(), which returns an empty string on
 * refusal, so a caller has to test for empty before sending.
 */
#include "iec/flicker/FlickerCommands.h"

#include <QRegularExpression>

QString FlickerCommands::line(const QString& command)
{
    return command + QStringLiteral("\r\n");
}

bool FlickerCommands::isSafeArgument(const QString& text)
{
    return !text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

bool FlickerCommands::isInterval(const QString& text)
{
    // At most five digits before the point and three after: "0.5" passes, ".5" and "5." do not
    // match, and "0.000" matches but fails the test above zero.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,5}(\\.[0-9]{1,3})?$"));
    return number.match(text).hasMatch() && text.toDouble() > 0;
}

QString FlickerCommands::withArgument(const QString& keyword, const QString& argument)
{
    if (!isSafeArgument(argument))
        return {};
    // The space parts keyword from argument: FREQ with "50" gives ":IEC:FLICKER:FREQ 50" and the
    // line end.
    return line(QStringLiteral(":IEC:FLICKER:") + keyword + QLatin1Char(' ') + argument);
}

QString FlickerCommands::frequency(const QString& text)
{
    return withArgument(QStringLiteral("FREQ"), text);
}

QString FlickerCommands::trace(const QString& text)
{
    return withArgument(QStringLiteral("TRACE"), text);
}

QString FlickerCommands::timer(const QString& text)
{
    return isInterval(text) ? withArgument(QStringLiteral("TIMER"), text) : QString();
}

QString FlickerCommands::start()
{
    return line(QStringLiteral(":IEC:FLICKER:START"));
}

QString FlickerCommands::stop()
{
    return line(QStringLiteral(":IEC:FLICKER:STOP"));
}

QString FlickerCommands::reset()
{
    return line(QStringLiteral(":IEC:FLICKER:RESET"));
}

QString FlickerCommands::lengthQuery()
{
    return line(QStringLiteral(":IEC:FLICKER:LENGTH?"));
}

QString FlickerCommands::sendQuery()
{
    return line(QStringLiteral(":IEC:FLICKER:SEND?"));
}
