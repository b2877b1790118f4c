// The dip-extraction page's "Import" of a long table of raw channels, twice in a row on the same
// page (the second import clears the first one's chart): the time from the file chosen to the
// curves rebuilt and the dip evaluated, and the peak resident memory of each import.
//
//   bench_dip_import [rows, 2000000]
//
// The table (a time in ms and twelve channels of a 230 V / 50 Hz sine with a dip) is written to a
// temporary folder first. Message boxes the analysis opens are closed as they come. The peak is the
// kernel's high-water mark (VmHWM), reset before each import.
#include <QTcpSocket> // the page holds its link by a guarded pointer

#include "bench/common/PeakMemory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/extraction/FastExtraction.h"
#include "ui/test/extraction/FastExtractiondrop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdio>

namespace {

bool writeTable(const QString& path, qint64 rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n");
    QByteArray block;
    for (qint64 k = 0; k < rows; ++k) {
        // A dip to 20 % between 0.5 s and 0.8 s.
        const double depth = k >= 6400 && k < 10240 ? 0.2 : 1.0;
        block += QByteArray::number(k * 0.078125, 'f', 3);
        for (int c = 0; c < 12; ++c) {
            const double amplitude = c % 2 ? 14.1 : 325.27 * depth;
            block += ',' + QByteArray::number(amplitude * std::sin(k * 0.0245437 - c * 2.0944), 'f', 3);
        }
        block += '\n';
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return file.error() == QFileDevice::NoError;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // The frequency detector logs every point it makes.
    spdlog::set_level(spdlog::level::warn);
    const qint64 rows = argc > 1 ? QByteArray(argv[1]).toLongLong() : 2000000;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FastExtraction-bench.csv"));
    if (!writeTable(path, rows)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    FastExtraction page(QString(), QStringLiteral("127.0.0.1"), QStringLiteral("5025"));
    page.resize(1600, 900);
    page.show();
    // Boxes the import or the analysis opens would wait for a click.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    closer.start(50);

    std::printf("Dip-extraction page Import of %lld rows (%.0f MB)\n", rows, QFile(path).size() / 1e6);
    std::printf("%8s %10s %12s %12s %10s\n", "import", "time s", "before MiB", "peak MiB", "samples");
    for (int run = 1; run <= 2; ++run) {
        const double before = PeakMemory::residentMiB();
        PeakMemory::reset();
        QElapsedTimer clock;
        clock.start();
        const bool ok = page.importCsv(path);
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf("%8d %10.2f %12.0f %12.0f %10llu%s\n", run, seconds, before, PeakMemory::peakMiB(),
                    static_cast<unsigned long long>(page.sampleCount() + 1), ok ? "" : "  (refused)");
        std::fflush(stdout);
    }
    return 0;
}
