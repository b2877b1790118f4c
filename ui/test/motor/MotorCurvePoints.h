#pragma once

#include <qcustomplot.h>

// The points of a motor page's curve as the page reads them (the range table, the band's export,
// the comparison plot): a MotorCurveGraph's samples, or any other graph's own points, found by key
// as QCPDataContainer finds them.
class MotorCurvePoints
{
public:
    explicit MotorCurvePoints(const QCPGraph* graph);

    int count() const;
    double key(int i) const;
    double value(int i) const;
    // As QCPDataContainer::findBegin and findEnd (with expandedRange), as indexes.
    int findBegin(double key, bool expandedRange) const;
    int findEnd(double key, bool expandedRange) const;
    // Every point, as a comparison plot's copy of the curve holds it (MotorCurveGraph::sharedPoints).
    static QSharedPointer<QCPGraphDataContainer> shared(QCPGraph* graph);

private:
    const QCPGraph* m_graph;
    const class MotorCurveGraph* m_samples;
};
