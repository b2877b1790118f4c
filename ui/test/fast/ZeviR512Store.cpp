// The Z512 page's stores: opening a saved one, copying the current one, and the rows that zooming
// loads from it (sample rows thinned by the loader, RMS rows of the range read here).
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/fast/ZeviR512.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/TickerZ512Fixed.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageFrame.h"
#include "ui/test/fast/ZeviR512drop.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>

void ZeviR512::openSampleFile()
{
    // Tested before the file dialog comes up, so that nobody picks a file during a recording. The
    // overload taking a path tests again, since it can be called without this one.
    if (m_session->phase() != Z512Session::Phase::Idle) {
        m_frame->say(FastPageFrame::Message::RecordingRuns);
        return;
    }
    const QString path = m_frame->askSavedStore();
    if (!path.isEmpty())
        openSampleFile(path);
}

// Opens the store first and touches the page only once that has worked, so a failure leaves the
// curves and check marks alone. The label set here stays until onDataLoaded clears it.
void ZeviR512::openSampleFile(const QString& path)
{
    if (m_session->phase() != Z512Session::Phase::Idle) {
        m_frame->say(FastPageFrame::Message::RecordingRuns);
        return;
    }
    QString error;
    if (!m_session->openSampleFile(path, &error)) {
        qDebug() << "Error opening database:" << error;
        QMessageBox::warning(this, tr("Error"), tr("The sample file cannot be opened: %1\n%2").arg(error, path));
        return;
    }
    stateLabel->setText(tr("Loading data..."));
    const SampleStoreView& store = m_session->browser().view();
    // buildGraphs makes the ticker, and returns before doing so when the chart has no row.
    if (timeTicker)
        timeTicker->startTime = store.firstSampleTime();
    // The RMS items show what the file recorded; the waveform items keep their states.
    if (store.hasRmsHeader()) {
        const QList<int> selection = store.rmsSelection();
        qDebug() << selection << plotPanel->plotQh->plot()->graphCount();
        int p = 0;
        for (QTreeWidgetItemIterator it(channelTree); *it; ++it) {
            if ((*it)->type() != 2)
                continue;
            // Channel item p stands for RMS quantity p - 8: a selection of 0 and 5 checks items 8
            // and 13 and unchecks the other RMS items.
            if (p >= 8)
                (*it)->setCheckState(0, selection.contains(p - 8) ? Qt::Checked : Qt::Unchecked);
            ++p;
        }
    }
    // The range cache is tied to the new store's sample count before the axis moves and the first
    // rows are requested.
    m_view->rangeCache.attach(qint64(m_session->sampleCount));
    if (QCPAxis* key = m_view->keyAxis())
        key->setRange(0, 50);
    stateLabel->setText(tr("Loading data..."));
    // Requested explicitly, because QCPAxis emits no change when its range already was 0 to 50.
    m_session->requestRange(0, 50);
}

void ZeviR512::saveSampleFileAs()
{
    m_frame->saveStoreAs([this](const QString& target, QString* error) {
        return m_session->saveSampleFileAs(target, error);
    });
}

void ZeviR512::onXRangeChanged(QCPRange)
{
    // The range argument is unused; the view is told just whether the page is browsing.
    m_view->onXRangeChanged(browsing());
}

bool ZeviR512::checkCacheAndLoad(double lower, double upper)
{
    return m_view->showCachedRange(lower, upper);
}

// Takes the waveform rows as loaded and reads the RMS rows of the same range here, in the same
// call. The value axes are fitted last, when both kinds of curve have their new data.
void ZeviR512::onDataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData)
{
    QElapsedTimer elapsed;
    elapsed.start();
    m_view->showLoaded(lower, upper, xData, yData);
    const RmsRange rms = m_session->browser().view().readRms(lower, upper);
    const QList<int>& selection = m_session->rmsSelection;
    if (rms.ok) {
        // Column j belongs to quantity selection.at(j), not to quantity j: with a selection of 2
        // and 5, column 1 goes to graph 13. The double bound covers a store with fewer columns
        // than the selection. If the read fails, the RMS curves are not touched.
        for (int j = 0; j < selection.size() && j < rms.values.size(); ++j)
            m_view->setGraphData(8 + selection.at(j), rms.keys, rms.values.at(j), false);
    }
    m_view->fitValueAxes();
    qDebug() << "onDataLoaded" << elapsed.elapsed() << "graphsize:" << xData.size();
    stateLabel->clear();
}
