#pragma once

#include <QString>

struct HvrtCaptureCondition;

// The detection parameters of one capture condition as the rise detectors use them.
struct HvrtConditionParams
{
    QString name;
    double edy = 0.0;          // V, rise-to level
    double ratedU = 0.0;       // V
    double iqThreshold = 0.0;  // A, reactive-current threshold
    double ratedP = 0.0;       // kW
    int minDurMs = 0;          // ms, the condition's value truncated toward zero
    bool enabled = true;

    static HvrtConditionParams fromCondition(const HvrtCaptureCondition& condition);
};
