#pragma once

#include <QString>
#include <QStringList>

// The registry value "LVRT": the Timing length and the five test parameters as one comma-joined
// string "timing,reactive current,drop to,rated voltage,rated power,reference frequency".
struct LvrtPageSettings
{
    static QString registryName() { return QStringLiteral("LVRT"); }
    static QString defaultValue() { return QStringLiteral("60,50,50,230,25,50"); }

    int timing = 60;
    // Reactive current, drop-to voltage, rated voltage, rated power, reference frequency, as the
    // user typed them (no number check).
    QStringList parameters{QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("230"),
                           QStringLiteral("25"), QStringLiteral("50")};

    // Takes a stored value only when it splits into exactly six non-empty parts; a first part
    // that is not an integer gives a Timing of 60. Otherwise returns false and changes nothing.
    bool parse(const QString& value);
    QString format() const;

    static LvrtPageSettings load();
    // The registry value `name` of a ride-through page (defaultValue when absent); a value that does
    // not parse leaves a Timing of 60 and the edits' built-in texts.
    static LvrtPageSettings load(const QString& name, const QString& defaultValue, const QStringList& builtIn);
};
