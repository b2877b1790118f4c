// The streaming sheet reader on a 100 000-row sheet that the benchmark writes itself (through the
// workbook layer and libxlsxwriter: a number, a shared string, a decimal and a boolean per row),
// beside Debian's openpyxl in read-only mode on the same file. Prints rows per second of each.
#include "libs/xlsx/Document.h"
#include "libs/xlsx/SheetStreamReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int rows = 100000;
    const QString file = QDir::temp().absoluteFilePath(QStringLiteral("zantor-bench-stream.xlsx"));
    {
        QXlsx::Document doc;
        for (int r = 1; r <= rows; ++r) {
            doc.write(r, 1, r);
            doc.write(r, 2, QStringLiteral("name %1").arg(r % 1000));
            doc.write(r, 3, r * 0.25);
            doc.write(r, 4, r % 2 == 0);
        }
        QElapsedTimer t;
        t.start();
        if (!doc.saveAs(file)) {
            std::printf("cannot write %s: %s\n", qPrintable(file), qPrintable(doc.saveError()));
            return 1;
        }
        std::printf("wrote %d rows x 4 cells in %.2f s (%lld bytes)\n", rows, t.elapsed() / 1000.0,
                    QFileInfo(file).size());
    }

    QXlsx::Document doc(file);
    if (!doc.isLoadPackage()) {
        std::printf("cannot read back: %s\n", qPrintable(doc.errorString()));
        return 1;
    }
    double best = 1e9;
    qint64 cells = 0;
    int lastRow = 0;
    for (int run = 0; run < 3; ++run) {
        cells = 0;
        QElapsedTimer t;
        t.start();
        readSheetStreaming(doc, 0, SheetStreamOptions(), [&](const SheetCell& c) {
            ++cells;
            lastRow = c.row;
            return true;
        });
        best = qMin(best, t.nsecsElapsed() / 1e9);
    }
    if (lastRow != rows || cells != 4LL * rows) {
        std::printf("streamed %lld cells up to row %d, expected %d rows\n", cells, lastRow, rows);
        return 1;
    }
    std::printf("streaming sheet reader: %d rows (%lld cells) in %.3f s = %.0f rows/s (best of 3)\n", rows, cells,
                best, rows / best);

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, time, openpyxl\n"
                                 "t = time.perf_counter()\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
                                 "n = sum(1 for _ in wb.active.iter_rows(values_only=True))\n"
                                 "d = time.perf_counter() - t\n"
                                 "print('%d %.3f' % (n, d))\n"),
                  file});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::printf("openpyxl did not run: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QStringList out = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char(' '));
    const double seconds = out.value(1).toDouble();
    std::printf("openpyxl read-only:     %s rows in %.3f s = %.0f rows/s\n", qPrintable(out.value(0)), seconds,
                out.value(0).toDouble() / seconds);
    QFile::remove(file);
    return 0;
}
