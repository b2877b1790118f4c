#pragma once

#include "store/Level1OnFile.h"
#include "store/SamplePyramid.h"

#include <QList>

class LvrtStoreWorker;

// How a scan of a recording (event detection, the ride-through scans, a recalculation, a capture)
// reads one of its pyramids: level 1 wherever it is kept, in RAM or, for the pyramid of a store
// that has a file, in the file's cache and the staging area; level 2 from RAM. What a scan finds on
// level 1 (events, their times and durations, baselines) is then the same whether the store kept
// level 1 in RAM or not. A level 1 out of RAM is read in whole chunks of the cache through the
// store's reader, and the points last read are kept: the columns of one chunk, read one after the
// other, read the file once.
//
// One per scan, for one thread at a time; like the store's readers it is not used while the store
// replaces its pyramids, its writer or its file (start, stop, import).
class LevelReader
{
public:
    // store: the worker whose pyramid this is; without one, level 1 is read only from RAM.
    explicit LevelReader(const SamplePyramid* pyramid, LvrtStoreWorker* store = nullptr);

    const SamplePyramid* pyramid() const { return m_pyramid; }

    // The finest level that holds the whole recording, as SamplePyramid::envelopeLevel gives it:
    // level 1 when it holds points this reader can read, else level 2. False without points.
    bool envelopeLevel(SamplePyramid::EnvelopeLevel& out) const;
    // As SamplePyramid::readEnvelope.
    bool readEnvelope(int column, int level, qint64 from, qint64 to, QList<float>& mins, QList<float>& maxs);
    // As SamplePyramid::readLevelColumns, without the positions.
    bool readLevelColumns(int level, qint64 from, qint64 to, const QList<int>& columns, QList<float>& values);
    // For each column, the median of the midpoints of its points on the envelope level (about
    // 50 000 of them on a long recording, evenly taken; non-finite ones left out); 0 where none is.
    QList<double> channelMedians(const QList<int>& columns);

private:
    bool level1OnFile() const;
    // Level-1 points [from, to), clipped to the level, from the file and the staging area.
    bool filePoints(qint64 from, qint64 to, SamplePyramid::LevelPoints& out);

    const SamplePyramid* m_pyramid = nullptr;
    LvrtStoreWorker* m_store = nullptr;
    Level1OnFile m_file;
};
