#pragma once

class QPainter;
class WaveScene;

// Draws the value axes right of the plot as the layout pass placed them: group headers and
// separators, tick grid lines across the plot, the labelled axis of each group or channel and
// the extra axes of zoomed members of a shared axis.
namespace WaveAxisPainter {

void drawAxes(QPainter& p, const WaveScene& scene);

} // namespace WaveAxisPainter
