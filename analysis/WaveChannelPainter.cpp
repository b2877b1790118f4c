/*
 * Paints one channel by one of three routes, chosen in drawChannel from the channel type and the
 * stride. Digital channels become steps; up to a stride of 1, pointPolyline turns the samples into
 * points; above that, ColumnEnvelope condenses them and drawEnvelope shows the result. The two
 * analogue routes clip inside save and restore, then add the range line outside that clip. Nothing
 * is kept between calls, so the picture depends on the scene and the channel passed in.
 */
#include "analysis/WaveChannelPainter.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/WaveScene.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace WaveChannelPainter {

namespace {

bool isZoomed(const WaveChannel& ch)
{
    return std::abs(ch.zoom - 1) > 1e-6;
}

// Casting a double outside the qint64 range is undefined, so v is limited first; the cast then
// cuts the fraction toward zero, and NaN gives 0.
qint64 indexFor(double v)
{
    if (std::isnan(v))
        return 0;
    return qint64(std::clamp(v, -9e15, 9e15));
}

QPen curvePen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(QBrush(color), width, Qt::SolidLine, cap, join);
}

void drawDigital(QPainter& p, const WaveScene& scene, const WaveChannel& ch, qint64 step)
{
    p.setPen(curvePen(ch.color, ch.selected ? 2.0 : 1.2, Qt::SquareCap, Qt::BevelJoin));
    const int h = ch.rowBottom - ch.rowTop;
    // The levels sit at a quarter and three quarters of the row: a row from 100 to 140 puts high
    // at 110 and low at 130.
    const double high = ch.rowTop + 0.25 * h;
    const double low = ch.rowTop + 0.75 * h;
    const qsizetype n = ch.samples.size();
    const double* s = ch.samples.constData();
    QPointF previous(scene.timeToX(0), s[0] > 0.5 ? high : low);
    // Samples before the view change nothing; start one step before it.
    const qint64 firstInView = indexFor(scene.viewStart * ch.sampleRate);
    // Starting on a multiple of step keeps the same samples chosen while the view moves: with step
    // 4 and a first index of 1003 the loop begins at 996.
    qint64 i = std::max<qint64>(0, (firstInView / step - 1) * step);
    for (; i < n; i += step) {
        const double t = i / ch.sampleRate;
        if (t > scene.viewEnd)
            break;
        if (t < scene.viewStart)
            continue;
        const double x = scene.timeToX(t);
        const double level = s[i] > 0.5 ? high : low;
        p.drawLine(QPointF(previous.x(), previous.y()), QPointF(x, previous.y()));
        p.drawLine(QPointF(x, previous.y()), QPointF(x, level));
        previous = QPointF(x, level);
    }
}

QPolygonF pointPolyline(const WaveScene& scene, const WaveChannel& ch)
{
    const QRect plot = scene.plotRect();
    const ValueMap map = scene.valueMap(ch);
    const qsizetype n = ch.samples.size();
    const double* s = ch.samples.constData();
    const int margin = plot.width() > 149 ? plot.width() / 50 : 2;
    // One sample before the view, so the line enters from beyond the left edge.
    const qint64 first = std::max<qint64>(0, indexFor(scene.viewStart * ch.sampleRate) - 1);
    QPolygonF points;
    if (first >= n) {
        const double y = map(s[n - 1]);
        return QPolygonF({QPointF(plot.left(), y), QPointF(plot.right(), y)});
    }
    const qint64 last = std::min<qint64>(n - 1, margin + indexFor(scene.viewEnd * ch.sampleRate));
    if (last < 0) {
        const double y = map(s[0]);
        return QPolygonF({QPointF(plot.left(), y), QPointF(plot.right(), y)});
    }
    points.reserve(last - first + 3);
    for (qint64 j = first; j <= last; ++j)
        points.append(QPointF(scene.timeToX(j / ch.sampleRate), map(s[j])));
    if (!points.isEmpty()) {
        const double x0 = std::max(scene.timeToX(0), double(plot.left()));
        if (points.first().x() > x0 + 0.5)
            points.prepend(QPointF(x0, points.first().y()));
        // Each sample lasts one period, so the curve runs to n / sampleRate: 1000 samples at 1000
        // Hz end at 1.000 s, though the last one is at 0.999 s.
        const double x1 = std::min(scene.timeToX(n / ch.sampleRate), double(plot.right()));
        if (points.last().x() < x1 - 0.5)
            points.append(QPointF(x1, points.last().y()));
    }
    return points;
}

QPolygonF columnLine(const ColumnEnvelope& env, const QList<double>& values, const ValueMap& map)
{
    QPolygonF line;
    line.reserve(env.columns);
    for (int c = 0; c < env.columns; ++c)
        line.append(QPointF(env.xStart + c + 0.5, map(values[c])));
    return line;
}

