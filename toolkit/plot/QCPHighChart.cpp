/*
 * Builds a frame with a title column beside a single plot, whose layout grid stacks one axis rect
 * per row, and ties the rows' key axes to one common range. initChart() sets up the parts and row
 * 0; insertRow() and takeRow() then change the stack. A row number is used both as axis rect index
 * and as grid position, so the grid must hold nothing but one axis rect per grid row. Graphs made
 * by addGraph() are watched, so that deleting one also clears it from the row legends.
 */
#include "toolkit/plot/QCPHighChart.h"

#include "toolkit/plot/QCPHighAxisRect.h"
#include "toolkit/plot/QCPHighGraph.h"
#include "toolkit/plot/QCPHighLegend.h"
#include "toolkit/plot/QCPHighMarginGroup.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"

#include <QHBoxLayout>

namespace {
constexpr int kTitleWidth = 150;
constexpr int kRowHeight = 150;

QCPLegend* rowLegend(QCPAxisRect* rect)
{
    if (!rect || rect->insetLayout()->elementCount() == 0)
        return nullptr;
    return qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0));
}
}

QCPHighChart::QCPHighChart(QWidget* parent)
    : QFrame(parent)
{
    initChart();
}

void QCPHighChart::initChart()
{
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    setLayout(box);

    m_plot = new QCPHighPlot;
    m_title = new QCPHighTitle(m_plot);
    // The margin group has to exist before initPlot(), which attaches row 0 to it through
    // styleAxisRect().
    m_marginGroup = new QCPHighMarginGroup(m_plot);
    initPlot(m_plot);

    m_title->setFixedWidth(kTitleWidth);
    box->addWidget(m_title);
    box->addWidget(m_plot);

    m_selectRange = new QCPHighSelectRange(m_plot->axisRect(0));
    m_plot->selectRange = m_selectRange;
    styleKeyAxis(m_plot->axisRect(0)->axis(keyAxisType()));
}

void QCPHighChart::initPlot(QCustomPlot* plot)
{
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
    plot->setPlottingHints(QCP::phImmediateRefresh);
    plot->setBackground(QBrush(Qt::white));
    plot->setNoAntialiasingOnDrag(true);
    plot->legend->setVisible(false);
    // Each added row has a legend of its own, so graphs are put into one explicitly instead of
    // landing in the plot's hidden legend.
    plot->setAutoAddPlottableToLegend(false);
    plot->plotLayout()->setRowSpacing(0);
    plot->plotLayout()->setColumnSpacing(0);
    plot->plotLayout()->setMargins(QMargins(0, 0, 0, 0));

    QCPAxisRect* rect = plot->axisRect(0);
    styleAxisRect(rect);
    QCPAxis* value = rect->axis(valueAxisType());
    styleAxis(value);
    styleAxis(rect->axis(keyAxisType()));
    // Has to follow styleAxis(), which removes the base line.
    value->setBasePen(QPen(QColor(88, 88, 88)));
    rect->axis(QCPAxis::atLeft)->setVisible(false);
    value->setVisible(true);
}

void QCPHighChart::styleAxisRect(QCPAxisRect* rect)
{
    // The shared group gives the rows equal left and right margins, so their plot areas line up
    // however wide the value labels are.
    rect->setMarginGroup(QCP::msLeft | QCP::msRight, m_marginGroup);
    rect->setMargins(QMargins(0, 1, 1, 0));
    rect->setMinimumMargins(QMargins(0, 1, 1, 0));
    rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    QCPAxis* value = rect->axis(valueAxisType());
    value->ticker()->setTickCount(3);
    value->setTickLabelColor(QColor(170, 170, 170));
}

void QCPHighChart::styleAxis(QCPAxis* axis)
{
    if (!axis)
        return;
    axis->setVisible(true);
    axis->grid()->setVisible(true);
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->setSubTicks(false);
    axis->setBasePen(Qt::NoPen);
    axis->setTickPen(Qt::NoPen);
}

void QCPHighChart::styleKeyAxis(QCPAxis* axis)
{
    axis->setTickPen(Qt::NoPen);
    axis->setSubTickPen(Qt::NoPen);
    // The labels are made invisible by colour, not switched off, so where tick labels are on they
    // still take up room; the negative padding takes some of that margin back.
    axis->setLabelColor(Qt::transparent);
    axis->setTickLabelColor(Qt::transparent);
    axis->setPadding(-18);
}

