#include "store/SeriesShares.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Below this many values a thread's start costs more than the share it takes off the caller (a
// thread that has waited may take a tenth of a millisecond to run again; measured on the rms
// buckets of a 10-second window, 48 000 values, against a minute's, 288 000).
constexpr qint64 kWorkForShares = qint64(1) << 17;
// A window's series make a few small shares: a thread more than four would mostly wait to start.
constexpr int kMostThreads = 4;

QThreadPool& sharePool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(SeriesShares::threads() - 1);
        // Kept between fetches: a fetch follows a fetch while a user zooms.
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

// What the threads of one run share. Held by every thread that was asked to help, so one that
// starts after the run has ended finds nothing left and touches nothing of the caller's.
struct SharedRun
{
    std::atomic<qsizetype> next{0};
    qsizetype shares = 0;
    qsizetype size = 0;
    qsizetype series = 0;
    const std::function<void(qsizetype, qsizetype)>* share = nullptr;
    std::mutex lock;
    std::condition_variable allDone;
    qsizetype done = 0;

    // Takes shares until none is left.
    void takeShares()
    {
        for (qsizetype i = next.fetch_add(1); i < shares; i = next.fetch_add(1)) {
            (*share)(i * size, std::min(series, (i + 1) * size));
            std::lock_guard<std::mutex> guard(lock);
            if (++done == shares)
                allDone.notify_all();
        }
    }
};

} // namespace

int SeriesShares::threads()
{
    return std::clamp(QThread::idealThreadCount(), 1, kMostThreads);
}

void SeriesShares::run(qsizetype series, qsizetype multiple, qint64 work,
                       const std::function<void(qsizetype from, qsizetype to)>& share)
{
    if (series <= 0)
        return;
    multiple = std::max<qsizetype>(multiple, 1);
    const qsizetype threadCount = work < kWorkForShares ? 1 : threads();
    const qsizetype perThread = (series + threadCount - 1) / threadCount;
    const qsizetype size = std::min(series, (perThread + multiple - 1) / multiple * multiple);
    const qsizetype shares = (series + size - 1) / size;
    if (shares <= 1) {
        share(0, series);
        return;
    }
    auto run = std::make_shared<SharedRun>();
    run->shares = shares;
    run->size = size;
    run->series = series;
    run->share = &share;
    for (qsizetype i = 1; i < shares; ++i)
        sharePool().start([run] { run->takeShares(); });
    run->takeShares();
    // Every share is taken; those another thread took are waited for.
    std::unique_lock<std::mutex> guard(run->lock);
    run->allDone.wait(guard, [&run] { return run->done == run->shares; });
}
