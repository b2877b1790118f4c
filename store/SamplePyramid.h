#pragma once

#include "store/BucketTree.h"
#include "store/PyramidBucket.h"
#include "store/PyramidExtent.h"
#include "store/PyramidLevel.h"

#include <QList>
#include <QMutex>

// In-memory multi-resolution store of one recorded stream:
//  L0 - a ring of the newest 20 seconds of rows at full resolution;
//  L1 - one point per l1Factor rows (raw kind: column means; rms kind: min/max with positions);
//  L2 - one min/max bucket per sampleRate/10 rows, with coarser tiers over it (BucketTree) for
//       windows of many buckets a pixel column.
// L1 of a very long recording can be released from RAM; new L1 points then wait in a staging
// area until the store has written them into the file's cache.
//
// Every operation locks the pyramid's mutex, except appendRow, whose caller holds mutex()
// (the store locks once per block of 64 rows). Ranges are half-open; a negative start counts
// as 0 and the end is clipped to the level's count.
class SamplePyramid
{
public:
    enum Kind { Raw = 0, Rms = 1 };

    // The finest level that holds the envelope of the whole recording (1 while level 1 is resident,
    // or kept in the file for a reader that reads it there, and not empty, else 2), taken under one
    // lock: its factor, its count and the index of the recording bucket its first entry stands for.
    struct EnvelopeLevel
    {
        int level = 0;
        qint64 count = 0;
        qint64 factor = 0;
        quint64 totalRows = 0;
        qint64 firstBucket = 0;
    };

    // The rms level 1 keeps the row of each extreme counted from its point's first row, in 16
    // bits (a quarter of a whole row number's memory, which a chart's fetch reads through), as
    // PixelEnvelope reads a positioned bucket's rows (PixelEnvelope::kNoRow: none).

    // Points of level 1 or 2 as they lie in memory, for a reader that runs under the pyramid's
    // lock (visitLevel). Point p's floats start at values + p * stride; column c's lowest value is
    // at c * columnStride, its highest highShift floats further on (raw level 1: one mean,
    // highShift 0). positions (rms level 1 only): point p's at positions + p * 2 * width, column c's
    // minimum then maximum row, each counted from the point's first row. tree (level 2 only): the
    // tiers over the whole level, whose point `first` is the first of these (values - first *
    // stride being the level's first point).
    struct LevelPoints
    {
        const float* values = nullptr;
        qsizetype stride = 0;
        int columnStride = 0;
        int highShift = 0;
        const quint16* positions = nullptr;
        qint64 count = 0;
        const BucketTree* tree = nullptr;
        qint64 first = 0;
    };

    // The points of level 1 or 2 that cover rows [fromRow, toRow): points [first, end) of the
    // level, point first standing for the factor rows from firstRow on.
    struct LevelWindow
    {
        qint64 first = 0;
        qint64 end = 0;
        qint64 firstRow = 0;
        qint64 factor = 0;
    };

    SamplePyramid() = default;
    SamplePyramid(const SamplePyramid&) = delete;
    SamplePyramid& operator=(const SamplePyramid&) = delete;

    void init(int kind, int sampleRate, int width, int l1Factor);

    void appendRow(const float* row);
    void appendRows(const float* rows, qint64 n);

    // Levels from a cache: lists handed over whole (moved in) become the levels without a copy.
    void loadL1(QList<float> l1Values, QList<qint64> l1Positions, QList<float> l2Pairs, qint64 l1Count,
                qint64 l2Count, quint64 totalRows);
    void loadL2(QList<float> l2Pairs, qint64 l2Count, quint64 totalRows, qint64 l1Count);
    void releaseL1();
    void dropL1Staging();

    void readL0(qint64 from, qint64 to, QList<float>& out) const;
    void readL2(qint64 from, qint64 to, QList<PyramidBucket>& out) const;
    void readL1Channel(int channel, qint64 from, qint64 to, QList<float>& out) const;
    bool tryReadL1Channel(int channel, qint64 from, qint64 to, QList<float>& out) const;
    void readL1ChannelWithIndex(int channel, qint64 from, qint64 to, QList<float>& minMax,
                                QList<qint64>& positions) const;
    void readL1L2(qint64 l1From, qint64 l1To, qint64 l2From, qint64 l2To, QList<float>& l1Values,
                  QList<qint64>& l1Positions, QList<float>& l2Pairs) const;
    void snapshotForCache(QList<float>& l1Values, QList<qint64>& l1Positions, QList<float>& l2Pairs,
                          qint64* l1Count, qint64* l2Count) const;

    quint64 totalRows() const;
    PyramidExtent extent() const;
    // False when that level holds nothing yet (out then names it, with its count 0). level1OnFile:
    // the caller reads a level 1 released from RAM in the file (LevelReader).
    bool envelopeLevel(EnvelopeLevel& out, bool level1OnFile = false) const;
    qint64 l1Count() const;
    qint64 l2Count() const;
    bool isL1Resident() const;

    // Rows [from, to) counted from the first row of the recording, when the ring holds all of them;
    // located and copied under one lock, so no append can move the ring in between.
    bool readRecentRows(qint64 from, qint64 to, QList<float>& out) const;
    // Points [from, to) of level 1 or 2 (clipped to what the level holds), for the given columns,
    // under one lock. values: per point, per column, minimum then maximum (a raw level-1 point
    // is a mean and gives it twice). positions (level 1 of the rms kind only, else left empty):
    // the rows of that minimum and maximum. False, with both emptied, when nothing was read
    // (level 1 released from RAM, an empty range, a column out of the row).
    bool readLevelColumns(int level, qint64 from, qint64 to, const QList<int>& columns, QList<float>& values,
                          QList<qint64>* positions) const;

