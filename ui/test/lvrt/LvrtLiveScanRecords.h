#pragma once

#include "ui/test/lvrt/LvrtEventDetector.h"

#include <QString>

// The live scan's copy of one capture condition.
struct LvrtLiveCondition
{
    QString name;
    double Edy = 0.0;
    double Eu = 0.0;
    double Edl = 0.0;
    double Ep = 0.0;
    int minDurMs = 0;  // truncated toward zero
    bool enabled = true;
};

// One detector of the live scan and the condition (index into the scan's copies) it follows.
struct LvrtLiveScanSlot
{
    int conditionIndex = -1;
    LvrtEventDetector detector;
};

// A time span held by an event of the list; a later event over it must be deeper to replace it.
struct LvrtLiveMark
{
    double t0 = 0.0;
    double tEnd = 0.0;  // included
    double Edy = 0.0;
    int conditionIndex = -1;
    int eventIndex = -1;
};
