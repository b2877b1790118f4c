#pragma once

#include <QHash>
#include <QList>

// The main chart's data points that a scan of the selected range reads, taken from the chart by
// the page: the keys (sample indexes) of graph 12 (Urms1), and per chart graph its values in the
// same point order. A graph missing from `values` is not drawn.
struct HvrtChartPoints
{
    QList<double> keys;
    QHash<int, QList<double>> values;
};
