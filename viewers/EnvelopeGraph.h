#pragma once

#include "toolkit/plot/QCPHighGraph.h"
#include "viewers/data/RowEnvelope.h"

// A viewer curve whose keys are row indexes of its file, rising. Where more than a few points
// fall on one pixel column it draws, for every pixel column between its first and its last point,
// the smallest and the largest value of the points in that column, read from its min/max
// envelope, instead of visiting every point; zoomed in, it draws as any graph.
class EnvelopeGraph : public QCPHighGraph
{
    Q_OBJECT

public:
    EnvelopeGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // How a row without a value (NaN) is drawn: as 0, or as no point.
    enum class Missing { AsZero, Skipped };
    // A graph's data made ahead, on any thread: the points and the envelope over them.
    struct Rows
    {
        QVector<QCPGraphData> points;
        RowEnvelope envelope;
    };
    static Rows makeRows(const QVector<double>& values, Missing missing = Missing::AsZero);
    // Rows made by makeRows as the graph's data, at once (the graph their points' one holder).
    void setRows(Rows rows);
    // The points (i, values[i]) as the graph's data, and the envelope over them.
    void setRowValues(const QVector<double>& values, Missing missing = Missing::AsZero);
    // The points of further rows added after the last one.
    void appendRowValues(int firstRow, const QVector<double>& values, Missing missing = Missing::AsZero);

    // Over every point, from the envelope (a curve of ten million rows is not visited again).
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

private:
    void rebuildEnvelope();
    RowEnvelope m_envelope;
};
