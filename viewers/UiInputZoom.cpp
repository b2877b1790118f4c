/*
 * Runs the zoom window, a band on the main plot whose two edges are read out in a table, and the
 * stepping back through earlier zooms. Both toggling the window and moving the band end in
 * fillTimeRow() and fillCurveRows(), which fill the table and the band's labels from the keys of
 * selectBand. Keys stand for row numbers, through which an edge finds its time text. The zoom
 * steps use zoomHistory, zoomLevel and the last selection rectangle together, so these have to
 * change in step.
 */
#include "viewers/UiInput.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/ShownText.h"
#include "viewers/MyTicker.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {
QString general(double value)
{
    // Six significant digits: 0.1234567 becomes 0.123457, and 1234567 becomes 1.23457e+06.
    return QStringLiteral("%0").arg(value, 0, 'g', 6);
}

// The last point below key, or the first point when none is.
QCPGraphDataContainer::const_iterator pointBelow(const QCPGraph* graph, double key)
{
    auto data = graph->data();
    auto it = std::lower_bound(data->constBegin(), data->constEnd(), key,
                               [](const QCPGraphData& p, double k) { return p.key < k; });
    // The graph must have points, as the callers check; in an empty one this would be the end
    // iterator. With points at 8, 10 and 12, key 10 gives 8 and key 5 also gives 8.
    return it == data->constBegin() ? it : it - 1;
}

// The second point above key − 2 (the right edge's row for row keys), or the last point.
QCPGraphDataContainer::const_iterator pointRightOf(const QCPGraph* graph, double key)
{
    auto data = graph->data();
    auto it = std::upper_bound(data->constBegin(), data->constEnd(), key - 2,
                               [](double k, const QCPGraphData& p) { return k < p.key; });
    // With a point on each row, key 7.4 searches above 5.4, finds row 6 and returns row 7. Past
    // the data the last point is returned, which again needs a graph that is not empty.
    if (it != data->constEnd() && it + 1 != data->constEnd())
        return it + 1;
    return data->constEnd() - 1;
}
} // namespace

QString UiInput::rowTime(int row) const
{
    return canvas->rowText(row);
}

void UiInput::placeBandLabels(bool, bool, bool)
{
}

// Takes the key to a row, the row to its time text, and the text to milliseconds. An empty text
// means not found, and ms is then not to be used. The label breaks the text at its spaces, so that
// date and time stand below each other.
UiInput::EdgeTime UiInput::edgeTime(double key) const
{
    EdgeTime edge;
    edge.cell = shownText(rowTime(edgeRow(key)), MyTicker::kLabelChars);
    edge.found = !edge.cell.isEmpty();
    edge.label = QString(edge.cell).replace(QLatin1Char(' '), QLatin1Char('\n'));
    edge.ms = CsvTimeStamp::msecs(edge.cell);
    return edge;
}

// The first curve answers for the whole plot. Without a curve or points the result is -1, which
// edgeTime() passes on to rowTime() as it is.
int UiInput::edgeRow(double key) const
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0 || plot->graph(0)->dataCount() == 0)
        return -1;
    return int(std::lround(pointBelow(plot->graph(0), key)->key));
}