int QCPHighChart::rowCount() const
{
    return m_plot->axisRectCount();
}

// A row or index out of range gives null.
QCPGraph* QCPHighChart::graph(int row, int index) const
{
    QCPAxisRect* rect = m_plot->axisRect(row);
    if (!rect)
        return nullptr;
    return rect->graphs().value(index, nullptr);
}

int QCPHighChart::graphCount(int row) const
{
    QCPAxisRect* rect = m_plot->axisRect(row);
    return rect ? int(rect->graphs().size()) : 0;
}

QCPGraph* QCPHighChart::addGraph(int row)
{
    QCPAxisRect* rect = m_plot->axisRect(row);
    if (!rect)
        return nullptr;
    QCPAxis* key = rect->axis(keyAxisType());
    QCPAxis* value = rect->axis(valueAxisType());
    // A maker set in m_graphMaker replaces the default graph type; its result is used at once and
    // so must not be null.
    QCPGraph* graph = m_graphMaker ? m_graphMaker(key, value) : new QCPHighGraph(key, value);
    // The new graph has already registered with the plot and is counted, so the first graph of row
    // 2 is named "2_1".
    graph->setName(QString("%1_%2").arg(row).arg(graphCount(row)));
    forgetLegendItems(graph);
    return graph;
}

// The library only drops a removed graph from the plot's own legend; a row legend would keep an
// item pointing at the deleted graph and crash at the next replot. Pages remove graphs through the
// plot directly, so the chart cleans the row legends itself.
void QCPHighChart::forgetLegendItems(QCPGraph* graph)
{
    QCPHighPlot* plot = m_plot;
    // With the plot as context object, the connection ends when the plot goes.
    connect(graph, &QObject::destroyed, plot, [plot](QObject* gone) {
        // Only the address is compared: by now the graph is a plain QObject being destroyed.
        for (QCPAxisRect* rect : plot->axisRects()) {
            QCPLegend* legend = rowLegend(rect);
            if (!legend)
                continue;
            // Runs backwards because removing an item shifts the ones after it.
            for (int i = legend->itemCount() - 1; i >= 0; --i) {
                auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
                if (item && static_cast<QObject*>(item->plottable()) == gone)
                    legend->removeItem(i);
            }
        }
    });
}

void QCPHighChart::insertRow(int row, bool withGraph)
{
    auto* rect = new QCPHighAxisRect(m_plot, true);
    QCPLayoutGrid* grid = m_plot->plotLayout();
    // Out-of-range rows are clamped: in a grid of three rows, 9 appends at 3 and -1 inserts at 0.
    const int at = qBound(0, row, grid->rowCount());
    // The empty grid row comes first, since addElement() refuses a cell that is taken; the rows
    // from here on move down by one.
    grid->insertRow(at);
    grid->addElement(at, 0, rect);

    styleAxisRect(rect);

    auto* legend = new QCPHighLegend;
    // As the first inset element, this is the legend that rowLegend() finds.
    rect->insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignRight);
    legend->setLayer("legend");
    QFont font;
    font.setPointSize(9);
    font.setWeight(QFont::Bold);
    legend->setFont(font);
    legend->setBrush(Qt::NoBrush);
    legend->setBorderPen(QPen(QColor(170, 170, 170)));
    legend->setRowSpacing(0);
    legend->setTextColor(Qt::lightGray);

    QCPAxis* key = rect->axis(keyAxisType());
    QCPAxis* value = rect->axis(valueAxisType());
    key->setTickLabels(false);
    rect->axis(QCPAxis::atLeft)->setVisible(false);
    styleAxis(value);
    value->setBasePen(QPen(QColor(88, 88, 88)));
    styleAxis(key);
    styleKeyAxis(key);

    // Link to row 0 both ways; the setter ignores an unchanged range, which ends the chain.
    QCPAxisRect* first = m_plot->axisRect(0);
    // A row inserted at 0 is itself the first one and gets no link here.
    if (first && first != rect) {
        QCPAxis* firstKey = first->axis(keyAxisType());
        // The range is copied before the links exist, so the new row adopts the common range
        // without sending its own default to the others.
        key->setRange(firstKey->range());
        // Rows are linked to row 0 and not to each other: a drag in row 3 changes row 0, which
        // passes the range on to the rest.
        connect(key, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), firstKey,
                qOverload<const QCPRange&>(&QCPAxis::setRange));
        connect(firstKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), key,
                qOverload<const QCPRange&>(&QCPAxis::setRange));
    }

    if (withGraph) {
        // Uses the clamped position, as row may lie outside the grid.
        QCPGraph* graph = addGraph(at);
        if (graph)
            graph->addToLegend(legend);
    }
}

