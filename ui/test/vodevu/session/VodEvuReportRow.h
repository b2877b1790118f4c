#pragma once

#include <QHash>
#include <QString>

// One record of the fault recorder's report: the measured values of the six measuring elements at
// the four evaluation times. Row n is element n + 1; cell 4p + t holds quantity p ("U", "I", "Urms",
// "Irms", "P", "Iq") at time t0..t3. The report asks for them by name ("Irms2_t1").
struct VodEvuReportRow
{
    double values[6][24] = {};
    // Name -> cell of values; built on first use. The record must stay where it is while it is used.
    QHash<QString, double*> index;

    VodEvuReportRow() = default;
    VodEvuReportRow(const VodEvuReportRow&) = delete;
    VodEvuReportRow& operator=(const VodEvuReportRow&) = delete;

    // The value a report field name stands for; 0 for a name outside the scheme.
    double valueOf(const QString& name);
};

// Fills row.index with the 144 names U1_t0 .. Iq6_t3.
void buildValueIndex(VodEvuReportRow& row);