    // Taken under one lock; false when no point covers them.
    bool levelWindow(int level, qint64 fromRow, qint64 toRow, LevelWindow& out) const;
    // Hands points [from, to) of level 1 or 2 (clipped to what the level holds) to visit, under the
    // lock, without copying them. False, visit not called, when there is none to hand (level 1
    // released from RAM, an empty range).
    template <typename Visit>
    bool visitLevel(int level, qint64 from, qint64 to, Visit&& visit) const
    {
        QMutexLocker locker(&m_mutex);
        LevelPoints points;
        if (!levelPointsLocked(level, from, to, points))
            return false;
        visit(static_cast<const LevelPoints&>(points));
        return true;
    }

    // Built on the locked readers above; they take no lock of their own.
    bool readChannelRange(int channel, qint64 from, qint64 to, QList<double>& out, int step) const;
    bool readEnvelope(int channel, int level, qint64 from, qint64 to, QList<float>& mins,
                      QList<float>& maxs) const;

    QMutex& mutex() const { return m_mutex; }

    // Geometry, fixed by init (and the capacities raised by growth or a load).
    int kind() const { return m_kind; }
    int sampleRate() const { return m_sampleRate; }
    int width() const { return m_width; }
    int l1Factor() const { return m_l1Factor; }
    int l2Factor() const { return m_l2Factor; }
    int l0Capacity() const { return m_l0Capacity; }
    qint64 l1Capacity() const;
    qint64 l2Capacity() const;
    // Bytes held by level 1 in RAM: resident points, their positions and the staging area.
    qint64 l1MemoryBytes() const;
    // Bytes of level 2 in use in RAM: its buckets, their rows and its tiers.
    qint64 l2MemoryBytes() const;

    // The rows of rms level-1 points [first, first + n), as row numbers (-1: none), 2 * width a
    // point, as this pyramid keeps them: counted from each point's first row (16 bits) into out.
    // For points read from the file's cache when level 1 is not in RAM.
    void positionsInPoints(qint64 first, qint64 n, const qint64* rows, quint16* out) const;
    // Level 1 out of RAM: the points before this one are in the file's cache, the ones from it on
    // in the staging area (l1Count() when none is; 0 while level 1 is in RAM).
    qint64 l1StagedFrom() const;
    // Points [from, to) of the staging area into values and (rms) positions, laid out as level 1
    // in RAM (l1PointSize and 2 * width a point); false, nothing copied, unless it holds them all.
    bool readStagedL1(qint64 from, qint64 to, float* values, quint16* positions) const;

private:
    int l1PointSize() const { return m_isRms ? 2 * m_width : m_width; }
    int l1PositionSize() const { return 2 * m_width; }
    void growL1(qint64 needed);
    void appendL1Point(const float* values, const qint64* positions);
    void rebuildL2(QList<float> l2Pairs, qint64 l2Count);
    void appendL2Bucket(const PyramidBucket* buckets);
    void readL1Locked(qint64 from, qint64 n, QList<float>& values, QList<qint64>* positions) const;
    // The first row of level-1 point `point` (the rows its positions count from).
    qint64 l1PointStartLocked(qint64 point) const;
    // The rows of the rms level-1 points [from, from + n) that the n * 2 * width positions give, as
    // row numbers (-1: none), into out.
    void rowsOfPositionsLocked(qint64 from, qint64 n, const quint16* positions, qint64* out) const;
    // The row of one position of the level-1 point whose rows start at `start` (-1: none).
    qint64 rowOfPosition(qint64 start, quint16 position) const;
    bool levelPointsLocked(int level, qint64 from, qint64 to, LevelPoints& out) const;

    int m_kind = Raw;
    int m_sampleRate = 0;
    int m_width = 0;

    int m_l0Capacity = 0;
    QList<float> m_l0;
    int m_l0WritePos = 0;
    int m_l0Count = 0;

    int m_l1Factor = 0;
    bool m_isRms = false;
    qint64 m_l1Capacity = 0;
    QList<double> m_rawSums;
    int m_rawSumRows = 0;
    PyramidLevel m_l1Builder;
    QList<float> m_l1Values;
    QList<quint16> m_l1Positions;
    qint64 m_l1Count = 0;
    bool m_l1Resident = true;
    QList<float> m_l1Staging;
    QList<quint16> m_l1StagingPositions;
    qint64 m_l1StagingBase = 0;

    int m_l2Factor = 0;
    qint64 m_l2Capacity = 0;
    PyramidLevel m_l2Builder;
    // Level 2 bucket after bucket, per column its lowest then its highest value (the file cache's
    // layout, a third of a PyramidBucket's memory, which a whole-recording chart reads through),
    // and the rows of both counted from the bucket's first (PixelEnvelope::kNoRow: none). A level
    // loaded from a cache has no rows: each reads as its bucket's first.
    QList<float> m_l2Values;
    QList<quint16> m_l2Positions;
    BucketTree m_l2Tree;
    qint64 m_l2Count = 0;

    quint64 m_totalRows = 0;

    QList<PyramidBucket> m_scratch;
    QList<float> m_pointScratch;
    QList<qint64> m_positionScratch;

    mutable QMutex m_mutex;
};
