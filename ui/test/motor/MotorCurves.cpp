#include "ui/test/motor/MotorCurves.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/motor/MotorCurveGraph.h"
#include "ui/test/motor/MotorCurvePoints.h"
#include "ui/test/motor/MotorRetrievalView.h"
#include "ui/test/shared/session/PageText.h"
#include "ui/test/motor/engine/MotorTraceTable.h"
#include "ui/test/shared/panel/ChartPanel.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/shared/panel/ZoomWindow.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

namespace {

// The range table's cell, where the table has that row.
void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    if (row < table->rowCount())
        table->setItem(row, column, new QTableWidgetItem(text));
}

QString number(double value)
{
    return QStringLiteral("%0").arg(value);
}

} // namespace

MotorCurves::MotorCurves(const Page& page)
    : QObject(page.page)
    , m_page(page)
{
    // Curves drawn from the table's own samples.
    m_page.panel->plotQh->setGraphMaker([](QCPAxis* key, QCPAxis* value) { return new MotorCurveGraph(key, value); });
}

QString MotorCurves::text(const char* source) const
{
    return pageText(m_page.context, "MotorPage", source);
}

QCPHighSelectRange* MotorCurves::band() const
{
    return m_page.panel->plotQh->selectRange();
}

void MotorCurves::fillCurve(QCPGraph* graph, const MotorTraceTable& table, int column)
{
    if (auto* curve = qobject_cast<MotorCurveGraph*>(graph); curve && column >= 1) {
        curve->setSamples(table.trace(column));
        return;
    }
    QVector<double> keys;
    QVector<double> values;
    table.points(column, keys, values);
    // Cleared in place: copies in the comparison plot share this container.
    graph->data()->clear();
    graph->addData(keys, values, true);
}

void MotorCurves::addGraph(const QString& source)
{
    const QStringList fields = source.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (fields.size() < 4)
        return;
    bool ok = false;
    int column = fields.at(2).toInt(&ok);
    if (!ok)
        column = 0;
    uint rgb = fields.at(3).toUInt(&ok, 16);
    if (!ok)
        rgb = 0;

    ChartPanel* panel = m_page.panel;
    QCustomPlot* plot = panel->plotQh->plot();
    const bool defaultAxesUnset = !plot->xAxis;
    m_page.graphColumns->append(fields.at(2));
    QCPGraph* curve = TestPageCurveList::appendRowCurve(panel, fields.at(0), QColor(QRgb(rgb)));
    // A new row leaves the plot's default axes as they were: unset since the chart was emptied,
    // until a row is removed while others remain. QCustomPlot points them at the first row's axes
    // of its own accord; Y-adaptive would then fit the time range too.
    if (defaultAxesUnset) {
        plot->xAxis = nullptr;
        plot->yAxis = nullptr;
        plot->xAxis2 = nullptr;
        plot->yAxis2 = nullptr;
    }
    fillCurve(curve, *m_page.table, column);

    if (plot->graphCount() == 1)
        TestPageCurveList::linkFirstCurve(panel);
    curve->rescaleAxes(false);
    plot->replot(QCustomPlot::rpRefreshHint);
    panel->btnSpacer->setMaximumWidth(panel->scrollArea->verticalScrollBar()->isVisible() ? 7 : 1);
}

void MotorCurves::selectColor(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QColor colour = QColorDialog::getColor(Qt::green, m_page.page, text(QT_TRANSLATE_NOOP("MotorPage", "Please select the curve color")),
                                                 QColorDialog::ShowAlphaChannel);
    if (colour.isValid())
        TestPageCurveList::applyColour(item, colour, m_page.panel);
}

void MotorCurves::clearCurves()
{
    QCPHighChart* chart = m_page.panel->plotQh;
    QCustomPlot* plot = chart->plot();
    QCPHighSelectRange* range = band();
    if (range->visible() && plot->graphCount() > 0)
        toggleZoomWindow();
    for (int row = chart->rowCount() - 1; row >= 0; --row)
        chart->removeRow(row);
    // The band makes new items when next placed; the old ones stay hidden in the plot.
    range->startLabel = nullptr;
    range->endLabel = nullptr;
    range->startLine = nullptr;
    range->endLine = nullptr;
    range->bracketLine = nullptr;
    range->widthLabel = nullptr;
    plot->replot(QCustomPlot::rpRefreshHint);
    m_page.graphColumns->clear();
}

void MotorCurves::refreshGraphs()
{
    MotorRetrievalView::rebuildCurves(m_page.panel->plotQh->plot(), *m_page.graphColumns, *m_page.table);
    adaptY();
}

