#pragma once

#include <QList>
#include <QString>

#include <array>

// One capture condition of the LVRT page: how deep a dip must go, the rated values its recovery
// is judged against and how long it must last. Persisted as the registry value "LVRTEvents".
struct LvrtCaptureCondition
{
    QString name;
    double Edy = 50.0;       // V, drop-to level
    double Eu = 230.0;       // V, rated voltage (recovery at 0.9 Eu, re-arm at 0.95 Eu)
    double Edl = 50.0;       // A, reactive-current threshold; <= 0: no response required
    double Ep = 25.0;        // kW, rated power (power recovery at 0.9 Ep)
    double Ef = 50.0;        // Hz, kept and exported only
    double minDurMs = 100.0; // ms, truncated to whole milliseconds by the detector
    bool enabled = true;

    // The six numbers in registry and dialog order.
    static const std::array<double LvrtCaptureCondition::*, 6> kNumberFields;

    // "LVRTEvents" text of a list: "name|Edy,Eu,Edl,Ep,Ef,minDurMs,enabled" items joined by ";".
    static QString formatList(const QList<LvrtCaptureCondition>& conditions);
    // Reads such a text; malformed items are skipped, a text without valid items gives an empty list.
    static QList<LvrtCaptureCondition> parseList(const QString& text);

    // Registry round trip of "LVRTEvents". load() leaves `conditions` as it is when the value is
    // absent or empty and returns false then; otherwise it replaces the list and returns true.
    static bool load(QList<LvrtCaptureCondition>& conditions);
    static void save(const QList<LvrtCaptureCondition>& conditions);

    // Generated names ("Condition 3") follow the interface language; typed names stay as typed.
    static QString displayName(const QString& name);
};
