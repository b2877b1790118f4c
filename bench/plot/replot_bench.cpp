// Replot time of a full test-page chart: 36 graphs of 100 000 points each in 26 rows.
// Usage: plot_replot_bench [--screenshot file.png] [--runs N]   (needs a display, e.g. xvfb-run)

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kRows = 26;
constexpr int kGraphs = 36;
constexpr int kPoints = 100000;
constexpr double kSampleRate = 12800.0;

void fillGraph(QCPGraph* graph, int index)
{
    QVector<double> keys(kPoints);
    QVector<double> values(kPoints);
    QRandomGenerator rng(quint32(index + 1));
    const double amplitude = 50.0 + 10.0 * index;
    const double phase = index * 2.0 * M_PI / 3.0;
    for (int k = 0; k < kPoints; ++k) {
        keys[k] = k;
        // A 50 Hz wave with a dip in the middle third, as a ride-through recording shows.
        const double dip = (k > kPoints / 3 && k < kPoints / 2) ? 0.3 : 1.0;
        values[k] = amplitude * dip * std::sin(2 * M_PI * 50.0 * k / kSampleRate + phase)
            + rng.bounded(2.0) - 1.0;
    }
    graph->setData(keys, values, true);
}

struct Figures
{
    double median = 0;
    double best = 0;
    double worst = 0;
};

Figures timeReplots(QCustomPlot* plot, int runs, const std::function<void(int)>& before)
{
    QVector<double> ms;
    for (int i = 0; i < runs; ++i) {
        before(i);
        QElapsedTimer timer;
        timer.start();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        ms.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.first(), ms.last()};
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString screenshot;
    int runs = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--screenshot" && i + 1 < args.size())
            screenshot = args[++i];
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = qMax(3, args[++i].toInt());
    }

    // Pages show the chart in a scroll area; the window here is a common 1600 x 1000 one.
    QScrollArea window;
    window.setWidgetResizable(true);
    auto* chartWidget = new QCPHighChart;
    window.setWidget(chartWidget);
    QCPHighChart& chart = *chartWidget;
    QCPHighPlot* plot = chart.plot();
    for (int row = 1; row < kRows; ++row)
        chart.insertRow(chart.rowCount(), true);
    chart.addGraph(0);
    // The graphs beyond one per row share rows, as pages put U and I of a phase together.
    for (int extra = 0; plot->graphCount() < kGraphs; ++extra)
        chart.addGraph(1 + extra % (kRows - 1));

    QElapsedTimer fillTimer;
    fillTimer.start();
    for (int g = 0; g < plot->graphCount(); ++g) {
        QCPGraph* graph = plot->graph(g);
        graph->setPen(QPen(QColor::fromHsv((g * 47) % 360, 220, 200), 1));
        graph->setName(QString("CH%1").arg(g + 1, 2, 10, QChar('0')));
        fillGraph(graph, g);
    }
    const double fillMs = fillTimer.nsecsElapsed() / 1e6;
    for (int row = 0; row < chart.rowCount(); ++row) {
        QCPAxis* value = plot->axisRect(row)->axis(chart.valueAxisType());
        bool found = false;
        QCPRange range;
        for (QCPGraph* graph : plot->axisRect(row)->graphs()) {
            const QCPRange r = graph->getValueRange(found);
            range = range.size() == 0 ? r : QCPRange(qMin(range.lower, r.lower), qMax(range.upper, r.upper));
        }
        value->setRange(range.lower * 1.1, range.upper * 1.1);
    }
    plot->xAxis->setRange(0, kPoints);
    chart.title()->refresh();
    chart.setFixedHeight(150 * chart.rowCount());
    window.resize(1600, 1000);
    window.show();
    app.processEvents();

    QCPHighSelectRange* band = chart.selectRange();
    band->setVisible(true);
    band->setPixelRange(plot->width() * 2.0 / 5.0, plot->width() * 3.0 / 5.0);
    app.processEvents();

    // Warm-up: first replot sizes the layer buffers.
    plot->replot(QCustomPlot::rpImmediateRefresh);

    auto whole = [plot](int) { plot->xAxis->setRange(0, kPoints); };
    auto sliding = [plot](int i) {
        // A moving window of 20 000 samples, as live pages slide their time axis.
        const double start = (i * 1500) % (kPoints - 20000);
        plot->xAxis->setRange(start, start + 20000);
    };
    const Figures full = timeReplots(plot, runs, whole);
    const Figures zoomed = timeReplots(plot, runs, sliding);
    // For comparison: every graph drawing itself on the GUI thread.
    plot->setBatchRendering(false);
    const Figures fullSerial = timeReplots(plot, runs, whole);
    const Figures zoomedSerial = timeReplots(plot, runs, sliding);
    plot->setBatchRendering(true);

    std::printf("chart: %d rows, %d graphs x %d points (%d points), plot %d x %d px in a %d x %d scroll area\n",
                chart.rowCount(), plot->graphCount(), kPoints, plot->graphCount() * kPoints, plot->width(),
                plot->height(), window.width(), window.height());
    std::printf("data fill: %.1f ms\n", fillMs);
    std::printf("replot, whole recording in view: median %.2f ms (best %.2f, worst %.2f) over %d runs\n",
                full.median, full.best, full.worst, runs);
    std::printf("replot, sliding 20000-sample window: median %.2f ms (best %.2f, worst %.2f) over %d runs\n",
                zoomed.median, zoomed.best, zoomed.worst, runs);
    std::printf("same, each graph drawn on the GUI thread: median %.2f ms (whole), %.2f ms (window)\n",
                fullSerial.median, zoomedSerial.median);
    std::printf("frame budget at 60 Hz: 16.67 ms; %d threads in the pool\n", QThreadPool::globalInstance()->maxThreadCount());

    if (!screenshot.isEmpty()) {
        // The dip of the recording with the band over its start, as a page shows it.
        plot->xAxis->setRange(26000, 46000);
        band->setPixelRange(plot->xAxis->coordToPixel(32000), plot->xAxis->coordToPixel(36000));
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const bool saved = chart.grab().save(screenshot);
        std::printf("screenshot %s: %s\n", qPrintable(screenshot), saved ? "saved" : "FAILED");
        return saved ? 0 : 1;
    }
    return 0;
}
