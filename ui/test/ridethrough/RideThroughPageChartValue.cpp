#include "ui/test/ridethrough/RideThroughPage.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/RideThroughDrop.h"

#include <qcustomplot.h>

#include <limits>

double RideThroughPage::chartGraphValueAt(int graphIndex, double key) const
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
    if (!plot || graphIndex < 0 || graphIndex >= plot->graphCount())
        return kNaN;
    const QSharedPointer<QCPGraphDataContainer> data = plot->graph(graphIndex)->data();
    if (!data || data->isEmpty())
        return kNaN;
    // The point before the first one at or after key; past the end that is the last point.
    auto it = data->findBegin(key, true);
    return it == data->constEnd() ? kNaN : it->value;
}
