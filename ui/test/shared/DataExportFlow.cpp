/*
 * Takes a CSV export from the options dialog to the result message. askOptions() and nameColumns()
 * both fill the job that run() then executes, so they come first.
 */
#include "ui/test/shared/DataExportFlow.h"

#include "ui/test/shared/DlgExport.h"
#include "ui/test/shared/ProcessingMessage.h"

#include <QComboBox>
#include <QMessageBox>
#include <qcustomplot.h>

bool DataExportFlow::askOptions(QWidget* page, const QString& proposal, LvrtDataExport& job)
{
    DlgExport dialog(page);
    dialog.setWindowTitle(tr("Export CSV"));
    dialog.setFixedSize(350, 250);
    // Index 3 stands for 1,000,000 rows per file in rowsPerFileOfIndex().
    dialog.split->setCurrentIndex(3);
    dialog.setPath(proposal);
    // Cancelling returns before the job is touched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    job.basePath = LvrtDataExport::baseOf(dialog.path);
    job.step = DlgExport::stepOfIndex(dialog.extraction->currentIndex());
    job.rowsPerFile = DlgExport::rowsPerFileOfIndex(dialog.split->currentIndex());
    return true;
}

void DataExportFlow::nameColumns(const QCustomPlot* plot, LvrtDataExport& job)
{
    // Names are appended, so a second call on the same job would list the columns twice.
    for (int g = 0; g < plot->graphCount(); ++g)
        job.graphNames << plot->graph(g)->name();
}

LvrtDataExport::Result DataExportFlow::run(QWidget* page, const QString& title, const LvrtDataExport& job)
{
    showProcessingMessage(tr("Data processing..."));
    const LvrtDataExport::Result result = job.run();
    // The overlay is closed before a message box opens, whatever the outcome.
    closeProcessingMessage();
    switch (result.status) {
    case LvrtDataExport::Status::Done:
        // Part 0 names the export even when it was split into several files.
        QMessageBox::information(nullptr, title, LvrtDataExport::partPath(job.basePath, 0) + tr(" Export succeeded!"));
        break;
    case LvrtDataExport::Status::OpenFailed:
    case LvrtDataExport::Status::NoData:
        QMessageBox::warning(page, title, result.message);
        break;
    // Other failures can come after some parts were written, so those files are listed if there
    // are any.
    default:
        QMessageBox::warning(page, title,
                             result.message
                                 + (result.files.isEmpty()
                                        ? QString()
                                        : tr("\n\nFiles written so far:\n%1").arg(result.files.join(QLatin1Char('\n')))));
        break;
    }
    return result;
}
