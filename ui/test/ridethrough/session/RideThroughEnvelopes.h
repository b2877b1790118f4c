#pragma once

#include "ui/test/ridethrough/session/RideThroughDirection.h"

#include <QList>
#include <QtGlobal>

class SamplePyramid;
struct RideThroughSpans;

// The RMS pyramid's buckets as a ride-through scan reads them: the bucket minima and maxima of the
// watched voltages and the bucket maxima of P1 and Iq1, for buckets of one level. Read in the
// calling thread while the store thread may append; each pyramid read takes the pyramid's lock.
//
// RMS column of chart graph g (12..35) is g - 12; P1 is column 12, Iq1 column 18.
class RideThroughEnvelopes
{
public:
    // Which buckets the pyramid holds: level 1 when its L1 is in memory and holds buckets, else
    // level 2; first = absolute index of the first bucket held.
    struct Level
    {
        int level = 0;
        qint64 count = 0;
        double factor = 0.0;
        quint64 total = 0;
        qint64 first = 0;
    };
    // Counts and total from one snapshot of the pyramid (SamplePyramid::envelopeLevel). False
    // without buckets.
    static bool readLevel(const SamplePyramid& rms, Level& out);

    // Reads buckets [from, to) (indexes into the held buckets) in chunks; what a read misses is
    // NaN, so that every list keeps one entry per bucket. `tag` names the page in the log.
    void read(const SamplePyramid& rms, const Level& level, const QList<int>& watched, qint64 from, qint64 to,
              qint64 chunk, const char* tag);

    // Spans of the buckets read, bucket i with key (level.first + from + i) x factor.
    RideThroughSpans spans(RideThroughDirection direction) const;

    // Bit (g - 12) / 2 for each watched graph g whose buckets over [t0, tEnd] reach `level` (the
    // lowest minimum at or below it for a dip, the highest maximum at or above it for a rise).
    quint8 channelMask(RideThroughDirection direction, double t0, double tEnd, double level) const;

    const Level& level() const { return m_level; }
    qint64 bucketCount() const { return m_count; }
    const QList<int>& watched() const { return m_watched; }

private:
    Level m_level;
    qint64 m_from = 0;
    qint64 m_count = 0;
    QList<int> m_watched;
    QList<QList<float>> m_mins;  // per watched channel, one entry per bucket (NaN: not read)
    QList<QList<float>> m_maxs;
    QList<float> m_p;
    QList<float> m_iq;
};
