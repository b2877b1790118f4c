// Writing a workbook of 100 000 rows x 10 columns (a row number, five decimals, a repeated and a
// unique text, a boolean and a long decimal per row): the workbook layer's writer as rows are
// produced (XlsxWriter: libxlsxwriter in its constant-memory mode, the package checked and moved
// into place), beside libxlsxwriter alone doing the same (xlsx_write_anchor.c) in its default mode
// and in the layer's mode, each in a process of its own so that its peak memory is its own. Five
// runs alternated; medians with their range, and the ratios. A process's peak counts what it
// held before it began to write (for ours the Qt libraries, for the bare program almost nothing):
// that is printed beside it. The workbook model's path (cells written into a Document, then
// saved) runs in the same alternation, its ratio taken per pair against the default mode.
#include "bench/common/ChildRun.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "libs/xlsx/Document.h"
#include "libs/xlsx/Format.h"
#include "libs/xlsx/XlsxWriter.h"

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
    const double before = PeakMemory::residentMiB();
    QElapsedTimer t;
    t.start();
    if (mode == QLatin1String("--stream")) {
        QXlsx::XlsxWriter writer(file);
        writer.addWorksheet(QStringLiteral("Sheet1"), true);
        const QXlsx::Format none;
        fill([&](int r, int c, const QVariant& v) { writer.write(r, c, v, none); });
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
    std::printf("%.3f %ld %ld\n", t.nsecsElapsed() / 1e9, peakKiB(), long(before * 1024));
    return 0;
}

struct Run
{
    double seconds = 0;
    double mib = 0;
    double beforeMiB = 0; // resident before the writing began
};

Run measure(const QString& program, const QStringList& arguments)
{
    const QList<QByteArray> out = runChild(program, arguments);
    return {out.value(0).toDouble(), out.value(1).toDouble() / 1024.0, out.value(2).toDouble() / 1024.0};
}

struct Runs
{
    std::vector<double> seconds, mib, beforeMiB;
    void add(const Run& run)
    {
        seconds.push_back(run.seconds);
        mib.push_back(run.mib);
        beforeMiB.push_back(run.beforeMiB);
    }
};

void print(const char* name, const Runs& runs, const QString& file)
{
    std::printf("  %-34s %s s, peak %s MiB (%s before writing; file %lld bytes)\n", name,
                Spread::of(runs.seconds).text(6, 3).c_str(), Spread::of(runs.mib).text(6, 1).c_str(),
                Spread::of(runs.beforeMiB).text(5, 1).c_str(), QFileInfo(file).size());
}

void printRatio(const char* against, const Runs& ours, const Runs& bare)
{
    const double time = Spread::of(ours.seconds).median / Spread::of(bare.seconds).median;
    const double memory = Spread::of(ours.mib).median / Spread::of(bare.mib).median;
    std::printf("  ratio to %s: time %.2f (goal <= 1.2, %s), memory %.2f (goal <= 1.5, %s)\n", against, time,
                time <= 1.2 ? "met" : "missed", memory, memory <= 1.5 ? "met" : "missed");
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
    const QString bareFile = file + QStringLiteral(".anchor.xlsx");
    const QString sameModeFile = file + QStringLiteral(".anchor-constant.xlsx");
    const QString documentFile = file + QStringLiteral(".document.xlsx");
    Runs ours, sameMode, defaultMode, document;
    std::vector<double> documentRatios;
    for (int run = 0; run < 5; ++run) {
        const Run runs[] = {measure(self, {QStringLiteral("--stream"), file}),
                            measure(anchor, {sameModeFile, QStringLiteral("constant_memory")}), measure(anchor, {bareFile}),
                            measure(self, {QStringLiteral("--document"), documentFile})};
        for (const Run& r : runs)
            if (r.seconds <= 0)
                return 1;
        ours.add(runs[0]);
        sameMode.add(runs[1]);
        defaultMode.add(runs[2]);
        document.add(runs[3]);
        // The Document's save beside the default-mode run just before it.
        documentRatios.push_back(runs[3].seconds / runs[2].seconds);
    }
    std::printf("xlsx write, %d rows x 10 columns (median [min..max] of 5, alternated):\n", rows);
    print("workbook layer, rows as produced:", ours, file);
    print("libxlsxwriter alone, default mode:", defaultMode, bareFile);
    print("libxlsxwriter alone, layer's mode:", sameMode, sameModeFile);
    printRatio("libxlsxwriter alone in its default mode", ours, defaultMode);
    printRatio("libxlsxwriter alone in the layer's mode", ours, sameMode);
    print("cells kept in a Document, saved:", document, documentFile);
    const Spread ratios = Spread::of(documentRatios);
    std::printf("  Document saved against libxlsxwriter alone in its default mode, per pair: %s (goal <= 1.1, %s)\n",
                ratios.text(5, 2).c_str(), ratios.median <= 1.1 ? "met" : "missed");
    QFile::remove(file);
    QFile::remove(documentFile);
    QFile::remove(bareFile);
    QFile::remove(sameModeFile);
    return 0;
}
