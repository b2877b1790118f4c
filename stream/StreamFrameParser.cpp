/*
 * Cuts a byte stream into frames and hands their scaled samples to a sink, synchronously within
 * feed. feed either reads the caller's bytes in place or goes through m_buffer, scan walks the
 * data and reports how far it got, and keepUnread stores the remainder for the next read. The
 * parser starts unlocked, locks on the first accepted frame and then learns the counter stride;
 * only from then on does isPlausible filter candidates. The counter and stale checks on accepted
 * frames write to the log but reject nothing.
 */
#include "stream/StreamFrameParser.h"

#include "stream/StreamFrame.h"

#include <QDateTime>

#include <spdlog/spdlog.h>

#include <cstring>

StreamFrameParser::StreamFrameParser(const QString& tag, int channels)
    : m_tag(tag.toStdString())
{
    setChannelCount(channels);
}

// Negative counts become 0. Only the frame size changes here: buffered bytes and lock state stay
// until reset.
void StreamFrameParser::setChannelCount(int channels)
{
    m_channels = qMax(0, channels);
    m_frameSize = StreamFrame::size(m_channels);
}

// The base and previous counters need no clearing, because the first frame accepted while unlocked
// overwrites them before they are read.
void StreamFrameParser::reset()
{
    clearBuffer();
    m_locked = false;
    m_stride = 0;
    m_havePrevious = false;
    m_acceptedCount = 0;
    m_checkCount = 0;
    m_checkMismatches = 0;
    m_countersVerified = false;
    m_discardedBytes = 0;
}

// Leaves m_buffer alone, since scan calls this while it may be reading from it. The verification
// tally also survives.
void StreamFrameParser::resynchronise()
{
    m_locked = false;
    m_stride = 0;
    m_havePrevious = false;
    m_acceptedCount = 0;
    m_discardedBytes = 0;
}

void StreamFrameParser::clearBuffer()
{
    m_buffer.resize(0);
}

void StreamFrameParser::feed(const QByteArray& bytes, const PacketSink& sink)
{
    feed(bytes.constData(), bytes.size(), sink);
}

void StreamFrameParser::feed(const char* bytes, qsizetype size, const PacketSink& sink)
{
    size = qMax<qsizetype>(size, 0);
    const qsizetype F = m_frameSize;
    const qsizetype held = m_buffer.size();
    // Frames are read where they lie in the caller's bytes; only a frame cut by the end of a read
    // is kept, and completed from the next read. This takes the same steps as reading everything
    // from one buffer of the kept and the new bytes, as long as no backlog needs cutting and the
    // kept bytes are the start of a frame (a start marker and less than a frame).
    const bool direct = F >= 2 && size > 0 && held + size <= qsizetype(BufferLimitFrames) * F
        && (held == 0 || (held < F && static_cast<unsigned char>(m_buffer[0]) == StreamFrame::StartMarker));
    // Buffered path: an empty read, a backlog over the limit, or kept bytes that are not the start
    // of a single unfinished frame.
    if (!direct) {
        m_buffer.append(bytes, size);
        if (m_buffer.isEmpty())
            return;
        checkOverflow();
        // scan does not change m_buffer, so the pointer and size passed here stay valid, provided
        // the sink does not call back into feed or reset.
        keepUnread(m_buffer.constData(), m_buffer.size(), scan(m_buffer.constData(), m_buffer.size(), sink), true);
        return;
    }
    qsizetype from = 0;
    if (held > 0) {
        if (held + size < F) {
            m_buffer.append(bytes, size);
            return;
        }
        // Complete the kept frame; when it does not go whole, the rest comes as one buffer.
        from = F - held;
        // With a 275-byte frame and 100 bytes held, the first 175 new bytes complete it.
        m_buffer.append(bytes, from);
        // Gives F when the frame is accepted, 0 when its end marker is missing and 1 when the
        // counters refuse it. In the last two cases the search goes on from that offset over the
        // joined bytes.
        const qsizetype done = scan(m_buffer.constData(), F, sink);
        if (done < F) {
            m_buffer.append(bytes + from, size - from);
            keepUnread(m_buffer.constData(), m_buffer.size(),
                       done + scan(m_buffer.constData() + done, m_buffer.size() - done, sink), true);
            return;
        }
        // The completed frame must go before keepUnread appends the new remainder, or that
        // remainder would land behind a frame already handed on.
        clearBuffer();
    }
    keepUnread(bytes + from, size - from, scan(bytes + from, size - from, sink), false);
}

void StreamFrameParser::keepUnread(const char* data, qsizetype size, qsizetype done, bool inBuffer)
{
    if (inBuffer) {
        if (done >= size)
            clearBuffer();
        else if (done > 0)
            m_buffer.remove(0, done);
        return;
    }
    if (done < size)
        m_buffer.append(data + done, size - done);
}

