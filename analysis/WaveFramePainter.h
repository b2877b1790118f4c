#pragma once

#include <QImage>

class QPainter;
class QRect;
class WaveScene;
struct WaveChannel;

// Composes the viewer's picture from the scene. The cached layer (background, frame, grid,
// curves, fault marks, extreme markers, overview strip) is the expensive part that the widget
// keeps; the overlays (cursors, labels, axes, readouts, status, progress, tips, time labels) are
// drawn over it on every frame.
namespace WaveFramePainter {

void drawCachedLayer(QPainter& p, WaveScene& scene, const QRect& plotArea);
// The overlays in their order. interactive adds the progress box, the overview window and the
// operation tips, which an exported image never shows.
void drawOverlays(QPainter& p, WaveScene& scene, bool interactive);

// The whole picture at devicePixelRatio, without the overview strip and with the plot 52 px
// taller; null when the scene has no size. Needs no window.
QImage renderImage(WaveScene& scene, double devicePixelRatio, bool whiteBackground);

void drawGrid(QPainter& p, const WaveScene& scene);
void drawMaxMarker(QPainter& p, const WaveScene& scene, const WaveChannel& ch);
void drawMinMarker(QPainter& p, const WaveScene& scene, const WaveChannel& ch);
void drawStatusLine(QPainter& p, const WaveScene& scene);
void drawProgressOverlay(QPainter& p, const WaveScene& scene);
void drawOperationTips(QPainter& p, const WaveScene& scene);
void drawTimeLabels(QPainter& p, const WaveScene& scene);

} // namespace WaveFramePainter
