#include "settings/engine/CommandText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <spdlog/spdlog.h>

bool CommandText::isSafeValue(const QString& text)
{
    return !text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

bool CommandText::allSafe(const QStringList& texts)
{
    for (const QString& t : texts) {
        if (!isSafeValue(t)) {
            spdlog::warn("Settings value refused, it would end the command line: {}", t.toStdString());
            return false;
        }
    }
    return true;
}

bool CommandText::isNumberOrBlank(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\A[ \\t]*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)?[ \\t]*\\z"));
    return number.match(text).hasMatch();
}

QString CommandText::notANumberText(const QString& text)
{
    return QCoreApplication::translate("CommandText", "\"%1\" is not a number: nothing was sent to the analyser.")
        .arg(text);
}

QString CommandText::safeValuePattern()
{
    return QStringLiteral("[^;\\r\\n]*");
}