// A receiver that copies the list shares its data, so isDetached turns false and the slot is
// passed over. If no slot fits, the next one gets a new list while receivers keep the old data;
// this also replaces packets of the wrong size after a channel change.
QList<float>& StreamFrameParser::freePacket()
{
    const qsizetype n = qsizetype(2) * StreamFrame::RowsPerFrame * (m_channels / 2);
    // A packet still held by a receiver (a queued signal not yet delivered, a list that keeps it)
    // is left alone; the ring's next free one is filled again.
    for (int k = 0; k < PacketRing; ++k) {
        QList<float>& packet = m_packets[(m_nextPacket + k) % PacketRing];
        if (packet.size() == n && packet.isDetached()) {
            m_nextPacket = (m_nextPacket + k + 1) % PacketRing;
            return packet;
        }
    }
    QList<float>& packet = m_packets[m_nextPacket];
    m_nextPacket = (m_nextPacket + 1) % PacketRing;
    packet = QList<float>(n);
    return packet;
}

qsizetype StreamFrameParser::scan(const char* data, qsizetype size, const PacketSink& sink)
{
    const qsizetype F = m_frameSize;
    qsizetype at = 0;
    while (size - at >= F) {
        const char* rest = data + at;
        const qsizetype left = size - at;
        const qsizetype i = StreamFrame::findCandidate(rest, left, int(F));
        if (i < 0) {
            if (static_cast<unsigned char>(rest[0]) == StreamFrame::StartMarker)
                return at; // a frame may still be arriving
            const void* next = std::memchr(rest, StreamFrame::StartMarker, size_t(left));
            if (next) {
                const qsizetype j = static_cast<const char*>(next) - rest;
                // The bytes from this marker on are kept, as a later read may complete a frame
                // there.
                at += j;
                spdlog::warn("{}丢弃{}字节垃圾数据", m_tag, j);
                return at;
            }
            return at;
        }

        // Until the stride is known, frames are accepted on their markers alone.
        if (m_locked && m_stride != 0 && !isPlausible(rest + i)) {
            // A refused candidate at 0 costs one byte. One at 20 first costs the 20 bytes before
            // it, then is tested again at offset 0 in the next round.
            const qsizetype n = qMax<qsizetype>(i, 1);
            at += n;
            m_discardedBytes += n;
            // More than three frames' worth of bytes refused without an accepted frame means the
            // baseline no longer fits; once unlocked, the next candidate sets a new one.
            if (m_discardedBytes > DiscardLimitFrames * F) {
                resynchronise();
                spdlog::warn("{} 帧同步丢失，重置基准并重锁(vodevu parser resync)", m_tag);
            }
            continue;
        }

        if (i > 0) {
            at += i;
            spdlog::warn("{}丢弃{}字节残留数据", m_tag, i);
            if (size - at < F)
                return at;
        }

        const char* frameBytes = data + at;
        const StreamFrame frame(frameBytes, m_channels);
        const quint32 ll = frame.counter();
        const quint16 pp = frame.sequence();
        // Must run before the lock flag and previous counters are updated, as it compares this
        // frame with the last one and uses the flag to recognise a first frame.
        checkCounters(ll, pp);

        m_locked = true;
        ++m_acceptedCount;
        m_havePrevious = true;
        m_prevLl = ll;
        m_prevPp = pp;

        checkStale(frameBytes, ll, pp);

        if (m_acceptedCount >= 2) {
            QList<float>& packet = freePacket();
            // With fewer than two channels the packet is empty, yet the sink is still called.
            if (!packet.isEmpty())
                frame.fillPacket(packet.data());
            sink(packet);
        }

        at += F;
        m_discardedBytes = 0;
    }
    return at;
}

void StreamFrameParser::checkOverflow()
{
    const qsizetype F = m_frameSize;
    const qsizetype limit = qsizetype(BufferLimitFrames) * F;
    if (m_buffer.size() <= limit)
        return;
    // Position 0 is never kept: a backlog this deep is cut back past its oldest frame.
    const char* d = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    // Starting at 1 ensures that a successful cut removes something. Only the markers are tested
    // here; the counters are checked later in scan.
    for (qsizetype i = 1; i + F - 2 < size; ++i) {
        const void* hit = std::memchr(d + i, StreamFrame::StartMarker, size_t(size - F + 2 - i));
        if (!hit)
            break;
        i = static_cast<const char*>(hit) - d;
        if (static_cast<unsigned char>(d[i + F - 2]) == StreamFrame::EndMarker) {
            // This invalidates d, so the function returns without searching further.
            m_buffer.remove(0, i);
            spdlog::warn("{} 缓冲超限(>{}帧)丢弃{}字节至已验证帧头(疑似PACKET_SIZE失配/严重积压)",
                         m_tag, BufferLimitFrames, i);
            return;
        }
    }
    clearBuffer();
    spdlog::warn("{} 缓冲超限且无已验证帧头，清空(疑似PACKET_SIZE失配)", m_tag);
}

