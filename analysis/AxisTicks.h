#pragma once

#include <QList>

struct WaveChannel;
class WaveScene;

// Tick values of the viewer's value axes and the rows of their labels.
namespace AxisTicks {

// Round tick values (steps of 1, 2, 5 x 10^k) between lo and hi for an axis px pixels high, at
// most one per 19 pixels and never more than 9; the range ends (and 0 when the range spans it)
// when no two round values fit.
QList<double> niceTicks(double lo, double hi, double px);

// Moves label rows at least 14 pixels apart, keeping the block centred where it was.
void spreadLabels(QList<double>& values, QList<int>& ys);

// Ticks of a channel's axis for the values lo..hi and the pixel rows they fall on, within the
// axis extent [yTop, yBottom] (the range's rows, widened to top..bottom). In a normalised view
// the tick values are in units of the channel's largest absolute extreme.
void computeAxisTicks(const WaveScene& scene, const WaveChannel& ch, double lo, double hi,
                      int top, int bottom, QList<double>& values, QList<int>& ys, int& yTop,
                      int& yBottom);

// Decimals of the tick labels: enough to tell neighbouring ticks apart, at most 4.
int labelDecimals(const QList<double>& ticks);

} // namespace AxisTicks
