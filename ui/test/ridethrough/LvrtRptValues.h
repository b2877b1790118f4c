#pragma once

#include <QHash>
#include <QString>

// Values at the four marks of one event of the LVRT report, answered by name:
// "Urms1_t0" .. "Iq6_t3" (kind, channel 1..6, mark 0..3), the same RMS voltages and currents as
// "U1_t0" .. "I6_t3", and the sequence components "U1_g1_t0" .. "U2U1_g2_t3" (quantity, channel
// group 1..2, mark 0..3).
struct LvrtRptValues
{
    enum Kind { Urms, Irms, P, Iq, KindCount };
    enum Quantity { U1, U2, U0, I1, I2, I0, U2U1, QuantityCount };

    double channel[6][KindCount][4] = {};
    // Which marks were found; the values at the others are no measurements.
    bool hasMark[4] = {};
    double sequence[2][QuantityCount][4] = {};
    bool sequenceValid[2][4] = {};
    // Built on the first lookup; points into this record, so a copy starts without one.
    QHash<QString, double*> slotsByName;

    LvrtRptValues() = default;
    LvrtRptValues(const LvrtRptValues& other);
    LvrtRptValues& operator=(const LvrtRptValues& other);

    double* valueSlot(const QString& name);
    void buildNameMap();
    bool* sequenceValidFlag(const QString& name);

    // Parses a sequence name; false for anything else.
    static bool parseSequenceName(const QString& name, int* quantity, int* group, int* mark);
    static QString kindName(int kind);
    static QString quantityName(int quantity);
};
