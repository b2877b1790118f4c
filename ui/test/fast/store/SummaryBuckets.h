#pragma once

#include "ui/test/fast/store/SampleSummary.h"

#include <QString>

#include <limits>

struct sqlite3;
struct sqlite3_stmt;

// Writes the side file of a SampleSummary from a store's rows, given one at a time in row order
// (keys increase with the rows): per level, the open bucket gathers the running minimum and
// maximum of each value; a bucket is written, and merged into the next coarser level, once a key
// beyond it arrives. Finished buckets go to the file in transactions of a few thousand, so a
// reader of the rows can feed it while they are written and only the last buckets are left for
// finish(). The file counts as complete only once finish() has committed every bucket and then,
// in a transaction of its own, the ready mark (table summary_ready, with the number of rows):
// a file whose writer ended any other way has no mark and is never taken for a summary.
// One thread at a time; the file's connection is its own.
class SummaryBuckets
{
public:
    static constexpr int kValues = SampleSummary::kValues;

    SummaryBuckets() = default;
    // Closes the file; without finish() it stays unmarked.
    ~SummaryBuckets();
    SummaryBuckets(const SummaryBuckets&) = delete;
    SummaryBuckets& operator=(const SummaryBuckets&) = delete;

    // Creates the file afresh (an older one at path is removed first).
    bool open(const QString& path);
    // The row of key x with its values (kValues of them).
    void add(double x, const double* values);
    // Writes the open buckets and then the ready mark. False when any write failed.
    bool finish();
    void close();

    // SQLite's message for the first write that failed (or the open).
    QString error() const { return m_error; }

private:
    struct Bucket
    {
        qint64 index = std::numeric_limits<qint64>::min();
        qint64 count = 0;
        double firstX = 0;
        double lastX = 0;
        double lo[kValues];
        double hi[kValues];

        bool isOpen() const { return index != std::numeric_limits<qint64>::min(); }
        void start(qint64 i, double x);
        void add(double x, const double* v);
        void merge(const Bucket& b);
    };

    bool fail();
    void write(int level, const Bucket& b);
    // Writes the bucket of level and merges it into the coarser level, whose bucket it may close.
    void closeLevel(int level);
    bool exec(const char* sql);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    Bucket m_open[SampleSummary::kLevels];
    int m_pending = 0;
    qint64 m_rows = 0;
    QString m_error;
};