void UiInput::fillTimeRow(double leftKey, double rightKey, bool widthRule)
{
    QTableWidget* table = canvas->ABdata;
    const auto set = [table](int r, int c, const QString& text) {
        // The table may have no rows yet or no longer; such writes are dropped. Missing cells are
        // created on first use and belong to the table from then on.
        if (r >= table->rowCount())
            return;
        if (!table->item(r, c))
            table->setItem(r, c, new QTableWidgetItem);
        table->item(r, c)->setText(text);
    };
    const EdgeTime left = edgeTime(leftKey);
    const EdgeTime right = edgeTime(rightKey);
    if (left.found) {
        set(0, 1, left.cell);
        if (selectBand->startLabel)
            selectBand->startLabel->setText(left.label);
    }
    if (right.found) {
        set(0, 2, right.cell);
        if (selectBand->endLabel)
            selectBand->endLabel->setText(right.label);
    }
    const double difference = (right.found ? right.ms : 0) - (left.found ? left.ms : 0);
    set(0, 3, general(difference) + QStringLiteral("ms"));
    if (selectBand->widthLabel) {
        selectBand->widthLabel->setText(QStringLiteral("Δ ") + general(difference) + QStringLiteral("ms"));
        // With widthRule the Δ label is hidden while both edges have the same time. The
        // zoomWindowOn test keeps it from appearing when the band is off.
        if (widthRule && zoomWindowOn)
            selectBand->widthLabel->setVisible(difference != 0);
    }
    placeBandLabels(left.found, right.found, widthRule);
}

void UiInput::fillCurveRows(double leftKey, double rightKey)
{
    QCustomPlot* plot = canvas->plotQh->plot();
    QTableWidget* table = canvas->ABdata;
    // Row 0 holds the time, so curve i goes to row i + 1. The rows present limit the loop, which
    // therefore does nothing on an emptied table.
    for (int i = 0; i < plot->graphCount() && i + 1 < table->rowCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        // pointBelow() and pointRightOf() must not be called on an empty graph; its row keeps what
        // it had.
        if (graph->dataCount() == 0)
            continue;
        const double a = pointBelow(graph, leftKey)->value;
        const double b = pointRightOf(graph, rightKey)->value;
        for (int c = 1; c <= 3; ++c)
            if (!table->item(i + 1, c))
                table->setItem(i + 1, c, new QTableWidgetItem);
        table->item(i + 1, 1)->setText(general(a));
        table->item(i + 1, 2)->setText(general(b));
        table->item(i + 1, 3)->setText(general(b - a));
    }
}

void UiInput::reSizer(QString text)
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    QTableWidget* table = canvas->ABdata;
    if (table->rowCount() > 0) {
        if (!table->item(0, 0))
            table->setItem(0, 0, new QTableWidgetItem);
        table->item(0, 0)->setText(tr("Time"));
    }
    bool ok = false;
    const double y = text.toDouble(&ok);
    // Text that is no number, or a value of 20 or less, leaves pointerY as it was.
    if (ok && y > 20)
        canvas->pointerY = y;
    fillTimeRow(selectBand->leftKey, selectBand->rightKey, true);
    fillCurveRows(selectBand->leftKey, selectBand->rightKey);
    if (canvas->plotM->graphCount() > 0) {
        // plotM shows just the stretch inside the band. The queued replot lets several quick band
        // moves share one drawing.
        canvas->plotM->xAxis->setRange(selectBand->leftKey, selectBand->rightKey);
        canvas->plotM->replot(QCustomPlot::rpQueuedReplot);
    }
}

