#pragma once

#include "toolkit/plot/QCPHighGraph.h"
#include "viewers/data/RowEnvelope.h"

// A viewer curve whose keys are the row indexes 0 .. n-1 of its file. Where more than a few rows
// fall on one pixel column it draws the smallest and the largest value of each column, read from
// its min/max envelope, instead of visiting every row; zoomed in, it draws as any graph.
class EnvelopeGraph : public QCPHighGraph
{
    Q_OBJECT

public:
    EnvelopeGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // The points (row, values[row]) as the graph's data, and the envelope over them.
    void setRowValues(const QVector<double>& values);

protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

private:
    RowEnvelope m_envelope;
};
