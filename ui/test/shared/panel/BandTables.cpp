/*
 * Turns the two edges of the measuring band into table rows and label texts. Both entry points,
 * rangDis and reSizer, go through showEdges, which snaps the edges to points of graph 0, places
 * the labels and fills the time rows; the curve rows are then written from the same two Edge
 * values. rangDis decides which rows exist, while reSizer only refills them, so the two have to
 * walk the graphs in the same order and under the same tests.
 */
#include "ui/test/shared/panel/BandTables.h"

#include "toolkit/plot/CurveValue.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/panel/TestPageDrop.h"

#include <QTableWidget>

namespace {

// With 6 channels, graphs 6 to 11 get a row in neither table.
constexpr int kFirstSecondTableGraph = 12;

QString f3(double v)
{
    return QString::number(v, 'f', 3);
}

bool holdsPoints(const QCPGraph* graph)
{
    return !graph->data()->isEmpty();
}

} // namespace

BandTables::BandTables(TestPageDrop* panel, QTableWidget* second, int channels, double msPerKey, RecordedRow recorded)
    : m_panel(panel)
    , m_second(second)
    , m_channels(channels)
    , m_msPerKey(msPerKey)
    , m_recorded(std::move(recorded))
{
}

// The graph has to hold points, as the iterator is read unchecked. With points at keys 0, 10 and
// 20, key 15 gives 10, key 25 gives 20 and key -5 gives 0; key 10 gives 0, because the step back
// is taken on an exact match too.
QPointF BandTables::startAt(const QCPGraph* graph, double key)
{
    const auto it = graph->data()->findBegin(key, true);
    return QPointF(it->key, it->value);
}

// The table owns the new item and deletes the one it replaces, so refilling a cell leaves nothing
// behind.
void BandTables::setCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->setItem(row, column, new QTableWidgetItem(text));
}

// The width text is set even without withTexts. With 0.1 ms per key, a = 100 and b = 250 give
// "10.0ms", "25.0ms" and a width of "15.0ms" placed at key 175.
void BandTables::placeLabels(double a, double b, bool withTexts)
{
    const auto ms1 = [this](double keys) { return QString::number(keys * m_msPerKey, 'f', 1) + QStringLiteral("ms"); };
    QCPHighSelectRange* range = m_panel->plotQh->selectRange();
    if (range->startLabel) {
        if (withTexts)
            range->startLabel->setText(ms1(a));
        range->startLabel->position->setCoords(a, 18);
    }
    if (range->endLabel) {
        if (withTexts)
            range->endLabel->setText(ms1(b));
        range->endLabel->position->setCoords(b, 18);
    }
    if (range->widthLabel) {
        range->widthLabel->setText(ms1(b - a));
        range->widthLabel->position->setCoords((a + b) / 2, 10);
    }
}

void BandTables::writeTimeRow(QTableWidget* table, double a, double b) const
{
    setCell(table, 0, 1, f3(a * m_msPerKey));
    setCell(table, 0, 2, f3(b * m_msPerKey));
    setCell(table, 0, 3, f3((b - a) * m_msPerKey));
}

// The recording is asked once per edge, and the result then serves every curve row.
BandTables::Edge BandTables::edge(double key) const
{
    Edge e;
    e.key = key;
    if (m_recorded)
        e.recorded = m_recorded(key);
    return e;
}

// On false, a and b are left untouched, so callers return without using them.
bool BandTables::showEdges(double lower, double upper, bool labelTexts, Edge* a, Edge* b)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0 || !holdsPoints(plot->graph(0)))
        return false;
    *a = edge(startAt(plot->graph(0), lower).x());
    *b = edge(startAt(plot->graph(0), upper).x());
    placeLabels(a->key, b->key, labelTexts);
    for (QTableWidget* table : {m_panel->tablegrid, m_second}) {
        if (table)
            writeTimeRow(table, a->key, b->key);
    }
    return true;
}

// A recorded value found under the curve's name wins over the curve's own points.
double BandTables::valueAt(const QCPGraph* graph, const Edge& edge)
{
    const auto recorded = edge.recorded.constFind(graph->name());
    return recorded != edge.recorded.constEnd() ? *recorded : CurveValue::at(*graph->data(), edge.key);
}

// The difference is taken before rounding, so it can differ from the shown values in the last
// digit: 1.0004 and 2.0006 show as 1.000 and 2.001, with a difference of 1.000.
void BandTables::writeRow(QTableWidget* table, int row, const QCPGraph* graph, const Edge& a, const Edge& b)
{
    const double from = valueAt(graph, a);
    const double to = valueAt(graph, b);
    setCell(table, row, 1, f3(from));
    setCell(table, row, 2, f3(to));
    setCell(table, row, 3, f3(to - from));
}

// Edges built here carry no recording, so the values come from the curve's points.
void BandTables::writeValueRow(QTableWidget* table, int row, const QCPGraph* graph, double a, double b)
{
    Edge at;
    at.key = a;
    Edge to;
    to.key = b;
    writeRow(table, row, graph, at, to);
}

void BandTables::rangDis(double lower, double upper)
{
    for (QTableWidget* table : {m_panel->tablegrid, m_second}) {
        if (!table)
            continue;
        table->clearContents();
        table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    Edge a;
    Edge b;
    if (!showEdges(lower, upper, false, &a, &b))
        return;
    QCustomPlot* plot = m_panel->plotQh->plot();
    const auto addRow = [&a, &b](QTableWidget* table, const QCPGraph* graph) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* name = new QTableWidgetItem(graph->name());
        name->setForeground(QBrush(graph->pen().color()));
        table->setItem(row, 0, name);
        // An empty channel still gets its named row, which keeps channel i at row i + 1, where
        // reSizer looks for it.
        if (holdsPoints(graph))
            writeRow(table, row, graph, a, b);
    };
    for (int i = 0; i < m_channels && i < plot->graphCount(); ++i)
        addRow(m_panel->tablegrid, plot->graph(i));
    for (int i = kFirstSecondTableGraph; m_second && i < plot->graphCount(); ++i) {
        if (plot->graph(i)->visible() && holdsPoints(plot->graph(i)))
            addRow(m_second, plot->graph(i));
    }
}

void BandTables::reSizer()
{
    for (QTableWidget* table : {m_panel->tablegrid, m_second}) {
        if (!table)
            continue;
        if (table->rowCount() == 0)
            table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    const QCPHighSelectRange* range = m_panel->plotQh->selectRange();
    Edge a;
    Edge b;
    if (!showEdges(range->leftKey, range->rightKey, true, &a, &b))
        return;
    // Rows made by the last rangDis only: a curve shown since has no row yet.
    QCustomPlot* plot = m_panel->plotQh->plot();
    QTableWidget* table = m_panel->tablegrid;
    for (int i = 0; i < m_channels && i < plot->graphCount() && i + 1 < table->rowCount(); ++i) {
        if (holdsPoints(plot->graph(i)))
            writeRow(table, i + 1, plot->graph(i), a, b);
    }
    // Rows here are found by counting the visible curves that hold points, so each value lands
    // beside its name only while that set is the one rangDis saw.
    int row = 1;
    for (int i = kFirstSecondTableGraph; m_second && i < plot->graphCount() && row < m_second->rowCount(); ++i) {
        const QCPGraph* graph = plot->graph(i);
        if (graph->visible() && holdsPoints(graph))
            writeRow(m_second, row++, graph, a, b);
    }
}
