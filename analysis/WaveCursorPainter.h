#pragma once

class QPainter;
class WaveScene;

// Draws the measurement cursors: vertical cursor lines with their time tags, horizontal cursor
// lines with their value labels, and the readout box of every vertical cursor. Each leaves the
// scene's font on the painter.
namespace WaveCursorPainter {

void drawVerticalCursors(QPainter& p, const WaveScene& scene);
void drawHorizontalCursors(QPainter& p, const WaveScene& scene);
void drawCursorReadouts(QPainter& p, const WaveScene& scene);

} // namespace WaveCursorPainter
