// Zooming a fast page through a one-hour store: from the whole hour down to 10 ms, the time from
// the change of the visible range to the chart drawn again, with what the range rule loaded.
//
//   bench_fast_zoom [seconds of store, 3600] [folder]
//
// The Z512 page's store holds a row per millisecond (3 600 000 rows for the hour) and an RMS row
// every 500 rows; it is built with the SQLite C interface, indexed as a recording is after Stop,
// opened on the page as a saved file, and deleted at the end.
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/ZeviR512.h"
#include "ui/test/fast/ZeviR512drop.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

namespace {

QByteArray z512Row(qint64 x)
{
    QByteArray y = "2026-06-11 12:" + QByteArray::number(10 + x / 60000 % 50) + ":"
                 + QByteArray::number(10 + x / 1000 % 50) + ":" + QByteArray::number(100 + x % 900) + ",";
    for (int c = 0; c < 8; ++c)
        y += QByteArray::number((c % 2 ? 14.0 : 325.0) * std::sin(x * 0.314159 + c), 'f', 3) + ",";
    return y;
}

bool buildStore(const QString& path, qint64 rows)
{
    QFile::remove(path);
    if (!SampleStoreFiles::prepareZ512Store(path))
        return false;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "PRAGMA synchronous = OFF; DROP INDEX idx_dp_id; DROP INDEX idx_rms_id; BEGIN", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* data = nullptr;
    sqlite3_stmt* rms = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO data_points (x, y) VALUES (?, ?)", -1, &data, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO rms_points (x, y) VALUES (?, ?)", -1, &rms, nullptr);
    sqlite3_bind_int64(rms, 1, 0);
    sqlite3_bind_text(rms, 2, "0,7", -1, SQLITE_STATIC);
    sqlite3_step(rms);
    sqlite3_reset(rms);
    for (qint64 x = 0; x < rows; ++x) {
        const QByteArray y = z512Row(x);
        sqlite3_bind_int64(data, 1, x);
        sqlite3_bind_text(data, 2, y.constData(), int(y.size()), SQLITE_TRANSIENT);
        sqlite3_step(data);
        sqlite3_reset(data);
        if (x % 500 == 499) {
            const QByteArray r = y.left(24) + "230.000,10.000,";
            sqlite3_bind_int64(rms, 1, x);
            sqlite3_bind_text(rms, 2, r.constData(), int(r.size()), SQLITE_TRANSIENT);
            sqlite3_step(rms);
            sqlite3_reset(rms);
        }
    }
    sqlite3_finalize(data);
    sqlite3_finalize(rms);
    sqlite3_exec(db, "COMMIT; CREATE INDEX idx_dp_id ON data_points(x); CREATE INDEX idx_rms_id ON rms_points(x)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return true;
}

struct Step
{
    double totalMs = 0;
    double loadMs = -1;  // -1: the rows held already covered the view
    int rows = 0;
};

// Sets the view and waits until the chart is drawn again: after the range rule, and after the
// rows it asked for (if any) are on the chart.
Step zoomTo(ZeviR512* page, double lower, double upper)
{
    FastChartView* view = page->chartView();
    QCustomPlot* plot = page->plotPanel->plotQh->plot();
    Step step;
    QElapsedTimer clock;
    QEventLoop loop;
    bool asked = false;
    QElapsedTimer load;
    const auto c1 = QObject::connect(view, &FastChartView::loadRange, &loop, [&] {
        asked = true;
        load.start();
    });
    const auto c2 = QObject::connect(&view->rangeChangeTimer, &QTimer::timeout, &loop, [&] {
        if (!asked)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    // After the page's own slot: the rows are on the chart and it was drawn.
    const auto c3 = QObject::connect(page->session(), &Z512Session::dataLoaded, &loop, [&] {
        step.loadMs = load.nsecsElapsed() / 1e6;
        loop.quit();
    });
    // A rule that never answers is a finding too, not a hang.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    view->keyAxis()->setRange(lower, upper);
    plot->replot();
    loop.exec();
    if (step.loadMs < 0)
        plot->replot();
    step.totalMs = clock.nsecsElapsed() / 1e6;
    step.rows = plot->graph(0)->dataCount();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
    return step;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const qint64 seconds = argc > 1 ? QByteArray(argv[1]).toLongLong() : 3600;
    QTemporaryDir temp(QDir::current().filePath(QStringLiteral("bench_fast_zoom-XXXXXX")));
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    QDir().mkpath(folder);
    const qint64 rows = seconds * 1000;
    // About 130 bytes a row with its index; 2 GB are left for everyone else.
    const qint64 need = rows * 130;
    if (QStorageInfo(folder).bytesAvailable() - need < 2LL * 1024 * 1024 * 1024) {
        std::printf("not enough disk for a store of %lld rows in %s\n", static_cast<long long>(rows), qPrintable(folder));
        return 1;
    }
    const QString store = folder + QStringLiteral("/ZeviR512data-hour.db");
    QElapsedTimer build;
    build.start();
    if (!buildStore(store, rows)) {
        std::printf("cannot build %s\n", qPrintable(store));
        return 1;
    }
    std::printf("Z512 store: %lld rows (%lld s at one row per ms), %.1f MB, built and indexed in %.1f s\n",
                static_cast<long long>(rows), static_cast<long long>(seconds), QFileInfo(store).size() / 1e6,
                build.elapsed() / 1000.0);

    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("5025");
    {
        ZeviR512 page(QString(), ip, port);
        page.resize(1600, 1000);
        page.show();
        QEventLoop settle;
        QTimer::singleShot(100, &settle, &QEventLoop::quit);
        settle.exec();
        page.openSampleFile(store);
        QEventLoop first;
        QObject::connect(page.session(), &Z512Session::dataLoaded, &first, &QEventLoop::quit);
        first.exec();

        std::printf("\nrange change to chart drawn (150 ms of it the quiet time after the last change):\n");
        std::printf("%-12s %12s %12s %10s %8s\n", "view", "total ms", "load ms", "points", "step");
        const double middle = rows / 2.0;
        const QList<QPair<QString, double>> widths = {{"1 hour", 3600e3}, {"10 min", 600e3}, {"1 min", 60e3},
                                                      {"1 s", 1e3},       {"10 ms", 10.0}};
        double previous = -1;
        for (const auto& [name, width] : widths) {
            const double w = std::min(width, double(rows));
            if (w == previous)
                continue;
            previous = w;
            const Step s = zoomTo(&page, middle - w / 2, middle + w / 2);
            const double span = std::min(double(rows), 2 * w);
            const int bound = int(span <= 5000 ? 1 : std::floor(span / 5000));
            if (s.loadMs >= 0)
                std::printf("%-12s %12.1f %12.1f %10d %8d\n", qPrintable(name), s.totalMs, s.loadMs, s.rows, bound);
            else
                std::printf("%-12s %12.1f %12s %10d %8s\n", qPrintable(name), s.totalMs, "held", s.rows, "-");
        }
    }
    QFile::remove(store);
    return 0;
}
