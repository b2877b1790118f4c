// Writing a workbook of 100 000 rows x 10 columns (a row number, five decimals, a repeated and a
// unique text, a boolean and a long decimal per row): the workbook layer's writer as rows are
// produced (XlsxStreamWriter), beside libxlsxwriter alone doing the same (xlsx_write_anchor.c, its
// default mode), each in a process of its own so that its peak memory is its own. Five runs
// alternated; medians with their range, and the ratios. The workbook model's path (cells written
// into a Document, then saved) is measured once more for comparison.
#include "bench/common/ChildRun.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "libs/xlsx/Document.h"
#include "libs/xlsx/XlsxStreamWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <vector>

namespace {

constexpr int rows = 100000;

template <typename Write>
void fill(Write write)
{
    for (int r = 1; r <= rows; ++r) {
        write(r, 1, QVariant(r));
        for (int c = 2; c <= 6; ++c)
            write(r, c, QVariant(r * 0.25 + (c - 1)));
        write(r, 7, QVariant(QStringLiteral("name %1").arg(r % 1000)));
        write(r, 8, QVariant(QStringLiteral("row %1").arg(r)));
        write(r, 9, QVariant(r % 2 == 0));
        write(r, 10, QVariant(r / 7.0));
    }
}

// The process's own high-water mark: ru_maxrss would count the memory of the parent it was forked from.
long peakKiB()
{
    return long(PeakMemory::peakMiB() * 1024);
}

int child(const QString& mode, const QString& file)
{
    QElapsedTimer t;
    t.start();
    if (mode == QLatin1String("--stream")) {
        QXlsx::XlsxStreamWriter writer(file);
        writer.addWorksheet(QStringLiteral("Sheet1"), true);
        fill([&](int r, int c, const QVariant& v) { writer.write(r, c, v); });
        if (!writer.finish()) {
            std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
            return 1;
        }
    } else {
        QXlsx::Document doc;
        fill([&](int r, int c, const QVariant& v) { doc.write(r, c, v); });
        if (!doc.saveAs(file)) {
            std::fprintf(stderr, "%s\n", qPrintable(doc.saveError()));
            return 1;
        }
    }
    std::printf("%.3f %ld\n", t.nsecsElapsed() / 1e9, peakKiB());
    return 0;
}

struct Run
{
    double seconds = 0;
    double mib = 0;
};

Run measure(const QString& program, const QStringList& arguments)
{
    const QList<QByteArray> out = runChild(program, arguments);
    return {out.value(0).toDouble(), out.value(1).toDouble() / 1024.0};
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3)
        return child(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    const QString self = QCoreApplication::applicationFilePath();
    const QString anchor = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_xlsx_write_anchor");
    const QString file = QDir::temp().absoluteFilePath(QStringLiteral("zantor-bench-write.xlsx"));
    std::vector<double> ourTime, ourMemory, bareTime, bareMemory;
    for (int run = 0; run < 5; ++run) {
        const Run ours = measure(self, {QStringLiteral("--stream"), file});
        const Run bare = measure(anchor, {file + QStringLiteral(".anchor.xlsx")});
        if (ours.seconds <= 0 || bare.seconds <= 0)
            return 1;
        ourTime.push_back(ours.seconds);
        ourMemory.push_back(ours.mib);
        bareTime.push_back(bare.seconds);
        bareMemory.push_back(bare.mib);
    }
    const Spread ot = Spread::of(ourTime), om = Spread::of(ourMemory), bt = Spread::of(bareTime), bm = Spread::of(bareMemory);
    std::printf("xlsx write, %d rows x 10 columns (median [min..max] of 5, alternated):\n", rows);
    std::printf("  workbook layer, rows as produced: %s s, peak %s MiB (file %lld bytes)\n", ot.text(6, 3).c_str(),
                om.text(6, 1).c_str(), QFileInfo(file).size());
    std::printf("  libxlsxwriter alone:              %s s, peak %s MiB (file %lld bytes)\n", bt.text(6, 3).c_str(),
                bm.text(6, 1).c_str(), QFileInfo(file + QStringLiteral(".anchor.xlsx")).size());
    std::printf("  ratio: time %.2f (goal <= 1.2, %s), memory %.2f (goal <= 1.5, %s)\n", ot.median / bt.median,
                ot.median / bt.median <= 1.2 ? "met" : "missed", om.median / bm.median,
                om.median / bm.median <= 1.5 ? "met" : "missed");
    const Run model = measure(self, {QStringLiteral("--document"), file});
    std::printf("  for comparison, cells kept in a Document and saved: %.3f s, peak %.1f MiB\n", model.seconds, model.mib);
    QFile::remove(file);
    QFile::remove(file + QStringLiteral(".anchor.xlsx"));
    return 0;
}
