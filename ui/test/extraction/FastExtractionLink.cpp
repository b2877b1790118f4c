// The dip-extraction page's link to the analyser: connect and disconnect, the start exchange, the
// stream read into the running curves, the one-second countdown and the stop.
#include "ui/test/extraction/FastExtraction.h"

#include "app/services/PageShell.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/x1Ticker.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/CrossingScan.h"
#include "ui/test/shared/session/TestPageLink.h"
#include "ui/test/shared/link/TestPageLinkControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

#include <spdlog/spdlog.h>

namespace {
const QByteArray kStreamOn = QByteArrayLiteral(":WAV:DTXE ON;\n");
constexpr quint64 kFollowEvery = 3200; // 250 ms of signal
constexpr quint64 kFitAt = 9600;
constexpr int kRowsPerFrame = 64;
}

void FastExtraction::connectDevice(bool on)
{
    linkControls->connectDevice(on, ipAddress, port);
}

void FastExtraction::commDeConnect()
{
    linkControls->peerClosed();
}

void FastExtraction::ClientReadError(QAbstractSocket::SocketError)
{
    qDebug() << "err";
}

void FastExtraction::start()
{
    if (!linkControls->startAllowed())
        return;
    if (startAction->text() != tr("Start") || link->isStarting())
        return;
    samplingIndex = samplingCombo->currentIndex();
    samplesPerPoint = samplingIndex == 0 ? 1 : 4 << samplingIndex;
    m_panel->clearTracers();
    replyFields.clear();
    // The analyser's mode and identification are waited for, each at most a second, while the page stays live.
    link->beginStart();
}

void FastExtraction::startStreaming(const QString& identification)
{
    if (!TestPageLink::identifies(identification, elementCount)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Failed to read the instrument channel parameters!"));
        return;
    }
    stopAction->setEnabled(true);
    clearChart();
    m_panel->clearCompare();
    replyFields.clear();
    link->reader().clear();
    link->reader().setThreeDecimals(false);
    link->reader().setFrameChannels(2 * elementCount);
    remainingSeconds = timingSpin->value();
    m_panel->tablegrid->setRowCount(100);

    m_curves->sampleCount = 0;
    m_curves->firstKey = 0;
    m_curves->idle = false;
    prepareChart();
    m_curves->idle = true;

    timeTicker->startTime = QDateTime::currentDateTime();
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->axisRectCount() > 0)
        plot->axisRect(0)->axis(QCPAxis::atBottom)->setTicker(timeTicker);
    m_panel->plotM->xAxis->setTicker(timeTicker);
    m_panel->widget_axis->axisRect(0)->axis(QCPAxis::atBottom)->setTicker(timeTicker);

    link->write(kStreamOn);
    link->flush();
    timer.start(1000);
}

void FastExtraction::m_ReadMsg()
{
    if (!link->isOpen())
        return;
    const qint64 available = link->bytesAvailable();
    if (available > 5000)
        qDebug() << available;
    spdlog::info("收到数据：{0}", available);
    const TestLinkReader::Result result = link->readAvailable();
    if (result.replyComplete)
        replyFields = result.replyFields;
    if (!result.rows.isEmpty())
        appendRows(result.rows);
}

void FastExtraction::appendRows(const QList<TestLinkReader::Row>& rows)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const int channels = qMin(link->reader().frameChannels(), DipCurveAccumulator::kChannels);
    DipCurveAccumulator::Point point;
    for (int at = 0; at < rows.size(); ++at) {
        const DipCurveAccumulator::Step step = accumulator.push(rows.at(at).data(), channels, point);
        if (step.cycleTaken)
            CrossingScan::cycleSnapshot = accumulator.cycle();
        if (step.plotted) {
            plot->graph(0)->addData(point.key, point.channel1);
            plotDerivedCurves(point, 0);
        }
        m_curves->sampleCount = accumulator.sampleCount();
        if ((at + 1) % kRowsPerFrame == 0) {
            m_panel->updateTracers(true);
            followNewestSamples();
        }
    }
}

void FastExtraction::followNewestSamples()
{
    const quint64 samples = m_curves->sampleCount;
    if (samples == 0 || samples % kFollowEvery != 0)
        return;
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->axisRectCount() == 0)
        return;
    QCPAxisRect* first = plot->axisRect(0);
    if (m_panel->chkScroll->isChecked()) {
        first->axis(QCPAxis::atBottom)->setRange(double(samples) - viewWidth, double(samples));
        first->axis(QCPAxis::atTop)->setRange(double(samples) - viewWidth, double(samples));
    }
    if (samples == kFitAt || samples == 30000 || samples == 60000)
        rescaleCurves();
    m_panel->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void FastExtraction::timeOut()
{
    linkControls->tick(remainingSeconds, m_curves->sampleCount, [this] { stop(); });
}

void FastExtraction::stop()
{
    timer.stop();
    startAction->setText(tr("Start"));
    stopAction->setEnabled(false);
    if (link->isOpen()) {
        linkControls->stopStream();
        rescaleCurves();
        m_curves->idle = true;
        linkControls->restoreMode();
    }
    if (m_curves->sampleCount > 0 && !testId.isEmpty()) {
        if (PageShell* shell = PageShell::instance())
            shell->updateTestAddress(testId, ipAddress, port);
    }
}
