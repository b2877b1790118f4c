#pragma once

#include <QPoint>
#include <QString>

class WaveScene;

// What lies under a point of the viewer: each test returns the index of the first entry hit in
// list order, or -1 (0 for the overview strip) when nothing is.
namespace WaveHitTests {

enum OverviewGrip { OverviewNone = 0, OverviewBody = 1, OverviewLeftEdge = 2, OverviewRightEdge = 3 };

int labelAt(const WaveScene& scene, const QPoint& p);
int verticalCursorAt(const WaveScene& scene, const QPoint& p);
int horizontalCursorAt(const WaveScene& scene, const QPoint& p);
int horizontalCursorLabelAt(const WaveScene& scene, const QPoint& p);
// A vertical cursor's tag or its readout box.
int verticalCursorLabelAt(const WaveScene& scene, const QPoint& p);
// The analog curve drawn within 8 px of the point, the nearest one.
int curveAt(const WaveScene& scene, const QPoint& p);
int overviewHitTest(const WaveScene& scene, const QPoint& p);
int channelAtY(const WaveScene& scene, int y);
// The group of the first channel with an axis whose row holds y; empty when there is none.
QString groupAtY(const WaveScene& scene, int y);

} // namespace WaveHitTests
