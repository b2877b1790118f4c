#include "store/Level1OnFile.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingLayout.h"

#include <algorithm>

void Level1OnFile::forget()
{
    m_from = 0;
    m_to = 0;
    m_withPositions = false;
    m_values = QList<float>();
    m_positions = QList<quint16>();
    m_joined = QList<float>();
    m_joinedPositions = QList<quint16>();
}

bool Level1OnFile::readFile(const SamplePyramid& pyramid, qint64 first, qint64 end, bool withPositions)
{
    const bool raw = pyramid.kind() == SamplePyramid::Raw;
    const qsizetype size = raw ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsL1RowWidth;
    forget();
    QList<float> values;
    QList<qint64> rows;
    const bool read = raw ? m_store->readRawL1FromHdf5(first, end, values)
                          : m_store->readRmsL1FromHdf5(first, end, values)
                                && (!withPositions || m_store->readRmsL1PositionsFromHdf5(first, end, rows));
    if (!read || values.size() < (end - first) * size || (withPositions && rows.size() < (end - first) * size))
        return false;
    if (withPositions) {
        m_positions.resize((end - first) * size);
        pyramid.positionsInPoints(first, end - first, rows.constData(), m_positions.data());
    }
    m_values = std::move(values);
    m_from = first;
    m_to = end;
    m_withPositions = withPositions;
    return true;
}

bool Level1OnFile::points(const SamplePyramid& pyramid, qint64 from, qint64 to, qint64 margin, bool withPositions,
                          SamplePyramid::LevelPoints& out)
{
    if (!m_store || from >= to)
        return false;
    const bool raw = pyramid.kind() == SamplePyramid::Raw;
    withPositions = withPositions && !raw;
    const qsizetype size = raw ? RecordingLayout::kRawRowWidth : RecordingLayout::kRmsL1RowWidth;
    // The points before onFile are in the file's cache, where they stay as written; while a
    // recording goes on, the newer ones wait in the pyramid's staging area. A store thread that
    // writes staged points to the file between the two reads below moves onFile on: then once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const qint64 onFile = pyramid.l1StagedFrom();
        const qint64 fileTo = std::min(to, onFile);
        const bool kept = m_from <= from && fileTo <= m_to && (m_withPositions || !withPositions);
        if (from < fileTo && !kept) {
            // The file keeps the points in chunks, each read whole for any of its points: the
            // margin reaches to the chunks' ends.
            const qint64 chunk = RecordingLayout::kCacheChunkRows;
            const qint64 first = std::max<qint64>(0, from - margin) / chunk * chunk;
            const qint64 end = std::max(fileTo, std::min(onFile, (to + margin + chunk - 1) / chunk * chunk));
            if (!readFile(pyramid, first, end, withPositions))
                return false;
        }
        out = SamplePyramid::LevelPoints();
        out.stride = size;
        out.columnStride = raw ? 1 : 2;
        out.highShift = raw ? 0 : 1;
        out.count = to - from;
        if (to <= onFile) {
            out.values = m_values.constData() + (from - m_from) * size;
            out.positions = withPositions ? m_positions.constData() + (from - m_from) * size : nullptr;
            return true;
        }
        // The window reaches the staged points: the ones from the file and those, one after the other.
        const qint64 fromFile = std::max<qint64>(0, fileTo - from);
        m_joined.resize((to - from) * size);
        m_joinedPositions.resize(withPositions ? (to - from) * size : 0);
        if (fromFile > 0) {
            std::copy_n(m_values.constData() + (from - m_from) * size, fromFile * size, m_joined.data());
            if (withPositions)
                std::copy_n(m_positions.constData() + (from - m_from) * size, fromFile * size,
                            m_joinedPositions.data());
        }
        quint16* positions = withPositions ? m_joinedPositions.data() + fromFile * size : nullptr;
        if (!pyramid.readStagedL1(from + fromFile, to, m_joined.data() + fromFile * size, positions))
            continue;
        out.values = m_joined.constData();
        out.positions = withPositions ? m_joinedPositions.constData() : nullptr;
        return true;
    }
    return false;
}
