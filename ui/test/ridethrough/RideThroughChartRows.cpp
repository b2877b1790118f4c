#include "ui/test/ridethrough/RideThroughChartRows.h"

#include <qcustomplot.h>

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
    QCPLayoutGrid* layout = plot->plotLayout();
    if (!layout || layout->elementCount() != m_topLevel.size())
        return false;
    for (int i = 0; i < int(m_topLevel.size()); ++i) {
        if (layout->elementAt(i) != m_topLevel.at(i))
            return false;
    }
    if (plot->graphCount() != int(m_graphAxes.size()))
        return false;
    for (int g = 0; g < int(m_graphAxes.size()); ++g) {
        const GraphAxes& axes = m_graphAxes[size_t(g)];
        QCPGraph* graph = plot->graph(g);
        if (graph != axes.graph || graph->keyAxis() != axes.key || graph->valueAxis() != axes.value)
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
    const QList<QCPAxisRect*> rects = plot->axisRects();
    QCPLayoutGrid* layout = plot->plotLayout();
    m_cacheable = layout != nullptr;
    if (layout) {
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
