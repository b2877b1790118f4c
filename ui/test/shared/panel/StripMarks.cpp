/*
 * Makes, styles and clears the text and line items on a time strip. The read-out (label and line)
 * is held by the object, while a fixed mark exists just as a plot item that carries its line in
 * the property "markLine". fix copies the read-out's text into such a mark, and hideMarkWithMenu
 * follows the property back to the line. markWithMenu is a plain pointer, so clearAll must reset
 * it along with the items it deletes.
 */
#include "ui/test/shared/panel/StripMarks.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <qcustomplot.h>

#include <cmath>

namespace {
const QColor kReadoutColour(0xff, 0xaa, 0x00);
}

QCPItemText* StripMarks::makeText(QCustomPlot* strip, const QColor& colour) const
{
    auto* text = new QCPItemText(strip);
    styleText(text, colour);
    return text;
}

void StripMarks::styleText(QCPItemText* text, const QColor& colour) const
{
    text->setLayer(QStringLiteral("axes"));
    text->setClipToAxisRect(false);
    text->setPadding(QMargins(5, 1, 5, 5));
    text->setFont(QFont(QStringLiteral("Arial"), 10));
    text->setColor(colour);
    text->setPositionAlignment(style.alignment);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    // The height is a share of the axis rect, 0 at its top and 1 at its bottom, so zooming the
    // value axis doesn't move the text.
    text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
}

QCPItemLine* StripMarks::makeArrow(QCustomPlot* strip) const
{
    auto* arrow = new QCPItemLine(strip);
    styleArrow(arrow, QPen(kReadoutColour));
    return arrow;
}

void StripMarks::styleArrow(QCPItemLine* arrow, const QPen& pen)
{
    arrow->setLayer(QStringLiteral("axes"));
    arrow->setClipToAxisRect(false);
    arrow->setPen(pen);
    arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
}

// 5/64 ms per key: 12800 * 5 / 64 / 1000 gives "1.000s".
QString StripMarks::seconds(double key) const
{
    // 0.078125 ms per sample key; some panels have always worked it out in single precision.
    if (style.singlePrecision)
        return QString::number(double(float(key) * 0.015625f * 5.0f / 1000.0f), 'f', 3) + QStringLiteral("s");
    return QString::number(key * 5.0 / 64.0 / 1000.0, 'f', 3) + QStringLiteral("s");
}

bool StripMarks::fix(QCustomPlot* strip, QCustomPlot* plot, QMouseEvent* event) const
{
    if (!label || label->text().isEmpty() || !plot)
        return false;
    // The two plots may differ in width and margins, so the pixel is converted by the axis of the
    // plot that was clicked; the resulting key is valid on the strip.
    QCPAxis* keyAxis = plot == strip ? strip->xAxis
                                     : (plot->axisRect(0) ? plot->axisRect(0)->axis(QCPAxis::atBottom) : nullptr);
    if (!keyAxis)
        return false;
    double key = keyAxis->pixelToCoord(std::round(event->position().x()));
    if (style.singlePrecision)
        key = double(float(key));

    QCPItemText* mark = makeText(strip, Qt::yellow);
    mark->setText(label->text());
    mark->position->setCoords(key, 1.0);
    mark->setProperty("timeMark", true);
    auto* markLine = new QCPItemLine(strip);
    markLine->setLayer(QStringLiteral("axes"));
    markLine->setClipToAxisRect(false);
    markLine->setPen(QPen(Qt::yellow, 1));
    // Stored as QObject*, the type hideMarkWithMenu asks the property for.
    mark->setProperty("markLine", QVariant::fromValue<QObject*>(markLine));
    if (style.lineIsChild)
        markLine->setParent(mark);
    // The line runs from the text's top edge up to the upper end of the value range as it is now.
    markLine->start->setParentAnchor(mark->top);
    markLine->end->setCoords(key, strip->yAxis->range().upper);
    strip->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

// The mark and its line are hidden, not deleted; they remain items of the strip until clearAll.
void StripMarks::hideMarkWithMenu(QCustomPlot* strip)
{
    if (!markWithMenu)
        return;
    if (auto* markLine = qobject_cast<QCPAbstractItem*>(markWithMenu->property("markLine").value<QObject*>()))
        markLine->setVisible(false);
    markWithMenu->setVisible(false);
    strip->replot(QCustomPlot::rpQueuedReplot);
    markWithMenu = nullptr;
}

void StripMarks::clearAll(QCustomPlot* strip, QCheckBox* track)
{
    strip->clearItems();
    // Reset before setChecked, whose signal runs connected slots at once; showReadout then finds
    // no read-out and skips it.
    label = nullptr;
    line = nullptr;
    track->setChecked(true);
    strip->replot(QCustomPlot::rpQueuedReplot);
    markWithMenu = nullptr;
}

void StripMarks::showReadout(QCustomPlot* strip, bool on)
{
    if (label)
        label->setVisible(on);
    if (line)
        line->setVisible(on);
    strip->replot(QCustomPlot::rpQueuedReplot);
    markWithMenu = nullptr;
}
