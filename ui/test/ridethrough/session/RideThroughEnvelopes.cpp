/*
 * Loads bucket minima and maxima of the RMS channels once and answers two questions from that
 * copy: the spans a detector is fed with, and which channels reached a level during an event.
 * readLevel comes first and its result goes to read, which must run before spans or channelMask.
 * Bucket numbers come in three kinds: absolute, relative to the first bucket held, and relative to
 * the first bucket read, which indexes the lists.
 */
#include "ui/test/ridethrough/session/RideThroughEnvelopes.h"

#include "store/LevelReader.h"
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/session/RideThroughSpans.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kRmsP1 = 12;
constexpr int kRmsIq1 = 18;

// Appends one chunk of a channel's envelope; a failed or short read is filled with NaN.
void appendChunk(LevelReader& rms, int channel, int level, qint64 from, qint64 to, QList<float>* mins,
                 QList<float>* maxs, const char* tag)
{
    QList<float> lo;
    QList<float> hi;
    const bool ok = rms.readEnvelope(channel, level, from, to, lo, hi);
    const qint64 n = to - from;
    if (!ok || lo.size() != n || hi.size() != n) {
        spdlog::warn("[{}Evt] envelope of channel {} buckets {}..{} not read (level {}, got {}), skipped", tag,
                     channel, from, to, level, ok ? lo.size() : 0);
        lo.resize(std::min<qint64>(ok ? lo.size() : 0, n));
        hi.resize(lo.size());
        // If 60 of 100 buckets arrived in both lists, those 60 are kept and 40 NaN follow.
        // Dropping them instead would shift every later bucket of this channel against the others.
        lo.resize(n, float(kNaN));
        hi.resize(n, float(kNaN));
    }
    if (mins)
        mins->append(lo);
    if (maxs)
        maxs->append(hi);
}

qint64 nearest(double x)
{
    return qint64(std::round(x));  // halves away from zero
}

} // namespace

bool RideThroughEnvelopes::readLevel(const LevelReader& rms, Level& out)
{
    SamplePyramid::EnvelopeLevel level;
    if (!rms.envelopeLevel(level))
        return false;
    out.level = level.level;
    out.count = level.count;
    out.factor = double(level.factor);
    out.total = level.totalRows;
    out.first = level.firstBucket;
    return true;
}

void RideThroughEnvelopes::read(LevelReader& rms, const Level& level, const QList<int>& watched, qint64 from,
                                qint64 to, qint64 chunk, const char* tag)
{
    m_level = level;
    m_from = from;
    // A reversed range counts as empty, and the loop below does not run either.
    m_count = std::max<qint64>(to - from, 0);
    m_watched = watched;
    m_mins = QList<QList<float>>(watched.size());
    m_maxs = QList<QList<float>>(watched.size());
    m_p.clear();
    m_iq.clear();
    for (qsizetype c = 0; c < watched.size(); ++c) {
        m_mins[c].reserve(m_count);
        m_maxs[c].reserve(m_count);
    }
    // chunk must be above zero or the loop never advances. For 0 to 250 with a chunk of 100 the
    // last read is 200 to 250.
    for (qint64 a = from; a < to; a += chunk) {
        const qint64 b = std::min(a + chunk, to);
        for (qsizetype c = 0; c < watched.size(); ++c)
            appendChunk(rms, watched[c] - 12, level.level, a, b, &m_mins[c], &m_maxs[c], tag);
        appendChunk(rms, kRmsP1, level.level, a, b, nullptr, &m_p, tag);
        appendChunk(rms, kRmsIq1, level.level, a, b, nullptr, &m_iq, tag);
    }
}

RideThroughSpans RideThroughEnvelopes::spans(RideThroughDirection direction) const
{
    RideThroughSpans s;
    s.reserve(m_count);
    const qint64 step = qint64(m_level.factor);
    for (qint64 b = 0; b < m_count; ++b) {
        RideThroughDirection::Summary sum = direction.startSummary();
        for (qsizetype c = 0; c < m_watched.size(); ++c)
            direction.addToSummary(sum, m_mins[c][b], m_maxs[c][b]);
        // Back to an absolute bucket: with first 10, m_from 5, b 0 and a factor of 256 this is
        // bucket 15, key 3840, samples 3840 up to but not including 4096.
        const qint64 bucket = m_level.first + m_from + b;
        s.worst.append(sum.worst);
        s.recovered.append(sum.recovered);
        s.iq.append(m_iq[b]);
        s.p.append(m_p[b]);
        s.key.append(double(bucket) * m_level.factor);
        s.from.append(bucket * step);
        s.to.append(bucket * step + step);
    }
    return s;
}

void RideThroughEnvelopes::maskBuckets(const Level& level, double t0, double tEnd, qint64* from, qint64* to)
{
    const double factor = level.factor;
    *from = 0;
    *to = -1;
    // Leaves the empty range 0 to -1 and avoids the division by zero below.
    if (factor <= 0.0)
        return;
    // An end before t0 is raised to t0, leaving the one bucket nearest to it. With factor 256 and
    // first 2, t0 1000 and tEnd 1400 round to buckets 4 and 5, so indexes 2 and 3 if the level
    // holds that many.
    const double tmax = std::max(t0, tEnd);
    *from = std::max<qint64>(nearest(t0 / factor) - level.first, 0);
    *to = std::min<qint64>(nearest(tmax / factor) - level.first, level.count - 1);
}

quint8 RideThroughEnvelopes::channelMask(RideThroughDirection direction, double t0, double tEnd, double level) const
{
    if (m_level.factor <= 0.0 || m_level.count <= 0)
        return 0;
    qint64 first = 0;
    qint64 last = -1;
    maskBuckets(m_level, t0, tEnd, &first, &last);
    // Of those, the buckets read.
    first = std::max(first, m_from) - m_from;
    // Both ends are now list positions. If the window misses the buckets read, last falls below
    // first and the loop over b does not run.
    last = std::min(last, m_from + m_count - 1) - m_from;
    quint8 mask = 0;
    for (qsizetype c = 0; c < m_watched.size(); ++c) {
        const QList<float>& values = direction.isRise() ? m_maxs[c] : m_mins[c];
        // With no bucket in the window, or only NaN, this value remains and cannot reach a finite
        // level, so the channel's bit stays clear. A channel that does reach it sets its bit:
        // graph 16 sets bit 2, value 4.
        double extreme = direction.nothing();
        for (qint64 b = first; b <= last; ++b)
            extreme = direction.worse(extreme, values[b]);
        if (direction.reaches(extreme, level))
            mask |= quint8(1u << ((m_watched[c] - 12) / 2));
    }
    return mask;
}
