// The retrieval of a motor test's recorded traces as the wave-record page does it: 12 channels of
// 204 800 scaled 16-bit samples from the fake motor analyser on 127.0.0.1 (in a thread of its own,
// so that it answers whatever the page's thread does), fetched by a click on "CallWave" of a
// RecWave page shown in a window, into its data table. Beside it, alternated in the same run, a
// bare program of the same work: a plain socket asks for each channel's block and keeps its values
// as doubles, the numbers a table holds.
//
// Each round runs the page and the bare program once, each in a process of its own (started from
// this one, which serves the fake analyser to both), in turns. Printed for both, per round and as
// medians: the time from the click to the last value in the table, the peak resident memory over
// what was resident before the click, and the longest time the GUI thread went without running
// its 5 ms timer; for the page also how far its progress bar went on each channel and how many
// values it showed, and what stays resident once the retrieval is over. Then the ratios (page /
// bare) of the time and the peak memory, and the goals: peak memory within 2x of the numbers held,
// no freeze over 100 ms (50 ms with every channel drawn as a curve), the progress bar moving on
// every channel.
//
//   bench_motor_retrieval [values per trace, 204800] [rounds, 3] [curves shown: 0 or 1, 0]
#include "bench/common/LoadAverage.h"
#include "bench/common/PeakMemory.h"
#include "bench/common/Spread.h"
#include "tests/support/FakeMotorAnalyser.h"
#include "ui/test/motor/RecWave.h"
#include "ui/test/motor/RecwaveDrop.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>
#include <qcustomplot.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QStringList kChannels{"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"};

