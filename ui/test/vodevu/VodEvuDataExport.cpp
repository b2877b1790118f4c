// CSV export of the fault recorder's recording: the whole recording or the zoom window's range, read
// from the recording file, every n-th sample, optionally split into part files.
#include "ui/test/vodevu/VodEvu.h"

#include "app/services/OutputDirectory.h"
#include "store/H5BusyRegister.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/DataExportFlow.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

#include <cmath>

// Runs a CSV export as a chain of checks that ends in one LvrtDataExport job. exportCsvData leaves
// early when there is nothing to export or the file is busy, lets DataExportFlow::askOptions work
// on the job, then sets the sample range and column names itself before DataExportFlow::run takes
// over. The two refuse methods share one convention: true means the warning has already been
// shown, so a caller just returns.
bool VodEvu::refuseExportOfCsvTable(const QString& title)
{
    if (!chartFromCsv)
        return false;
    QMessageBox::warning(this, title,
                         tr("The chart shows a CSV table, not a recording. Record, or load an HDF5 recording, to export "
                            "from it."));
    return true;
}

// Worded for actions other than exports, such as scanEvents; false lets the caller go on.
bool VodEvu::refuseOnCsvTable(const QString& title)
{
    if (!chartFromCsv)
        return false;
    QMessageBox::warning(this, title,
                         tr("The chart shows a CSV table, not a recording. Record, or load an HDF5 recording, first."));
    return true;
}

void VodEvu::exportCsvData(bool useRangeBand)
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const QString title = tr("Export Csv");
    if (refuseExportOfCsvTable(title))
        return;
    LvrtStoreWorker* store = m_session->store();
    const QString h5 = store ? store->filePath() : QString();
    if (h5.isEmpty()) {
        QMessageBox::warning(this, title, tr("No HDF5 file available. Please start acquisition or import an H5 file first."));
        return;
    }
    // Both tests are needed: the store knows of its own writing, the register is asked about the
    // path itself.
    if (store->isWritingFile() || isH5FileBusy(h5)) {
        QMessageBox::warning(this, title, tr("Acquisition is in progress.\nPlease stop the test before exporting data."));
        return;
    }

    // Two exports in one second propose two names.
    const QString stem = OutputDirectory::instance().filePath(
        QStringLiteral("VodEvu%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString proposal = stem + QStringLiteral(".csv");
    // A name also counts as taken when its first part file exists, because a split export leaves
    // "-0001.csv" rather than the plain name. The first alternative ends in "_2.csv", then
    // "_3.csv" and so on.
    for (int n = 2; QFileInfo::exists(proposal) || QFileInfo::exists(LvrtDataExport::baseOf(proposal) + QStringLiteral("-0001.csv")); ++n)
        proposal = stem + QStringLiteral("_%1.csv").arg(n);
    LvrtDataExport job;
    job.h5Path = h5;
    if (!DataExportFlow::askOptions(this, proposal, job))
        return;
    job.frequencyGraph = 36;
    job.initialFrequency = frequencyValue;
    // The whole recording starts at its first sample.
    if (useRangeBand) {
        // Keys are doubles and are cut to whole samples, so 1500.7 becomes 1500. The band may
        // reach past either end of the recording, hence the clamp to 0 here and to liveSamples
        // below.
        job.start = selectRange->leftKey > 0 ? qint64(selectRange->leftKey) : 0;
        job.end = qint64(std::min(double(liveSamples), selectRange->rightKey));
    } else {
        job.start = 0;
        job.end = qint64(liveSamples);
    }
    // The end is exclusive, so equal bounds mean no samples. A band wholly behind the data also
    // ends here: keys 5000 to 9000 with 4000 samples give start 5000 and end 4000.
    if (job.start >= job.end) {
        QMessageBox::warning(this, title, tr("Invalid export range."));
        return;
    }
    DataExportFlow::nameColumns(plot, job);

    const qint64 n = job.end - job.start;
    const int c = plot->graphCount();
    // The estimate uses n before decimation. With 12,000,000 samples and 36 graphs it is
    // 12,000,000 * 37 / 2,000,000 = 222, shown as 3 minutes 42 seconds; results below 90 stay in
    // seconds. The row count does follow the step: 10,000,001 samples at step 10 give 1,000,001
    // rows.
    if (n > 10000000) {
        const double e = double(n) * (c + 1) / 2000000.0;
        const QString estimate = e < 90 ? tr("%1 seconds (approximate)").arg(qRound(e))
                                        : tr("%1 minutes %2 seconds (approximate)").arg(int(e) / 60).arg(int(e) % 60);
        const QLocale locale;
        // No is the default button, so pressing Enter by reflex does not start a long export.
        const auto answer = QMessageBox::question(
            this, tr("Export CSV - Large Data"),
            tr("The data volume to export is very large:\n  Samples in selected range: %1\n  Exported rows (after "
               "decimation): %2\n  Channels: %3\n  Estimated time: %4\n\nSuggestion: select a range on the curve first, "
               "then export only that interval to reduce the data volume.\n\nDo you want to continue the export?")
                .arg(locale.toString(n))
                .arg(locale.toString(qint64(std::ceil(double(n) / job.step))))
                .arg(c)
                .arg(estimate),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }

    lastExportFiles = DataExportFlow::run(this, title, job).files;
}
