/*
 * Each run empties the caller's window, loads the input as CSV, drops one column as a curve, then
 * replots, moves the cursor and toggles the zoom window. It aborts if a refused file leaves rows
 * in the store, or if the curve outgrows the store.
 */
#include "tests/fuzz/FuzzLineViewer.h"

#include "tests/fuzz/FuzzSupport.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/DataStorage.h"

#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

#include <cstdlib>

namespace FuzzLineViewer {

void run(UiInput* viewer, const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeInput(data, size, QStringLiteral(".csv"));
    // A caller may pass the same window for every input, so whatever the last file left is cleared
    // before loading.
    viewer->clearMarksAndCurves();
    viewer->dataSourceTree->clear();
    const bool loaded = viewer->loadCsvFile(path, true);
    DataStorage* store = viewer->canvas->storage;
    if (!loaded && store->rowCount() != 0)
        std::abort();
    if (!loaded)
        return;
    // The first column item of the tree, dragged as the tree drags it.
    for (QTreeWidgetItemIterator it(viewer->dataSourceTree); *it; ++it) {
        if ((*it)->type() != 2)
            continue;
        viewer->addGraph((*it)->text(0) + QStringLiteral("  ") + (*it)->whatsThis(0));
        break;
    }
    QCustomPlot* chart = viewer->canvas->plotQh->plot();
    if (chart->graphCount() == 0)
        return;
    // Fewer points than rows are accepted: with 3 rows, 2 points pass and 4 abort.
    if (chart->graph(0)->dataCount() > store->rowCount())
        std::abort();
    chart->replot();
    const QPointF at(chart->width() / 2.0, chart->axisRect(0)->center().y());
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    viewer->canvas->myMoveEvent(&move);
    viewer->toggleZoomWindowIfPlotted();
    viewer->reSizer(QString());
    viewer->toggleZoomWindowIfPlotted();
}

} // namespace FuzzLineViewer
