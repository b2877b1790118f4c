/*
 * Draws the channel names with their value ranges, the dashed fault lines and the hover readout
 * from positions the scene already holds. The painter's font is set back to scene.font after use,
 * so later drawing does not inherit the small label fonts. Labels and fault marks leave the scene
 * as it is, while the readout writes its box position back to it. Label heights come from
 * labelCenterY, the same source the label hit test uses.
 */
#include "analysis/WaveLabelPainter.h"

#include "analysis/ColumnEnvelope.h"
#include "analysis/WaveScene.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace WaveLabelPainter {

namespace {

// Normal text is maximum/minimum with three decimals and the group appended. In normalized mode it
// shows the largest magnitude instead: data from -150 to 120 gives 150. Digital channels keep the
// normal text, and a channel without samples has none.
QString rangeText(const WaveScene& scene, const WaveChannel& ch)
{
    if (!ch.hasSamples())
        return QString();
    if (scene.normalized && !ch.isDigital) {
        double m = std::max(std::abs(ch.dataMax), std::abs(ch.dataMin));
        // A channel that is practically zero throughout shows 1 rather than a divisor of zero.
        if (m < 1e-12)
            m = 1.0;
        return QCoreApplication::translate("WavePlotWidget", "Normalized /%1%2").arg(QString::number(m, 'g', 4), ch.group);
    }
    return QStringLiteral("%1/%2%3")
        .arg(QString::number(ch.dataMax, 'f', 3), QString::number(ch.dataMin, 'f', 3), ch.group);
}

} // namespace

void drawChannelLabels(QPainter& p, const WaveScene& scene)
{
    QFont nameFont(scene.font.family(), 10);
    nameFont.setWeight(QFont::Bold);
    const QFont rangeFont(scene.font.family(), 8);
    const QFont baselineFont(scene.font.family(), 9);
    const int width = scene.size.width();
    for (const WaveChannel& ch : scene.channels) {
        if (!ch.visible)
            continue;
        const int y = scene.labelCenterY(ch);
        const QRect nameRect(QPoint(2, y - 16), QPoint(125, y + 15));
        p.setFont(nameFont);
        if (ch.selected) {
            // The selected label is filled with the channel's colour, so its text has to turn
            // black to stay readable.
            p.fillRect(nameRect, ch.color);
            p.setPen(Qt::black);
        } else {
            p.setPen(ch.color);
        }
        p.drawText(nameRect, Qt::AlignCenter, ch.name);

        p.setFont(rangeFont);
        if (ch.selected)
            p.setPen(Qt::black);
        else
            p.setPen(scene.lightBackground ? QColor(90, 90, 90) : QColor(180, 180, 180));
        p.drawText(QRect(QPoint(2, y + 14), QPoint(125, y + 27)), Qt::AlignCenter,
                   rangeText(scene, ch));
        p.setFont(scene.font);

        // Channels without an axis, such as digital ones, show their base value at the right edge,
        // where an axis would otherwise give the scale.
        if (ch.axisIndex < 0) {
            p.setFont(baselineFont);
            p.setPen(ch.color);
            p.drawText(QRect(QPoint(width - 86, y - 16), QPoint(width - 5, y + 15)),
                       Qt::AlignRight | Qt::AlignVCenter,
                       QCoreApplication::translate("WavePlotWidget", "Baseline\n%1%2")
                           .arg(QString::number(ch.baseValue, 'f', 3), ch.group));
            p.setFont(scene.font);
        }

        p.setPen(Qt::NoPen);
        p.setBrush(ch.selected ? QColor(Qt::white) : ch.color);
        p.drawPolygon(QPolygon({QPoint(123, y - 6), QPoint(123, y + 6), QPoint(129, y)}));
        // The brush is cleared again so that shapes drawn next are not filled with this channel's
        // colour.
        p.setBrush(Qt::NoBrush);
    }
}

