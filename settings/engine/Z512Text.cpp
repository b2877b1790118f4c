/*
 * Turns the update-rate and averaging-type parts of a reply into the texts the form's lists use;
 * each function works on its argument alone.
 */
#include "settings/engine/Z512Text.h"

#include <cmath>

QString Z512Text::rateText(const QString& part)
{
    const qsizetype at = part.indexOf(QLatin1String(":RATE"));
    const QString v = at < 0 ? part.trimmed() : part.mid(at + 5).trimmed();
    // Tested before the plain s, which "50 MS" also ends with: that branch would give "50 Ms"
    // instead of "50ms".
    if (v.endsWith(QLatin1String("ms"), Qt::CaseInsensitive))
        return v.chopped(2).trimmed() + QStringLiteral("ms");
    if (v.endsWith(QLatin1String("s"), Qt::CaseInsensitive))
        return v.chopped(1).trimmed() + QStringLiteral("s");
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok)
        return v;
    static const struct {
        double seconds;
        const char* text;
    } kRates[] = {{0.05, "50ms"}, {0.1, "100ms"}, {0.2, "200ms"}, {0.5, "500ms"}, {1, "1s"},
                  {2, "2s"},      {5, "5s"},      {10, "10s"},    {20, "20s"}};
    for (const auto& rate : kRates) {
        if (std::abs(x - rate.seconds) <= 0.001)
            return QLatin1String(rate.text);
    }
    // A value off the list keeps its own size: 0.25 becomes "250ms" here, and 1.6 becomes "2s"
    // below.
    if (x < 1)
        return QStringLiteral("%1ms").arg(qint64(std::round(x * 1000)));
    return QStringLiteral("%1s").arg(qint64(std::round(x)));
}

QString Z512Text::normaliseAveragingType(const QString& text)
{
    return text.trimmed().toUpper();
}
