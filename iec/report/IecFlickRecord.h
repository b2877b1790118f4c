#pragma once

#include <QtGlobal>

// One flicker record of the meter: the five values and the meter's state of each (1 pass,
// 2 fail, anything else no verdict).
struct IecFlickRecord
{
    double dc = 0;   // %
    double dmax = 0; // %
    double tmax = 0; // ms
    double pst = 0;
    double plt = 0;
    qint32 dcState = 0;
    qint32 dmaxState = 0;
    qint32 tmaxState = 0;
    qint32 pstState = 0;
    qint32 pltState = 0;
};
