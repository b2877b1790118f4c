/*
 * Turns a text line into trimmed fields and single fields into numbers; callers cannot tell a 0
 * that was read from a failed parse.
 */
#include "analysis/TextFields.h"

namespace TextFields {

QStringList split(const QString& line)
{
    QStringList fields = line.split(QLatin1Char(','));
    for (QString& f : fields)
        f = f.trimmed();
    return fields;
}

double toDouble(const QString& field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    return ok ? v : 0.0;
}

int toInt(const QString& field)
{
    bool ok = false;
    const int v = field.toInt(&ok);
    return ok ? v : 0;
}

} // namespace TextFields
