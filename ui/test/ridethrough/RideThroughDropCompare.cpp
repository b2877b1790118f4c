// The comparison plot of the "Zoom" tab: chart curves copied onto value axes of their own, their
// data read from the recording at a resolution that follows the visible window, the default curves,
// clearing, and the column of curve check boxes.
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/RecordingRequest.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QCheckBox>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

namespace {
// A plot not laid out yet still gets a useful level of detail.
constexpr int kMinimumPixels = 200;
const char* const kStdKey = "@std";

using GraphData = QSharedPointer<QCPGraphDataContainer>;

bool isFinite(double v)
{
    return !std::isnan(v) && std::abs(v) <= DBL_MAX;
}

// A curve that is exactly zero everywhere is most likely a channel that was never wired; the
// chart's own data is shown for it instead. NaN counts as not zero.
GraphData dropAllZero(const GraphData& data)
{
    if (!data || data->isEmpty())
        return data;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        if (!(it->value == 0.0))
            return data;
    return {};
}

void styleCurveAxis(QCPAxis* axis, const QPen& pen, const QString& label, bool left)
{
    axis->setTickLabelColor(pen.color());
    axis->setLabelColor(pen.color());
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setLabel(label);
    axis->setLabelFont(QFont(QStringLiteral("Arial"), 10));
    if (left) {
        axis->setPadding(10);
        axis->setLabelPadding(0);
        axis->setTickLabelPadding(0);
    }
}

bool isOverlayGraph(const QCPGraph* graph)
{
    return graph->property("stdCurve").toBool() || graph->property("puRef").toBool();
}
}

void RideThroughDrop::addToComparison()
{
    addCurves(false);
}

void RideThroughDrop::addToComparisonRight()
{
    addCurves(true);
}

void RideThroughDrop::addCurves(bool rightAxis)
{
    if (!plotM || !plotQh || !plotQh->plot())
        return;
    QCustomPlot* chart = plotQh->plot();
    if (plotM->itemCount() == 0)
        createZoomMarkItems(plotM);

    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    const qint64 total = store ? qint64(store->view()->sampleCount()) : 0;

    QCPAxis* axis = nullptr;
    for (int i = 0; i < chart->graphCount(); ++i) {
        QCPGraph* source = chart->graph(i);
        if (source->selection().isEmpty())
            continue;
        GraphData data = readLodOverview(i);
        if (!data || data->isEmpty())
            data = source->data();
        if (!data || data->isEmpty())
            continue;
        if (!axis)
            axis = plotM->axisRect(0)->addAxis(rightAxis ? QCPAxis::atRight : QCPAxis::atLeft);
        QCPGraph* graph = plotM->addGraph(plotM->xAxis, axis);
        graph->setData(data);
        graph->setProperty("srcGraphIndex", i);
        graph->setProperty("lodStart", qint64(0));
        graph->setProperty("lodEnd", total);
        graph->setName(source->name());
        graph->setLineStyle(source->lineStyle());
        const QPen pen = source->pen();
        graph->setPen(pen);
        styleCurveAxis(axis, pen, source->name(), !rightAxis);
        if (QCPPlottableLegendItem* entry = plotM->legend->itemWithPlottable(graph))
            entry->setTextColor(pen.color());
        graph->rescaleKeyAxis(false);
        graph->rescaleValueAxis(false);
        plotM->replot();
    }

    chart->deselectAll();
    tabpg->setCurrentIndex(1);
    updatePuOverlay();
}

// The recording's points of one chart graph for samples [start, end) at the comparison plot's
// width, as the store's view gives them; null without a store or when nothing could be read.
GraphData RideThroughDrop::readViewWindow(int graphIndex, qint64 start, qint64 end)
{
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    if (!store || !plotM || graphIndex < 0 || graphIndex >= RecordingLayout::kSeriesCount)
        return {};
    RecordingRequest request;
    request.series = {graphIndex};
    request.from = start;
    request.to = end;
    request.pixels = std::max(plotM->axisRect(0)->width(), kMinimumPixels);
    RecordingWindow window;
    if (!store->view()->fetch(request, window) || window.curves.isEmpty())
        return {};
    const RecordingCurve& curve = window.curves.first();
    QVector<QCPGraphData> points;
    points.reserve(curve.keys.size());
    for (qsizetype j = 0; j < curve.keys.size(); ++j) {
        if (isFinite(curve.values[j]))
            points.append(QCPGraphData(curve.keys[j], curve.values[j]));
    }
    auto data = GraphData::create();
    data->set(points, true);
    return dropAllZero(data);
}

GraphData RideThroughDrop::readLodOverview(int graphIndex)
{
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    const qint64 total = store ? qint64(store->view()->sampleCount()) : 0;
    return readViewWindow(graphIndex, 0, total);
}