void QCPHighChart::appendRow(bool withGraph)
{
    insertRow(rowCount(), withGraph);
}

void QCPHighChart::removeRow(int row)
{
    if (!takeRow(row))
        return;
    // Replaces whatever height the chart had: three remaining rows make it 450 pixels, so a caller
    // with row heights of its own has to set the chart's height again afterwards.
    setFixedHeight(kRowHeight * rowCount());
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

// A new height resizes the plot, and a resized plot draws itself again at once: set once, after
// all rows are gone, it draws once.
void QCPHighChart::removeAllRows()
{
    bool removed = false;
    // Goes from the last row up, so the indexes still to be visited stay valid. takeRow() stands
    // left of the ||, or it would be skipped once one row had been removed.
    for (int row = rowCount() - 1; row >= 0; --row)
        removed = takeRow(row) || removed;
    if (!removed)
        return;
    setFixedHeight(kRowHeight * rowCount());
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

// Removes one row with its graphs and title bar but leaves the chart's height and the replot to
// the caller; false means that no row was removed.
bool QCPHighChart::takeRow(int row)
{
    QCPLayoutGrid* grid = m_plot->plotLayout();
    if (row < 0 || row >= grid->elementCount())
        return false;
    auto* rect = qobject_cast<QCPAxisRect*>(grid->takeAt(row));
    if (!rect)
        return false;

    QCPLegend* legend = rowLegend(rect);
    // graphs() returns a list of its own, so removing graphs inside the loop does not disturb it.
    // They have to go before the rect is deleted, because they refer to its axes.
    for (QCPGraph* graph : rect->graphs()) {
        if (legend)
            graph->removeFromLegend(legend);
        m_plot->removeGraph(graph);
    }
    // Taking the element leaves an empty grid row; simplify() drops it, so that grid positions and
    // row numbers match again.
    grid->simplify();
    // takeAt() has released the rect from the layout, so it is deleted here.
    delete rect;

    // The plot clears its default axis pointers when those axes are deleted, as happens when the
    // row that owns them goes. They are pointed at the present first row, for code that uses them
    // directly.
    if (QCPAxisRect* first = m_plot->axisRect(0)) {
        if (!m_plot->xAxis)
            m_plot->xAxis = first->axis(QCPAxis::atBottom);
        if (!m_plot->yAxis)
            m_plot->yAxis = first->axis(QCPAxis::atLeft);
        if (!m_plot->xAxis2)
            m_plot->xAxis2 = first->axis(QCPAxis::atTop);
        if (!m_plot->yAxis2)
            m_plot->yAxis2 = first->axis(QCPAxis::atRight);
    }

    m_title->removeBar(row);
    return true;
}

void QCPHighChart::setSelectRangeVisible(bool visible)
{
    m_selectRange->setVisible(visible);
}

bool QCPHighChart::isSelectRangeVisible() const
{
    return m_selectRange->visible();
}

QCPLayer* QCPHighChart::layer(const QString& name)
{
    if (QCPLayer* existing = m_plot->layer(name))
        return existing;
    // A new layer goes directly above the current one; later calls with the same name return that
    // layer.
    m_plot->addLayer(name, m_plot->currentLayer(), QCustomPlot::limAbove);
    return m_plot->layer(name);
}

void QCPHighChart::lowerLayer(QCPLayer* layer)
{
    if (!layer || m_plot->layerCount() == 0)
        return;
    // The lowest layer keeps its place and the given one moves directly above it, to index 1.
    QCPLayer* bottom = m_plot->layer(0);
    if (bottom != layer)
        m_plot->moveLayer(layer, bottom, QCustomPlot::limAbove);
}

void QCPHighChart::enableAdaptiveSampling(QCPGraph* graph)
{
    if (graph)
        graph->setAdaptiveSampling(true);
}
