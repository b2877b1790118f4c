#pragma once

#include <QString>

// The dip-extraction page's stored setting "FastExtraction": the capture length in seconds and the
// index of the "Sampling" choice, as "<seconds>,<index>".
struct ExtractionSettings
{
    static constexpr int kDefaultSeconds = 60;
    static constexpr int kDefaultSampling = 4;
    static constexpr int kMaxSeconds = 3000;
    static QString defaultValue() { return QStringLiteral("60,4,50,230,25,50"); }

    int seconds = kDefaultSeconds;
    int samplingIndex = kDefaultSampling;

    // A first field that is no whole number gives 60 s (a number beyond 0 .. 3000 is held to it);
    // a second field that is no item of the choice (0 to 7) gives 4.
    static ExtractionSettings parse(const QString& value);
    static QString format(const QString& secondsText, int samplingIndex);
};
