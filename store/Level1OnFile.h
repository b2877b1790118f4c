#pragma once

#include "store/SamplePyramid.h"

#include <QList>

class LvrtStoreWorker;

// The level-1 points of a store's pyramid that keeps its level 1 out of RAM, laid out as the
// pyramid keeps level 1 in RAM: the points the file's cache holds read through the store's one
// reader (while it records, its writer) in whole chunks of the cache, and kept for the reads that
// follow (a redraw, the next column of a scan); the newest points of a recording from the
// pyramid's staging area. The chart keeps one for each kind of row, a scan one of its own.
//
// Not locked: one caller at a time (the chart holds a lock for it; a scan owns its own).
class Level1OnFile
{
public:
    explicit Level1OnFile(LvrtStoreWorker* store = nullptr) : m_store(store) {}

    // Points [from, to) of pyramid's level 1 (the caller keeps them within its points), with the
    // rows of the rms extremes when withPositions. Read with `margin` points more on either side,
    // out to the ends of the cache's chunks, unless the points kept reach; they hold until the next
    // call or forget(). False when the file or the staging area does not hold them all.
    bool points(const SamplePyramid& pyramid, qint64 from, qint64 to, qint64 margin, bool withPositions,
                SamplePyramid::LevelPoints& out);
    // The points kept go (their pyramid or its file is replaced).
    void forget();

private:
    bool readFile(const SamplePyramid& pyramid, qint64 first, qint64 end, bool withPositions);

    LvrtStoreWorker* m_store = nullptr;
    // Points [m_from, m_to) read from the file, with their positions when m_withPositions.
    qint64 m_from = 0;
    qint64 m_to = 0;
    bool m_withPositions = false;
    QList<float> m_values;
    QList<quint16> m_positions;
    // A window's points from the file and from the staging area, one after the other.
    QList<float> m_joined;
    QList<quint16> m_joinedPositions;
};
