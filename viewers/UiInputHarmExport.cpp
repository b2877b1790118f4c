/*
 * Exports the data table as CSV under a proposed, time-stamped name, and the plot as a PNG written
 * straight to the output directory.
 */
#include "viewers/UiInputHarm.h"

#include "app/services/OutputDirectory.h"
#include "viewers/TableCsvExport.h"
#include "viewers/UiInputDropHarm.h"
#include "toolkit/plot/PlotPicture.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTableWidget>
#include <qcustomplot.h>

void UiInputHarm::exportCsv()
{
    const QString proposed = OutputDirectory::instance().filePath(
        tr("harmonic") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")));
    // Hands over the table's model, so the export covers the table's rows and not just the one
    // drawn as bars.
    exportTableAsCsv(this, plotPanel->tablegrid->model(), proposed);
}

void UiInputHarm::exportPlotPng()
{
    const QString path = OutputDirectory::instance().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png"));
    QString reason;
    const bool ok = PlotPicture::savePng(plotPanel->plotMBar, path, &reason);
    // The reason is shown only on failure; exec blocks until the box is closed.
    QMessageBox box(QMessageBox::Information, tr("Export out curve"),
                    ok ? path + tr(" Export succeeded!") : tr("%1 could not be written.").arg(path) + QLatin1Char('\n') + reason,
                    QMessageBox::Ok);
    box.exec();
}
