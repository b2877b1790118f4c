// The dip-extraction page's capture through the shared link frame: connect, start and stop forwarded
// to it, and the page's steps of a capture (the curves made for the stream, the rows run through the
// per-sample curves, the chart following the newest samples).
#include "ui/test/extraction/FastExtraction.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/x1Ticker.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/CrossingScan.h"
#include "ui/test/shared/session/TestPageLink.h"
#include "ui/test/shared/link/LinkPageFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QTableWidget>


namespace {
constexpr quint64 kFollowEvery = 3200; // 250 ms of signal
constexpr quint64 kFitAt = 9600;
constexpr int kRowsPerFrame = 64;
}

void FastExtraction::connectDevice(bool on)
{
    m_frame->connectDevice(on);
}

void FastExtraction::start()
{
    m_frame->start();
}

// The analyser has said how many pairs it has: the curves are made for the stream, on the time of day.
void FastExtraction::startStreaming()
{
    clearChart();
    m_panel->clearCompare();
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
}

void FastExtraction::appendRows(const QList<TestLinkReader::Row>& rows)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const int channels = qMin(m_frame->link->reader().frameChannels(), DipCurveAccumulator::kChannels);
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

void FastExtraction::stop()
{
    m_frame->stop();
}
