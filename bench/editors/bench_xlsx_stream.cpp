// Reading a workbook of 100 000 rows x 10 columns (a row number, five decimals, a repeated and a
// unique text, a boolean and a long decimal per row), written by libxlsxwriter as Excel writes
// them, with a table of shared strings (the anchor of bench_xlsx_write makes it): the workbook
// layer kept whole in its compact cells (Document, every cell visited) and its streaming sheet
// reader (nothing kept), each beside Debian's openpyxl in read-only mode on the same file, every
// reader in a process of its own so that its peak memory is its own. Five runs alternated; medians
// with their range, and the ratios.
#include "bench/common/ChildRun.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "libs/xlsx/Document.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <vector>

namespace {

constexpr int rows = 100000;

// The process's own high-water mark: ru_maxrss would count the memory of the parent it was forked from.
long peakKiB()
{
    return long(PeakMemory::peakMiB() * 1024);
}

bool writeSheet(const QString& file)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_xlsx_write_anchor"), {file});
    return p.waitForFinished(600000) && p.exitCode() == 0;
}

// One reader's run in this process: seconds, peak KiB and the cells it met.
int child(const QString& mode, const QString& file)
{
    QElapsedTimer t;
    t.start();
    qint64 cells = 0;
    double sum = 0;
    if (mode == QLatin1String("--document")) {
        QXlsx::Document doc(file);
        if (!doc.isLoadPackage())
            return 1;
        doc.currentWorksheet()->forEachCell([&](int, int, const QXlsx::Cell& cell) {
            ++cells;
            sum += cell.value().toDouble();
        });
    } else {
        QXlsx::ReadOptions names;
        names.cells = false;
        QXlsx::Document doc(file, names);
        if (!doc.isLoadPackage()
            || !readSheetStreaming(doc, 0, SheetStreamOptions(), [&](const SheetCell& c) {
                   ++cells;
                   sum += c.value.toDouble();
                   return true;
               }))
            return 1;
    }
    std::printf("%.3f %ld %lld\n", t.nsecsElapsed() / 1e9, peakKiB(), cells);
    return 0;
}

struct Run
{
    double seconds = 0;
    double mib = 0;
    qint64 cells = 0;
};

Run measure(const QString& program, const QStringList& arguments)
{
    const QList<QByteArray> out = runChild(program, arguments);
    return {out.value(0).toDouble(), out.value(1).toDouble() / 1024.0, out.value(2).toLongLong()};
}

const char* const openpyxl =
    "import sys, time, resource, openpyxl\n"
    "t = time.perf_counter()\n"
    "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
    "n = 0\n"
    "for row in wb.active.iter_rows(values_only=True):\n"
    "    n += sum(1 for v in row if v is not None)\n"
    "d = time.perf_counter() - t\n"
    "hwm = [l for l in open('/proc/self/status') if l.startswith('VmHWM:')][0].split()[1]\n"
    "print('%.3f %s %d' % (d, hwm, n))\n";

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3)
        return child(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    const QString file = QDir::temp().absoluteFilePath(QStringLiteral("zantor-bench-read.xlsx"));
    if (!writeSheet(file)) {
        std::printf("cannot write %s\n", qPrintable(file));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> docTime, docMemory, streamTime, streamMemory, pyTime, pyMemory;
    for (int run = 0; run < 5; ++run) {
        const Run doc = measure(self, {QStringLiteral("--document"), file});
        const Run stream = measure(self, {QStringLiteral("--stream"), file});
        const Run py = measure(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(openpyxl), file});
        if (doc.cells != 10LL * rows || stream.cells != 10LL * rows || py.cells != 10LL * rows) {
            std::printf("cells read: %lld, %lld and by openpyxl %lld; %d expected\n", doc.cells, stream.cells, py.cells,
                        10 * rows);
            return 1;
        }
        docTime.push_back(doc.seconds);
        docMemory.push_back(doc.mib);
        streamTime.push_back(stream.seconds);
        streamMemory.push_back(stream.mib);
        pyTime.push_back(py.seconds);
        pyMemory.push_back(py.mib);
    }
    const Spread dt = Spread::of(docTime), dm = Spread::of(docMemory), st = Spread::of(streamTime),
                 sm = Spread::of(streamMemory), pt = Spread::of(pyTime), pm = Spread::of(pyMemory);
    std::printf("xlsx read, %d rows x 10 columns, %lld bytes (median [min..max] of 5, alternated):\n", rows,
                QFileInfo(file).size());
    std::printf("  workbook layer, all cells kept:   %s s, peak %s MiB\n", dt.text(6, 3).c_str(), dm.text(6, 1).c_str());
    std::printf("  streaming sheet reader:           %s s, peak %s MiB\n", st.text(6, 3).c_str(), sm.text(6, 1).c_str());
    std::printf("  openpyxl read-only:               %s s, peak %s MiB\n", pt.text(6, 3).c_str(), pm.text(6, 1).c_str());
    std::printf("  ratio to openpyxl, all cells kept: time %.2f, memory %.2f (goal <= 2, %s)\n", dt.median / pt.median,
                dm.median / pm.median, dm.median / pm.median <= 2 ? "met" : "missed");
    std::printf("  ratio to openpyxl, streaming:      time %.2f, memory %.2f (goal <= 2, %s)\n", st.median / pt.median,
                sm.median / pm.median, sm.median / pm.median <= 2 ? "met" : "missed");
    QFile::remove(file);
    return 0;
}
