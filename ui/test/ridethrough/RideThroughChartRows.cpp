#include "ui/test/ridethrough/RideThroughChartRows.h"

#include <qcustomplot.h>

#include <algorithm>

void RideThroughChartRows::update(QCustomPlot* plot)
{
    if (!plot) {
        m_plot = nullptr;
        m_rows.clear();
        m_graphRows.clear();
        return;
    }
    if (!unchanged(plot))
        list(plot);
}

bool RideThroughChartRows::unchanged(QCustomPlot* plot) const
{
    if (!m_cacheable || m_plot.data() != plot)
        return false;
    QCPLayoutGrid* layout = plot->plotLayout();
    if (!layout || layout->elementCount() != m_topLevel.size())
        return false;
    for (int i = 0; i < int(m_topLevel.size()); ++i) {
        QCPLayoutElement* element = m_topLevel.at(i).data();
        if (!element || layout->elementAt(i) != element)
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
    for (const Row& row : m_rows) {
        if (!row.alive || (row.keyAxis && !row.keyAlive) || (row.valueAxis && !row.valueAlive))
            return false;
    }
    return true;
}

void RideThroughChartRows::list(QCustomPlot* plot)
{
    m_plot = plot;
    m_rows.clear();
    m_graphRows.clear();
    m_graphAxes.clear();
    m_topLevel.clear();
    const QList<QCPAxisRect*> rects = plot->axisRects();
    QCPLayoutGrid* layout = plot->plotLayout();
    m_cacheable = layout != nullptr;
    if (layout) {
        for (int i = 0; i < layout->elementCount(); ++i)
            m_topLevel.append(layout->elementAt(i));
    }
    m_rows.reserve(size_t(rects.size()));
    for (QCPAxisRect* rect : rects) {
        Row row;
        row.rect = rect;
        row.alive = rect;
        row.keyAxis = rect->axis(QCPAxis::atBottom);
        row.valueAxis = rect->axis(QCPAxis::atRight);
        if (!row.valueAxis)
            row.valueAxis = rect->axis(QCPAxis::atLeft);
        row.keyAlive = row.keyAxis;
        row.valueAlive = row.valueAxis;
        m_rows.push_back(row);
        // A rect the top-level elements do not show (nested in another element) could come and go
        // unseen: such a chart is listed every time.
        if (!m_topLevel.contains(QPointer<QCPLayoutElement>(rect)))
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
