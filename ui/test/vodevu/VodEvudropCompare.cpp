// The comparison area of the fault recorder's plot panel: curves copied from the chart onto value
// axes of their own, read from the recording through the store's view at the detail the
// comparison plot's width needs, and read again for the visible range when the user zooms.
#include "ui/test/vodevu/VodEvudrop.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QMenu>
#include <QTabWidget>

#include <cmath>

namespace {

RecordingView* viewOf(LvrtStoreThread* thread)
{
    LvrtStoreWorker* store = thread ? thread->worker() : nullptr;
    return store ? store->view() : nullptr;
}

} // namespace

void VodEvudrop::contextMenuRequest(QPoint pos)
{
    QCustomPlot* chart = plotQh->plot();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!chart->selectedGraphs().isEmpty()) {
        menu->addAction(tr("Add to Comparison Area"), this, &VodEvudrop::addSelectedToComparison);
        menu->addAction(tr("Add to Comparison Area (Right Axis)"), this, &VodEvudrop::addSelectedToComparisonRight);
    }
    menu->popup(chart->mapToGlobal(pos));
}

void VodEvudrop::addSelectedToComparison()
{
    addSelected(false);
}

void VodEvudrop::addSelectedToComparisonRight()
{
    addSelected(true);
}

// The points of one series over [from, to), at most two per pixel column of the comparison plot
// (twice its width, at least 400). None when the series reads back as zeros throughout: it was not
// recorded.
QSharedPointer<QCPGraphDataContainer> VodEvudrop::buildComparisonData(int series, qint64 from, qint64 to)
{
    RecordingView* view = viewOf(storeThread);
    if (!view || series < 0 || series >= RecordingLayout::kSeriesCount)
        return {};
    RecordingRequest request;
    request.series = {series};
    request.from = from;
    request.to = to;
    const int width = plotM && plotM->axisRect(0) ? plotM->axisRect(0)->width() : 0;
    request.pixels = width > 0 ? qMax(400, 2 * width) : 2000;
    RecordingWindow window;
    if (!view->fetch(request, window) || window.curves.isEmpty() || window.curves.first().level < 0)
        return {};
    const RecordingCurve& curve = window.curves.first();
    auto data = QSharedPointer<QCPGraphDataContainer>::create();
    QVector<QCPGraphData> points;
    points.reserve(curve.keys.size());
    bool allZero = true;
    for (int i = 0; i < curve.keys.size(); ++i) {
        if (!std::isfinite(curve.values[i]))
            continue;
        allZero = allZero && curve.values[i] == 0.0;
        points.append(QCPGraphData(curve.keys[i], curve.values[i]));
    }
    if (points.isEmpty() || allZero)
        return {};
    data->set(points, true);
    return data;
}

void VodEvudrop::addSelected(bool rightAxis)
{
    createAnalysisCursors(plotM);
    RecordingView* view = viewOf(storeThread);
    const qint64 total = view ? qint64(view->sampleCount()) : 0;
    QCustomPlot* chart = plotQh->plot();
    QCPAxis* valueAxis = nullptr;
    for (int i = 0; i < chart->graphCount(); ++i) {
        QCPGraph* source = chart->graph(i);
        if (!source->selected())
            continue;
        QSharedPointer<QCPGraphDataContainer> data = buildComparisonData(i, 0, total);
        if (!data || data->isEmpty())
            data = source->data();
        if (!data)
            continue;
        if (!valueAxis)
            valueAxis = plotM->axisRect(0)->addAxis(rightAxis ? QCPAxis::atRight : QCPAxis::atLeft);
        QCPGraph* graph = plotM->addGraph(plotM->xAxis, valueAxis);
        graph->setData(data);
        graph->setProperty("srcGraphIndex", uint(i));
        graph->setProperty("lodStart", qint64(0));
        graph->setProperty("lodEnd", total);
        graph->setName(source->name());
        graph->setLineStyle(source->lineStyle());
        const QColor colour = source->pen().color();
        valueAxis->setTickLabelColor(colour);
        valueAxis->setBasePen(QPen(colour));
        valueAxis->setTickPen(QPen(colour));
        valueAxis->setSubTickPen(QPen(colour));
        valueAxis->setLabel(source->name());
        valueAxis->setLabelFont(QFont(QStringLiteral("Arial"), 10));
        valueAxis->setLabelColor(colour);
        if (!rightAxis) {
            valueAxis->setPadding(10);
            valueAxis->setLabelPadding(0);
            valueAxis->setTickLabelPadding(0);
        }
        graph->setPen(source->pen());
        if (QCPPlottableLegendItem* item = plotM->legend->itemWithPlottable(graph))
            item->setTextColor(colour);
        graph->rescaleAxes();
        plotM->replot(QCustomPlot::rpRefreshHint);
    }
    chart->deselectAll();
    chart->replot(QCustomPlot::rpQueuedReplot);
    tabpg->setCurrentIndex(1);
}

void VodEvudrop::refreshComparisonLod()
{
    RecordingView* view = viewOf(storeThread);
    const qint64 total = view ? qint64(view->sampleCount()) : 0;
    if (!plotM || total <= 0)
        return;
    const qint64 from = qMax<qint64>(0, qint64(std::floor(plotM->xAxis->range().lower)));
    const qint64 to = qMin<qint64>(total, qint64(std::ceil(plotM->xAxis->range().upper)));
    if (to - from < 2)
        return;
    bool changed = false;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        bool ok = false;
        const int series = int(graph->property("srcGraphIndex").toUInt(&ok));
        // Raw curves keep the whole recording they were made with.
        if (!ok || series < RecordingLayout::kRawRowWidth)
            continue;
        if (graph->property("lodStart").toLongLong() == from && graph->property("lodEnd").toLongLong() == to)
            continue;
        QSharedPointer<QCPGraphDataContainer> data = buildComparisonData(series, from, to);
        if (!data || data->isEmpty())
            continue;
        graph->setData(data);
        graph->setProperty("lodStart", from);
        graph->setProperty("lodEnd", to);
        changed = true;
    }
    if (changed)
        plotM->replot(QCustomPlot::rpQueuedReplot);
}
