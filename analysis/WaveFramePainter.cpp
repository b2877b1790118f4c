/*
 * Paints a whole frame of the waveform viewer in two passes. drawCachedLayer() lays down the
 * background, grid, curves, fault marks, extreme-value markers and overview strip; drawOverlays()
 * then adds cursors, labels, axes and, on screen, the panels that belong to interaction.
 * renderImage() runs both into a QImage, switching the shared scene to image settings for that
 * time and back again. Since later calls paint over earlier ones, the order of calls inside both
 * passes decides what stays visible.
 */
#include "analysis/WaveFramePainter.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/WaveAxisPainter.h"
#include "analysis/WaveChannelPainter.h"
#include "analysis/WaveCursorPainter.h"
#include "analysis/WaveLabelPainter.h"
#include "analysis/WaveLayout.h"
#include "analysis/WaveOverviewPainter.h"
#include "analysis/WaveScene.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace WaveFramePainter {

namespace {

struct Extreme
{
    double value;
    double time;
};

// The first sample holding the largest (or smallest) value.
Extreme extremeOf(const WaveChannel& ch, bool largest)
{
    // Both algorithms return the first of equal elements, and dereferencing needs a non-empty
    // list, which drawMarker() checks before calling. Dividing the index by the rate gives the
    // time: index 50 at rate 1000 is 0.05 s.
    const auto it = largest ? std::max_element(ch.samples.cbegin(), ch.samples.cend())
                            : std::min_element(ch.samples.cbegin(), ch.samples.cend());
    return {*it, double(it - ch.samples.cbegin()) / ch.sampleRate};
}

// Marks the extreme of the whole recording, not of the visible stretch: when it lies outside the
// view, nothing is drawn. The text box hangs below a maximum and stands above a minimum, and it is
// pushed sideways or flipped to the other side of the point when it would leave the plot.
void drawMarker(QPainter& p, const WaveScene& scene, const WaveChannel& ch, bool largest)
{
    if (!ch.hasSamples())
        return;
    const Extreme e = extremeOf(ch, largest);
    if (e.time < scene.viewStart || e.time > scene.viewEnd)
        return;
    const QRect plot = scene.plotRect();
    const double xd = scene.timeToX(e.time);
    const double yd = scene.valueToY(ch, e.value);
    const int x = truncToInt(xd);
    const int y = truncToInt(yd);
    const QString text = (largest ? QStringLiteral("Max:%1\n@%2s") : QStringLiteral("Min:%1\n@%2s"))
                             .arg(e.value, 0, 'f', 3)
                             .arg(e.time, 0, 'f', 3);
    // Flags 0 let size() honour the line break, so h covers both lines.
    const QSize size = QFontMetrics(p.font()).size(0, text);
    const int w = size.width();
    const int h = size.height();
    QRect box;
    if (largest) {
        box = QRect(x - w / 2 - 4, y + 6, w + 8, h + 6);
    } else {
        box = QRect(QPoint(x - w / 2 - 4, y - h - 10), QPoint(x - w / 2 - 4 + w + 7, y - 5));
    }
    // moveLeft() and moveRight() shift the box without resizing it. The right edge is tested last,
    // so it wins when the box is wider than the plot.
    if (box.left() < plot.left())
        box.moveLeft(plot.left());
    if (box.right() > plot.right())
        box.moveRight(plot.right());
    if (largest && box.bottom() > plot.bottom()) {
        box.setTop(y - h - 9);
        box.setBottom(y - 4);
    }
    if (!largest && box.top() < plot.top()) {
        box.setTop(y + 8);
        box.setBottom(y + h + 13);
    }
    p.fillRect(box, largest ? QColor(255, 255, 0) : QColor(0, 255, 255));
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
    p.setPen(QPen(ch.color, 1));
    p.drawLine(QPointF(xd, yd), QPointF(xd, largest ? box.top() : box.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(ch.color);
    p.drawEllipse(QPointF(xd, yd), 3, 3);
    p.setBrush(Qt::NoBrush);
}

struct TipRow
{
    QString key;
    QString description;
};

// The texts are translated at each call with the context named explicitly, as free functions have
// no tr() of their own. drawOperationTips() puts the first half in the left column and the rest in
// the right one, so the order here is the order on the panel.
QList<TipRow> tipRows()
{
    return {
        {QCoreApplication::translate("WavePlotWidget", "Double-click left button"), QCoreApplication::translate("WavePlotWidget", "Add vertical cursor")},
        {QCoreApplication::translate("WavePlotWidget", "Double-click middle button"), QCoreApplication::translate("WavePlotWidget", "Add horizontal cursor")},
        {QCoreApplication::translate("WavePlotWidget", "Right button"), QCoreApplication::translate("WavePlotWidget", "Context menu")},
        {QCoreApplication::translate("WavePlotWidget", "Drag with left button"), QCoreApplication::translate("WavePlotWidget", "Pan / move curves")},
        {QCoreApplication::translate("WavePlotWidget", "Wheel"), QCoreApplication::translate("WavePlotWidget", "Horizontal zoom")},
        {QCoreApplication::translate("WavePlotWidget", "Double-click a left label"), QCoreApplication::translate("WavePlotWidget", "Fine-tune label position")},
        {QCoreApplication::translate("WavePlotWidget", "A key"), QCoreApplication::translate("WavePlotWidget", "Add vertical cursor")},
        {QCoreApplication::translate("WavePlotWidget", "H key"), QCoreApplication::translate("WavePlotWidget", "Add horizontal cursor")},
        {QCoreApplication::translate("WavePlotWidget", "Up/Down keys"), QCoreApplication::translate("WavePlotWidget", "Vertical zoom of the selected curve")},
        {QCoreApplication::translate("WavePlotWidget", "Ctrl+wheel"), QCoreApplication::translate("WavePlotWidget", "Vertical zoom of the selected curve")},
        {QStringLiteral("Ctrl+C"), QCoreApplication::translate("WavePlotWidget", "Copy image to clipboard")},
        {QCoreApplication::translate("WavePlotWidget", "Esc key"), QCoreApplication::translate("WavePlotWidget", "Leave label fine-tuning")},
    };
}

} // namespace

void drawGrid(QPainter& p, const WaveScene& scene)
{
    const QRect plot = scene.plotRect();
    const int l = plot.left();
    const int t = plot.top();
    const int w = plot.width();
    const int h = plot.height();
    p.setPen(QPen(scene.lightBackground ? QColor(220, 220, 220) : QColor(35, 35, 35), 1));
    for (int i = 0; i <= 20; ++i) {
        // Multiplying before dividing spreads the rounding over the plot: with w = 1005 the line i
        // = 10 falls at 10 * 1005 / 20 = 502, where 10 * (1005 / 20) would give 500 and the last
        // line would stop short of the edge.
        p.drawLine(l, t + i * h / 20, l + w, t + i * h / 20);
        p.drawLine(l + i * w / 20, t, l + i * w / 20, t + h);
    }
    // Every coarse line falls on a fine one (i / 4 is 5i / 20, i / 10 is 2i / 20), so this pass
    // must come second or the fine colour would cover it.
    p.setPen(QPen(scene.lightBackground ? QColor(190, 190, 190) : QColor(55, 55, 55), 1));
    for (int i = 0; i <= 4; ++i)
        p.drawLine(l, t + i * h / 4, l + w, t + i * h / 4);
    for (int i = 0; i <= 10; ++i)
        p.drawLine(l + i * w / 10, t, l + i * w / 10, t + h);
}

void drawMaxMarker(QPainter& p, const WaveScene& scene, const WaveChannel& ch)
{
    drawMarker(p, scene, ch, true);
}

void drawMinMarker(QPainter& p, const WaveScene& scene, const WaveChannel& ch)
{
    drawMarker(p, scene, ch, false);
}

void drawCachedLayer(QPainter& p, WaveScene& scene, const QRect& plotArea)
{
    // The opaque fill covers the whole scene, not just the plot, so leftovers of an earlier frame
    // vanish; it has to come before everything else.
    p.fillRect(QRect(QPoint(0, 0), scene.size), scene.lightBackground ? Qt::white : Qt::black);
    p.setPen(QPen(QBrush(scene.lightBackground ? QColor(150, 150, 150) : QColor(80, 80, 80)), 1,
                  Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plotArea);
    drawGrid(p, scene);
    // Zoomed curves go last, over the others.
    for (const WaveChannel& ch : scene.channels)
        if (ch.visible && std::abs(ch.zoom - 1) <= 1e-6)
            WaveChannelPainter::drawChannel(p, scene, ch);
    // This test must stay the exact opposite of the one above, or a channel would be drawn twice
    // or not at all.
    for (const WaveChannel& ch : scene.channels)
        if (ch.visible && std::abs(ch.zoom - 1) > 1e-6)
            WaveChannelPainter::drawChannel(p, scene, ch);
    WaveLabelPainter::drawFaultMarks(p, scene);
    for (const WaveChannel& ch : scene.channels)
        if (ch.visible && ch.selected) {
            drawMaxMarker(p, scene, ch);
            drawMinMarker(p, scene, ch);
        }
    WaveOverviewPainter::drawOverviewStrip(p, scene);
}

void drawStatusLine(QPainter& p, const WaveScene& scene)
{
    if (scene.channels.isEmpty())
        return;
    QString text = QCoreApplication::translate("WavePlotWidget", "Channels:%1  Cursors:%2  Time:%3~%4s")
                       .arg(scene.channels.size())
                       .arg(scene.verticalCursors.size())
                       .arg(scene.viewStart, 0, 'f', 3)
                       .arg(scene.viewEnd, 0, 'f', 3);
    if (!scene.comtradeHeader.stationName.isEmpty())
        text += QCoreApplication::translate("WavePlotWidget", "  Station:%1").arg(scene.comtradeHeader.stationName);
    p.setPen(QColor(150, 150, 150));
    p.setFont(QFont(scene.font.family(), 8));
    p.drawText(QPoint(4, 8), text);
    p.setFont(scene.font);
}

void drawProgressOverlay(QPainter& p, const WaveScene& scene)
{
    if (!scene.exporting)
        return;
    const int width = scene.size.width();
    const int height = scene.size.height();
    // The panel follows the window with 24 pixels free on each side, within 240 to 540: a width of
    // 600 gives 540, 400 gives 352, and below 288 it stays at 240.
    const int c = std::clamp(width - 48, 240, 540);
    const int x = (width - 1) / 2 - c / 2;
    const int a = (height - 1) / 2;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20, 205));
    p.drawRoundedRect(QRect(x, a - 48, c, 96), 8, 8);
    p.setPen(QColor(235, 235, 235));
    p.setFont(QFont(scene.font.family(), 10));
    p.drawText(QRect(QPoint(x + 16, a - 36), QPoint(x + c - 17, a - 17)),
               Qt::AlignLeft | Qt::AlignVCenter, scene.exportProgressText);
    // A total below 1 counts as no progress, which also avoids dividing by zero; the clamp keeps
    // the bar inside its track. 2500 of 10000 rows give 0.25, with c = 540 a bar of 508 * 0.25 =
    // 127 pixels and the text 25%.
    const double g = scene.exportRowsTotal >= 1
        ? std::clamp(double(scene.exportRowsDone) / scene.exportRowsTotal, 0.0, 1.0)
        : 0.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(QRect(x + 16, a - 4, c - 32, 14), 4, 4);
    if (g > 0) {
        p.setBrush(QColor(66, 170, 120));
        p.drawRoundedRect(QRect(x + 16, a - 4, std::max(4, int((c - 32) * g)), 14), 4, 4);
    }
    p.setPen(QColor(200, 200, 200));
    p.setFont(QFont(scene.font.family(), 8));
    p.drawText(QRect(QPoint(x + 16, a + 16), QPoint(x + c - 17, a + 33)),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1%  ·  %2").arg(int(g * 100)).arg(QCoreApplication::translate("WavePlotWidget", "Press Esc to cancel")));
    p.restore();
    p.setFont(scene.font);
}

void drawOperationTips(QPainter& p, const WaveScene& scene)
{
    if (!scene.tipsVisible)
        return;
    const QList<TipRow> rows = tipRows();
    const QFont normal(scene.font.family(), 10);
    QFont bold(scene.font.family(), 10);
    bold.setWeight(QFont::Bold);
    const QFontMetrics normalMetrics(normal);
    const QFontMetrics boldMetrics(bold);

    // Rounds up, so an odd entry goes to the left column; the 12 rows above give 6 per column.
    const int perColumn = int(rows.size() + 1) / 2;
    int keyWidth[2] = {0, 0};
    int descWidth[2] = {0, 0};
    int columnWidth[2] = {10, 10};
    for (int col = 0; col < 2; ++col) {
        const int from = col * perColumn;
        const int to = std::min(int(rows.size()), from + perColumn);
        for (int i = from; i < to; ++i) {
            keyWidth[col] = std::max(keyWidth[col], boldMetrics.horizontalAdvance(rows[i].key));
            descWidth[col] = std::max(descWidth[col], normalMetrics.horizontalAdvance(rows[i].description));
        }
        if (to > from)
            columnWidth[col] = keyWidth[col] + descWidth[col] + 10;
    }
    // 62 is the 16-pixel margin on both sides plus the 30-pixel gap between the columns. The
    // height for 6 rows is 6 * 22 + 70 = 202: 38 above the rows, 132 for them and 32 for the
    // closing hint.
    const int panelWidth = columnWidth[0] + columnWidth[1] + 62;
    const int panelHeight = perColumn * 22 + 70;
    const int width = scene.size.width();
    const int height = scene.size.height();
    const int free = width - panelWidth;
    // A window too narrow or too low for the panel gets it at 4 pixels from the left or top edge,
    // so the start of the text stays in view and the excess is cut off at the other end.
    const int x = free >= 10 ? free / 2 : 4;
    const int y = height - panelHeight - 4 > 4
        ? std::min(scene.plotRect().top() + 16, height - panelHeight - 4)
        : 4;

    // save() and restore() bracket the opacity, pen, brush and fonts, so nothing set here reaches
    // the calls that follow.
    p.save();
    p.setOpacity(0.94);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 28, 34, 230));
    p.drawRoundedRect(QRect(x, y, panelWidth, panelHeight), 10, 10);
    p.setOpacity(1);
    p.setPen(QPen(QColor(90, 130, 180), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(x, y, panelWidth, panelHeight), 10, 10);

    QFont title(scene.font.family(), 12);
    title.setWeight(QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(120, 200, 255));
    p.drawText(QRect(QPoint(x + 16, y + 12), QPoint(x + panelWidth - 17, y + 37)),
               Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("WavePlotWidget", "Curve operation tips"));

    for (int i = 0; i < rows.size(); ++i) {
        const int col = i < perColumn ? 0 : 1;
        const int rowY = y + 38 + 22 * (col == 0 ? i : i - perColumn);
        const int cx = col == 0 ? x + 16 : x + 16 + columnWidth[0] + 30;
        const int kw = keyWidth[col];
        const int dw = descWidth[col];
        p.setFont(bold);
        p.setPen(QColor(255, 214, 120));
        p.drawText(QRect(QPoint(cx, rowY), QPoint(cx + kw - 1, rowY + 21)),
                   Qt::AlignLeft | Qt::AlignVCenter, rows[i].key);
        p.setFont(normal);
        p.setPen(QColor(225, 225, 225));
        p.drawText(QRect(QPoint(cx + kw + 10, rowY), QPoint(cx + kw + dw + 9, rowY + 21)),
                   Qt::AlignLeft | Qt::AlignVCenter, rows[i].description);
    }
    p.setFont(QFont(scene.font.family(), 8));
    p.setPen(QColor(160, 160, 160));
    p.drawText(QRect(QPoint(x + 16, y + panelHeight - 22), QPoint(x + panelWidth - 17, y + panelHeight - 3)),
               Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("WavePlotWidget", "Auto-closes in 5 s · click anywhere to close now"));
    p.setFont(scene.font);
    p.restore();
}

void drawTimeLabels(QPainter& p, const WaveScene& scene)
{
    const QRect plot = scene.plotRect();
    const int height = scene.size.height();
    p.setPen(scene.lightBackground ? QColor(70, 70, 70) : QColor(180, 180, 180));
    p.setFont(QFont(scene.font.family(), 8));
    for (int i = 0; i <= 10; ++i) {
        // Computed from the start each time instead of by adding steps, so rounding does not build
        // up; a view from 1 to 3 s is labelled 1.000, 1.200 and so on to 3.000.
        const double t = scene.viewStart + (scene.viewEnd - scene.viewStart) * i / 10;
        const int x = truncToInt(scene.timeToX(t));
        p.drawText(QRect(QPoint(x - 25, height - 18), QPoint(x + 24, height - 5)), Qt::AlignCenter,
                   QStringLiteral("%1s").arg(t, 0, 'f', 3));
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
    }
    p.setFont(scene.font);
}

void drawOverlays(QPainter& p, WaveScene& scene, bool interactive)
{
    WaveCursorPainter::drawVerticalCursors(p, scene);
    WaveCursorPainter::drawHorizontalCursors(p, scene);
    WaveCursorPainter::drawCursorReadouts(p, scene);
    WaveLabelPainter::drawChannelLabels(p, scene);
    WaveAxisPainter::drawAxes(p, scene);
    WaveLabelPainter::drawHoverReadout(p, scene);
    drawStatusLine(p, scene);
    // Progress, the overview window and the tips belong to operating the viewer, so renderImage()
    // passes false and keeps them out of the picture.
    if (interactive) {
        drawProgressOverlay(p, scene);
        WaveOverviewPainter::drawOverviewWindow(p, scene);
        drawOperationTips(p, scene);
    }
    drawTimeLabels(p, scene);
}

QImage renderImage(WaveScene& scene, double devicePixelRatio, bool whiteBackground)
{
    if (scene.size.isEmpty())
        return QImage();
    const double r = devicePixelRatio;
    // The size is in device pixels: 800 x 600 at a ratio of 1.5 gives 1200 x 900. The painter's
    // scale() below lets all drawing code keep its logical coordinates.
    QImage image(qRound(scene.size.width() * r), qRound(scene.size.height() * r),
                 QImage::Format_ARGB32_Premultiplied);
    // QImage is null when its memory could not be allocated; nothing can be painted on it, so the
    // caller gets the null image.
    if (image.isNull())
        return image;
    image.fill(whiteBackground ? Qt::white : Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(r, r);
        p.setFont(scene.font);
        // Set on the scene before the drawing calls, as the colours chosen there depend on
        // lightBackground.
        scene.lightBackground = whiteBackground;
        scene.imageRender = true;
        WaveLayout::relayout(scene);
        drawCachedLayer(p, scene, scene.plotRect());
        drawOverlays(p, scene, false);
    }
    // Must precede the second relayout(), so that it runs with the on-screen flags; the early
    // returns above happen before the scene is changed and need no reset.
    scene.lightBackground = false;
    scene.imageRender = false;
    // Back to the on-screen rows, so hit tests before the next frame see what is shown.
    WaveLayout::relayout(scene);
    return image;
}

} // namespace WaveFramePainter
