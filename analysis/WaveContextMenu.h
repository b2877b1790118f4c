#pragma once

#include <QPoint>

class WavePlotWidget;

// The viewer's context menu: layout and axis modes, cursors, ranges, exports, analysis requests,
// time view and normalisation. pos, in widget pixels, is where the position-dependent entries
// act.
namespace WaveContextMenu {

void run(WavePlotWidget& viewer, const QPoint& pos, const QPoint& globalPos);

} // namespace WaveContextMenu
