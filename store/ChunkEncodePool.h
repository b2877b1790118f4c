#pragma once

#include <QThreadPool>

#include <functional>

// A few threads of its own that take the chunks of one append beside the thread that appends, so
// that compressing a batch costs about its share of the machine's cores instead of all of it on
// the store's one thread. Nothing of HDF5 runs on them: they only encode.
class ChunkEncodePool
{
public:
    // helpers: threads beside the caller's (0: the caller does every job itself).
    explicit ChunkEncodePool(int helpers);
    ~ChunkEncodePool();
    ChunkEncodePool(const ChunkEncodePool&) = delete;
    ChunkEncodePool& operator=(const ChunkEncodePool&) = delete;

    // Calls job(i) once for every i in [0, count), on the helpers and the calling thread, and
    // returns when every call has returned. Jobs must not touch each other's data.
    void run(int count, const std::function<void(int)>& job);

    // Helpers for a store on this machine: the cores left beside the acquisition, at most four.
    static int helpersForThisMachine();

private:
    QThreadPool m_pool;
    int m_helpers = 0;
};