void drawFaultMarks(QPainter& p, const WaveScene& scene)
{
    const QRect plot = scene.plotRect();
    QFont font(scene.font.family(), 8);
    font.setWeight(QFont::Bold);
    for (double t : scene.faultTimes) {
        // A fault outside the view would map to an x beyond the plot, over the labels or the axes.
        if (t < scene.viewStart || t > scene.viewEnd)
            continue;
        const int x = truncToInt(scene.timeToX(t));
        p.setPen(QPen(QBrush(QColor(255, 0, 0)), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawLine(x, plot.top(), x, plot.bottom());
        p.setFont(font);
        p.setPen(Qt::red);
        p.drawText(QRect(QPoint(x + 4, plot.top() + 30), QPoint(x + 63, plot.top() + 43)),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("FAULT"));
        p.setFont(scene.font);
    }
}

void drawHoverReadout(QPainter& p, WaveScene& scene)
{
    const QRect plot = scene.plotRect();
    // While the readout is being dragged, the pointer may leave the plot without the box
    // disappearing.
    if (!plot.contains(scene.mousePos) && scene.dragMode != DragMode::Readout)
        return;
    // Inverse of timeToX: with the plot starting at 130 and 1000 px wide, a pointer at 380 in a
    // view of 0 to 2 s gives 0.5 s. The early returns here and below leave readoutPos and
    // readoutRect as they were.
    const double t = scene.viewStart
        + double(scene.mousePos.x() - plot.left()) / plot.width() * (scene.viewEnd - scene.viewStart);
    if (t < scene.viewStart || t > scene.viewEnd)
        return;

    struct Row
    {
        QString name;
        QString value;
        QColor color;
    };
    QList<Row> rows;
    for (const WaveChannel& ch : scene.channels) {
        if (!ch.visible || !ch.hasSamples())
            continue;
        // The index is cut down to the sample at or before t: 50.65 reads sample 50. Beyond the
        // data, the end sample is shown.
        const double i = std::clamp(ch.sampleRate * t, 0.0, double(ch.samples.size() - 1));
        rows.append({ch.name,
                     QStringLiteral("%1%2").arg(QString::number(ch.samples[qsizetype(i)], 'f', 3),
                                                ch.group),
                     ch.color});
    }
    if (rows.isEmpty())
        return;

    // Half opacity applies to the crosshair alone and must be set back to 1.0 before the box is
    // drawn.
    p.setOpacity(0.5);
    p.setPen(QPen(QBrush(QColor(210, 210, 210)), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    const double x = scene.timeToX(t);
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    // During a drag the pointer can be above or below the plot; the horizontal line then stops at
    // its edge.
    const int y = std::clamp(scene.mousePos.y(), plot.top(), plot.bottom());
    p.drawLine(plot.left(), y, plot.right(), y);
    p.setOpacity(1.0);

    const QFont font(scene.font.family(), 10);
    const QFontMetrics metrics(font);
    const QString title = QStringLiteral("T=%1s").arg(t, 0, 'f', 3);
    int nameWidth = 0;
    int valueWidth = 0;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(row.name));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(row.value));
    }
    // The 48 px are 26 before the name for the margin and colour square, 12 between name and
    // value, and 10 at the right. A change here has to match the offsets in the row loop below.
    const int boxWidth =
        std::max(metrics.horizontalAdvance(title) + 20, nameWidth + valueWidth + 48);
    // Rows start 24 px down and take 18 px each, leaving 6 px at the bottom: three rows make a box
    // of 84 px.
    const int boxHeight = 18 * int(rows.size()) + 30;
    QPoint pos;
    // Until the user moves it, the box follows the plot's top right corner; after that its own
    // position counts, held inside the widget. The inner max keeps the upper limit from dropping
    // below 0 when the box is larger than the widget, as clamp needs ordered limits.
    if (!scene.readoutMoved) {
        pos = QPoint(plot.right() - boxWidth - 8, plot.top() + 8);
    } else {
        pos.setX(std::clamp(scene.readoutPos.x(), 0, std::max(0, scene.size.width() - boxWidth)));
        pos.setY(std::clamp(scene.readoutPos.y(), 0, std::max(0, scene.size.height() - boxHeight)));
    }
    // The limited position is stored, so the next frame and the next drag start from where the box
    // really is.
    scene.readoutPos = pos;
    scene.readoutRect = QRect(pos, QSize(boxWidth, boxHeight));

    const QRect box = scene.readoutRect;
    p.fillRect(box, QColor(40, 40, 40, 150));
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.setFont(font);
    p.setPen(QColor(225, 225, 225));
    p.drawText(QRect(QPoint(box.left() + 10, box.top() + 6), QPoint(box.right() - 10, box.bottom())),
               Qt::AlignLeft | Qt::AlignTop, title);
    for (int k = 0; k < rows.size(); ++k) {
        // The first row begins below the title, and the square is set 4 px in to centre its 10 px
        // in the 18 px row.
        const int ry = box.top() + 24 + 18 * k;
        p.fillRect(QRect(box.left() + 10, ry + 4, 10, 10), rows[k].color);
        p.setPen(QColor(225, 225, 225));
        p.drawText(QRect(box.left() + 26, ry, nameWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   rows[k].name);
        p.setPen(rows[k].color);
        p.drawText(QRect(box.left() + 38 + nameWidth, ry, valueWidth, 18),
                   Qt::AlignLeft | Qt::AlignVCenter, rows[k].value);
    }
    p.setFont(scene.font);
}

} // namespace WaveLabelPainter
