/*
 * Paints the overview strip in two independent steps: background, envelope and caption first, then
 * the translucent box of the current view. Both take their geometry from the scene, in the same
 * coordinates that the mouse hit tests use. The strip puts the painter's font back before it
 * returns; pen and brush are left changed.
 */
#include "analysis/WaveOverviewPainter.h"

#include "analysis/OverviewEnvelope.h"
#include "analysis/WaveScene.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace WaveOverviewPainter {

void drawOverviewStrip(QPainter& p, const WaveScene& scene)
{
    const QRect r = scene.overviewRect();
    if (scene.imageRender || r.width() <= 3 || r.height() <= 3)
        return;
    const QColor text(150, 150, 150);
    p.fillRect(r, QColor(22, 22, 22));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    const int mid = (r.top() + r.bottom()) / 2;
    p.setPen(QPen(QColor(48, 48, 48), 1));
    p.drawLine(r.left() + 1, mid, r.right() - 1, mid);
    const QFont saved = p.font();
    p.setFont(QFont(scene.font.family(), 8));
    const QRect caption(QPoint(r.left() + 6, r.top()), QPoint(r.right() - 6, r.bottom()));

    const int index = scene.overviewChannel();
    if (index < 0 || scene.maxDuration() <= 0) {
        p.setPen(text);
        p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("WavePlotWidget", "Overview: no data"));
        p.setFont(saved);
        return;
    }
    const WaveChannel& ch = scene.channels[index];
    const int top = r.top() + 2;
    const int bottom = r.bottom() - 2;
    const int h = bottom - top;
    if (h > 1 && ch.samples.size() > 1) {
        double lo = ch.dataMin;
        double hi = ch.dataMax;
        // A constant signal has no range to scale by. Widening it by 1 on both sides avoids a
        // division by zero and puts the line at mid-height: a constant 5 gets 4 to 6 and a
        // fraction of 0.5.
        if (hi <= lo) {
            lo -= 1;
            hi += 1;
        }
        QColor pen = ch.color;
        pen.setAlpha(190);
        p.setPen(QPen(pen, 1));
        // One envelope entry is requested per pixel column between the borders: left 10 and right
        // 109 give 98 columns, drawn at x 11 to 108.
        const int m = std::max(1, r.right() - 1 - r.left());
        const OverviewEnvelope env = OverviewEnvelope::compute(ch, m);
        // Maps a fraction of the value range to a pixel row and cuts off what lies outside. With
        // top 100 and bottom 140, a fraction of 0.25 gives row 130.
        auto yOf = [&](double f) {
            if (f > 1)
                return top;
            if (f <= 0)
                return bottom;
            return bottom - int(f * h);
        };
        for (int j = 0; j < env.mins.size(); ++j) {
            const double fMin = std::clamp((env.mins[j] - lo) / (hi - lo), 0.0, 1.0);
            const double fMax = (env.maxs[j] - lo) / (hi - lo);
            const int x = r.left() + 1 + j;
            p.drawLine(x, yOf(fMin), x, yOf(fMax));
        }
    }
    p.setPen(text);
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("WavePlotWidget", "Overview: %1").arg(ch.name));
    p.setFont(saved);
}

void drawOverviewWindow(QPainter& p, const WaveScene& scene)
{
    const QRect window = scene.overviewWindowRect();
    if (window.isEmpty())
        return;
    const QColor outline = scene.lightBackground ? QColor(40, 100, 200) : QColor(255, 190, 60);
    const QColor fill = scene.lightBackground ? QColor(60, 120, 220, 55) : QColor(255, 190, 60, 55);
    p.fillRect(window, fill);
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    // Two bars, each two pixels wide, thicken the left and right edges, which can be dragged on
    // their own.
    p.fillRect(QRect(QPoint(window.left(), window.top() + 1),
                     QPoint(window.left() + 1, window.bottom() - 1)),
               outline);
    p.fillRect(QRect(QPoint(window.right() - 1, window.top() + 1),
                     QPoint(window.right(), window.bottom() - 1)),
               outline);
}

} // namespace WaveOverviewPainter
