/*
 * Paints the cursors of a scene that is only read here, converting each cursor's time or value to
 * a pixel position on every call. The vertical lines and the readout boxes share cursorX() and
 * tagTop(), so a box stays attached to its line and tag and disappears with them. Cursors that are
 * hidden or fall outside the plot are skipped, but their list position still counts for the
 * numbers in the labels.
 */
#include "analysis/WaveCursorPainter.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/OutlinedText.h"
#include "analysis/WaveCursors.h"
#include "analysis/WaveScene.h"

#include <QPainter>

namespace WaveCursorPainter {

namespace {

// x of a vertical cursor, or false when it is hidden or off the plot.
bool cursorX(const WaveScene& scene, const VerticalCursor& cursor, int& x)
{
    if (!cursor.visible)
        return false;
    const QRect plot = scene.plotRect();
    x = truncToInt(scene.timeToX(cursor.time));
    return x >= plot.left() && x <= plot.right();
}

int tagTop(const WaveScene& scene, const VerticalCursor& cursor)
{
    // A negative tagY marks a tag without a position of its own; it sits at the top edge of the
    // plot.
    return cursor.tagY >= 0 ? truncToInt(cursor.tagY) : scene.plotRect().top();
}

} // namespace

void drawVerticalCursors(QPainter& p, const WaveScene& scene)
{
    const QRect plot = scene.plotRect();
    QFont tagFont(scene.font.family(), 9);
    tagFont.setWeight(QFont::Bold);
    for (int k = 0; k < scene.verticalCursors.size(); ++k) {
        const VerticalCursor& cursor = scene.verticalCursors[k];
        int x;
        if (!cursorX(scene, cursor, x))
            continue;
        const QColor color = k == scene.activeVerticalCursor ? QColor(Qt::white) : QColor(0, 255, 255);
        p.setPen(QPen(QBrush(color), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawLine(x, plot.top(), x, plot.bottom());
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygon({QPoint(x, plot.top()), QPoint(x - 5, plot.top() + 8),
                                QPoint(x + 5, plot.top() + 8)}));
        p.setBrush(Qt::NoBrush);
        const int top = tagTop(scene, cursor);
        // QRect built from two points includes both corners, so the tag is 78 pixels wide and 16
        // high. drawCursorReadouts() relies on this height when it starts its box 19 pixels below
        // the same top.
        const QRect tag(QPoint(x + 4, top), QPoint(x + 81, top + 15));
        p.fillRect(tag, QColor(0, 40, 50, 210));
        p.setFont(tagFont);
        p.setPen(color);
        p.drawText(tag, Qt::AlignCenter,
                   QStringLiteral("C%1 %2s").arg(k + 1).arg(cursor.time, 0, 'f', 3));
    }
    p.setFont(scene.font);
}

void drawHorizontalCursors(QPainter& p, const WaveScene& scene)
{
    const QRect plot = scene.plotRect();
    QFont labelFont(scene.font.family(), 8);
    labelFont.setWeight(QFont::Bold);
    for (int k = 0; k < scene.horizontalCursors.size(); ++k) {
        const HorizontalCursor& cursor = scene.horizontalCursors[k];
        // The channel is held as an index into scene.channels, so it has to be checked before the
        // access below.
        if (!cursor.visible || !scene.validChannel(cursor.channel))
            continue;
        const WaveChannel& ch = scene.channels[cursor.channel];
        if (!ch.visible)
            continue;
        const int y = truncToInt(scene.valueToY(ch, cursor.value));
        if (y < plot.top() || y > plot.bottom())
            continue;
        const QColor color = k == scene.activeHorizontalCursor ? QColor(Qt::white) : QColor(255, 200, 0);
        p.setOpacity(0.9);
        p.setPen(QPen(QBrush(color), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setOpacity(1);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygon({QPoint(plot.right(), y), QPoint(plot.right() - 8, y - 5),
                                QPoint(plot.right() - 8, y + 5)}));
        p.setBrush(Qt::NoBrush);
        const int left = plot.left() + cursor.labelDx + 4;
        // Name, value and group go in through one arg() call, which replaces its markers in a
        // single pass; with separate calls, a channel name containing %3 or %4 would be filled in
        // by a later one.
        drawOutlinedText(p, labelFont, color, QRect(QPoint(left, y - 16), QPoint(left + 169, y - 3)),
                         QStringLiteral("H%1 %2=%3%4")
                             .arg(k + 1)
                             .arg(ch.name, QString::number(cursor.value, 'f', 3), ch.group));
    }
    p.setFont(scene.font);
}

void drawCursorReadouts(QPainter& p, const WaveScene& scene)
{
    if (scene.shownChannelCount() == 0)
        return;
    const QFont rowFont(scene.font.family(), 8);
    QFont deltaFont = rowFont;
    deltaFont.setWeight(QFont::Bold);
    for (int k = 0; k < scene.verticalCursors.size(); ++k) {
        const VerticalCursor& cursor = scene.verticalCursors[k];
        int x;
        if (!cursorX(scene, cursor, x))
            continue;
        const int y0 = tagTop(scene, cursor);
        const QList<WaveCursors::ReadoutLine> lines = WaveCursors::readoutLines(scene, k);
        for (int row = 0; row < lines.size(); ++row) {
            // Each line takes 14 pixels without a gap: with y0 = 100, row 0 covers 120 to 133 and
            // row 1 134 to 147. The frame drawn afterwards then runs from 119 to 120 + 14 * 2 =
            // 148 for two lines.
            const QRect rect(QPoint(x + 6, y0 + 20 + 14 * row), QPoint(x + 149, y0 + 33 + 14 * row));
            drawOutlinedText(p, lines[row].bold ? deltaFont : rowFont, lines[row].color, rect,
                             lines[row].text);
        }
        p.setPen(QColor(0, 255, 255, 80));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(x + 6, y0 + 19), QPoint(x + 149, y0 + 20 + 14 * int(lines.size()))));
    }
    p.setFont(scene.font);
}

} // namespace WaveCursorPainter
