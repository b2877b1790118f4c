#include "ui/test/motor/MotorChart.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "ui/test/shared/panel/ChartPanel.h"

#include <QCheckBox>

namespace {
const QCP::Interactions kInteractions =
    QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend;
}

void MotorChart::setUp(ChartPanel& panel, QCustomPlot* compare)
{
    TestPanelStyle::styleChart(panel.plotQh->plot());

    TestPanelStyle::styleComparisonPlot(compare, kInteractions);
    // Only the time axis shows; value axes come with the compared curves.
    compare->yAxis->setVisible(false);
    compare->replot(QCustomPlot::rpRefreshHint);

    // The strip's switches stand in its left margin, beside its time axis.
    TestPanelStyle::styleTimeStrip(panel.widget_axis, panel.plotQh);
    panel.chkTick->show();
    panel.chkTrack->show();
}

void MotorChart::deleteAllCurves(QCustomPlot* compare)
{
    compare->clearGraphs();
    QCPAxisRect* rect = compare->axisRect(0);
    for (QCPAxis::AxisType side : {QCPAxis::atRight, QCPAxis::atLeft})
        for (int i = rect->axisCount(side) - 1; i >= 1; --i)
            rect->removeAxis(rect->axis(side, i));
    compare->replot(QCustomPlot::rpRefreshHint);
}