void MotorCurves::fitTimeToCurves()
{
    QCPHighChart* chart = m_page.panel->plotQh;
    QCustomPlot* plot = chart->plot();
    QCPRange span;
    bool any = false;
    for (int i = 0; i < plot->graphCount(); ++i) {
        bool found = false;
        const QCPRange keys = plot->graph(i)->getKeyRange(found);
        if (!found)
            continue;
        span = any ? QCPRange(std::min(span.lower, keys.lower), std::max(span.upper, keys.upper)) : keys;
        any = true;
    }
    if (!any || chart->rowCount() == 0)
        return;
    // The other rows and the time strip follow the first row's time axis.
    QCPAxis* time = plot->axisRect(0)->axis(chart->keyAxisType());
    // A single point keeps the span the axis has, centred on it, as QCustomPlot fits one.
    if (span.size() <= 0.0)
        span = QCPRange(span.lower - time->range().size() / 2, span.upper + time->range().size() / 2);
    time->setRange(span);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void MotorCurves::zoomInX()
{
    TestPageCurveList::scaleKeyRange(m_page.panel, 0.1);
}

void MotorCurves::zoomOutX()
{
    TestPageCurveList::scaleKeyRange(m_page.panel, -0.1);
}

// "Y-zoom out" narrows the value ranges (the curves grow), "Y-zoom in" widens them.
void MotorCurves::zoomOutY()
{
    TestPageCurveList::scaleValueRanges(m_page.panel, 0.1);
}

void MotorCurves::zoomInY()
{
    TestPageCurveList::scaleValueRanges(m_page.panel, -0.1);
}

void MotorCurves::adaptY()
{
    QCustomPlot* plot = m_page.panel->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    // Each row's value axis to its curve's whole value range; in a row of several curves the
    // last one decides.
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->rescaleValueAxis(false, false);
    // The plot's default axes are set only once a row was removed while others remained.
    if (plot->yAxis)
        plot->yAxis->rescale(true);
    if (plot->xAxis)
        plot->xAxis->rescale(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void MotorCurves::zoomWindowAction()
{
    if (m_page.panel->plotQh->plot()->graphCount() == 0)
        return;
    toggleZoomWindow();
}

void MotorCurves::toggleZoomWindow()
{
    QCPHighSelectRange* range = band();
    // The band comes back at the same place each time; placing it refreshes the read-out.
    const int fifth = m_page.panel->plotQh->width() / 5;
    range->setPixelRange(2 * fifth, 3 * fifth);
    const bool shown = !range->visible();
    *m_page.zoomWindowOn = shown;
    rangDis(shown, range->leftKey, range->rightKey);
    ZoomWindow::show(range, shown, m_page.exportData, m_page.exportCurve);
    // Only the edges and their times show; the width label and its bracket stay hidden.
    if (range->widthLabel)
        range->widthLabel->setVisible(false);
    if (range->bracketLine)
        range->bracketLine->setVisible(false);
    m_page.panel->plotQh->plot()->replot(QCustomPlot::rpRefreshHint);
}

void MotorCurves::followInComparison(double a, double b)
{
    QCustomPlot* compare = m_page.compare;
    if (compare->graphCount() == 0)
        return;
    compare->xAxis->setRange(a, b);
    compare->replot(QCustomPlot::rpQueuedReplot);
}

int MotorCurves::sampleAt(const QCPGraph* graph, double key)
{
    const MotorCurvePoints points(graph);
    if (points.count() == 0)
        return -1;
    return points.findBegin(key, true);
}

void MotorCurves::writeEdges(double a, double b)
{
    QTableWidget* table = m_page.panel->ABdata;
    QCustomPlot* plot = m_page.panel->plotQh->plot();
    QCPHighSelectRange* range = band();
    setCell(table, 0, 0, text(QT_TRANSLATE_NOOP("MotorPage", "Time")));
    if (plot->graphCount() == 0)
        return;

    const QCPGraph* first = plot->graph(0);
    const struct
    {
        double key;
        int column;
        QCPItemText* label;
    } edges[] = {{a, 1, range->startLabel}, {b, 2, range->endLabel}};
    for (const auto& edge : edges) {
        const int sample = sampleAt(first, edge.key);
        if (sample < 0)
            continue;
        const int row = int(std::lround(MotorCurvePoints(first).key(sample)));
        const QString time = m_page.table->text(row, 0);
        if (time.isNull())
            continue;
        setCell(table, 0, edge.column, time);
        if (edge.label)
            edge.label->setText(time);
    }

    for (int k = 0; k < plot->graphCount() && k + 1 < table->rowCount(); ++k) {
        const QCPGraph* curve = plot->graph(k);
        const int at = sampleAt(curve, a);
        const int to = sampleAt(curve, b);
        if (at < 0 || to < 0) {
            for (int column = 1; column <= 3; ++column)
                setCell(table, k + 1, column, QString());
            continue;
        }
        const MotorCurvePoints points(curve);
        const double vA = points.value(at);
        const double vB = points.value(to);
        setCell(table, k + 1, 1, number(vA));
        setCell(table, k + 1, 2, number(vB));
        setCell(table, k + 1, 3, number(vB - vA));
    }
}

void MotorCurves::rangDis(bool show, double a, double b)
{
    QTableWidget* table = m_page.panel->ABdata;
    if (!show) {
        table->hide();
        return;
    }
    followInComparison(a, b);
    table->show();
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Type"), QStringLiteral("A"), QStringLiteral("B"), QString(QChar(0x0394))});
    table->insertRow(0);
    QCustomPlot* plot = m_page.panel->plotQh->plot();
    for (int k = 0; k < plot->graphCount(); ++k) {
        table->insertRow(k + 1);
        auto* name = new QTableWidgetItem(plot->graph(k)->name());
        name->setForeground(QBrush(plot->graph(k)->pen().color(), Qt::SolidPattern));
        table->setItem(k + 1, 0, name);
    }
    writeEdges(a, b);
    setCell(table, 0, 3, QString());
}

void MotorCurves::reSizer()
{
    QCPHighSelectRange* range = band();
    writeEdges(range->leftKey, range->rightKey);
    followInComparison(range->leftKey, range->rightKey);
}
