// The plain CSV viewer's reader (CsvViewerLoad into DataStorage) beside a bare program of the same
// work (bench_csv_reader_bare: the file mapped, every number read with std::from_chars, and with
// strtod): a table of 2 M rows, a time and 8 value columns (or as many as asked: 10 M rows of 16
// pass the store's number budget as doubles), read and every value column handed out and held.
// Each run is a fresh process; the three are alternated, and the medians [min..max] of the time
// and of the peak resident memory are printed with the ratios to the from_chars anchor (of the
// medians, and pair by pair) and the machine's load before and after. Prints its figures; nothing
// is asserted.
//
//   bench_csv_reader [rows, default 2000000] [value columns, default 8] [runs, default 5]
//       [file, default a temporary one]
#include "bench/common/Spread.h"
#include "bench/common/LoadAverage.h"
#include "bench/common/PeakMemory.h"
#include "bench/csv_viewer/CsvBenchFile.h"
#include "viewers/data/CsvViewerLoad.h"
#include "viewers/data/DataStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <vector>

namespace {
// The project's part: the viewer's load with its pauses for events, then every value column.
int projectPart(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    DataStorage store;
    CsvViewerLoad job(path, &store);
    qint64 lines = 0;
    if (!job.readHeader() || !job.countLines(&lines))
        return 1;
    store.setColumnNames(job.header());
    if (!job.readRows(10000000, lines, CsvViewerLoad::kBatchRows, [] {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        }))
        return 1;
    std::vector<QVector<double>> columns;
    double checksum = 0;
    for (int c = 1; c < store.columnNameCount(); ++c) {
        columns.push_back(store.columnValues(c));
        for (double v : std::as_const(columns.back()))
            checksum += v;
    }
    std::printf("%.4f %.1f %.6g\n", timer.nsecsElapsed() / 1e9, PeakMemory::peakMiB(), checksum);
    return 0;
}

struct Run
{
    double seconds = 0;
    double mib = 0;
    QString checksum;
};

bool runOnce(const QString& program, const QStringList& args, Run* run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, args);
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (fields.size() < 3)
        return false;
    run->seconds = fields[0].toDouble();
    run->mib = fields[1].toDouble();
    run->checksum = fields[2];
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--part"))
        return projectPart(args.at(2));

    const qint64 rows = args.size() > 1 ? args.at(1).toLongLong() : 2000000;
    const int columns = args.size() > 2 ? args.at(2).toInt() : 8;
    const int runs = args.size() > 3 ? args.at(3).toInt() : 5;
    const QString path = args.size() > 4 ? args.at(4)
                                         : QDir::tempPath() + QStringLiteral("/zantor-bench-reader-%1x%2.csv").arg(rows).arg(columns);
    const bool made = !QFile::exists(path);
    if (made && !CsvBenchFile::write(path, rows, columns)) {
        std::printf("cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("file %s: %lld rows x %d value columns, %.1f MiB\n", qPrintable(path), rows, columns,
                QFileInfo(path).size() / 1048576.0);
    const QString loadBefore = loadAverage();
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QFileInfo(self).dir().filePath(QStringLiteral("bench_csv_reader_bare"));
    struct Way
    {
        const char* name;
        QString program;
        QStringList args;
        std::vector<double> seconds, mib;
        QString checksum;
    };
    Way ways[] = {{"project: CsvViewerLoad + DataStorage, columns out", self, {QStringLiteral("--part"), path}, {}, {}, {}},
                  {"anchor: mmap + from_chars", bare, {path}, {}, {}, {}},
                  {"anchor: mmap + strtod", bare, {path, QStringLiteral("strtod")}, {}, {}, {}}};
    for (int r = 0; r < runs; ++r)
        for (Way& way : ways) {
            Run run;
            if (!runOnce(way.program, way.args, &run)) {
                std::printf("%s: FAILED\n", way.name);
                return 1;
            }
            way.seconds.push_back(run.seconds);
            way.mib.push_back(run.mib);
            way.checksum = run.checksum;
        }
    const Spread anchorTime = Spread::of(ways[1].seconds);
    const Spread anchorMemory = Spread::of(ways[1].mib);
    for (const Way& way : ways) {
        const Spread time = Spread::of(way.seconds);
        const Spread memory = Spread::of(way.mib);
        std::printf("%-52s time %s s  peak %s MiB  ratio to from_chars: time %.2f, memory %.2f  (checksum %s)\n", way.name,
                    time.text(6, 3).c_str(), memory.text(6, 0).c_str(), time.median / anchorTime.median,
                    memory.median / anchorMemory.median, qPrintable(way.checksum));
    }
    // Each project run against the from_chars run beside it, so that a load that changes over the
    // run weighs on both sides of a pair alike.
    std::vector<double> timePairs, memoryPairs;
    for (int r = 0; r < runs; ++r) {
        timePairs.push_back(ways[0].seconds[size_t(r)] / ways[1].seconds[size_t(r)]);
        memoryPairs.push_back(ways[0].mib[size_t(r)] / ways[1].mib[size_t(r)]);
    }
    std::printf("ratio per pair, project / from_chars: time %s, memory %s\n", Spread::of(timePairs).text(4, 2).c_str(),
                Spread::of(memoryPairs).text(4, 2).c_str());
    std::printf("load average before %s, after %s\n", qPrintable(loadBefore), qPrintable(loadAverage()));
    if (made && args.size() <= 4)
        QFile::remove(path);
    return 0;
}
