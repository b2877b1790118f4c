#pragma once

#include "ui/test/ridethrough/session/RideThroughDirection.h"

#include <QList>
#include <QtGlobal>

class LevelReader;
struct RideThroughSpans;

// The RMS pyramid's buckets as a ride-through scan reads them: the bucket minima and maxima of the
// watched voltages and the bucket maxima of P1 and Iq1, for buckets of one level, through the
// scan's LevelReader (level 1 wherever the store keeps it). Read in the calling thread while the
// store thread may append; each pyramid read takes the pyramid's lock.
//
// RMS column of chart graph g (12..35) is g - 12; P1 is column 12, Iq1 column 18.
class RideThroughEnvelopes
{
public:
    // Which buckets the pyramid holds: level 1 when it holds buckets (in memory or on file), else
    // level 2; first = absolute index of the first bucket held.
    struct Level
    {
        int level = 0;
        qint64 count = 0;
        double factor = 0.0;
        quint64 total = 0;
        qint64 first = 0;
    };
    // Counts and total from one snapshot of the pyramid (LevelReader::envelopeLevel). False
    // without buckets.
    static bool readLevel(const LevelReader& rms, Level& out);

    // Reads buckets [from, to) (indexes into the held buckets) in chunks; what a read misses is
    // NaN, so that every list keeps one entry per bucket. `tag` names the page in the log.
    void read(LevelReader& rms, const Level& level, const QList<int>& watched, qint64 from, qint64 to, qint64 chunk,
              const char* tag);

    // Spans of the buckets read, bucket i with key (level.first + from + i) x factor.
    RideThroughSpans spans(RideThroughDirection direction) const;

    // The buckets [*from, *to] of the level (indexes into its buckets) that span [t0, tEnd], each
    // end the nearest bucket, within the level's count; *from > *to when there is none.
    static void maskBuckets(const Level& level, double t0, double tEnd, qint64* from, qint64* to);
    // Bit (g - 12) / 2 for each watched graph g whose buckets over [t0, tEnd] (maskBuckets, of those
    // read) reach `level` (the lowest minimum at or below it for a dip, the highest maximum at or
    // above it for a rise).
    quint8 channelMask(RideThroughDirection direction, double t0, double tEnd, double level) const;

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
