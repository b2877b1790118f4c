#pragma once

#include <QList>
#include <QString>
#include <QVector>

class ElementOptions;

// What the Z512 settings form knows of the ranges of the analyser's four elements: the range lists
// the analyser reported, the ranges and auto-range states read back or chosen per element, the
// fixed range ladders of both crest factors, the dial position of a range and the texts of range
// values. Element indexes run from 0 (element 1) to 3.
class Z512Ranges
{
public:
    static constexpr int Elements = 4;
    static constexpr int MaxRanges = 16;

    void clearRangeState();

    // Ladders. The fixed ones have 9 voltage and 8 current entries; highCurrent selects the ladder
    // of a 40 A or 50 A input.
    static QVector<double> fixedVoltageLadder(bool cf6);
    static QVector<double> fixedCurrentLadder(bool cf6, bool highCurrent);
    QVector<double> voltageLadder(int s, bool cf6) const;
    QVector<double> currentLadder(int s, bool cf6, bool highCurrent) const;
    QVector<double> sensorLadder(int s) const;
    int currentRangeCount(int s, bool highCurrent) const;
    // Highest dial position of the direct current ranges.
    int currentDialMaximum(int s, bool highCurrent) const;
    // Whether element e has an external-sensor input: by the reported lists once there are any,
    // else by the option tables.
    bool hasSensorInput(int e, const ElementOptions& options) const;

    // Dial position of a range value: the first entry within the tolerance (or equal by Qt's fuzzy
    // compare), else the nearest entry, the lower index on a tie; 0 for an empty ladder.
    static int nearestLadderIndex(const QVector<double>& ladder, double x, double tolerance);
    static constexpr double VoltageTolerance = 0.01;
    static constexpr double CurrentTolerance = 0.001;
    static constexpr double LadderTolerance = 0.0005;

    // Readback: one token of the per-element range queries, and the range-list reply.
    void applyRangeReply(const QString& token);
    void applyRangeListReply(const QString& reply);
    static QList<double> parseRangeList(const QString& line, bool* inVolts);

    // The remembered ranges moved to the same ladder positions under another crest factor.
    struct CrestMove
    {
        int voltageIndex = 0;
        int currentIndex = 0;
        double voltage = 0;
        double current = 0;
    };
    CrestMove convertForCrestFactor(int oldCf, int newCf, int s, bool allElements, bool sensorInput, int dialU,
                                    int dialI, const ElementOptions& options);

    // Texts of range values on the display and in commands.
    static QString formatRangeNumber(double x);
    static QString formatAmpereRange(double x);
    static QString sensorValueText(double x, bool inVolts);

    bool rangesFromDevice = false;
    double devVoltRanges[Elements][MaxRanges] {};
    int devVoltRangeCount[Elements] {};
    double devCurrRanges[Elements][MaxRanges] {};
    int devCurrRangeCount[Elements] {};
    double devSensorRanges[Elements][MaxRanges] {};
    int devSensorRangeCount[Elements] {};
    bool sensorRangeInVolts[Elements] {};
    bool voltRangeKnown[Elements] {};
    double voltRangeValue[Elements] {};
    bool voltAutoKnown[Elements] {};
    bool voltAuto[Elements] {};
    bool currRangeKnown[Elements] {};
    double currRangeValue[Elements] {};
    bool currRangeIsSensor[Elements] {};
    bool currAutoKnown[Elements] {};
    bool currAuto[Elements] {};

private:
    static void storeList(const QList<double>& list, double (&ranges)[MaxRanges], int* count);
    // The element whose sensor range reply ended with "EXTERNAL": the page splits replies at
    // commas, so the value follows as a token of its own.
    int m_sensorValuePending = 0;
};
