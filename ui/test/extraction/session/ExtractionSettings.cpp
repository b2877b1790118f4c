/*
 * Turns the stored setting text into bounded values and back; a missing or malformed field falls
 * back to its default.
 */
#include "ui/test/extraction/session/ExtractionSettings.h"

#include <QStringList>

ExtractionSettings ExtractionSettings::parse(const QString& value)
{
    ExtractionSettings s;
    const QStringList fields = value.split(QLatin1Char(','));
    bool ok = false;
    const int seconds = fields.value(0).toInt(&ok);
    // "5000,9" gives 3000 s and index 4: the seconds are clamped, the index replaced.
    s.seconds = ok ? qBound(0, seconds, kMaxSeconds) : kDefaultSeconds;
    if (fields.size() >= 2) {
        const int index = fields.at(1).toInt(&ok);
        s.samplingIndex = ok && index >= 0 && index <= 7 ? index : kDefaultSampling;
    }
    return s;
}

QString ExtractionSettings::format(const QString& secondsText, int samplingIndex)
{
    return secondsText + QLatin1Char(',') + QString::number(samplingIndex);
}
