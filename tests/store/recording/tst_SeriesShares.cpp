/*
 * Runs a set of series through SeriesShares and checks how they were split among threads.
 * runShares records the range and thread of each callback, and wrongShares walks the sorted ranges
 * looking for gaps, overlaps and broken groups. One test goes through sizes and amounts of work,
 * the other calls from two threads at the same time.
 */
#include "store/SeriesShares.h"

#include <QTest>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// The shares of a fetch's series: every series in exactly one share, shares in whole groups, no
// more shares than threads, small work on the calling thread alone; runs from several threads at
// once each get their own shares.
class TestSeriesShares : public QObject
{
    Q_OBJECT

private slots:
    void sharesCoverEverySeriesOnce_data();
    void sharesCoverEverySeriesOnce();
    void runsFromTwoThreadsAtOnce();
};

namespace {

// The callback may run on several threads at once, so both vectors are filled under the lock.
struct Taken
{
    std::mutex lock;
    std::vector<std::pair<qsizetype, qsizetype>> shares;
    std::vector<Qt::HANDLE> threads;
};

std::vector<std::pair<qsizetype, qsizetype>> runShares(qsizetype series, qsizetype multiple, qint64 work,
                                                       std::vector<Qt::HANDLE>* threads = nullptr)
{
    Taken taken;
    // The code after this call reads the lists without the lock, so it relies on run returning
    // after the last share has ended.
    SeriesShares::run(series, multiple, work, [&taken](qsizetype from, qsizetype to) {
        std::lock_guard<std::mutex> guard(taken.lock);
        taken.shares.emplace_back(from, to);
        taken.threads.push_back(QThread::currentThreadId());
    });
    // Shares arrive in the order the threads take them. Sorting by start lets wrongShares walk
    // them once; the thread list keeps its own order and does not match the sorted shares.
    std::sort(taken.shares.begin(), taken.shares.end());
    if (threads)
        *threads = taken.threads;
    return taken.shares;
}

// Empty when the shares cover [0, series) once each, in whole groups but the last; else what is wrong.
QString wrongShares(const std::vector<std::pair<qsizetype, qsizetype>>& shares, qsizetype series, qsizetype multiple)
{
    // The first series not covered yet. For 7 series in groups of 4, [0, 4) and [4, 7) pass, while
    // [0, 4) and [5, 7) fail because 5 is not 4.
    qsizetype next = 0;
    for (const auto& [from, to] : shares) {
        if (from != next || to <= from)
            return QStringLiteral("share [%1, %2) after %3").arg(from).arg(to).arg(next);
        if (to != series && (to - from) % multiple != 0)
            return QStringLiteral("share [%1, %2) is no whole group of %3").arg(from).arg(to).arg(multiple);
        next = to;
    }
    // Catches missing series at the end. No shares at all is right for 0 series and wrong for
    // more.
    return next == series ? QString() : QStringLiteral("series up to %1 of %2").arg(next).arg(series);
}

} // namespace

void TestSeriesShares::sharesCoverEverySeriesOnce_data()
{
    QTest::addColumn<qsizetype>("series");
    QTest::addColumn<qsizetype>("multiple");
    QTest::addColumn<qint64>("work");
    QTest::addColumn<bool>("alone"); // one share, on the calling thread
    QTest::newRow("rms series of a level") << qsizetype(24) << qsizetype(4) << qint64(288000) << false;
    QTest::newRow("raw series of a level") << qsizetype(12) << qsizetype(4) << qint64(144000) << false;
    // 48000 units of work stay on the calling thread, while the 144000 of the row above are split.
    QTest::newRow("a few buckets a series") << qsizetype(24) << qsizetype(4) << qint64(48000) << true;
    QTest::newRow("every series") << qsizetype(36) << qsizetype(4) << qint64(1 << 20) << false;
    // 7 series are less than two whole groups of 4, so the test leaves open whether they are
    // split.
    QTest::newRow("an odd count") << qsizetype(7) << qsizetype(4) << qint64(1 << 20) << false;
    QTest::newRow("fewer than a group") << qsizetype(3) << qsizetype(4) << qint64(1 << 20) << true;
    QTest::newRow("one by one") << qsizetype(5) << qsizetype(1) << qint64(1 << 20) << false;
    QTest::newRow("little work") << qsizetype(36) << qsizetype(4) << qint64(36 * 128) << true;
    QTest::newRow("no series") << qsizetype(0) << qsizetype(4) << qint64(1 << 20) << true;
}

void TestSeriesShares::sharesCoverEverySeriesOnce()
{
    QFETCH(qsizetype, series);
    QFETCH(qsizetype, multiple);
    QFETCH(qint64, work);
    QFETCH(bool, alone);
    std::vector<Qt::HANDLE> threads;
    const auto shares = runShares(series, multiple, work, &threads);
    const QString wrong = wrongShares(shares, series, multiple);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(qsizetype(shares.size()) <= std::max<qsizetype>(1, SeriesShares::threads()));
    // At most one share rather than exactly one, since no series may mean no callback.
    if (alone) {
        QVERIFY(shares.size() <= 1);
        for (Qt::HANDLE thread : threads)
            QCOMPARE(thread, QThread::currentThreadId());
    } else if (SeriesShares::threads() > 1 && series >= 2 * multiple) {
        QVERIFY(shares.size() > 1);
    }
}

void TestSeriesShares::runsFromTwoThreadsAtOnce()
{
    // One string per thread, so neither needs a lock. The checks wait until both loops have ended.
    QString wrong[2];
    const auto runMany = [](QString* failure) {
        for (int i = 0; i < 300 && failure->isEmpty(); ++i) {
            // Counts from 4 to 36, so both whole and broken last groups occur.
            const qsizetype series = 4 + i % 33;
            *failure = wrongShares(runShares(series, 4, qint64(1) << 20), series, 4);
        }
    };
    std::thread other(runMany, &wrong[1]);
    runMany(&wrong[0]);
    // Join before the checks: a failing QVERIFY returns at once, and destroying a thread that is
    // still joinable ends the program.
    other.join();
    QVERIFY2(wrong[0].isEmpty(), qPrintable(wrong[0]));
    QVERIFY2(wrong[1].isEmpty(), qPrintable(wrong[1]));
}

QTEST_GUILESS_MAIN(TestSeriesShares)
#include "tst_SeriesShares.moc"
