#pragma once

#include <QList>
#include <QString>

#include <array>

// One capture condition of the HVRT page: the level a rise must reach, the rated values its
// recovery is judged against and how long it must last. The defaults are those a new row of the
// "HVRT event settings" dialog gets. Persisted as the registry value "HVRTEvents".
struct HvrtCaptureCondition
{
    QString name;
    double riseTo = 253.0;    // V, rise-to level
    double ratedU = 230.0;    // V, rated voltage (recovery at 1.1, re-arm at 1.05 x it)
    double reactiveI = 50.0;  // A, reactive-current threshold of t1; <= 0: no response required
    double ratedP = 25.0;     // kW, rated power (power recovery at 0.9 x it)
    double freq = 50.0;       // Hz, kept, shown and saved, not used by detection
    double minDurMs = 100.0;  // ms, truncated to whole milliseconds by the detector
    bool enabled = true;

    // The six numbers in registry and dialog order.
    static const std::array<double HvrtCaptureCondition::*, 6> kNumberFields;

    // "HVRTEvents" text of a list: "name|riseTo,ratedU,reactiveI,ratedP,freq,minDurMs,enabled"
    // items joined by ";".
    static QString formatList(const QList<HvrtCaptureCondition>& conditions);
    static QList<HvrtCaptureCondition> parseList(const QString& text);

    // Registry round trip of "HVRTEvents". load() leaves `conditions` as it is when the value is
    // absent or empty and returns false then; otherwise it replaces the list and returns true.
    static bool load(QList<HvrtCaptureCondition>& conditions);
    static void save(const QList<HvrtCaptureCondition>& conditions);

    // Generated names ("Condition 3") follow the interface language; typed names stay as typed.
    static QString displayName(const QString& name);
};
