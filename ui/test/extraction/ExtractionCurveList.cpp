/*
 * Adds dropped curves to the extraction page's chart and keeps tree, tables and zoom plot in step
 * with it. addGraph stores a curve's graph number in the tree item's whatsThis text, and
 * itemCheckChanged reads it back to show or hide that curve. Graphs after the first 12 are listed
 * in ABdata: rangDis builds their value rows for a new band, and reSizer rewrites them in place
 * from the band's present edges.
 */
#include "ui/test/extraction/ExtractionCurveList.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "ui/test/extraction/FastExtractiondrop.h"

#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {
constexpr int kGroupType = 1;
constexpr int kLeafType = 2;
constexpr int kChannelCurves = 12;
constexpr int kFirstCurveRow = 2;
constexpr int kWidest = 16777215;

// Takes the third token of whatsThis, as addGraph writes it: a third token of 14 means graph(13).
// A missing or non-numeric token gives 0, which itemCheckChanged rejects.
int graphNumberOf(const QTreeWidgetItem* item)
{
    bool ok = false;
    const int number = item->whatsThis(0).split(QLatin1Char(' ')).value(2).toInt(&ok);
    return ok ? number : 0;
}
}

ExtractionCurveList::ExtractionCurveList(QWidget* page, QTreeWidget* tree, FastExtractiondrop* panel)
    : TestPageCurveList(page, tree, panel)
    , m_drop(panel)
{
}

void ExtractionCurveList::addGraph(const QString& source)
{
    const Source s = parseSource(source);
    if (hasCurveNamed(s.name))
        return;
    QCPGraph* graph = appendCurveRow(s.name, s.colour);
    curveSources << s.parts.value(2);
    graph->setAdaptiveSampling(true);
    QCustomPlot* plot = m_panel->plotQh->plot();

    if (s.number > kChannelCurves) {
        QTableWidget* table = m_drop->ABdata;
        table->clearContents();
        table->setRowCount(1);
        setCell(table, 0, 0, tr("Time"));
        // j is the 1-based graph number and row 0 is the header, so graph 13 goes to row 1 and
        // graph 14 to row 2.
        for (int j = 13; j <= plot->graphCount(); ++j) {
            QCPGraph* listed = plot->graph(j - 1);
            table->insertRow(j - 12);
            auto* item = new QTableWidgetItem(listed->name());
            item->setForeground(QBrush(listed->pen().color()));
            table->setItem(j - 12, 0, item);
        }
        if (QTreeWidgetItem* current = m_tree->currentItem()) {
            current->setCheckState(0, current->text(0).endsWith(QLatin1Char('1')) ? Qt::Checked : Qt::Unchecked);
            // The count after the append is the new graph's number; it must stay the third token
            // for graphNumberOf.
            current->setWhatsThis(0, s.parts.value(2) + QLatin1Char(' ') + s.parts.value(3) + QLatin1Char(' ')
                                         + QString::number(plot->graphCount()));
        }
    }
    finishAddedCurve(graph);
}

void ExtractionCurveList::itemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !idle || !item)
        return;
    // A partly checked box counts as checked.
    const Qt::CheckState state = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    if (item->type() == kGroupType) {
        // Each child's change comes back here through the tree's itemChanged.
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, state);
        return;
    }
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() <= 11 || item->type() != kLeafType)
        return;
    const int number = graphNumberOf(item);
    if (number >= 1 && number <= plot->graphCount())
        plot->graph(number - 1)->setVisible(state == Qt::Checked);
    m_drop->layoutCurveRows();
}

// With insert, the table must hold just its header row, and name cells are added as rows are made.
// Without it, existing rows are overwritten from row 1, their names stay, and writing ends when
// the rows run out.
void ExtractionCurveList::writeCurveRows(double a, double b, bool insert)
{
    QTableWidget* table = m_drop->ABdata;
    QCustomPlot* plot = m_panel->plotQh->plot();
    int row = 1;
    for (int k = kChannelCurves; k < plot->graphCount(); ++k) {
        QCPGraph* graph = plot->graph(k);
        // Hidden or empty curves take no row, so row and k drift apart: if graph(12) is hidden,
        // graph(13) is written to row 1.
        if (!graph->visible() || graph->data()->isEmpty())
            continue;
        if (insert) {
            table->insertRow(row);
            auto* name = new QTableWidgetItem(graph->name());
            name->setForeground(QBrush(graph->pen().color()));
            table->setItem(row, 0, name);
        } else if (row >= table->rowCount()) {
            return;
        }
        writeValueRow(table, row, graph, a, b);
        ++row;
    }
}

