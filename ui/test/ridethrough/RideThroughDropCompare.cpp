// The comparison plot of the "Zoom" tab: chart curves copied onto value axes of their own, their
// data read from the recording at a resolution that follows the visible window, the default curves,
// clearing, and the column of curve check boxes.
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/panel/ComparisonArea.h"

#include <QCheckBox>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {
// A plot not laid out yet still gets a useful level of detail.
constexpr int kMinimumPixels = 200;
const char* const kStdKey = "@std";

using GraphData = QSharedPointer<QCPGraphDataContainer>;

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
    if (plotM->itemCount() == 0)
        createZoomMarkItems(plotM);
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    ComparisonArea::Options options;
    options.skipEmpty = true;
    options.tagSources = true;
    options.total = store ? qint64(store->view()->sampleCount()) : 0;
    ComparisonArea::addSelected(plotQh->plot(), plotM, rightAxis, options,
                                [this](int graphIndex) { return readLodOverview(graphIndex); });
    tabpg->setCurrentIndex(1);
    updatePuOverlay();
}

// The recording's points of one chart graph for samples [start, end) at the comparison plot's
// width, as the store's view gives them; null without a store or when nothing could be read.
GraphData RideThroughDrop::readViewWindow(int graphIndex, qint64 start, qint64 end)
{
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    if (!store || !plotM)
        return {};
    return ComparisonArea::readSeries(store->view(), graphIndex, start, end,
                                      std::max(plotM->axisRect(0)->width(), kMinimumPixels), false);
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
    LvrtStoreWorker* store = storeThread ? storeThread->worker() : nullptr;
    ComparisonArea::refreshWindows(plotM, store ? qint64(store->view()->sampleCount()) : 0,
                                   [this](int series, qint64 from, qint64 to) { return readLodWindow(series, from, to); });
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
    ComparisonArea::clear(plotM, true);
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
