// Time to retrieve and draw the recorded traces of a motor test: 8 channels of 1 M values each
// fetched from the fake motor analyser on 127.0.0.1 through the engine's retrieval (requests,
// binary blocks into the reader, decoding), each trace set into a curve and the chart drawn once
// at 1920 x 1080; beside it the bare transfer of the same blocks from the same fake to a plain
// socket that only collects the bytes, and the ratio of the two.
//
//   bench_motor_retrieval [values per trace, 1000000] [channels, 8] [rounds, 3]
#include "tests/support/FakeMotorAnalyser.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <qcustomplot.h>

#include <algorithm>
#include <cstdio>

namespace {

const QStringList kNames{"U,1", "I,1", "U,2", "I,2", "U,3", "I,3", "U,4", "I,4"};

struct Figures
{
    double fetchMs = 0;
    double drawMs = 0;
    bool ok = false;
};

Figures retrieveAndDraw(FakeMotorAnalyser& fake, int n, int channels)
{
    Figures f;
    MotorTestEngine engine(QStringLiteral("TRANsient"));
    if (engine.open(QStringLiteral("127.0.0.1"), QString::number(fake.port())) != MotorTestEngine::OpenResult::Connected)
        return f;
    MotorTraceFormat format;
    format.rowLimit = n;
    engine.retrieval()->setFormat(format);

    QCustomPlot plot;
    plot.resize(1920, 1080);
    plot.setNotAntialiasedElements(QCP::aeAll);
    QList<MotorRetrieval::Channel> list;
    for (int c = 0; c < channels; ++c) {
        list << MotorRetrieval::Channel{c + 1, kNames.at(c % kNames.size())};
        plot.addGraph();
    }
    QElapsedTimer clock;
    qint64 drawNs = 0;
    QObject::connect(engine.retrieval(), &MotorRetrieval::traceReady, &plot,
                     [&](int column, const QVector<float>& values) {
                         QElapsedTimer draw;
                         draw.start();
                         QVector<double> keys(values.size());
                         QVector<double> v(values.size());
                         for (qsizetype i = 0; i < values.size(); ++i) {
                             keys[i] = double(i);
                             v[i] = values.at(i);
                         }
                         plot.graph(column - 1)->setData(keys, v, true);
                         drawNs += draw.nsecsElapsed();
                     });
    clock.start();
    const MotorRetrieval::Outcome outcome = engine.retrieval()->run(list);
    const qint64 fetchNs = clock.nsecsElapsed() - drawNs;
    QElapsedTimer draw;
    draw.start();
    plot.rescaleAxes();
    const QPixmap picture = plot.toPixmap(1920, 1080);
    drawNs += draw.nsecsElapsed();
    f.fetchMs = fetchNs / 1e6;
    f.drawMs = drawNs / 1e6;
    f.ok = outcome == MotorRetrieval::Outcome::Done && !picture.isNull();
    return f;
}

// The same requests and blocks, the bytes only collected.
double bareTransfer(FakeMotorAnalyser& fake, int n, int channels)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), fake.port());
    if (!socket.waitForConnected(2000))
        return -1;
    QByteArray bytes;
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { bytes += socket.readAll(); });
    const qsizetype block = 4 * qsizetype(n) + 1;
    QElapsedTimer clock;
    clock.start();
    for (int c = 0; c < channels; ++c) {
        bytes.clear();
        socket.write((QStringLiteral(":MOTor:TRANsient:TRACe ") + kNames.at(c % kNames.size()) +
                      QStringLiteral(";:MOTor:TRANsient:SEND?\n"))
                         .toLatin1());
        while (bytes.size() < block) {
            QEventLoop loop;
            QObject::connect(&socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

QString load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("unknown");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int channels = argc > 2 ? std::atoi(argv[2]) : 8;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;

    FakeMotorAnalyser fake;
    if (!fake.listen())
        return 1;
    fake.length = n;
    // Long enough a test for n values at the fastest rate.
    fake.elapsed = double(n) / 204800.0 + 1.0;

    const double megabytes = channels * (4.0 * n + 1) / 1e6;
    std::printf("%d channels x %d values (%.1f MB), load %s\n", channels, n, megabytes, qPrintable(load()));
    bool allOk = true;
    for (int r = 0; r < rounds; ++r) {
        const Figures f = retrieveAndDraw(fake, n, channels);
        const double bare = bareTransfer(fake, n, channels);
        allOk = allOk && f.ok && bare > 0;
        std::printf("round %d: retrieve %.0f ms + draw %.0f ms = %.0f ms; bare transfer %.0f ms (%.0f MB/s); "
                    "ratio %.2f%s\n",
                    r + 1, f.fetchMs, f.drawMs, f.fetchMs + f.drawMs, bare, megabytes / (bare / 1000.0),
                    (f.fetchMs + f.drawMs) / bare, f.ok ? "" : " (retrieval failed)");
        std::fflush(stdout);
    }
    std::printf("load after %s\n", qPrintable(load()));
    return allOk ? 0 : 1;
}
