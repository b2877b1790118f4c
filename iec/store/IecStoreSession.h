#pragma once

#include <QLockFile>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

// One recording session of IecDiskStore: its file, the writer thread with its own connection
// and statements, the queue between the two, the counters, and the main thread's read-only
// connection. The writer's lock file marks the file as being written for as long as the session
// records, so that no purge in any process deletes it.
struct IecStoreSession
{
    static constexpr int Columns = 108;
    // The writer writes as soon as this many rows wait, else every 500 ms.
    static constexpr size_t BatchRows = 200;
    struct Row
    {
        qint64 ms = 0;
        std::array<double, Columns> v;
    };

    QString path;
    QString device;
    int periodMs = 500;
    QString sess;

    // Writer thread only, while it runs.
    sqlite3* db = nullptr;
    sqlite3_stmt* insertRow = nullptr;
    sqlite3_stmt* insertBucket = nullptr;
    sqlite3_stmt* updateBucket = nullptr;
    qint64 lastMs = 0;
    qint64 bucketKey = -1;
    bool clockJump = false;

    // Main thread only.
    sqlite3* readDb = nullptr;
    std::unique_ptr<QLockFile> lock;

    std::thread writer;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Row> queue;
    bool stop = false;

    std::atomic<qint64> firstMs{0};
    std::atomic<qint64> rows{0};
    std::atomic<qint64> fileBytes{0};
    std::atomic<int> lostRows{0};
    std::atomic<int> writeState{0};
    std::atomic<bool> writeOpen{false};
};
