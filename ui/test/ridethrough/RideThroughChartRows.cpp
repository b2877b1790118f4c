#include "ui/test/ridethrough/RideThroughChartRows.h"

#include <qcustomplot.h>

namespace {
// Asks for the memory of an object ahead of reading it (a hint: nothing waits for it).
void prefetchBytes(const void* object, size_t size)
{
#if defined(__GNUC__)
    if (!object)
        return;
    const char* bytes = static_cast<const char*>(object);
    for (size_t at = 0; at < size; at += 64)
        __builtin_prefetch(bytes + at);
#else
    Q_UNUSED(object);
    Q_UNUSED(size);
#endif
}

template <typename T>
void prefetchObject(const T* object)
{
    prefetchBytes(object, sizeof(T));
}

// The cells of a layout grid, row by row, as QCPLayoutGrid::elementAt reads them.
struct GridCells : QCPLayoutGrid
{
    static const QList<QList<QCPLayoutElement*>>& of(const QCPLayoutGrid* grid) { return grid->*&GridCells::mElements; }
};

// The plot's graphs, as QCustomPlot::graph(i) reads them.
struct PlotGraphs : QCustomPlot
{
    static const QList<QCPGraph*>& of(const QCustomPlot* plot) { return plot->*&PlotGraphs::mGraphs; }
};

// Asks for the memory of a graph's own members (its axes, pen, data) ahead of reading it.
void prefetchPlottable(const QCPGraph* graph)
{
    prefetchBytes(graph, sizeof(QCPAbstractPlottable1D<QCPGraphData>));
}
}

RideThroughChartRows::~RideThroughChartRows()
{
    forget();
}

bool RideThroughChartRows::update(QCustomPlot* plot)
{
    if (!plot) {
        forget();
        m_plot = nullptr;
        m_cacheable = false;
        m_rows.clear();
        m_graphRows.clear();
        return true;
    }
    if (unchanged(plot))
        return false;
    list(plot);
    return true;
}

bool RideThroughChartRows::unchanged(QCustomPlot* plot) const
{
    if (!m_cacheable || *m_gone || m_plot.data() != plot)
        return false;
    if (!(PlotGraphs::of(plot) == m_graphs))
        return false;
    // The graphs' axes are read below, the rows' rects and value axes after the store's answer:
    // asked for now, the later ones have come by then.
    for (const QCPGraph* graph : m_graphs)
        prefetchPlottable(graph);
    for (const Row& row : m_rows) {
        prefetchBytes(row.rect, 64);
        prefetchObject(row.valueAxis);
    }
    QCPLayoutGrid* layout = plot->plotLayout();
    if (!layout || int(layout->fillOrder()) != m_fillOrder || !(GridCells::of(layout) == m_cells))
        return false;
    for (const GraphAxes& axes : m_graphAxes) {
        if (axes.graph->keyAxis() != axes.key || axes.graph->valueAxis() != axes.value)
            return false;
    }
    return true;
}

void RideThroughChartRows::watch(QObject* object)
{
    if (!object)
        return;
    const std::shared_ptr<bool> gone = m_gone;
    m_watches.push_back(QObject::connect(object, &QObject::destroyed, [gone] { *gone = true; }));
}

void RideThroughChartRows::forget()
{
    for (const QMetaObject::Connection& watch : m_watches)
        QObject::disconnect(watch);
    m_watches.clear();
    m_gone = std::make_shared<bool>(false);
}

void RideThroughChartRows::list(QCustomPlot* plot)
{
    forget();
    m_plot = plot;
    m_rows.clear();
    m_graphRows.clear();
    m_graphAxes.clear();
    m_topLevel.clear();
    m_cells.clear();
    m_fillOrder = -1;
    m_graphs = PlotGraphs::of(plot);
    const QList<QCPAxisRect*> rects = plot->axisRects();
    QCPLayoutGrid* layout = plot->plotLayout();
    m_cacheable = layout != nullptr;
    if (layout) {
        m_cells = GridCells::of(layout);
        m_fillOrder = int(layout->fillOrder());
        for (int i = 0; i < layout->elementCount(); ++i) {
            QCPLayoutElement* element = layout->elementAt(i);
            m_topLevel.append(element);
            watch(element);
        }
    }
    m_rows.reserve(size_t(rects.size()));
    for (QCPAxisRect* rect : rects) {
        Row row;
        row.rect = rect;
        row.keyAxis = rect->axis(QCPAxis::atBottom);
        row.valueAxis = rect->axis(QCPAxis::atRight);
        if (!row.valueAxis)
            row.valueAxis = rect->axis(QCPAxis::atLeft);
        watch(row.keyAxis);
        watch(row.valueAxis);
        m_rows.push_back(row);
        // A rect the top-level elements do not show (nested in another element) could come and go
        // unseen: such a chart is listed every time.
        if (!m_topLevel.contains(rect))
            m_cacheable = false;
    }
    m_graphRows.assign(size_t(plot->graphCount()), -1);
    m_graphAxes.resize(size_t(plot->graphCount()));
    for (int g = 0; g < plot->graphCount(); ++g) {
        QCPGraph* graph = plot->graph(g);
        GraphAxes& axes = m_graphAxes[size_t(g)];
        axes.graph = graph;
        axes.key = graph->keyAxis();
        axes.value = graph->valueAxis();
        const QCPAxisRect* keyRect = axes.key ? axes.key->axisRect() : nullptr;
        const QCPAxisRect* valueRect = axes.value ? axes.value->axisRect() : nullptr;
        for (int r = 0; r < int(m_rows.size()); ++r) {
            if (m_rows[size_t(r)].rect == keyRect || m_rows[size_t(r)].rect == valueRect)
                m_graphRows[size_t(g)] = r;
        }
    }
}