void drawLines(QPainter& p, const QPolygonF& maxLine, const QPolygonF& minLine,
               const QColor& color, double width, double opacity)
{
    p.setPen(curvePen(color, width, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.setOpacity(opacity);
    p.drawPolyline(maxLine);
    p.drawPolyline(minLine);
    p.setOpacity(1.0);
}

void drawEnvelope(QPainter& p, const WaveScene& scene, const WaveChannel& ch,
                  const ColumnEnvelope& env)
{
    const ValueMap map = scene.valueMap(ch);
    const QPolygonF maxLine = columnLine(env, env.maxs, map);
    const QPolygonF minLine = columnLine(env, env.mins, map);
    const bool sel = ch.selected;
    const QRgb rgb = ch.color.rgb() & 0xFFFFFF;

    // Density comes before kind: when there is a picture to draw, the channel's kind is not looked
    // at.
    if (env.density) {
        QImage picture(env.columns, env.densityHeight, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QRgb* pixels = reinterpret_cast<QRgb*>(picture.bits());
        const qsizetype stride = picture.bytesPerLine() / sizeof(QRgb);
        for (int c = 0; c < env.columns; ++c) {
            // Counts are stored column after column, while the image is stored row after row.
            const int* cells = env.counts.constData() + qsizetype(c) * env.densityHeight;
            // Each column is scaled to its own fullest cell, so shades do not compare counts
            // between columns.
            const int m = std::max(1, *std::max_element(cells, cells + env.densityHeight));
            for (int y = 0; y < env.densityHeight; ++y) {
                if (cells[y] <= 0)
                    continue;
                // The square root lifts sparse cells: 25 of 100 gives 127 and not 63, and 1 of 100
                // would give 25 but is raised to 45.
                const int alpha = std::max(45, int(255 * std::sqrt(double(cells[y]) / m)));
                pixels[y * stride + c] = (QRgb(alpha) << 24) | rgb;
            }
        }
        p.drawImage(QPoint(env.xStart, env.densityTop), picture);
        drawLines(p, maxLine, minLine, ch.color, sel ? 1.0 : 0.6, sel ? 0.9 : 0.5);
        return;
    }

    switch (ch.kind) {
    case WaveChannel::Envelope:
        drawLines(p, maxLine, minLine, ch.color, sel ? 1.6 : 1.0, 1.0);
        break;
    case WaveChannel::RmsLevel: {
        // Bars shorter than 1 percent of the view range are left out, with one pixel as the least
        // limit: a range 300 pixels high needs 3.
        const double threshold =
            std::max(1.0, 0.01 * std::abs(map(ch.viewMin) - map(ch.viewMax)));
        QColor bar = ch.color;
        bar.setAlpha(200);
        p.setPen(curvePen(bar, sel ? 1.4 : 1.0, Qt::FlatCap, Qt::MiterJoin));
        for (int c = 0; c < env.columns; ++c)
            if (std::abs(maxLine[c].y() - minLine[c].y()) >= threshold)
                p.drawLine(maxLine[c], minLine[c]);
        p.setPen(curvePen(ch.color, sel ? 1.8 : 1.2, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(columnLine(env, env.means, map));
        break;
    }
    default: {
        // The minima are appended backwards to make one closed outline; in forward order the
        // polygon would cut across the band.
        QPolygonF band = maxLine;
        for (qsizetype c = minLine.size() - 1; c >= 0; --c)
            band.append(minLine[c]);
        QColor fill = ch.color;
        fill.setAlpha(sel ? 105 : 72);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(band, Qt::OddEvenFill);
        drawLines(p, maxLine, minLine, ch.color, sel ? 1.2 : 0.9, sel ? 0.95 : 0.75);
        break;
    }
    }
}

// The dashed line at the top of the channel's range, over the stretch the samples cover.
void drawRangeLine(QPainter& p, const WaveScene& scene, const WaveChannel& ch)
{
    const QRect plot = scene.plotRect();
    const int y = truncToInt(scene.valueToY(ch, ch.viewMax));
    const int x0 = std::max(plot.left(), truncToInt(scene.timeToX(0)));
    const int x1 = std::min(plot.right(),
                            truncToInt(scene.timeToX(ch.samples.size() / ch.sampleRate)));
    p.setPen(QPen(QBrush(ch.color), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    p.setOpacity(0.5);
    p.drawLine(x0, y, x1, y);
    p.setOpacity(1.0);
}

void clipToRow(QPainter& p, const WaveScene& scene, const WaveChannel& ch)
{
    const QRect plot = scene.plotRect();
    // A zoomed curve may leave its row, so it is cut at the plot's edge instead. The clip stays
    // active until the caller's restore.
    if (isZoomed(ch))
        p.setClipRect(plot);
    else
        p.setClipRect(QRect(QPoint(plot.left(), ch.rowTop - 1), QPoint(plot.right(), ch.rowBottom)));
}

} // namespace

qint64 stride(const WaveScene& scene, const WaveChannel& ch)
{
    // Integer division: on a plot 1000 pixels wide, 8000 samples in view give 4 and 3999 give 1.
    // The plot must be at least one pixel wide.
    return ColumnEnvelope::samplesInView(ch, scene) / (2 * qint64(scene.plotRect().width()));
}

void drawChannel(QPainter& p, const WaveScene& scene, const WaveChannel& ch)
{
    if (!ch.hasSamples())
        return;
    const qint64 s = stride(scene, ch);
    if (ch.isDigital) {
        // drawDigital divides by the step and advances by it, so a stride of 0 has to become 1.
        drawDigital(p, scene, ch, s > 1 ? s : 1);
        return;
    }
    if (s <= 1) {
        const QPolygonF points = pointPolyline(scene, ch);
        p.save();
        clipToRow(p, scene, ch);
        p.setPen(curvePen(ch.color, ch.selected ? 2.2 : 1.2, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(points);
        p.restore();
        drawRangeLine(p, scene, ch);
        return;
    }
    // The file's own line frequency goes first; the scene's value counts when that is zero or
    // negative.
    const double cycle = scene.comtradeHeader.fileLineFrequency > 0
        ? scene.comtradeHeader.fileLineFrequency
        : scene.lineFrequency;
    const ColumnEnvelope env = ColumnEnvelope::compute(ch, scene, cycle);
    if (env.columns < 1)
        return;
    p.save();
    clipToRow(p, scene, ch);
    drawEnvelope(p, scene, ch, env);
    p.restore();
    drawRangeLine(p, scene, ch);
}

} // namespace WaveChannelPainter