void ExtractionCurveList::rangDis(bool on, double lower, double upper)
{
    if (!on)
        return;
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->graphCount() >= 1) {
        zoom->xAxis->setRange(lower, upper);
        zoom->replot(QCustomPlot::rpQueuedReplot);
    }
    // Cut back to the header before writeCurveRows inserts; otherwise the rows of the last band
    // would stay below the new ones.
    for (QTableWidget* table : {m_panel->tablegrid, m_drop->ABdata}) {
        table->clearContents();
        table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0 || plot->graph(0)->data()->isEmpty())
        return;
    // Both edges are looked up on graph 0, so the time rows and the curve rows use the same two
    // keys.
    const double a = startAt(plot->graph(0), lower).x();
    const double b = startAt(plot->graph(0), upper).x();
    placeBandLabels(a, b, false);
    writeTimeRow(m_panel->tablegrid, a, b);
    writeTimeRow(m_drop->ABdata, a, b);
    writeCurveRows(a, b, true);
}

void ExtractionCurveList::reSizer()
{
    for (QTableWidget* table : {m_panel->tablegrid, m_drop->ABdata}) {
        // An empty table needs its header row; other rows are kept, as writeCurveRows fills them
        // in place here.
        if (table->rowCount() == 0)
            table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0 || plot->graph(0)->data()->isEmpty())
        return;
    QCPHighSelectRange* range = band();
    const double a = startAt(plot->graph(0), range->leftKey).x();
    const double b = startAt(plot->graph(0), range->rightKey).x();
    placeBandLabels(a, b, true);
    writeTimeRow(m_panel->tablegrid, a, b);
    writeTimeRow(m_drop->ABdata, a, b);
    writeCurveRows(a, b, false);
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->graphCount() >= 1) {
        // The zoom plot takes the band's own edges, not the keys found on graph 0.
        zoom->xAxis->setRange(range->leftKey, range->rightKey);
        zoom->replot(QCustomPlot::rpQueuedReplot);
    }
}

void ExtractionCurveList::zoomWindowAction()
{
    if (m_panel->plotQh->plot()->graphCount() >= 1)
        toggleZoomWindow();
}

void ExtractionCurveList::setCurveRowHeights(double height)
{
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    double total = 0.0;
    for (int row = kFirstCurveRow; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        // Set on hidden rows too, and as a double, so repeated growRows calls carry fractions on:
        // 100, 105, 110.25, the last drawn as 110.
        rect->setProperty("height", height);
        if (rect->visible()) {
            // Equal minimum and maximum fix the row's height. The visible heights add up to the
            // chart's: three rows of 100 give 300.
            rect->setMinimumSize(0, int(height));
            rect->setMaximumSize(kWidest, int(height));
            total += height;
        }
    }
    chart->setFixedHeight(int(total));
    plot->rescaleAxes(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void ExtractionCurveList::growRows()
{
    QCPHighChart* chart = m_panel->plotQh;
    // axisRect(2) is read below as the common height, so a chart without curve rows must stop
    // here.
    if (chart->plot()->graphCount() == 0 || chart->rowCount() <= kFirstCurveRow)
        return;
    setCurveRowHeights(1.05 * chart->plot()->axisRect(kFirstCurveRow)->property("height").toDouble());
}

void ExtractionCurveList::shrinkRows()
{
    QCPHighChart* chart = m_panel->plotQh;
    if (chart->plot()->graphCount() == 0 || chart->rowCount() <= kFirstCurveRow)
        return;
    const double x = 0.95 * chart->plot()->axisRect(kFirstCurveRow)->property("height").toDouble();
    setCurveRowHeights(x > 20.0 ? 0.95 * x : 20.0);
}

void ExtractionCurveList::computeYRange(const QCPRange& keys, QCPGraph* graph)
{
    if (graph->data()->isEmpty())
        return;
    auto from = graph->data()->findBegin(keys.lower, false);
    const auto to = graph->data()->findEnd(keys.upper, false);
    bool any = false;
    double low = 0.0;
    double high = 0.0;
    for (; from != to; ++from) {
        if (from->key < keys.lower || from->key > keys.upper)
            continue;
        low = any ? std::min(low, from->value) : from->value;
        high = any ? std::max(high, from->value) : from->value;
        any = true;
    }
    // A tenth of the span is added on both sides: values from -2 to 8 give -3 to 9. A single
    // repeated value, or no point in view, takes the fixed range -1.2 to 1.2.
    if (any && low < high) {
        const double margin = 0.1 * (high - low);
        yRangeLower = low - margin;
        yRangeUpper = high + margin;
    } else {
        yRangeLower = -1.2;
        yRangeUpper = 1.2;
    }
}

void ExtractionCurveList::updateYAxisRange()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0 || plot->graph(0)->data()->isEmpty() || m_panel->plotQh->rowCount() == 0)
        return;
    const QCPRange keys = plot->axisRect(0)->axis(QCPAxis::atBottom)->range();
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        // yRangeLower and yRangeUpper are shared by all graphs, so they must be applied before the
        // next graph is computed.
        computeYRange(keys, graph);
        if (graph->valueAxis())
            graph->valueAxis()->setRange(yRangeLower, yRangeUpper);
    }
    plot->replot(QCustomPlot::rpRefreshHint);
}