void UiInput::showCursorReadout(bool show, double leftKey, double rightKey)
{
    QTableWidget* table = canvas->ABdata;
    if (!show) {
        table->hide();
        return;
    }
    if (canvas->plotM->graphCount() > 0) {
        canvas->plotM->xAxis->setRange(leftKey, rightKey);
        canvas->plotM->replot(QCustomPlot::rpQueuedReplot);
    }
    table->show();
    // clear() takes the headers away too, so they are set again after it.
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("Type"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Δ")});
    table->insertRow(0);
    table->setItem(0, 0, new QTableWidgetItem(tr("Time")));
    QCustomPlot* plot = canvas->plotQh->plot();
    for (int i = 0; i < plot->graphCount(); ++i) {
        // The rows must exist before the fill calls below, which skip rows the table does not
        // have.
        table->insertRow(i + 1);
        auto* name = new QTableWidgetItem(plot->graph(i)->name());
        name->setForeground(plot->graph(i)->pen().color());
        table->setItem(i + 1, 0, name);
    }
    fillTimeRow(leftKey, rightKey, false);
    fillCurveRows(leftKey, rightKey);
}

void UiInput::toggleZoomWindow()
{
    // The band opens on the middle fifth of the plot: at a width of 1000 it spans pixels 400 to
    // 600. It is placed first because the readout below uses its keys.
    const int w = canvas->plotQh->plot()->width() / 5;
    selectBand->setPixelRange(2 * w, 3 * w);
    // The new state is derived from what the plot shows, and set before the readout, which looks
    // at this flag.
    zoomWindowOn = !canvas->plotQh->isSelectRangeVisible();
    showCursorReadout(zoomWindowOn, selectBand->leftKey, selectBand->rightKey);
    canvas->plotQh->setSelectRangeVisible(zoomWindowOn);
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(selectBand->startLabel.data()), static_cast<QCPAbstractItem*>(selectBand->startLine.data()),
                                  static_cast<QCPAbstractItem*>(selectBand->endLabel.data()), static_cast<QCPAbstractItem*>(selectBand->endLine.data()),
                                  static_cast<QCPAbstractItem*>(selectBand->bracketLine.data()), static_cast<QCPAbstractItem*>(selectBand->widthLabel.data())})
        if (item)
            item->setVisible(zoomWindowOn);
    // The two export actions take turns: one is offered with the zoom window, the other without
    // it.
    exportDataAction->setVisible(zoomWindowOn);
    exportCurveAction->setVisible(!zoomWindowOn);
    canvas->plotQh->plot()->replot(QCustomPlot::rpRefreshHint);
}

void UiInput::toggleZoomWindowIfPlotted()
{
    if (canvas->plotQh->plot()->graphCount() > 0)
        toggleZoomWindow();
}

void UiInput::recordZoomStep()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    // Remembered so that onRangeChanged() can tell a new drag from further signals of the same
    // one.
    canvas->lastSelectionRect = plot->selectionRect()->rect();
    ZoomStep step;
    const QCPRange keys = canvas->widget_axis->xAxis->range();
    step.keyRange = keys;
    if (plot->axisRectCount() > 0) {
        const QCPRange values = plot->axisRect(0)->axis(QCPAxis::atRight)->range();
        step.valueRange = values;
    }
    zoomHistory.append(step);
}

void UiInput::onRangeChanged(const QCPRange&)
{
    // Range changes that come without a new selection rectangle, such as the one zoomBack()
    // causes, must not count as zoom steps.
    if (canvas->plotQh->plot()->selectionRect()->rect() == canvas->lastSelectionRect)
        return;
    recordZoomStep();
    ++zoomLevel;
}

void UiInput::setZoomSelect(bool on)
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (on) {
        zoomSelectButton->setToolTip(tr("Drag with left button"));
        plot->setSelectionRectMode(QCP::srmZoom);
        recordZoomStep();
        ++zoomLevel;
    } else {
        zoomSelectButton->setToolTip(tr("Select and zoom in with left button"));
        plot->setSelectionRectMode(QCP::srmNone);
    }
    plot->replot(QCustomPlot::rpRefreshHint);
}

void UiInput::zoomBack()
{
    const int d = zoomLevel;
    // When level and history are equally long, the last entry is the view on screen and is dropped
    // first. After two drags the history is S0, S1, S2 at level 3: going back drops S2 and shows
    // S1 at level 2. The next call finds only S0 at level 2, drops nothing and shows S0.
    if (d == zoomHistory.size()) {
        if (d <= 1)
            return;
        zoomHistory.removeLast();
    }
    if (d < 2 || zoomHistory.isEmpty())
        return;
    const ZoomStep step = zoomHistory.takeLast();
    canvas->widget_axis->xAxis->setRange(step.keyRange);
    canvas->widget_axis->replot(QCustomPlot::rpRefreshHint);
    zoomLevel = d - 1;
    // Back at the start, the view is recorded again, so that history and level are both 1 and a
    // further call returns at once.
    if (zoomLevel == 1)
        recordZoomStep();
}
