#pragma once

#include <QFrame>
#include <qcustomplot.h>

#include <functional>

class QCPHighGraph;
class QCPHighPlot;
class QCPHighTitle;
class QCPHighSelectRange;

// The stacked chart of the test pages: a channel column beside a plot whose rows (one axis rect
// each, value axis on the right) share one time axis, with a selection band over all rows.
class QCPHighChart : public QFrame
{
    Q_OBJECT
public:
    explicit QCPHighChart(QWidget* parent = nullptr);

    QCPHighPlot* plot() const { return m_plot; }
    QCPHighTitle* title() const { return m_title; }
    QCPHighSelectRange* selectRange() const { return m_selectRange; }

    int rowCount() const;
    QCPGraph* graph(int row, int index) const;
    int graphCount(int row) const;
    QCPAxis::AxisType keyAxisType() const { return QCPAxis::atBottom; }
    QCPAxis::AxisType valueAxisType() const { return QCPAxis::atRight; }

    void styleAxis(QCPAxis* axis);
    QCPGraph* addGraph(int row);
    // What addGraph makes for a row's axes: a QCPHighGraph unless a page says otherwise.
    using GraphMaker = std::function<QCPHighGraph*(QCPAxis* key, QCPAxis* value)>;
    void setGraphMaker(GraphMaker maker) { m_graphMaker = std::move(maker); }
    void insertRow(int row, bool withGraph);
    void appendRow(bool withGraph);
    void removeRow(int row);
    // Every row at once, with one replot at the end instead of one per row.
    void removeAllRows();

    void setSelectRangeVisible(bool visible);
    bool isSelectRangeVisible() const;
    QCPLayer* layer(const QString& name);
    void lowerLayer(QCPLayer* layer);
    void enableAdaptiveSampling(QCPGraph* graph);

private:
    bool takeRow(int row);
    void initChart();
    void initPlot(QCustomPlot* plot);
    void styleAxisRect(QCPAxisRect* rect);
    void styleKeyAxis(QCPAxis* axis);
    void forgetLegendItems(QCPGraph* graph);

    QCPHighSelectRange* m_selectRange = nullptr;
    QCPHighPlot* m_plot = nullptr;
    QCPHighTitle* m_title = nullptr;
    QCPMarginGroup* m_marginGroup = nullptr;
    GraphMaker m_graphMaker;
};
