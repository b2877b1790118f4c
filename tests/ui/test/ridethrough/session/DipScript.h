#pragma once

#include <QList>
#include <QString>

class LvrtStoreWorker;
class SamplePyramid;
struct PowerResult;

// Scripted LVRT test data at 12800 samples per second, as the power stage would deliver it:
// three-phase 230 V on channels 1 to 3 (4 to 6 healthy too), RMS values NaN for the first rows
// like a freshly started power stage, and voltage dips whose four marks are known to the sample.
struct ScriptedDip
{
    qint64 t0 = 0;        // first sample at or below the dip level
    qint64 t1 = 0;        // first sample with the reactive current of unit 1 at its response level
    qint64 t2 = 0;        // phase 1 back at 230 V
    qint64 t3 = 0;        // power of unit 1 back
    double residual = 40.0;
    int phases = 0x1;     // dipped phases, bit 0 = U1
    qint64 lateBack = -1; // the other dipped phases come back here (default t2)

    qint64 allBack() const { return lateBack > t2 ? lateBack : t2; }
};

class DipScript
{
public:
    double nominal = 230.0;
    double iqIdle = 0.0;
    double iqResponse = 60.0;
    double pNormal = 25.0;
    double pDip = 5.0;
    qint64 nanRows = 255;
    QList<ScriptedDip> dips;

    double urms(int channel, qint64 k) const;  // channel 0..5
    double rms(int column, qint64 k) const;    // RMS row column 0..23
    void rmsRow(qint64 k, float* row) const;
    // Raw voltage and current of channel c (0..5): sinusoids of the scripted RMS values.
    double rawU(int channel, qint64 k) const;
    double rawI(int channel, qint64 k) const;
    void fillBlock(PowerResult& r, qint64 block) const;

    // RMS rows [0, rows) into a fresh RMS pyramid.
    void fillPyramid(SamplePyramid& rms, qint64 rows) const;
    // A recording of `rows` samples (a multiple of 64) written by the store worker.
    bool record(LvrtStoreWorker& worker, const QString& path, qint64 rows) const;
};
