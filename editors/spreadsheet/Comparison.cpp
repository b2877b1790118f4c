/*
 * Names the comparison operators a condition may use and applies a chosen one to two doubles.
 */
#include "editors/spreadsheet/Comparison.h"

#include <QStringList>

namespace Comparison {

QStringList operators()
{
    return {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("=="), QStringLiteral("!="),
            QStringLiteral("<"), QStringLiteral(">")};
}

bool holds(const QString& op, double left, double right)
{
    if (op == QLatin1String("<="))
        return left <= right;
    if (op == QLatin1String(">="))
        return left >= right;
    if (op == QLatin1String("=="))
        return left == right;
    if (op == QLatin1String("!="))
        return left != right;
    if (op == QLatin1String("<"))
        return left < right;
    // Reached by ">" and by any string not matched above, so op is expected to come from
    // operators().
    return left > right;
}

}
