// The fast-sampling page's stores: opening a saved one, copying the current one, the rows that
// zooming loads from it (thinned by the loader), and the CSV export of its rows.
#include "ui/test/fast/FastSampling.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/fast/ExportRun.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageFrame.h"
#include "ui/test/fast/FastSamplingdrop.h"

#include <QComboBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>

// A running recording is refused before the file dialog opens. An empty path means that nothing
// was chosen, and the store in use stays.
void FastSampling::openSampleFile()
{
    if (m_session->isRecording()) {
        m_frame->say(FastPageFrame::Message::RecordingRuns);
        return;
    }
    const QString path = m_frame->askSavedStore();
    if (!path.isEmpty())
        openSampleFile(path);
}

// Opens the store first and touches the chart only on success, so a failed open leaves the view's
// ranges and cache alone. The recording test is repeated here because this overload can be called
// without the dialog.
void FastSampling::openSampleFile(const QString& path)
{
    if (m_session->isRecording()) {
        m_frame->say(FastPageFrame::Message::RecordingRuns);
        return;
    }
    QString error;
    if (!m_session->openSampleFile(path, &error)) {
        qDebug() << "Error opening database:" << error;
        QMessageBox::warning(this, tr("Error"), tr("The sample file cannot be opened: %1\n%2").arg(error, path));
        return;
    }
    qDebug() << "opening database: OK";
    // The cache is tied to the new sample count before the key axis moves, so that a lookup
    // started by the new range does not meet ranges of the previous store.
    m_view->rangeCache.attach(qint64(m_session->sampleCount));
    if (QCPAxis* key = m_view->keyAxis())
        key->setRange(0, 9600);
    statusLabel->setText(tr("Loading data..."));
    // Twice the visible range is requested. At 12800 samples per second the axis shows 0.75 s
    // (9600 keys) and the load covers 1.5 s (19200 keys). The status text stays until onDataLoaded
    // clears it.
    m_session->requestRange(0, 19200);
}

void FastSampling::saveDataAs()
{
    m_frame->saveStoreAs(
        [this](const QString& target, QString* error) { return m_session->saveDataAs(target, error); });
}

// Needs both an open store and no run in progress; the view gets this answer with each change of
// the key range.
bool FastSampling::browsing() const
{
    return m_session->storeReady && !m_session->isRunning();
}

void FastSampling::onXRangeChanged(QCPRange)
{
    m_view->onXRangeChanged(browsing());
}

bool FastSampling::checkCacheAndLoad(double lower, double upper)
{
    return m_view->showCachedRange(lower, upper);
}

void FastSampling::onDataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The data goes in before the value axes are fitted, as the fit has to see the new points.
    m_view->showLoaded(lower, upper, xData, yData);
    m_view->fitValueAxes();
    qDebug() << "onDataLoaded" << elapsed.elapsed() << "graphsize:" << xData.size();
    statusLabel->clear();
}

void FastSampling::exportCsv(bool selectedRange)
{
    QCustomPlot* plot = chart->plotQh->plot();
    // With fewer than ten graphs the export ends silently, before any dialog.
    if (plot->graphCount() < 10)
        return;
    DlgExport dialog(this);
    dialog.setObjectName("Ecport csv");
    dialog.setWindowTitle(tr("Ecport csv"));
    dialog.setFixedSize(350, 250);
    dialog.split->setCurrentIndex(3);
    if (dialog.exec() != QDialog::Accepted)
        return;

    StoreCsvExport::Options options;
    // The dialog's path without its ".csv" is the name of the first file; a path typed without
    // the ending is taken whole.
    options.base = dialog.path;
    // The ending is matched in any case, so both "run.csv" and "run.CSV" become "run"; the four
    // characters cut are the dot and three letters.
    if (options.base.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        options.base.chop(4);
    options.step = DlgExport::stepOfIndex(dialog.extraction->currentIndex());
    options.rowsPerFile = DlgExport::rowsPerFileOfIndex(dialog.split->currentIndex());
    // The band's edges are used as keys just as they stand. The whole store runs from key 1, not
    // 0, up to the sample count, so 12800 samples give 1 to 12800.
    if (selectedRange) {
        options.lower = selectBand->leftKey;
        options.upper = selectBand->rightKey;
    } else {
        options.lower = 1;
        options.upper = double(m_session->sampleCount);
    }
    // Field 0 of a row is its local date and time, not a count of milliseconds.
    QStringList header = {QStringLiteral("Time")};
    // Hidden graphs are named too: 12 graphs give a header of 13 fields with the time in front.
    for (int g = 0; g < plot->graphCount(); ++g)
        header << plot->graph(g)->name();
    options.header = header.join(QLatin1Char(','));
    options.storePath = m_session->currentStorePath();

    const StoreCsvExport::Result result = ExportRun::run(options);
    if (result.ok) {
        QMessageBox::information(nullptr, tr("Export Csv"), options.base + tr(" Export succeeded!"));
    } else {
        qDebug() << "Query error:" << result.error;
        QMessageBox::warning(nullptr, tr("Export Csv"), options.base + tr(" was not exported: ") + result.error);
    }
}
