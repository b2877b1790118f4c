#pragma once

#include <QList>
#include <QString>

// What the harmonics report shows, gathered by the IEC panel from the meter. Lists may be short
// or empty: a missing entry reads as 0.
struct IecReportData
{
    QString frequencyText;
    QString durationText;
    QString startText;
    QString endText;
    QList<double> powerLive; // 16 power quantities in the meter's block order
    QList<double> powerAvg;
    QList<double> powerMin;
    QList<double> powerMax;
    QList<float> harmLive; // 86: voltage orders 1-40, THD-U, THC-U, POHC-U, current the same
    QList<float> harmAvg;
    QList<float> harmMax;
    QList<double> waveU;
    QList<double> waveI;
    // The test had not ended when the values were read: the report says so.
    bool partial = false;
    // The test was stopped before its set duration: its values are not those of the whole test.
    bool endedEarly = false;
    QString setDurationText;
    // The meter holds no test (reset, or none run since it was switched on): no value shown is a
    // test's result, so none is shown.
    bool noTest = false;
};
