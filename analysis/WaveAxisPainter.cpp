/*
 * Paints the value axes from positions already stored in the scene. drawAxes visits each axis
 * record, draws its header and bottom line, gathers the channels assigned to it and hands them to
 * the shared or the independent painter. Both get tick values and pixel rows through ticksFor and
 * draw grid lines, marks and labels from that one set. Channels refer to their record by its
 * index, so the order of scene.axes matters.
 */
#include "analysis/WaveAxisPainter.h"

#include "analysis/AxisTicks.h"
#include "analysis/OutlinedText.h"
#include "analysis/WaveScene.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace WaveAxisPainter {

namespace {

const QColor kLabelColor(225, 225, 230);

// values[i] belongs to pixel row ys[i]; yTop and yBottom are the ends of the axis line.
struct Ticks
{
    QList<double> values;
    QList<int> ys;
    int yTop = 0;
    int yBottom = 0;
};

Ticks ticksFor(const WaveScene& scene, const WaveChannel& ch, double lo, double hi, int top,
               int bottom)
{
    Ticks t;
    AxisTicks::computeAxisTicks(scene, ch, lo, hi, top, bottom, t.values, t.ys, t.yTop,
                                t.yBottom);
    return t;
}

void drawGridLines(QPainter& p, const QRect& plot, const Ticks& t)
{
    p.setPen(QPen(QColor(60, 60, 60, 45), 1, Qt::DotLine));
    for (int y : t.ys)
        p.drawLine(plot.left(), y, plot.right(), y);
}

void drawTickMarks(QPainter& p, int x, const Ticks& t, const QColor& color)
{
    p.setPen(QPen(color, 1));
    for (int y : t.ys)
        p.drawLine(x, y, x + 5, y);
}

// Takes its ticks by value, so whatever spreadLabels changes stays out of the caller's grid lines
// and marks.
void drawLabels(QPainter& p, const QFont& font, int x, int width, Ticks t)
{
    const int decimals = AxisTicks::labelDecimals(t.values);
    AxisTicks::spreadLabels(t.values, t.ys);
    for (int i = 0; i < t.values.size() && i < t.ys.size(); ++i) {
        const int y = t.ys[i];
        // A QRect built from two points includes both corners, so the box is width pixels wide and
        // 14 high, from y - 7 to y + 6.
        drawOutlinedText(p, font, kLabelColor,
                         QRect(QPoint(x + 10, y - 7), QPoint(x + 9 + width, y + 6)),
                         QString::number(t.values[i], 'f', decimals));
    }
}

// A member gets its own axis if its zoom differs from the record's scale and its column lies right
// of column 0, where the shared axis stands.
bool hasExtraAxis(const WaveChannel& ch, const AxisRecord& record)
{
    return std::abs(ch.zoom - record.scale) > 1e-6 && ch.axisColumn > 0;
}

void drawSharedAxis(QPainter& p, const WaveScene& scene, const AxisRecord& record,
                    const QList<int>& members, const QFont& labelFont)
{
    const QRect plot = scene.plotRect();
    if (!scene.validChannel(record.channelIndex))
        return;
    // Works on a copy of the channel, because the shared axis must follow the record's scale and
    // not that channel's own zoom; the scene stays untouched.
    WaveChannel axisChannel = scene.channels[record.channelIndex];
    axisChannel.zoom = record.scale;
    const double d = scene.normDivisor(axisChannel);
    // The range starts 16 pixels down, below the header and the name tags, which end 14 and 13
    // pixels under the record's top.
    const Ticks t = ticksFor(scene, axisChannel, std::min(record.min, record.max) * d,
                             std::max(record.min, record.max) * d, record.top + 16, record.bottom);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawLine(plot.right(), t.yTop, plot.right(), t.yBottom);
    drawGridLines(p, plot, t);
    drawTickMarks(p, plot.right(), t, QColor(120, 120, 120));
    const bool anyExtra = std::any_of(members.begin(), members.end(), [&](int i) {
        return hasExtraAxis(scene.channels[i], record);
    });
    // Labels get 77 pixels when no further axis stands to the right, and 44 once a member has one
    // of its own.
    drawLabels(p, labelFont, plot.right(), anyExtra ? 44 : 77, t);

    QFont tagFont = labelFont;
    tagFont.setWeight(QFont::Bold);
    for (int i : members) {
        const WaveChannel& ch = scene.channels[i];
        if (!hasExtraAxis(ch, record))
            continue;
        // Columns are 34 pixels apart, so column 2 stands 68 pixels right of the plot.
        const int x = plot.right() + 34 * ch.axisColumn;
        const Ticks own = ticksFor(scene, ch, std::min(ch.dataMin, ch.dataMax),
                                   std::max(ch.dataMin, ch.dataMax), record.top + 16, record.bottom);
        p.setPen(QPen(ch.color, 1));
        p.drawLine(x, own.yTop, x, own.yBottom);
        drawTickMarks(p, x, own, ch.color);
        drawLabels(p, labelFont, x, 44, own);
        const QRect tag(QPoint(x + 8, record.top + 2), QPoint(x + 79, record.top + 13));
        p.fillRect(tag, QColor(20, 20, 20, 210));
        p.setFont(tagFont);
        p.setPen(ch.color);
        p.drawText(tag, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(tagFont).elidedText(ch.name, Qt::ElideRight, 68));
    }
}

void drawIndependentAxes(QPainter& p, const WaveScene& scene, const QList<int>& members,
                         const QFont& labelFont)
{
    const QRect plot = scene.plotRect();
    for (int k = 0; k < members.size(); ++k) {
        const WaveChannel& ch = scene.channels[members[k]];
        const int x = plot.right() + 34 * ch.axisColumn;
        const double d = scene.normDivisor(ch);
        const Ticks t = ticksFor(scene, ch, std::min(ch.viewMin, ch.viewMax) * d,
                                 std::max(ch.viewMin, ch.viewMax) * d, ch.rowTop, ch.rowBottom);
        // Column 0 is drawn in grey with an axis line; further columns have no line, and their
        // marks take the channel's colour to tell them apart.
        if (ch.axisColumn == 0) {
            p.setPen(QPen(QColor(70, 70, 70), 1));
            p.drawLine(x, t.yTop, x, t.yBottom);
        }
        drawGridLines(p, plot, t);
        drawTickMarks(p, x, t, ch.axisColumn == 0 ? QColor(120, 120, 120) : ch.color);
        if (k + 1 < members.size()) {
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.drawLine(plot.left(), ch.rowBottom, plot.right(), ch.rowBottom);
        }
        drawLabels(p, labelFont, x, 44, t);
    }
}

} // namespace

