// Documents and workbooks that once hung the spreadsheet or ran it out of memory (HostileSheets,
// the large workbook of 3.9 million cells included), each opened by the editor as "Open (VeVedu)"
// and "Open (Excel)" open them, in a process of its own: the time the open takes, the process's
// peak memory (its own high-water mark, VmHWM) and what the user is told. The bound for each: within 5 s and under 1 GB.
#include "bench/common/PeakMemory.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/HostileSheets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

int child(const QString& file, bool workbook)
{
    QStringList told;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told << (box->text() + QLatin1Char(' ') + box->informativeText()).trimmed();
            box->done(0);
        }
    });
    answer.start(5);
    spreadSheet sheet;
    sheet.show();
    QElapsedTimer t;
    t.start();
    const bool opened = workbook ? sheet.importExcel(file) : sheet.loadFromFile(file);
    const double seconds = t.nsecsElapsed() / 1e9;
    std::printf("%.3f %.0f %s: %s\n", seconds, PeakMemory::peakMiB() * 1024, opened ? "opened" : "refused",
                qPrintable(told.join(QLatin1String(" / ")).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return 0;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    if (argc == 4)
        return child(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "workbook") == 0);
    QTemporaryDir folder;
    const QList<HostileSheets::Input> inputs = HostileSheets::write(folder.path(), true);
    bool allWithin = true;
    for (const HostileSheets::Input& input : inputs) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--open"), input.file, input.workbook ? QStringLiteral("workbook") : QStringLiteral("document")});
        QElapsedTimer wall;
        wall.start();
        const bool ended = p.waitForFinished(60000);
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        const double seconds = out.value(0).toDouble();
        const double mib = out.value(1).toDouble() / 1024.0;
        const bool within = ended && p.exitCode() == 0 && seconds < 5 && mib < 1024;
        allWithin = allWithin && within;
        std::printf("%-48s %6.2f s, peak %7.1f MiB, %s; %s\n", qPrintable(input.name), seconds, mib,
                    within ? "within 5 s and 1 GB" : "BEYOND 5 s or 1 GB",
                    ended ? out.mid(2).join(' ').constData() : "did not end in 60 s");
    }
    std::printf("%s\n", allWithin ? "every input opened or was refused within 5 s and 1 GB" : "some input went beyond the bounds");
    return allWithin ? 0 : 1;
}
