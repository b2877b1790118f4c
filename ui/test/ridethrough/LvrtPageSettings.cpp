/*
 * Converts the ride-through settings between a comma-joined registry string and a Timing with five
 * texts, falling back to built-in values.
 */
#include "ui/test/ridethrough/LvrtPageSettings.h"

#include "platform/Registry.h"

bool LvrtPageSettings::parse(const QString& value)
{
    // Empty parts are dropped before the count, so "60,50,,230,25,50" has five parts and is
    // refused.
    const QStringList parts = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != 6)
        return false;
    bool ok = false;
    const int seconds = parts.at(0).toInt(&ok);
    timing = ok ? seconds : 60;
    parameters = parts.mid(1);
    return true;
}

QString LvrtPageSettings::format() const
{
    return (QStringList{QString::number(timing)} + parameters).join(QLatin1Char(','));
}

LvrtPageSettings LvrtPageSettings::load()
{
    return load(registryName(), defaultValue(), LvrtPageSettings().parameters);
}

LvrtPageSettings LvrtPageSettings::load(const QString& name, const QString& defaultValue, const QStringList& builtIn)
{
    LvrtPageSettings settings;
    // Set before parse, which leaves the settings alone on failure; its result can therefore be
    // ignored.
    settings.parameters = builtIn;
    settings.parse(Registry::value(name, defaultValue).toString());
    return settings;
}
