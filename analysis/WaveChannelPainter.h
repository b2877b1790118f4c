#pragma once

class QPainter;
class WaveScene;
struct WaveChannel;

// Draws one channel's curve in its row for the scene's view window: steps for a digital
// channel, a polyline through the samples when few fall on each pixel column, otherwise a
// per-column envelope (density picture, filled band, two lines or RMS bars by channel kind).
namespace WaveChannelPainter {

void drawChannel(QPainter& p, const WaveScene& scene, const WaveChannel& ch);

// Samples per pixel column halved: 2 and more draws the envelope, less the polyline.
qint64 stride(const WaveScene& scene, const WaveChannel& ch);

} // namespace WaveChannelPainter
