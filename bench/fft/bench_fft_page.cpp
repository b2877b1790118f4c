// The FFT test page's whole analysis beside a bare program doing the same work on the same data,
// run alternately: 2^22 samples of U1 (a 600 s capture after the page's cut to a power of two).
//  - page: "Calculate sele_range" clicked until the spectrum is drawn in the comparison plot (the
//    samples read from the chart's curve into the transform's input behind the busy overlay, the
//    RMS spectrum and its fundamental on the thread pool, the spectrum plotted and the plot
//    drawn);
//  - bare: the same samples copied from the same curve into FFTW's buffer, FFTW's real-input
//    transform with its quick plan (FFTW_ESTIMATE, made on every run), the same RMS bins and
//    strongest bin above DC, and a plain QCustomPlot of the same size drawing them.
// Each figure: median of the runs [min..max] in ms, and the ratio of the medians (page / bare),
// with the machine's load averages before and after the runs.
//
//   bench_fft_page [--runs N] [--points N]
#include "bench/common/Spread.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "bench/fft/FftBenchPage.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestdrop.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

#include <fftw3.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The 1, 5 and 15 minute load averages, as uptime shows them.
std::string loadAverages()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    return file.readLine().split(' ').mid(0, 3).join(", ").toStdString();
}

double bareAnalysis(const QCPGraphDataContainer& data, int n, QCustomPlot& plot)
{
    QElapsedTimer clock;
    clock.start();
    double* in = fftw_alloc_real(size_t(n));
    fftw_complex* out = fftw_alloc_complex(size_t(n / 2 + 1));
    auto it = data.constBegin();
    for (int i = 0; i < n; ++i, ++it)
        in[i] = it->value;
    fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    fftw_execute(plan);
    const int bins = n / 2;
    QVector<double> frequencies(bins);
    QVector<double> rms(bins);
    int peak = 1;
    for (int j = 0; j < bins; ++j) {
        const double magnitude = std::hypot(out[j][0], out[j][1]) / n;
        frequencies[j] = j * 12800.0 / n;
        rms[j] = j == 0 ? magnitude : magnitude * std::sqrt(2.0);
        if (j > 0 && rms[j] > rms[peak])
            peak = j;
    }
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
    plot.graph(0)->setData(frequencies, rms, true);
    plot.xAxis->setRange(0, frequencies.last());
    plot.yAxis->setRange(0, 1.1 * rms[peak]);
    plot.replot();
    return clock.nsecsElapsed() / 1e6;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    int runs = 5;
    int n = 1 << 22;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = std::max(1, atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--points") == 0)
            n = std::max(2, atoi(argv[++i]));
    }

    QTemporaryDir dir;
    fftTest page(QString(), QStringLiteral("127.0.0.1"), QStringLiteral("5025"));
    page.resize(1600, 900);
    page.show();
    // Twelve channel curves from a two-line import, then U1 filled with the samples.
    FftBenchPage::makeCurves(page, dir.path());
    QCustomPlot* chart = page.plotPanel()->plotQh->plot();
    QCustomPlot* spectrum = page.plotPanel()->plotM;
    auto data = chart->graph(0)->data();
    QVector<QCPGraphData> points(n);
    for (int k = 0; k < n; ++k)
        points[k] = QCPGraphData(k, 325.27 * std::sin(k * 0.0245437 + 0.3) + 3.0 * std::sin(k * 0.7));
    data->set(points, true);
    page.curves()->sampleCount = quint64(n - 1);
    QPushButton* calculate = page.findChild<QPushButton*>(QStringLiteral("Calculate sele_range"));

    QCustomPlot bare;
    bare.addGraph();
    bare.resize(spectrum->size());
    bare.show();

    const std::string loadBefore = loadAverages();
    std::vector<double> pageMs;
    std::vector<double> bareMs;
    for (int run = 0; run < runs; ++run) {
        spectrum->clearGraphs();
        QElapsedTimer clock;
        clock.start();
        calculate->click();
        FftBenchPage::waitUntil([&] { return !g_processingShown && spectrum->graphCount() == 1 && spectrum->graph(0)->dataCount() == n / 2; });
        pageMs.push_back(clock.nsecsElapsed() / 1e6);
        bareMs.push_back(bareAnalysis(*data, n, bare));
    }
    const Spread p = Spread::of(pageMs);
    const Spread b = Spread::of(bareMs);
    std::printf("FFT page analysis of %d points, %d runs alternately (ms, median [min..max]); load average %s "
                "before, %s after\n", n, runs, loadBefore.c_str(), loadAverages().c_str());
    std::printf("  page  %s\n  bare  %s\n  ratio %.2f\n", p.text(8, 1).c_str(), b.text(8, 1).c_str(), p.median / b.median);
    return 0;
}
