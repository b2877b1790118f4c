#include "ui/test/motor/MotorChart.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "ui/test/shared/panel/ChartPanel.h"
#include "ui/test/shared/panel/ComparisonArea.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace {
const QCP::Interactions kInteractions =
    QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend;
}

void MotorChart::setUp(ChartPanel& panel, QCustomPlot* compare, StripMarks& strip)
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

    // Cursor and marks centred on their key; keys taken in single precision.
    strip.style.alignment = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter;
    strip.style.singlePrecision = true;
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

void MotorChart::moveOverChart(ChartPanel& panel, StripMarks& strip, QMouseEvent* event)
{
    if (panel.plotQh->rowCount() == 0)
        return;
    QCPAxis* key = panel.plotQh->plot()->axisRect(0)->axis(panel.plotQh->keyAxisType());
    showCursor(panel, strip, key->pixelToCoord(std::round(event->position().x())));
}

QString MotorChart::cursorText(QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table->item(row, 0);
    if (!item)
        return QString();
    QString text = item->text().trimmed();
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() > 2)
        return parts.at(0) + QLatin1Char('\n') + parts.at(1) + QLatin1Char('.') + parts.at(2);
    return text.replace(QLatin1Char(' '), QLatin1Char('\n'));
}

void MotorChart::showCursor(ChartPanel& panel, StripMarks& strip, double key)
{
    QCustomPlot* axisStrip = panel.widget_axis;
    const double at = double(float(key));
    const int row = int(std::floor(at));
    QTableWidget* table = panel.tablegrid;
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    if (table->item(row, 0))
        table->verticalScrollBar()->setSliderPosition(row);
    const QString text = cursorText(table, row);

    if (!strip.label)
        strip.label = new QCPItemText(axisStrip);
    // Styled again on every move: that also lifts the cursor over every mark.
    strip.styleText(strip.label, Qt::green);
    strip.label->setText(QString());
    if (!strip.line)
        strip.line = new QCPItemLine(axisStrip);
    StripMarks::styleArrow(strip.line,
                           QPen(QBrush(Qt::green, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    strip.label->position->setCoords(at, 1);
    strip.label->setText(text);
    strip.line->end->setParentAnchor(strip.label->top, false);
    strip.line->start->setCoords(at, axisStrip->yAxis->range().upper);
    axisStrip->replot(QCustomPlot::rpQueuedReplot);
}

void MotorChart::addToComparison(ChartPanel& panel, QCustomPlot* compare, bool rightAxis)
{
    ComparisonArea::Options options;
    options.axisUpFront = true;
    options.keepSelection = true;
    ComparisonArea::addSelected(panel.plotQh->plot(), compare, rightAxis, options);
    panel.tabpg->setCurrentIndex(1);
}

void MotorChart::selectionChanged(QCustomPlot* compare)
{
    QCPAxisRect* rect = compare->axisRect(0);
    for (int i = 0; i < compare->graphCount(); ++i) {
        QCPGraph* graph = compare->graph(i);
        QCPAxis* value = graph->valueAxis();
        const QCPAxis::SelectableParts picked = value->selectedParts();
        if (!graph->selected() && !picked.testFlag(QCPAxis::spAxis) && !picked.testFlag(QCPAxis::spTickLabels))
            continue;
        value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
        graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->data()->size())));
        rect->setRangeDragAxes(compare->xAxis, value);
        rect->setRangeZoomAxes(compare->xAxis, value);
        return;
    }
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}