void drawAxes(QPainter& p, const WaveScene& scene)
{
    if (scene.axes.isEmpty())
        return;
    const QRect plot = scene.plotRect();
    const QFont labelFont(scene.font.family(), 8);
    QFont headerFont(scene.font.family(), 9);
    headerFont.setWeight(QFont::Bold);

    for (int r = 0; r < scene.axes.size(); ++r) {
        const AxisRecord& record = scene.axes[r];
        if (scene.groupedLayout) {
            p.setFont(headerFont);
            p.setPen(QColor(150, 150, 150));
            // The three texts go in through one arg call, which replaces them in a single pass, so
            // a % sequence inside the key is left alone.
            p.drawText(QRect(QPoint(134, record.top + 1),
                             QPoint(plot.right() - plot.left() - 86, record.top + 14)),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1   [%2 .. %3]")
                           .arg(record.key, QString::number(record.min, 'f', 2),
                                QString::number(record.max, 'f', 2)));
        }
        p.setPen(QPen(QColor(55, 55, 55), 1, Qt::DashLine));
        p.drawLine(plot.left(), record.bottom, plot.right(), record.bottom);

        // Hidden channels and those without samples get no axis; a record left with no members
        // still keeps its header and line.
        QList<int> members;
        for (int i = 0; i < scene.channels.size(); ++i) {
            const WaveChannel& ch = scene.channels[i];
            if (ch.visible && ch.hasSamples() && ch.axisIndex == r)
                members.append(i);
        }
        if (members.isEmpty())
            continue;
        if (record.mode == AxisRecord::Shared)
            drawSharedAxis(p, scene, record, members, labelFont);
        else
            drawIndependentAxes(p, scene, members, labelFont);
    }
    // The header and tag fonts would otherwise stay set for whatever the caller paints next.
    p.setFont(scene.font);
}

} // namespace WaveAxisPainter
