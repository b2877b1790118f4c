#pragma once

#include <QByteArray>
#include <QList>

// Scale and offset of a unit's waveform block (its 8-register header: voltage scale, current
// scale, voltage offset, current offset as floats). A sample in V or A is (code - offset) × scale
// of the signed 16-bit code; a missing, non-finite or tiny scale counts as 1, a missing or
// non-finite offset as 0.
struct IecWaveScale
{
    double voltScale = 1.0;
    double currScale = 1.0;
    double voltOffset = 0.0;
    double currOffset = 0.0;

    static IecWaveScale fromHeader(const QByteArray& header);
    // The scaled samples of a block; empty when every code is 0 (a unit without a waveform).
    // A real sample of 0 at the end is kept: the block holds no padding.
    static QList<double> samples(const QByteArray& raw, double scale, double offset, int maxCount);
};
