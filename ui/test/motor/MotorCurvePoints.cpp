/*
 * Lets callers read a curve by index or key without knowing how it is stored. The constructor
 * decides once between samples and the graph's own container, and every other member follows that
 * choice.
 */
#include "ui/test/motor/MotorCurvePoints.h"

#include "ui/test/motor/MotorCurveGraph.h"

#include <algorithm>
#include <cmath>

MotorCurvePoints::MotorCurvePoints(const QCPGraph* graph)
    : m_graph(graph)
{
    // A MotorCurveGraph that has no samples yet is read through its own points, like any other
    // graph.
    const auto* curve = qobject_cast<const MotorCurveGraph*>(graph);
    m_samples = curve && curve->hasSamples() ? curve : nullptr;
}

int MotorCurvePoints::count() const
{
    return m_samples ? m_samples->sampleCount() : m_graph->data()->size();
}

double MotorCurvePoints::key(int i) const
{
    return m_samples ? double(i) : m_graph->data()->at(i)->key;
}

double MotorCurvePoints::value(int i) const
{
    return m_samples ? m_samples->sampleValue(i) : m_graph->data()->at(i)->value;
}

int MotorCurvePoints::findBegin(double key, bool expandedRange) const
{
    if (!m_samples) {
        const auto data = m_graph->data();
        return int(data->findBegin(key, expandedRange) - data->constBegin());
    }
    const int n = count();
    // NaN cannot be turned into an index; 0 here and n in findEnd leave the whole curve selected.
    if (std::isnan(key))
        return 0;
    // The first key not below key (keys are the rows 0 .. n - 1), then one back when expanded.
    int at = int(std::clamp(std::ceil(key), 0.0, double(n)));
    // Key 4.2 gives row 5, or 4 when expanded. Past the last row n becomes n - 1, a valid index if
    // there are points.
    if (expandedRange && at != 0)
        --at;
    return at;
}

int MotorCurvePoints::findEnd(double key, bool expandedRange) const
{
    if (!m_samples) {
        const auto data = m_graph->data();
        return int(data->findEnd(key, expandedRange) - data->constBegin());
    }
    const int n = count();
    if (std::isnan(key))
        return n;
    // The first key above key, then one on when expanded.
    int at = int(std::clamp(std::floor(key) + 1, 0.0, double(n)));
    // Key 4.2 gives 5, one past row 4, or 6 when expanded; n is the limit.
    if (expandedRange && at != n)
        ++at;
    return at;
}

QSharedPointer<QCPGraphDataContainer> MotorCurvePoints::shared(QCPGraph* graph)
{
    auto* curve = qobject_cast<MotorCurveGraph*>(graph);
    return curve ? curve->sharedPoints() : graph->data();
}
