// The hostile and oversized inputs named for the CSV viewers and the fault recorder's CSV import,
// each made by a generator here and opened as a user opens it (the viewer window's load, its
// boxes answered; "Load data"'s table reader), each in a fresh process: the time until the file
// was open or refused, the peak resident memory, and the first message the user got. The goal is
// every input open or refused with a message within 5 s and under 1 GB. Prints its figures;
// nothing is asserted.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_viewer_inputs [folder for the files, default a temporary one]
#include "bench/common/LoadAverage.h"
#include "bench/common/PeakMemory.h"
#include "bench/csv_viewer/ViewerBench.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/vodevu/session/VodEvuCsvTable.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <functional>
#include <memory>

namespace {
bool writeBlocks(const QString& path, const QByteArray& head, qint64 repeats, const QByteArray& block)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    for (qint64 i = 0; i < repeats; ++i)
        if (file.write(block) != block.size())
            return false;
    return true;
}

struct Input
{
    const char* name;
    const char* viewer; // plain, lerp, harm, vodevu
    std::function<bool(const QString&)> make;
};

QByteArray noise(qsizetype bytes)
{
    QByteArray data(bytes, '\0');
    QRandomGenerator(17).fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    return data;
}

QList<Input> inputs()
{
    const QByteArray mb50(50 << 20, '5');
    const QByteArray vodevuHeader = "Time(ms),U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
    QList<Input> list;
    for (const char* viewer : {"plain", "lerp", "harm"}) {
        list << Input{"one 50 MB line", viewer, [mb50](const QString& p) { return writeBlocks(p, {}, 1, mb50); }};
        list << Input{"16 MB of random bytes", viewer, [](const QString& p) { return writeBlocks(p, {}, 1, noise(16 << 20)); }};
        list << Input{"11 M rows", viewer, [viewer](const QString& p) {
                          return QByteArray(viewer) == "harm"
                              ? writeBlocks(p, "Time,U(0),U(1),U(2)\n", 11000000, "t,1,2,3\n")
                              : writeBlocks(p, "Time,U1\n", 11000000, "2024-03-01 10:00:00:000,1\n");
                      }};
    }
    list << Input{"1 MB of text in a time field", "plain", [](const QString& p) {
                      return writeBlocks(p, "Time,U1\n" + QByteArray(1000000, 't') + ",1\n", 100, "2024-03-01 10:00:00:000,2\n");
                  }};
    list << Input{"1 MB of text in a time field", "lerp", [](const QString& p) {
                      return writeBlocks(p, "Time,U1\n" + QByteArray(1000000, 't') + ",1\n", 100, "2024-03-01 10:00:00:000,2\n");
                  }};
    list << Input{"unreadable times", "lerp", [](const QString& p) { return writeBlocks(p, "Time,U1\n", 100000, "noon,1\n"); }};
    list << Input{"header U(100000000)", "harm", [](const QString& p) { return writeBlocks(p, "Time,U(0),U(1),U(100000000)\n", 10, "t,1,2,3\n"); }};
    list << Input{"header U(2147483647)", "harm", [](const QString& p) { return writeBlocks(p, "Time,U(0),U(2147483647)\n", 10, "t,1,2\n"); }};
    list << Input{"one 50 MB line", "vodevu", [mb50, vodevuHeader](const QString& p) { return writeBlocks(p, vodevuHeader, 1, mb50); }};
    return list;
}

// One input in one viewer: the load as the main window's command runs it, then (when something
// was loaded) the first column dropped and the chart drawn.
int part(const QString& viewer, const QString& path)
{
    QStringList boxes;
    ViewerBench::answerBoxes([&boxes](const QString& text) { boxes << text.left(120).replace(QLatin1Char('\n'), QLatin1Char(' ')); });
    PeakMemory::reset();
    QElapsedTimer timer;
    timer.start();
    bool loaded = false;
    if (viewer == QLatin1String("vodevu")) {
        VodEvuCsvTable table;
        loaded = table.read(path);
        if (!loaded)
            boxes << table.error;
    } else if (viewer == QLatin1String("harm")) {
        auto harmonic = std::make_unique<UiInputHarm>();
        loaded = harmonic->loadHarmonicCsv(path);
        for (QTreeWidgetItemIterator it(harmonic->sourceTree); loaded && *it; ++it)
            if ((*it)->type() == 2) {
                harmonic->addGraph((*it)->text(0) + QStringLiteral("  ") + (*it)->whatsThis(0), 0);
                break;
            }
    } else {
        std::unique_ptr<UiInput> lines(viewer == QLatin1String("lerp") ? new UiInputLerp : new UiInput);
        lines->resize(1600, 900);
        lines->show();
        loaded = lines->loadCsvFile(path, true);
        for (QTreeWidgetItemIterator it(lines->dataSourceTree); loaded && *it; ++it)
            if ((*it)->type() == 2) {
                lines->addGraph((*it)->text(0) + QStringLiteral("  ") + (*it)->whatsThis(0));
                lines->canvas->plotQh->plot()->replot(QCustomPlot::rpImmediateRefresh);
                break;
            }
    }
    std::printf("%.3f %.0f %s | %s\n", timer.nsecsElapsed() / 1e9, PeakMemory::peakMiB(), loaded ? "opened" : "refused",
                qPrintable(boxes.value(0, QStringLiteral("(no message)"))));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ViewerBench::quietLogs();
    const QStringList args = app.arguments();
    if (const int code = ViewerBench::runPartIfAsked(args, part); code >= 0)
        return code;
    QTemporaryDir temporary;
    const QString folder = args.size() > 1 ? args.at(1) : temporary.path();
    std::printf("load average before %s\n", qPrintable(loadAverage()));
    std::printf("%-8s %-30s %8s %8s  %s\n", "viewer", "input", "seconds", "peak MiB", "result | first message");
    for (const Input& input : inputs()) {
        const QString path = folder + QStringLiteral("/input.csv");
        if (!input.make(path)) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--part"), QString::fromLatin1(input.viewer), path});
        const bool done = child.waitForFinished(120000);
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        std::printf("%-8s %-30s %s\n", input.viewer, input.name, done ? qPrintable(out) : "did not end within 120 s");
        if (!done)
            child.kill();
        QFile::remove(path);
    }
    std::printf("load average after %s\n", qPrintable(loadAverage()));
    return 0;
}
