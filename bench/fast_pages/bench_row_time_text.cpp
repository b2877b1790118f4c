// The fast rows' time text next to a bare C program doing the same work: the project's
// FastSampleRow::timeText (the zone's offset kept between rows) and, as it was before, local-time
// QDateTime per row, against localtime_r + snprintf of the same "yyyy-MM-dd hh:mm:ss:zzzuuu"; and
// the whole row (time text and 36 values, the UTF-8 bytes the page stores) against snprintf of the
// same fields. Runs alternate; each figure is the median of the runs with [min..max], in ns per
// row, and the ratio of medians (project / bare, below 1 is faster). The texts of the first rows are checked to be the same.
//
//   bench_row_time_text [rows per run, 1000000] [runs, 7]
#include "bench/common/Spread.h"
#include "ui/test/fast/session/FastSampleRow.h"
#include "ui/test/fast/session/LocalTimeText.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps the compiler from dropping the work.
volatile size_t g_sink = 0;

QString qtDateTimeText(qint64 startMs, qint64 x)
{
    const double t = double(x) * 5.0 / 64.0;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(startMs + qint64(std::floor(t)));
    return QLocale::c().toString(at, QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) + QString::number(t, 'f', 3).right(3);
}

int bareTimeText(qint64 startMs, qint64 x, char* out, size_t size)
{
    const qint64 fifths = 5 * x;
    const qint64 ms = startMs + fifths / 64;
    const time_t seconds = time_t(ms / 1000);
    struct tm local;
    localtime_r(&seconds, &local);
    const int micro = int(std::lround(double(fifths % 64) * 1000.0 / 64.0));
    return std::snprintf(out, size, "%04d-%02d-%02d %02d:%02d:%02d:%03d%03d", local.tm_year + 1900,
                         local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                         int(ms % 1000), micro);
}

int bareRow(qint64 startMs, qint64 x, const double* values, char* out, size_t size)
{
    int n = bareTimeText(startMs, x, out, size);
    for (int k = 0; k < FastSampleRow::kValues; ++k)
        n += std::snprintf(out + n, size - size_t(n), ",%.3f", values[k]);
    return n;
}

double nsPerRow(qint64 rows, const std::function<void(qint64)>& row)
{
    QElapsedTimer clock;
    clock.start();
    for (qint64 x = 1; x <= rows; ++x)
        row(x);
    return double(clock.nsecsElapsed()) / double(rows);
}

void report(const char* what, const std::vector<double>& project, const std::vector<double>& bare)
{
    const Spread p = Spread::of(project);
    const Spread b = Spread::of(bare);
    std::printf("%-34s project %s ns/row   bare C %s ns/row   ratio %.2f\n", what, p.text(7, 1).c_str(),
                b.text(7, 1).c_str(), p.median / b.median);
}

} // namespace

int main(int argc, char** argv)
{
    const qint64 rows = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    double values[FastSampleRow::kValues];
    for (int k = 0; k < FastSampleRow::kValues; ++k)
        values[k] = (k % 2 ? -1.0 : 1.0) * (123.456789 + 17.25 * k);

    // Same texts on both sides (the bare C version rounds the microseconds half away from zero).
    LocalTimeText check;
    for (qint64 x = 1; x <= 64; ++x) {
        char bare[64];
        bareTimeText(start, x, bare, sizeof bare);
        const QString project = FastSampleRow::timeText(check, start, x);
        if (project != qtDateTimeText(start, x)) {
            std::printf("texts differ at sample %lld\n", qlonglong(x));
            return 1;
        }
        if (project.left(23) != QLatin1String(bare, 23)) {
            std::printf("bare text differs at sample %lld: %s / %s\n", qlonglong(x), bare, qPrintable(project));
            return 1;
        }
    }

    std::vector<double> projectTime, qtTime, bareTime, projectRow, bareRowNs;
    for (int r = 0; r < runs; ++r) {
        LocalTimeText clock;
        projectTime.push_back(nsPerRow(rows, [&](qint64 x) { g_sink += size_t(FastSampleRow::timeText(clock, start, x).size()); }));
        bareTime.push_back(nsPerRow(rows, [&](qint64 x) {
            char out[64];
            g_sink += size_t(bareTimeText(start, x, out, sizeof out));
        }));
        qtTime.push_back(nsPerRow(rows / 10, [&](qint64 x) { g_sink += size_t(qtDateTimeText(start, x).size()); }));
        LocalTimeText rowClock;
        projectRow.push_back(nsPerRow(rows, [&](qint64 x) { g_sink += size_t(FastSampleRow::utf8Text(rowClock, start, x, values).size()); }));
        bareRowNs.push_back(nsPerRow(rows, [&](qint64 x) {
            char out[2048];
            g_sink += size_t(bareRow(start, x, values, out, sizeof out));
        }));
    }
    std::printf("%lld rows a run, %d runs alternated; median [min..max]\n", qlonglong(rows), runs);
    report("time text", projectTime, bareTime);
    report("time text, local QDateTime (before)", qtTime, bareTime);
    report("whole row (time + 36 values)", projectRow, bareRowNs);
    const Spread p = Spread::of(projectTime);
    std::printf("time text at 12 800 rows/s: %.2f %% of one core (before: %.2f %%)\n", p.median * 12800.0 / 1e7,
                Spread::of(qtTime).median * 12800.0 / 1e7);
    return 0;
}
