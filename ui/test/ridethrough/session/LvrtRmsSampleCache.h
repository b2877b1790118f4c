#pragma once

#include "ui/test/ridethrough/session/LvrtRecordingReads.h"

#include <QList>
#include <QtGlobal>

// Recorded RMS samples for the dip detectors' refinements: a window of whole RMS rows (every
// graph at once, since a refinement asks for all watched voltages at each sample) read from the
// store on a miss. The marks therefore rest on the recorded samples at full resolution, whatever
// the chart shows. A window that could not be read is remembered as such, so a refinement
// walking through it does not ask the file again for each sample.
class LvrtRmsSampleCache
{
public:
    static constexpr qint64 kWindowRows = 2048;
    static constexpr qint64 kLeadRows = 8;

    explicit LvrtRmsSampleCache(const LvrtRecordingReads& reads) : m_reads(reads) {}

    // Value of chart graph g (12..35) at sample s; NaN when there is none.
    double sampleAt(int graph, qint64 sample);
    void clear();

private:
    LvrtRecordingReads m_reads;
    qint64 m_from = 0;
    qint64 m_to = -1;        // window [m_from, m_to) asked for
    qint64 m_rowsFrom = 0;   // rows actually held start here
    QList<float> m_rows;
};
