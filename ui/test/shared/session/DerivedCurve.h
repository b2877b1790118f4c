#pragma once

#include <QList>

#include <functional>

// Curves computed from the twelve channel curves (U1, I1, ... U6, I6, numbers 1 to 12) over a
// window of one period of the reference frequency, sample by sample with running sums:
//   13 to 24: RMS of channel m - 13;
//   25 to 31: sqrt of the mean |a b| of channels m - 25 and m - 24;
//   32 to 37: (rms(a) rms(b) - mean |a b|) / rms(a) of channels m - 32 and m - 31;
//   38 and above: 0.
// The first window - 1 values are NaN (the window is still filling), except for the 0 curves.
namespace DerivedCurve {

// ceil(50 / refFrequency * 256) samples; 256 for a reference of 0 or below (which becomes 50) and
// for a window of nine samples or less.
int windowLength(double& refFrequency);

// value(channel index 0..11, sample number) of the source curves; count values from the first.
QList<double> compute(int curveNumber, const std::function<double(int, qint64)>& value, qint64 first, qint64 count,
                      int window);

}
