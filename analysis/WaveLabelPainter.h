#pragma once

class QPainter;
class WaveScene;

// Draws what surrounds the curves: the channel labels left of the plot, the fault marks and the
// hover readout (crosshair and a box with every channel's value under the pointer).
namespace WaveLabelPainter {

void drawChannelLabels(QPainter& p, const WaveScene& scene);
void drawFaultMarks(QPainter& p, const WaveScene& scene);
// Stores where the box went in the scene's readoutPos and readoutRect.
void drawHoverReadout(QPainter& p, WaveScene& scene);

} // namespace WaveLabelPainter
