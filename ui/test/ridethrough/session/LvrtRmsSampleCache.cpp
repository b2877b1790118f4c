/*
 * Answers single-sample lookups from one window of RMS rows and replaces the whole window on a
 * miss. It suits callers that walk through neighbouring samples; jumping between distant ones
 * reloads the window each time.
 */
#include "ui/test/ridethrough/session/LvrtRmsSampleCache.h"

#include <algorithm>
#include <limits>

double LvrtRmsSampleCache::sampleAt(int graph, qint64 sample)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int column = graph - 12;
    if (column < 0 || column >= LvrtRecordingReads::kRmsWidth || sample < 0)
        return nan;
    if (sample < m_from || sample >= m_to) {
        // Rows not recorded yet are never remembered as missing: they may arrive later.
        const qint64 total = m_reads.rmsRowCount();
        if (sample >= total)
            return nan;
        // Sample 5000 loads [4992, 7040), so a short step backwards still hits. The end stops at
        // the rows recorded now, and a later sample past it misses and triggers a new read.
        m_from = sample > kLeadRows ? sample - kLeadRows : 0;
        m_to = std::min(m_from + kWindowRows, total);
        if (!m_reads.readRmsRows(m_from, m_to, m_rows, &m_rowsFrom))
            m_rows.clear();
    }
    const qint64 index = (sample - m_rowsFrom) * LvrtRecordingReads::kRmsWidth + column;
    if (sample < m_rowsFrom || index >= m_rows.size())
        return nan;
    return double(m_rows[index]);
}

void LvrtRmsSampleCache::clear()
{
    // An end of -1 makes the next lookup of a recorded sample miss and reload.
    m_from = 0;
    m_to = -1;
    m_rowsFrom = 0;
    m_rows.clear();
}
