#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <vector>

class QCPAxis;
class QCPAxisRect;
class QCPGraph;
class QCPLayoutElement;
class QCustomPlot;

// The rows of the page's stacked chart as a redraw needs them: each row's axis rect with its key
// axis (bottom) and value axis (right, else left), and the row of each graph (the last row that
// holds its key or its value axis, as QCPAxisRect::graphs() tells). QCustomPlot lists its axis
// rects anew, through every legend item, on each axisRects() or axisRect(i); the rows are listed
// again here only when the chart's top-level layout cells, its list of graphs or its graphs' axes
// have changed, or one of the rows' rects or axes has gone. A chart with an axis rect anywhere but
// its top-level layout is listed on every call.
//
// A redraw finds none of the chart's objects in the processor's cache: the check holds shared
// copies of the layout's cells and the plot's graph list (any change to either detaches them, so
// the same lists compare equal at once), and asks for the graphs' and rows' memory before reading
// it, so that those reads overlap.
class RideThroughChartRows
{
public:
    RideThroughChartRows() = default;
    RideThroughChartRows(const RideThroughChartRows&) = delete;
    RideThroughChartRows& operator=(const RideThroughChartRows&) = delete;
    ~RideThroughChartRows();

    // The rows of plot as they are now; true when they were listed anew.
    bool update(QCustomPlot* plot);

    int rowCount() const { return int(m_rows.size()); }
    QCPAxisRect* rect(int row) const { return m_rows[size_t(row)].rect; }
    QCPAxis* keyAxis(int row) const { return m_rows[size_t(row)].keyAxis; }
    QCPAxis* valueAxis(int row) const { return m_rows[size_t(row)].valueAxis; }
    // -1 for a graph in no row (or no graph).
    int rowOfGraph(int graph) const
    {
        return graph >= 0 && graph < int(m_graphRows.size()) ? m_graphRows[size_t(graph)] : -1;
    }

private:
    bool unchanged(QCustomPlot* plot) const;
    void list(QCustomPlot* plot);
    // What the rows are made of tells when it goes (set to true), so that an object made anew
    // where a gone one lay is not taken for it.
    void watch(QObject* object);
    void forget();

    struct Row
    {
        QCPAxisRect* rect = nullptr;
        QCPAxis* keyAxis = nullptr;
        QCPAxis* valueAxis = nullptr;
    };
    struct GraphAxes
    {
        QCPGraph* graph = nullptr;
        QCPAxis* key = nullptr;
        QCPAxis* value = nullptr;
    };

    QPointer<QCustomPlot> m_plot;
    bool m_cacheable = false;
    QList<QCPLayoutElement*> m_topLevel;
    QList<QList<QCPLayoutElement*>> m_cells;
    int m_fillOrder = -1;
    QList<QCPGraph*> m_graphs;
    std::shared_ptr<bool> m_gone = std::make_shared<bool>(false);
    std::vector<QMetaObject::Connection> m_watches;
    std::vector<GraphAxes> m_graphAxes;
    std::vector<Row> m_rows;
    std::vector<int> m_graphRows;
};
