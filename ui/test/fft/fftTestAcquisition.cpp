// The FFT test page's capture through the shared link frame: connect and disconnect, start and stop
// forwarded to it, and the page's steps of a capture (the chart made for the stream, the rows drawn
// into it, the analysis at the stop).
#include "ui/test/fft/fftTest.h"

#include "toolkit/plot/MyTickerTTF.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/shared/link/LinkPageFrame.h"
#include "ui/test/fft/fftTestdrop.h"
#include "toolkit/widgets/DragTreeWidget.h"

#include <QAction>
#include <QDebug>
#include <QTableWidget>
#include <QTreeWidget>

namespace {
// appendRows scrolls only when the sample count is an exact multiple of this; 50 full steps of 64
// rows make one.
constexpr int kScrollEvery = 3200;  // 250 ms of signal
// Has to stay a multiple of kScrollEvery (3 * 3200), because appendRows compares it only after the
// scroll test has passed. It also equals the starting viewWidth.
constexpr quint64 kFitAt = 9600;
constexpr int kChannelItemType = 2;
}

void fftTest::onConnectTriggered()
{
    connectDevice(m_frame->connectAction->isChecked());
}

void fftTest::onStartTriggered()
{
    comm_start();
}

void fftTest::onStopTriggered()
{
    comm_stop();
}

void fftTest::connectDevice(bool on)
{
    m_frame->connectDevice(on);
}

void fftTest::comm_start()
{
    m_frame->start();
}

// The analyser has said how many pairs it has: the chart is made for the stream.
void fftTest::startStreaming()
{
    qDebug() << m_frame->elementCount * 2;
    // The old graphs go before buildChart adds new ones, since appendRows and fftAnalysis find a
    // channel by its graph index.
    m_curves->clearChart();
    m_panel->clearCompare();
    // fftAnalysis stamps its watcher with this number, so a spectrum begun before this point
    // carries an older one.
    ++analysisGeneration;
    m_panel->tablegrid->setRowCount(100);
    // appendRows takes its keys from this count, so the first row of the stream gets key 0.
    m_curves->sampleCount = 0;
    m_curves->firstKey = 0;
    m_curves->idle = false;
    buildChart();
}

// Takes the first twelve channel items in tree order, so graph c belongs to column c of a row.
// Even indexes are voltages and odd ones currents: fftAnalysis reads graph 2 * channel, for
// example graph 4 for U3.
void fftTest::buildChart()
{
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    int i = 0;
    for (QTreeWidgetItemIterator it(curveTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kChannelItemType)
            continue;
        if (i < 2)
            m_curves->addGraph(item->text(0) + QStringLiteral("  ") + item->whatsThis(0));
        else
            m_curves->addChannelCurve(item, i % 2);
        item->setCheckState(0, Qt::Checked);
        if (++i == TestLinkReader::kChannels)
            break;
    }
    chart->title()->refresh();
    plot->rescaleAxes();
    plot->replot();

    QCPAxisRect* first = plot->axisRect(0);
    // Connected after the rescale above, so this connection does not carry that range into
    // viewWidth.
    connect(first->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &fftTest::onChartRangeChanged);
    TestPageCurveList::styleTopAxis(first->axis(QCPAxis::atTop));

    auto ticker = QSharedPointer<MyTickerTTF>::create();
    ticker->setTickStep(1);
    // The step can only be a whole multiple of 1, which keeps ticks on sample numbers. The strip
    // and the rows share this one ticker.
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    m_panel->widget_axis->xAxis->setTicker(ticker);
    for (int row = 0; row < chart->rowCount(); ++row)
        plot->axisRect(row)->axis(QCPAxis::atBottom)->setTicker(ticker);

    QCPAxis* value = first->axis(QCPAxis::atRight);
    value->setNumberFormat("f");
    value->setNumberPrecision(3);
    QCPAxis* stripValue = m_panel->widget_axis->yAxis2;
    stripValue->setNumberFormat("f");
    stripValue->setNumberPrecision(3);
    stripValue->setRange(value->range());
    for (int row = 0; row < 2 && row < chart->rowCount(); ++row) {
        if (auto* legend = qobject_cast<QCPLegend*>(plot->axisRect(row)->insetLayout()->elementAt(0)))
            legend->setVisible(false);
    }
}

// Keeps the user's zoom while the chart scrolls: appendRows reuses this width, and its own
// setRange calls leave the width unchanged.
void fftTest::onChartRangeChanged()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (QCPAxisRect* first = plot->axisRect(0))
        viewWidth = first->axis(QCPAxis::atBottom)->range().size();
}

void fftTest::appendRows(const QList<TestLinkReader::Row>& rows)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    // With fewer than twelve graphs the rows are dropped and the count stays, as graph(c) below
    // would be null.
    if (plot->graphCount() < TestLinkReader::kChannels)
        return;
    const int perFrame = 64;
    for (int start = 0; start < rows.size(); start += perFrame) {
        const int end = qMin(int(rows.size()), start + perFrame);
        QList<double> keys;
        keys.reserve(end - start);
        // Keys run on from the count: at 128, a batch of 70 rows gets 128 to 191, then 192 to 197.
        for (int r = start; r < end; ++r)
            keys << double(m_curves->sampleCount + quint64(r - start));
        for (int c = 0; c < TestLinkReader::kChannels; ++c) {
            QList<double> values;
            values.reserve(end - start);
            for (int r = start; r < end; ++r)
                values << rows.at(r)[size_t(c)];
            // The keys are already ascending, so the sort is skipped.
            plot->graph(c)->addData(keys, values, true);
        }
        // Raised only after all channels have used the same keys.
        m_curves->sampleCount += quint64(end - start);
        if (m_curves->sampleCount % kScrollEvery != 0)
            continue;
        QCPAxisRect* first = plot->axisRect(0);
        const double upper = double(m_curves->sampleCount);
        // At 3200 samples and a width of 9600 this shows -6400 to 3200; at 9600 the view is full
        // for the first time, and the value axes are fitted once.
        first->axis(QCPAxis::atBottom)->setRange(upper - viewWidth, upper);
        first->axis(QCPAxis::atTop)->setRange(upper - viewWidth, upper);
        if (m_curves->sampleCount == kFitAt)
            m_curves->fitValueRanges();
        // Follows the fit, so the strip copies the new range.
        m_panel->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
        // Queued, so several scrolls within one batch end in a single redraw.
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void fftTest::comm_stop()
{
    m_frame->stop();
}
