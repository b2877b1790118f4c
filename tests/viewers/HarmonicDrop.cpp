/*
 * Finds a source item in the viewer's tree by its text, builds its mime data and delivers that as
 * a drop event straight to the plot panel; a graph's points can then be read back as one flat
 * list.
 */
#include "tests/viewers/HarmonicDrop.h"

#include "toolkit/widgets/CustomBars.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace HarmonicDrop {

bool dropSource(UiInputHarm* viewer, const QString& text, int y)
{
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(viewer->sourceTree); *it && !item; ++it)
        if ((*it)->type() == 2 && (*it)->text(0) == text)
            item = *it;
    if (!item)
        return false;
    std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
    QCustomPlot* plot = viewer->plotPanel->plotMBar;
    // The drop position is in panel coordinates, so the plot's centre is mapped to the panel
    // first; a y that is not negative replaces the height and keeps that x.
    QPoint at = plot->mapTo(viewer->plotPanel, plot->rect().center());
    if (y >= 0)
        at.setY(y);
    // Straight to the panel: the application routes drops only to the target of a running drag.
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(viewer->plotPanel)->event(&drop);
    return true;
}

QList<double> bars(const CustomBars* graph)
{
    QList<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values << it->key << it->value;
    return values;
}

}
