// The FFT test page's "Export" of a long capture: the peak resident memory while the CSV is
// written, beside the memory the capture itself holds, for captures of increasing length. The
// export streams the file in blocks, so what it adds must not grow with the capture.
//
//   bench_fft_export [samples per channel ...]   (1000000 10000000 by default)
//
// The page gets its twelve channel curves from a two-line import, then each curve is filled with
// the given number of samples (a 600 s capture holds 7 680 000) and "Export" is pressed. The peak
// is the kernel's high-water mark (VmHWM), reset just before the export.
#include "app/services/OutputDirectory.h"
#include "bench/common/PeakMemory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "bench/fft/FftBenchPage.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestdrop.h"
#include "ui/test/shared/panel/TestPageCurveList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QList<qint64> lengths;
    for (int i = 1; i < argc; ++i)
        lengths << QByteArray(argv[i]).toLongLong();
    if (lengths.isEmpty())
        lengths = {1000000, 10000000};

    QTemporaryDir dir;
    OutputDirectory::instance().setPath(dir.path());
    fftTest page(QString(), QStringLiteral("127.0.0.1"), QStringLiteral("5025"));
    page.resize(1600, 900);
    page.show();

    FftBenchPage::makeCurves(page, dir.path());
    QCustomPlot* plot = page.plotPanel()->plotQh->plot();
    if (plot->graphCount() < 12) {
        std::fprintf(stderr, "the import made no curves\n");
        return 1;
    }

    std::printf("FFT page Export: peak resident memory while writing the CSV\n");
    std::printf("%12s %10s %10s %12s %12s %14s\n", "samples", "CSV MB", "time s", "before MiB", "peak MiB",
                "added MiB");
    for (const qint64 n : lengths) {
        for (int g = 0; g < plot->graphCount(); ++g) {
            auto data = plot->graph(g)->data();
            data->clear();
            QVector<QCPGraphData> points(n);
            for (qint64 k = 0; k < n; ++k)
                points[k] = QCPGraphData(double(k), (g % 2 ? 14.1 : 325.3) * std::sin(k * 0.0245437 + g));
            data->set(points, true);
        }
        page.curves()->sampleCount = quint64(n);
        const double before = PeakMemory::residentMiB();
        PeakMemory::reset();
        whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        QElapsedTimer clock;
        clock.start();
        page.findChild<QAction*>(QStringLiteral("Export"))->trigger();
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double peak = PeakMemory::peakMiB();
        qint64 bytes = 0;
        for (const QFileInfo& file : QDir(dir.path()).entryInfoList({QStringLiteral("fftTest2*.csv")})) {
            bytes = file.size();
            QFile::remove(file.filePath());
        }
        std::printf("%12lld %10.1f %10.2f %12.0f %12.0f %14.0f\n", n, bytes / 1e6, seconds, before, peak, peak - before);
        std::fflush(stdout);
    }
    return 0;
}
