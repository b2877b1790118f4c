/*
 * Spreads the jobs of one call over the pool's threads and the caller through a shared atomic
 * counter, and returns once a semaphore has counted every helper out.
 */
#include "store/ChunkEncodePool.h"

#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>

ChunkEncodePool::ChunkEncodePool(int helpers)
    : m_helpers(std::max(0, helpers))
{
    m_pool.setMaxThreadCount(std::max(1, m_helpers));
    // A recording appends every few milliseconds: its threads stay for the whole of it.
    m_pool.setExpiryTimeout(-1);
}

ChunkEncodePool::~ChunkEncodePool()
{
    m_pool.waitForDone();
}

void ChunkEncodePool::run(int count, const std::function<void(int)>& job)
{
    std::atomic<int> next{0};
    const auto take = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            job(i);
    };
    // The caller takes jobs too, so three jobs use at most two helpers; a count of 0 gives -1 and
    // starts none.
    const int helpers = std::min(m_helpers, count - 1);
    QSemaphore done;
    for (int h = 0; h < helpers; ++h) {
        m_pool.start([&] {
            take();
            done.release();
        });
    }
    take();
    done.acquire(std::max(0, helpers));
}

int ChunkEncodePool::helpersForThisMachine()
{
    return std::clamp(QThread::idealThreadCount() - 2, 0, 4);
}
