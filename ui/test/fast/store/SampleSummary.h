#pragma once

#include <QList>
#include <QString>

#include <atomic>

// The min/max summary of a fast-sampling store for browsing long recordings: per bucket of
// consecutive keys, the smallest and largest of each of the 36 values, on levels of 64, 512,
// 4096, 32768 and 262144 keys. It lives in a side file of its own (an SQLite file of the buckets
// and a ready mark), never in the store, so the store's tables stay as they are and a saved store
// is never written.
// The side file is written by SummaryBuckets: while a recording is written (LiveSummary, fed by
// the writer), or afterwards by build(), which reads the store once in row order (keys increase
// with the rows of a checked store). Both make the same file, whose ready mark is written last.
// Once build() or openComplete() has returned true, readEnvelope() answers a wide range from a
// few thousand buckets instead of the store's rows. Each may run in any thread, on connections of
// its own.
class SampleSummary
{
public:
    static constexpr int kValues = 36;
    static constexpr int kLevels = 5;
    static constexpr qint64 kBaseBucket = 64;
    static constexpr int kLevelFactor = 8;
    // An envelope is read from the finest level that has at most this many buckets in the range,
    // and only for a range of at least kMinBuckets buckets of the finest level, one or more per
    // pixel of a wide chart (a narrower one reads the store's rows, thinned).
    static constexpr qint64 kMaxBuckets = 8192;
    static constexpr qint64 kMinBuckets = 1000;
    // A store of fewer rows is browsed from its rows alone: it is read fast enough without.
    static constexpr qint64 kLeastRows = 256000;

    explicit SampleSummary(const QString& summaryPath);

    QString path() const { return m_path; }
    // Set once build() has written the whole summary, or openComplete() found it written.
    bool isReady() const { return m_ready.load(std::memory_order_acquire); }

    // Reads the store's data_points in row order and writes the side file afresh. Ends early,
    // false, when *cancel is set; false with the reason in error when a file cannot be read or
    // written.
    bool build(const QString& storePath, const std::atomic_bool* cancel = nullptr, QString* error = nullptr);
    // Takes the side file as it is (one a LiveSummary wrote while the store was recorded): ready
    // when the file has its ready mark and summarises storeRows rows; false otherwise (a file
    // whose writer never finished, or one of another store).
    bool openComplete(qint64 storeRows);

    static qint64 bucketSize(int level);
    // The level for [lower, upper], or -1 when the range is too narrow for the summary.
    static int levelFor(double lower, double upper);

    struct Envelope
    {
        bool ok = false;
        QList<double> xData;          // two keys per bucket: its first key and its middle
        QList<QList<double>> yData;   // 36 lists: the bucket's minimum, then its maximum
    };
    // The buckets of level that overlap [lower, upper]; empty (ok false) before the summary is
    // ready or when it cannot be read. cancel as in build().
    Envelope readEnvelope(double lower, double upper, int level, const std::atomic_bool* cancel = nullptr) const;

private:
    QString m_path;
    std::atomic_bool m_ready{false};
};
