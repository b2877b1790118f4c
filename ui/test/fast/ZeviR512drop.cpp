/*
 * Adapts the shared test-page panel to the Z512 page by switching off some of its parts and adding
 * a FastPanel, which does the row and selection work behind most slots. Mouse moves over the chart
 * and over the time strip take separate ways to a key in milliseconds and meet in showCursor. That
 * method draws one label and one line on the strip, makes them when they are absent and moves them
 * afterwards.
 */
#include "ui/test/fast/ZeviR512drop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TickerZ512Fixed.h"
#include "ui/test/fast/FastPanel.h"

#include <QDragMoveEvent>
#include <QMouseEvent>

#include <cmath>

namespace {
const QColor kCursorColour(0xffaa00);

// A free function, because the base class needs the parts in its constructor, before any member of
// this class exists.
TestPageDrop::Parts z512Parts()
{
    TestPageDrop::Parts parts;
    parts.readout = false;
    parts.zoomMarks = false;
    parts.comparisonPointer = false;
    return parts;
}

FastPanel::Traits z512Traits()
{
    FastPanel::Traits traits;
    traits.channelGraphs = 8;
    traits.halfPaneRows = true;
    traits.comparisonTicker = QSharedPointer<TickerZ512Fixed>::create();
    return traits;
}
}

ZeviR512drop::ZeviR512drop(QWidget* parent)
    : TestPageDrop(parent, z512Parts())
{
    m_twin = new FastPanel(this, z512Traits());
    // These are copies of the FastPanel's pointers, taken once, so that code using the panel
    // reaches the widgets directly.
    splitter2 = m_twin->splitter2;
    ABdata = m_twin->ABdata;
    btnReset = m_twin->btnReset;
    chkScroll = m_twin->chkScroll;
}

void ZeviR512drop::addSelectedToComparison()
{
    TestPageDrop::addSelectedToComparison(false, true);
}

void ZeviR512drop::clearComparison()
{
    clearCompare();
}

void ZeviR512drop::contextMenuRequest(QPoint)
{
}

void ZeviR512drop::selectionChangedByUser()
{
    m_twin->comparisonSelectionChanged();
}

void ZeviR512drop::selectionChangedByUserQh()
{
    m_twin->selectionChangedByUserQh();
}

void ZeviR512drop::on_btnReallocate_clicked()
{
    m_twin->reallocateRows();
}

void ZeviR512drop::GraphMoved()
{
    m_twin->graphMoved();
}

void ZeviR512drop::dragMoveEvent(QDragMoveEvent* event)
{
    // Names ChartPanel's handler, so an override in TestPageDrop would not run.
    ChartPanel::dragMoveEvent(event);
}

void ZeviR512drop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    // The cursor needs the eight waveform curves, and at least one row, since the key is read from
    // the axis of row 0.
    if (plot->graphCount() <= 7 || plotQh->rowCount() == 0)
        return;
    QCPAxis* key = plot->axisRect(0)->axis(plotQh->keyAxisType());
    showCursor(key->pixelToCoord(std::round(event->position().x())));
}

void ZeviR512drop::myMoveEventA(QMouseEvent* event)
{
    if (plotQh->plot()->graphCount() < 1)
        return;
    // The strip converts with its own axis, so one curve is enough here.
    showCursor(widget_axis->xAxis->pixelToCoord(std::round(event->position().x())));
}

// Keys are milliseconds: the label reads seconds.
void ZeviR512drop::showCursor(double key)
{
    // A key of 2500 reads "2.500s".
    const QString text = QString::number(double(float(key) / 1000.0f), 'f', 3) + QStringLiteral("s");
    // The pointer turns null when the strip is cleared, so the label is built anew on the next
    // move; the line below works the same way.
    if (!cursorText) {
        cursorText = new QCPItemText(widget_axis);
        cursorText->setLayer("axes");
        cursorText->setClipToAxisRect(false);
        cursorText->setPadding(QMargins(1, 0, 1, 0));
        cursorText->setFont(QFont("Arial", 11, 1));
        cursorText->setColor(kCursorColour);
        cursorText->setPositionAlignment(Qt::Alignment(133));
        // The label follows the key sideways but is placed vertically in pixels, so it stays 30
        // pixels from the top whatever the value range.
        cursorText->position->setTypeX(QCPItemPosition::ptPlotCoords);
        cursorText->position->setTypeY(QCPItemPosition::ptAbsolute);
    }
    if (!cursorLine) {
        cursorLine = new QCPItemLine(widget_axis);
        cursorLine->setPen(QPen(kCursorColour));
        cursorLine->setLayer("axes");
        cursorLine->setClipToAxisRect(false);
        cursorLine->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    }
    // Rounded to float like the label's number, so line and text stand for the same key.
    const double at = double(float(key));
    cursorText->position->setCoords(at, 30);
    cursorText->setText(text);
    // The line hangs on the label's top anchor and therefore moves with it; just its other end is
    // placed by hand.
    cursorLine->start->setParentAnchor(cursorText->top);
    cursorLine->end->setCoords(at, 0);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}
