// The harmonic CSV viewer's file: the whole input is the file, loaded into a fresh viewer window
// as the main window's command does; its first source dropped as bars, the rows stepped through.
// A file is loaded within the viewer's bounds (lines, columns, cells, orders) or refused.
#include "tests/fuzz/FuzzSupport.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"
#include "viewers/data/HarmonicCsvFile.h"
#include "viewers/data/HarmonicSources.h"

#include <QTableWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::writeInput(data, size, QStringLiteral(".csv"));
    auto viewer = std::make_unique<UiInputHarm>();
    const bool loaded = viewer->loadHarmonicCsv(path);
    QTableWidget* table = viewer->plotPanel->tablegrid;
    if (!loaded)
        return 0;
    if (qint64(table->rowCount()) * table->columnCount() > HarmonicCsvFile::kMaxCells + table->columnCount())
        std::abort();
    if (viewer->orderColumns.value(0).toInt() > HarmonicSources::kMaxOrder)
        std::abort();
    for (QTreeWidgetItemIterator it(viewer->sourceTree); *it; ++it) {
        if ((*it)->type() != 2)
            continue;
        viewer->addGraph((*it)->text(0) + QStringLiteral("  ") + (*it)->whatsThis(0), 0);
        break;
    }
    viewer->gotoRow(3);
    viewer->gotoRow(0);
    viewer->fitAllAxes();
    return 0;
}
