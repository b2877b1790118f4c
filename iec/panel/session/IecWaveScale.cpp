/*
 * Reads the scale header of a waveform block and converts raw sample codes to physical values;
 * fromHeader supplies the factors that the caller hands to samples.
 */
#include "iec/panel/session/IecWaveScale.h"

#include "iec/link/ModbusRtu.h"

#include <cmath>

IecWaveScale IecWaveScale::fromHeader(const QByteArray& h)
{
    IecWaveScale s;
    auto scaleAt = [&h](int pos) {
        if (h.size() < pos + 4)
            return 1.0;
        const double v = double(regFloat(h, pos));
        // A scale near zero would flatten the curve, so 1 takes its place.
        return std::isfinite(v) && std::fabs(v) >= 1e-30 ? v : 1.0;
    };
    auto offsetAt = [&h](int pos) {
        if (h.size() < pos + 4)
            return 0.0;
        const double v = double(regFloat(h, pos));
        return std::isfinite(v) ? v : 0.0;
    };
    s.voltScale = scaleAt(0);
    s.currScale = scaleAt(4);
    s.voltOffset = offsetAt(8);
    s.currOffset = offsetAt(12);
    return s;
}

QList<double> IecWaveScale::samples(const QByteArray& raw, double scale, double offset, int maxCount)
{
    // An odd last byte is ignored.
    const int n = qMin(maxCount, int(raw.size() / 2));
    bool any = false;
    for (int i = 0; i < n && !any; ++i)
        any = raw.at(2 * i) != 0 || raw.at(2 * i + 1) != 0;
    QList<double> out;
    if (!any)
        return out; // a block of zeros only: the unit delivers no waveform
    out.reserve(n);
    // Code 0xFFFE is -2; with offset 1 and scale 0.5 it becomes -1.5.
    for (int i = 0; i < n; ++i)
        out << (double(qint16(regU16(raw, 2 * i))) - offset) * scale;
    return out;
}