GraphData RideThroughDrop::readLodWindow(int graphIndex, qint64 start, qint64 end)
{
    // Raw curves keep the whole-recording overview they were added with.
    if (graphIndex < RecordingLayout::kRawRowWidth)
        return {};
    return readViewWindow(graphIndex, start, end);
}

void RideThroughDrop::refreshLodGraphs()
{
    if (!plotM)
        return;
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    const qint64 total = store ? qint64(store->view()->sampleCount()) : 0;
    if (total < 1)
        return;
    const QCPRange range = plotM->xAxis->range();
    const qint64 start = std::max<qint64>(0, qint64(std::floor(range.lower)));
    const qint64 end = std::min<qint64>(qint64(std::ceil(range.upper)), total);
    if (end - start < 2)
        return;

    bool changed = false;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        const QVariant source = graph->property("srcGraphIndex");
        if (!source.isValid() || source.toInt() < RecordingLayout::kRawRowWidth)
            continue;
        if (graph->property("lodStart").toLongLong() == start && graph->property("lodEnd").toLongLong() == end)
            continue;
        GraphData data = readLodWindow(source.toInt(), start, end);
        if (!data || data->isEmpty())
            continue;
        graph->setData(data);
        graph->setProperty("lodStart", start);
        graph->setProperty("lodEnd", end);
        changed = true;
    }
    if (changed)
        plotM->replot(QCustomPlot::rpQueuedReplot);
}

void RideThroughDrop::seedZoomPlot(bool onlyIfEmpty)
{
    if (!plotM || !plotQh || !plotQh->plot())
        return;
    QCustomPlot* chart = plotQh->plot();
    if (onlyIfEmpty && plotM->graphCount() > 0)
        return;
    if (chart->graphCount() <= 30)
        return;
    const int tab = tabpg->currentIndex();
    for (int source : {12, 30}) {
        chart->graph(source)->setSelection(QCPDataSelection(QCPDataRange(5, 15)));
        addToComparison();
    }
    tabpg->setCurrentIndex(tab);
}

void RideThroughDrop::clearZoomPlot()
{
    if (!plotM)
        return;
    plotM->resetActivePlottable();
    plotM->clearGraphs();
    QCPAxisRect* rect = plotM->axisRect(0);
    for (QCPAxis::AxisType side : {QCPAxis::atRight, QCPAxis::atLeft})
        for (int i = rect->axisCount(side) - 1; i >= 1; --i)
            rect->removeAxis(rect->axis(side, i));
    plotM->clearItems();
    plotM->replot();
    refreshCurveList();
}

void RideThroughDrop::refreshCurveList()
{
    if (!plotM || !visPanel)
        return;
    QStringList names;
    bool hasStd = false;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        if (graph->property("stdCurve").toBool())
            hasStd = true;
        if (isOverlayGraph(graph) || graph->name().isEmpty())
            continue;
        names << graph->name();
    }
    if (hasStd)
        names << QString::fromLatin1(kStdKey);
    if (names == curveNames) {
        applyCurveVisibility();
        return;
    }
    curveNames = names;

    QLayout* layout = visPanel->layout();
    QLayoutItem* deleteEntry = nullptr;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget() == delALL) {
            deleteEntry = item;
            continue;
        }
        // Hidden at once: the old entries must not show through the new ones until they are gone.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    auto* box = qobject_cast<QVBoxLayout*>(layout);
    for (const QString& name : names) {
        auto* check = new QCheckBox(name == QLatin1String(kStdKey) ? perUnitProfile.curveListName : name, visPanel);
        check->setChecked(curveVisibility.value(name, true));
        connect(check, &QCheckBox::toggled, this, [this, name](bool checked) { onCurveCheckToggled(name, checked); });
        layout->addWidget(check);
    }
    if (deleteEntry && box)
        box->insertItem(0, deleteEntry);
    else if (deleteEntry)
        layout->addItem(deleteEntry);
    if (box)
        box->addStretch(1);
    applyCurveVisibility();
}

void RideThroughDrop::applyCurveVisibility()
{
    if (!plotM)
        return;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        if (graph->property("puRef").toBool())
            continue;
        const QString key = graph->property("stdCurve").toBool() ? QString::fromLatin1(kStdKey) : graph->name();
        auto it = curveVisibility.constFind(key);
        if (it != curveVisibility.constEnd())
            graph->setVisible(it.value());
    }
}

void RideThroughDrop::onCurveCheckToggled(const QString& name, bool checked)
{
    curveVisibility[name] = checked;
    applyCurveVisibility();
    if (plotM)
        plotM->replot(QCustomPlot::rpQueuedReplot);
}