// Exactly one stride passes without a look at the sequence number. A larger gap must be a whole
// number of strides and agree with it: at stride 2, a delta of 6 is three steps, so 398 must be
// followed by 1. Unsigned subtraction keeps the delta right when the counter wraps.
bool StreamFrameParser::isPlausible(const char* candidate) const
{
    const StreamFrame frame(candidate, m_channels);
    const quint32 delta = frame.counter() - m_prevLl;
    if (delta == m_stride)
        return true;
    // Refuses a repeated counter, and also a small step backwards, which shows up as a huge
    // unsigned delta.
    if (delta < 1 || delta > 0x3FFFFFFFu || delta % m_stride != 0)
        return false;
    const int steps = int((delta / m_stride) % 65536u);
    return frame.sequence() == (int(m_prevPp) + steps) % StreamFrame::SequenceCycle;
}

void StreamFrameParser::checkCounters(quint32 ll, quint16 pp)
{
    if (!m_locked) {
        m_baseLl = ll;
        m_basePp = pp;
        return;
    }
    const quint32 delta = ll - m_prevLl;
    if (m_stride == 0) {
        if (delta < 1 || delta > 4)
            return; // tried again on the next frame
        m_stride = delta;
    } else if (delta != m_stride) {
        // isPlausible has let through only whole multiples of the stride, at least one, so this
        // cannot go below zero: stride 2 and delta 6 give 2 lost frames.
        const quint32 lost = delta / m_stride - 1;
        spdlog::warn("{}检测到丢帧：总块数 {}→{} pp {}→{}，疑似丢失 {} 帧(原始波形将缺失约 {} 点)",
                     m_tag, m_prevLl, ll, m_prevPp, pp, lost, quint64(lost) * 64);
    }
    checkSequence(pp);
    // Divides by the stride, so it must come after the stride has been learnt.
    checkConsistency(ll, pp);
}

// 399 is followed by 0. A gap already reported as lost frames is usually logged here as well.
void StreamFrameParser::checkSequence(quint16 pp)
{
    const int expected = (int(m_prevPp) + 1) % StreamFrame::SequenceCycle;
    if (pp != expected)
        spdlog::warn("{} pp不连续(块内丢/重/乱序)：prevPp={}→pp={} 期望{}", m_tag, m_prevPp, pp, expected);
}

void StreamFrameParser::checkConsistency(quint32 ll, quint16 pp)
{
    // A counter below the baseline, as after a wrap, starts a new baseline instead of being
    // compared.
    if (ll < m_baseLl) {
        m_baseLl = ll;
        m_basePp = pp;
        return;
    }
    const quint32 a = ((ll - m_baseLl) / m_stride) % StreamFrame::SequenceCycle;
    // Adding the cycle turns a negative remainder positive: base 395 and pp 5 give -390, then 10,
    // matching a counter ten strides on.
    const int b = ((int(pp) - int(m_basePp)) % StreamFrame::SequenceCycle + StreamFrame::SequenceCycle)
                  % StreamFrame::SequenceCycle;
    // Mismatches are logged only after a trial of 400 checks without one. A single mismatch in the
    // trial keeps this check silent until reset, as the count then stays at 400.
    if (!m_countersVerified) {
        if (m_checkCount < VerifyFrames) {
            if (int(a) != b)
                ++m_checkMismatches;
            ++m_checkCount;
            if (m_checkCount == VerifyFrames)
                m_countersVerified = (m_checkMismatches == 0);
        }
    } else if (int(a) != b) {
        spdlog::warn("{} ll/pp 不一致(计数器失步)：ll={} pp={} 期望pp={}", m_tag, ll, pp, a);
    }
}

void StreamFrameParser::checkStale(const char* frame, quint32 ll, quint16 pp)
{
    const qsizetype F = m_frameSize;
    // The size test covers the first frame and a changed frame size, where there is nothing
    // comparable to read.
    if (m_lastRawFrame.size() == F && std::memcmp(m_lastRawFrame.constData(), frame, size_t(F)) == 0) {
        ++m_sameFrameCount;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Two repeats mean three identical frames, hence the + 1 in the text; the interval limits
        // the log to one report per five seconds.
        if (m_sameFrameCount >= 2 && now - m_lastStaleReport >= StaleReportIntervalMs) {
            spdlog::warn("[StaleFrame] {} 连续{}帧原始包完全相同(疑似设备冻结/重传) ll={} pp={}；"
                         "最小化/慢机下频繁出现即坐实 PC↔设备背压",
                         m_tag, m_sameFrameCount + 1, ll, pp);
            m_lastStaleReport = now;
        }
    } else {
        m_sameFrameCount = 0;
        if (m_lastRawFrame.size() != F)
            m_lastRawFrame.resize(F);
        std::memcpy(m_lastRawFrame.data(), frame, size_t(F));
    }
}
