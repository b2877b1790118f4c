// The comparison area of the fault recorder's plot panel: curves copied from the chart onto value
// axes of their own, read from the recording through the store's view at the detail the
// comparison plot's width needs, and read again for the visible range when the user zooms.
#include "ui/test/vodevu/VodEvudrop.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/panel/ComparisonArea.h"

#include <QTabWidget>


namespace {

RecordingView* viewOf(LvrtStoreThread* thread)
{
    LvrtStoreWorker* store = thread ? thread->worker() : nullptr;
    return store ? store->view() : nullptr;
}

} // namespace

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
    const int width = plotM && plotM->axisRect(0) ? plotM->axisRect(0)->width() : 0;
    return ComparisonArea::readSeries(viewOf(storeThread), series, from, to, width > 0 ? qMax(400, 2 * width) : 2000,
                                      true);
}

void VodEvudrop::addSelected(bool rightAxis)
{
    createAnalysisCursors(plotM);
    RecordingView* view = viewOf(storeThread);
    ComparisonArea::Options options;
    options.penColourOnly = true;
    options.tagSources = true;
    options.total = view ? qint64(view->sampleCount()) : 0;
    ComparisonArea::addSelected(plotQh->plot(), plotM, rightAxis, options,
                                [this, &options](int graphIndex) { return buildComparisonData(graphIndex, 0, options.total); });
    plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
    tabpg->setCurrentIndex(1);
}

void VodEvudrop::refreshComparisonLod()
{
    RecordingView* view = viewOf(storeThread);
    if (!plotM)
        return;
    ComparisonArea::refreshWindows(plotM, view ? qint64(view->sampleCount()) : 0,
                                   [this](int series, qint64 from, qint64 to) { return buildComparisonData(series, from, to); });
}
