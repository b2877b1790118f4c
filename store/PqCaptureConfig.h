#pragma once

#include <QList>
#include <QString>

// An extra capture rule on top of the built-in event kinds.
struct PqEventRule
{
    qint32 type = 0;           // 1 DIP, 2 SWELL, 3 INTERRUPTION, 4 OVERCURRENT, 5 TRANSIENT
    double threshold = 0.0;    // % of the channel baseline (types 1..4), multiple of the peak baseline (5)
    double minDurationMs = 0.0;
};

// Event-capture options that the store's event passes read. The defaults are those the store
// starts with; the fault recorder copies its own options in before a recording.
struct PqCaptureConfig
{
    bool enabled = true;
    bool sagOn = true;
    bool swellOn = true;
    bool interruptionOn = true;
    bool overcurrentOn = false;
    bool transientOn = true;
    double sagPct = 90.0;           // % of the voltage baseline
    double swellPct = 110.0;
    double interruptionPct = 10.0;
    double overcurrentPct = 150.0;  // % of the current baseline
    double transientFactor = 1.5;   // multiple of the raw peak baseline
    double minDurationMs = 10.0;
    qint32 windowMode = 0;          // 1: dip/swell thresholds are 100 -/+ deviationBandPct
    double deviationBandPct = 2.0;
    double reservedOption = 5.0;    // kept for the fault recorder; the store does not read it
    QList<PqEventRule> rules;
};

// Export code of an event type: "DIP", "SWELL", "INTERRUPTION", "OVERCURRENT", "TRANSIENT" or "UNKNOWN".
QString pqEventTypeCode(int type);