// The longest gap between two ticks of a 5 ms timer of the GUI thread while it runs.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }
    void start()
    {
        m_longestNs = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start(5);
    }
    double stopMs()
    {
        tick();
        m_timer.stop();
        return m_longestNs / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestNs = std::max(m_longestNs, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longestNs = 0;
};

struct Figures
{
    double ms = 0;
    double peakMiB = 0;
    double keptMiB = 0;
    double stallMs = 0;
    int channelsAtFull = 0; // channels whose progress reached all n values
    int progressSteps = 0;  // distinct progress values shown
    bool ok = false;
};

// The fake analyser in a thread of its own.
class AnalyserThread
{
public:
    explicit AnalyserThread(int n)
    {
        m_fake = new FakeMotorAnalyser(QStringLiteral("WAVRecord"));
        m_fake->length = n;
        m_fake->elapsed = double(n) / 204800.0;
        m_fake->blockForm = FakeMotorAnalyser::Block::ScaledInt16;
        m_fake->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(m_fake, [this] { m_listening = m_fake->listen(); }, Qt::BlockingQueuedConnection);
    }
    ~AnalyserThread()
    {
        QMetaObject::invokeMethod(m_fake, [this] { delete m_fake; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    quint16 port() const
    {
        quint16 port = 0;
        QMetaObject::invokeMethod(m_fake, [this, &port] { port = m_fake->port(); }, Qt::BlockingQueuedConnection);
        return port;
    }

private:
    QThread m_thread;
    FakeMotorAnalyser* m_fake = nullptr;
    bool m_listening = false;
};

// The page: connected, every channel checked (and, with curves, dropped on the chart), then
// "CallWave" clicked.
Figures page(quint16 port, int n, bool curves)
{
    Figures f;
    auto window = std::make_unique<RecWave>(QStringLiteral("B1"), QStringLiteral("127.0.0.1"), QString::number(port));
    window->resize(1920, 1080);
    window->show();
    QCoreApplication::processEvents();
    window->findChild<QAction*>(QStringLiteral("Connect"))->trigger();
    if (!window->engine()->isConnected())
        return f;
    if (curves) {
        auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("paramTree"));
        QTreeWidgetItem* top = tree->topLevelItem(0);
        for (int k = 0; k < top->childCount(); ++k)
            window->addGraph(top->child(k)->text(0) + QStringLiteral("  ") + top->child(k)->whatsThis(0));
    }

    MotorRetrieval* retrieval = window->engine()->retrieval();
    std::vector<int> reached;
    QList<int> shown;
    QObject scope;
    QObject::connect(retrieval, &MotorRetrieval::channelStarted, &scope, [&reached] { reached.push_back(0); });
    QObject::connect(retrieval, &MotorRetrieval::progressed, &scope, [&reached, &shown](int values) {
        if (!reached.empty())
            reached.back() = std::max(reached.back(), values);
        if (!shown.contains(values))
            shown << values;
    });
    QElapsedTimer clock;
    qint64 lastValueNs = 0;
    QObject::connect(retrieval, &MotorRetrieval::traceStored, &scope, [&](int column) {
        if (column == 0)
            lastValueNs = clock.nsecsElapsed();
    });

    StallMeter stall;
    QCoreApplication::processEvents();
    const double before = PeakMemory::residentMiB();
    PeakMemory::reset();
    stall.start();
    clock.start();
    window->findChild<QPushButton*>(QStringLiteral("CallWave"))->click();
    f.stallMs = stall.stopMs();
    f.ms = lastValueNs / 1e6;
    f.peakMiB = PeakMemory::peakMiB() - before;
    f.keptMiB = PeakMemory::residentMiB() - before;
    f.channelsAtFull = int(std::count(reached.cbegin(), reached.cend(), n));
    f.progressSteps = int(shown.size());
    f.ok = lastValueNs > 0 && int(reached.size()) == kChannels.size() && retrieval->storedTraces() == kChannels.size()
           && retrieval->table().filledRows(12) == n;
    return f;
}

// The bare program: the same requests on a plain socket; each block's values kept as doubles.
Figures bare(quint16 port, int n)
{
    Figures f;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(2000))
        return f;
    const qsizetype block = 4 + 2 * qsizetype(n) + 1;
    {
        std::vector<std::vector<double>> values(kChannels.size());
        QByteArray bytes;
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { bytes += socket.readAll(); });
        StallMeter stall;
        const double before = PeakMemory::residentMiB();
        PeakMemory::reset();
        stall.start();
        QElapsedTimer clock;
        clock.start();
        for (int c = 0; c < kChannels.size(); ++c) {
            bytes.clear();
            socket.write((QStringLiteral(":MOTor:WAVRecord:TRACe ") + kChannels.at(c) +
                          QStringLiteral(";:MOTor:WAVRecord:SEND?\n"))
                             .toLatin1());
            while (bytes.size() < block) {
                QEventLoop loop;
                QObject::connect(&socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
                loop.exec();
            }
            const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
            const float scale = qFromLittleEndian<float>(data);
            values[c].resize(n);
            for (int i = 0; i < n; ++i)
                values[c][i] = double(float(qFromLittleEndian<qint16>(data + 4 + 2 * qsizetype(i))) * scale);
        }
        f.ms = clock.nsecsElapsed() / 1e6;
        f.stallMs = stall.stopMs();
        f.peakMiB = PeakMemory::peakMiB() - before;
        f.keptMiB = PeakMemory::residentMiB() - before;
        f.ok = values.back().size() == size_t(n);
    }
    return f;
}

// A process's figures as one line, and back.
QString toLine(const Figures& f)
{
    return QStringLiteral("figures %1 %2 %3 %4 %5 %6 %7")
        .arg(f.ms, 0, 'f', 3)
        .arg(f.peakMiB, 0, 'f', 3)
        .arg(f.keptMiB, 0, 'f', 3)
        .arg(f.stallMs, 0, 'f', 3)
        .arg(f.channelsAtFull)
        .arg(f.progressSteps)
        .arg(f.ok ? 1 : 0);
}

Figures fromLine(const QString& output)
{
    Figures f;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList v = line.split(QLatin1Char(' '));
        if (v.size() != 8 || v.at(0) != QLatin1String("figures"))
            continue;
        f = Figures{v.at(1).toDouble(), v.at(2).toDouble(), v.at(3).toDouble(), v.at(4).toDouble(),
                    v.at(5).toInt(),    v.at(6).toInt(),    v.at(7) == QLatin1String("1")};
    }
    return f;
}

// One run in a process of its own: "page" or "bare".
Figures runAlone(const QString& what, quint16 port, int n, bool curves)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--") + what, QString::number(port),
                                                           QString::number(n), QString::number(curves ? 1 : 0)});
    if (!child.waitForStarted(10000))
        return Figures{};
    // The analyser of this process answers while the child runs.
    while (child.state() != QProcess::NotRunning) {
        child.waitForFinished(10);
        QCoreApplication::processEvents();
    }
    return fromLine(QString::fromLatin1(child.readAllStandardOutput()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // A chart without rows has no height: its empty paint buffer is said once per replot.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("QPainter::begin: Paint device returned engine == 0")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
        if (type == QtFatalMsg)
            std::abort();
    });
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && (args.at(1) == QLatin1String("--page") || args.at(1) == QLatin1String("--bare"))) {
        const quint16 port = quint16(args.at(2).toUInt());
        const int n = args.at(3).toInt();
        const Figures f = args.at(1) == QLatin1String("--page") ? page(port, n, args.at(4) == QLatin1String("1"))
                                                                 : bare(port, n);
        std::printf("%s\n", qPrintable(toLine(f)));
        return f.ok ? 0 : 1;
    }
    const int n = argc > 1 ? std::atoi(argv[1]) : 204800;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const bool curves = argc > 3 && std::atoi(argv[3]) != 0;

    AnalyserThread analyser(n);
    if (!analyser.listening())
        return 1;
    const quint16 port = analyser.port();

    const int channels = int(kChannels.size());
    const double heldMiB = channels * double(n) * sizeof(double) / (1024.0 * 1024.0);
    std::printf("RecWave retrieval: %d channels x %d samples%s (%.1f MiB of numbers as doubles), load %s\n",
                channels, n, curves ? ", every channel shown as a curve" : "", heldMiB, qPrintable(loadAverage()));
    std::vector<Figures> pages;
    std::vector<Figures> bares;
    bool allOk = true;
    bool progressMoved = true;
    for (int r = 0; r < rounds; ++r) {
        Figures p;
        Figures b;
        if (r % 2 == 0) {
            p = runAlone(QStringLiteral("page"), port, n, curves);
            b = runAlone(QStringLiteral("bare"), port, n, curves);
        } else {
            b = runAlone(QStringLiteral("bare"), port, n, curves);
            p = runAlone(QStringLiteral("page"), port, n, curves);
        }
        allOk = allOk && p.ok && b.ok;
        progressMoved = progressMoved && p.channelsAtFull == channels;
        pages.push_back(p);
        bares.push_back(b);
        std::printf("round %d: page %.0f ms, peak +%.1f MiB (kept +%.1f), longest stall %.1f ms, progress to n on "
                    "%d of %d channels (%d values shown)%s | bare %.0f ms, peak +%.1f MiB, longest stall %.1f ms%s\n",
                    r + 1, p.ms, p.peakMiB, p.keptMiB, p.stallMs, p.channelsAtFull, channels, p.progressSteps,
                    p.ok ? "" : " (page failed)", b.ms, b.peakMiB, b.stallMs, b.ok ? "" : " (bare failed)");
        std::fflush(stdout);
    }
    // The spread of one figure over the rounds.
    const auto spread = [](const std::vector<Figures>& runs, double Figures::*figure) {
        std::vector<double> values;
        for (const Figures& f : runs)
            values.push_back(f.*figure);
        return Spread::of(values);
    };
    const Spread t = spread(pages, &Figures::ms), m = spread(pages, &Figures::peakMiB);
    const Spread s = spread(pages, &Figures::stallMs);
    const Spread bt = spread(bares, &Figures::ms), bm = spread(bares, &Figures::peakMiB);
    const Spread bs = spread(bares, &Figures::stallMs);
    std::printf("page: time %s ms, peak memory +%s MiB, longest GUI stall %s ms\n", t.text(6, 0).c_str(),
                m.text(5, 1).c_str(), s.text(5, 1).c_str());
    std::printf("bare: time %s ms, peak memory +%s MiB, longest GUI stall %s ms\n", bt.text(6, 0).c_str(),
                bm.text(5, 1).c_str(), bs.text(5, 1).c_str());
    std::printf("ratio page/bare: time %.2f, peak memory %.2f; page peak / numbers held %.2f (goal <= 2), "
                "longest stall %.1f ms (goal <= %d), progress %s\n",
                t.median / bt.median, m.median / bm.median, m.median / heldMiB, s.max, curves ? 50 : 100,
                progressMoved ? "moved to n on every channel" : "did not reach n on every channel");
    std::printf("load after %s\n", qPrintable(loadAverage()));
    return allOk ? 0 : 1;
}
