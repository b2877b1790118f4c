// Rows a second that the fast-sampling page stores into "data.db": the page on the fake analyser,
// Connect, Timing, Start, and the rows found in the store once the recording is closed, over the
// time from the first block drawn to the stream switched off; and how long after that the store
// held every row (the stop's 100 ms for the blocks on their way, then the writer catching up). Twice: with the analyser's own pace
// (12 800 samples a second, which the page must keep up with: no row lost, a short catch-up) and
// with frames as fast as the page reads them (what the path takes at most).
//
//   bench_fast_sampling_rows [seconds, 10]
#include "tests/support/FakeAnalyser.h"
#include "ui/test/fast/FastPageRegistration.h"
#include "ui/test/fast/FastSampling.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

constexpr double kRequired = 12800.0;

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

qint64 storedRows(const QString& path)
{
    sqlite3* db = nullptr;
    qint64 rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM data_points", -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return rows;
}

bool record(FakeAnalyser::Pacing pacing, const char* title, int seconds)
{
    FakeAnalyser fake;
    fake.setPacing(pacing);
    if (!fake.listen())
        return false;
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    FastSampling page(QString(), ip, port, nullptr);
    page.resize(1600, 1000);
    page.show();
    FastSamplingSession* session = page.session();
    page.btnConnect->trigger();
    if (!waitFor([session] { return session->isConnected(); }, 10000)) {
        std::printf("%s: no connection\n", title);
        return false;
    }
    page.timingSpin->setValue(seconds);
    bool closed = false;
    QElapsedTimer clock;
    qint64 firstBlockNs = -1;
    qint64 streamOffNs = -1;
    qint64 closedNs = -1;
    QObject::connect(session, &FastSamplingSession::blockDrawn, &page, [&] {
        if (firstBlockNs < 0)
            firstBlockNs = clock.nsecsElapsed();
    });
    QObject::connect(session, &FastSamplingSession::stopRequested, &page, [&] { streamOffNs = clock.nsecsElapsed(); });
    QObject::connect(session, &FastSamplingSession::stopped, &page, [&] {
        closedNs = clock.nsecsElapsed();
        closed = true;
    });
    clock.start();
    page.btnStart->trigger();
    if (!waitFor([&closed] { return closed; }, (seconds + 60) * 1000)) {
        std::printf("%s: the recording did not end\n", title);
        return false;
    }
    const double elapsed = (streamOffNs - firstBlockNs) / 1e9;
    const double catchUpMs = (closedNs - streamOffNs) / 1e6;
    const qint64 counted = qint64(session->sampleCount) - qint64(session->cycleSamples);
    const qint64 rows = storedRows(session->storePath());
    const double rate = rows / elapsed;
    std::printf("%s: %lld rows stored of %lld samples, %.2f s from the first block to the stream switched off: "
                "%.0f rows/s, %.2f x the %.0f rows/s required; every row stored %.0f ms after the stream was "
                "switched off\n",
                title, static_cast<long long>(rows), static_cast<long long>(counted), elapsed, rate, rate / kRequired,
                kRequired, catchUpMs);
    std::fflush(stdout);
    return rows == counted;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    registerFastSamplingPage();
    const int seconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10;
    const bool paced = record(FakeAnalyser::RealTime, "analyser's pace", seconds);
    const bool fastest = record(FakeAnalyser::AsFastAsRead, "as fast as read", seconds);
    if (!paced || !fastest)
        std::printf("rows were lost: the store holds fewer rows than samples counted\n");
    return paced && fastest ? 0 : 1;
}
