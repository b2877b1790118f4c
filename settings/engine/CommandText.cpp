#include "settings/engine/CommandText.h"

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

QString CommandText::safeValuePattern()
{
    return QStringLiteral("[^;\\r\\n]*");
}
