#pragma once

class QPainter;
class WaveScene;

// The overview strip under the plot: one channel's envelope over the whole recording (part of
// the cached layer) and the box of the current view window on it (drawn every frame).
namespace WaveOverviewPainter {

void drawOverviewStrip(QPainter& p, const WaveScene& scene);
void drawOverviewWindow(QPainter& p, const WaveScene& scene);

} // namespace WaveOverviewPainter
