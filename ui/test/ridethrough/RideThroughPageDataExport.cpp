// Data export of the LVRT page (the recording as CSV at the full sample rate) and the curve image.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "app/services/OutputDirectory.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/TimeAxisForPicture.h"
#include "ui/test/shared/DataExportFlow.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"
#include "toolkit/plot/PlotPicture.h"

#include <QDateTime>
#include <QMessageBox>

#include <cmath>

namespace {

// Local time down to the second, used to build the default names of the CSV and the PNG.
QString nowStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss"));
}

} // namespace

// Exports the span under the zoom band; the menu entry passes false and takes the whole recording.
void RideThroughPage::onExportDataTriggered()
{
    exportData(true);
}

void RideThroughPage::onExportMenuTriggered()
{
    exportData(false);
}

void RideThroughPage::onExportCurveTriggered()
{
    exportCurveImage();
}

// Fills a job step by step and runs it only once the plot has graphs, the store has a file, the
// options are answered and the range is not empty. Each early return leaves before anything is
// run.
void RideThroughPage::exportData(bool selectedRange)
{
    QCustomPlot* plot = m_drop->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const QString title = tr("Export Csv");
    // The job gets the path of the store's file, not the points on the chart, so a drawn curve
    // without such a file cannot be exported.
    LvrtStoreWorker* store = this->store();
    const QString h5 = store ? store->filePath() : QString();
    if (h5.isEmpty()) {
        QMessageBox::warning(this, title,
                             tr("No HDF5 file available. Please start acquisition or import an H5 file first."));
        return;
    }

    LvrtDataExport job;
    job.h5Path = h5;
    if (!DataExportFlow::askOptions(this, OutputDirectory::instance().filePath(tag() + nowStamp() + QStringLiteral(".csv")),
                                    job))
        return;
    // Read after the options are answered, so the range ends at the count held at that moment.
    const qint64 n = qint64(m_session->sampleCount());
    if (selectedRange) {
        // The band can reach past either end of the recording, so it is cut to 0..n and fractions
        // are dropped. With n = 8000, a band from -250.5 to 9000.7 gives 0 to 8000.
        const double left = m_zoomBand->leftKey;
        const double right = std::min(double(n), m_zoomBand->rightKey);
        job.start = left > 0 ? qint64(left) : 0;
        job.end = qint64(right);
    } else {
        job.start = 0;
        job.end = n;
    }
    // Also catches a band wholly past the end: with n = 8000 and a left edge at 9000, end is 8000
    // and start 9000. A recording with no samples stops here too.
    if (job.end <= job.start) {
        QMessageBox::warning(this, title, tr("Invalid export range."));
        return;
    }
    DataExportFlow::nameColumns(plot, job);
    DataExportFlow::run(this, title, job);
}

bool RideThroughPage::saveCurveImage(const QString& path, QString* reason)
{
    QCustomPlot* plot = m_drop->plotQh->plot();
    // Has to be a named local: it lives until savePng has returned, while a temporary would be
    // gone before the picture is made.
    TimeAxisForPicture axis(plot, m_drop->widget_axis);
    return PlotPicture::savePng(plot, path, reason);
}

// Asks for no file name: the image goes to the output directory under the current time, and the
// message shows the full path or the reason for the failure.
void RideThroughPage::exportCurveImage()
{
    const QString title = tr("Export out curve");
    if (m_drop->plotQh->plot()->graphCount() == 0) {
        QMessageBox::information(nullptr, title, tr("Nothing to export."));
        return;
    }
    const QString path = OutputDirectory::instance().filePath(nowStamp() + QStringLiteral(".png"));
    QString reason;
    if (saveCurveImage(path, &reason))
        QMessageBox::information(nullptr, title, path + tr(" Export succeeded!"));
    else
        QMessageBox::warning(nullptr, title, tr("Cannot write the image:\n%1").arg(path) + QLatin1Char('\n') + reason);
}
