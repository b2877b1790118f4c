/*
 * Writes and reads the event options and the extra rules as comma-separated text in which a field
 * is known by its position alone. The order of the arg() calls in serializePqCaptureConfig() and
 * the indexes in parsePqCaptureConfig() must therefore change together. Unreadable numbers become
 * 0 and unreadable flags false, without any report to the caller.
 */
#include "ui/test/vodevu/session/PqCaptureConfigText.h"

#include <QStringList>

namespace {

// Six significant digits are kept, so 1234.5678 is stored as 1234.57 and does not come back
// exactly.
QString g(double value)
{
    return QString::asprintf("%g", value);
}

// Any non-zero integer means on; "true" is not an integer and reads as off.
bool flag(const QString& part)
{
    bool ok = false;
    const int v = part.toInt(&ok);
    return ok && v != 0;
}

double number(const QString& part)
{
    bool ok = false;
    const double v = part.toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

QString serializePqCaptureConfig(const PqCaptureConfig& c)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15")
        .arg(int(c.enabled))
        .arg(int(c.sagOn))
        .arg(int(c.swellOn))
        .arg(int(c.interruptionOn))
        .arg(int(c.overcurrentOn))
        .arg(int(c.transientOn))
        .arg(g(c.sagPct), g(c.swellPct), g(c.interruptionPct), g(c.overcurrentPct), g(c.transientFactor),
             g(c.minDurationMs))
        .arg(c.windowMode)
        .arg(g(c.deviationBandPct), g(c.reservedOption));
}

PqCaptureConfig parsePqCaptureConfig(const QString& text, const PqCaptureConfig& fallback)
{
    const QStringList p = text.split(QLatin1Char(','));
    if (p.size() < 12)
        return fallback;
    PqCaptureConfig c;
    c.enabled = flag(p[0]);
    c.sagOn = flag(p[1]);
    c.swellOn = flag(p[2]);
    c.interruptionOn = flag(p[3]);
    c.overcurrentOn = flag(p[4]);
    c.transientOn = flag(p[5]);
    c.sagPct = number(p[6]);
    c.swellPct = number(p[7]);
    c.interruptionPct = number(p[8]);
    c.overcurrentPct = number(p[9]);
    c.transientFactor = number(p[10]);
    c.minDurationMs = number(p[11]);
    // With 12 to 14 fields the last three options keep their defaults. With 15, a mode above 0
    // becomes 1, and a band or reserved value that is 0, negative or unreadable leaves the default
    // in place.
    if (p.size() >= 15) {
        bool ok = false;
        const int mode = p[12].toInt(&ok);
        c.windowMode = ok && mode > 0 ? 1 : 0;
        const double band = number(p[13]);
        if (band > 0.0)
            c.deviationBandPct = band;
        const double reserved = number(p[14]);
        if (reserved > 0.0)
            c.reservedOption = reserved;
    }
    return c;
}

QString serializePqEventRules(const QList<PqEventRule>& rules)
{
    QStringList parts;
    for (const PqEventRule& r : rules)
        parts << QStringLiteral("%1,%2,%3").arg(r.type).arg(g(r.threshold), g(r.minDurationMs));
    return parts.join(QLatin1Char(';'));
}

QList<PqEventRule> parsePqEventRules(const QString& text)
{
    QList<PqEventRule> rules;
    // Empty pieces are dropped, so an empty text gives no rules and "1,90,10;;" gives one.
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char(','));
        if (f.size() < 3)
            continue;
        PqEventRule r;
        bool ok = false;
        // A rule with an unreadable type is kept as type 0, not skipped.
        r.type = f[0].toInt(&ok);
        if (!ok)
            r.type = 0;
        r.threshold = number(f[1]);
        r.minDurationMs = number(f[2]);
        rules.append(r);
    }
    return rules;
}
