#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Finds the frames of a ride-through analyser stream in the received bytes and turns each into a
// packet of scaled samples. A frame is recognised by its two markers only, so every candidate is
// checked against the frame counters before it is trusted; garbage is dropped, lost, repeated and
// out-of-step frames are reported in the log, and the stream is never stopped. The first frame
// after a reset or resynchronisation only sets the counter baseline and is not handed on.
class StreamFrameParser
{
public:
    using PacketSink = std::function<void(const QList<float>& packet)>;

    static constexpr int BufferLimitFrames = 512;
    static constexpr int DiscardLimitFrames = 3;
    static constexpr int VerifyFrames = 400;
    static constexpr qint64 StaleReportIntervalMs = 5000;

    // tag names the page in the log texts ("LVRT", "HVRT").
    explicit StreamFrameParser(const QString& tag = QStringLiteral("LVRT"), int channels = 12);

    void setChannelCount(int channels);
    int channelCount() const { return m_channels; }
    int frameSize() const { return m_frameSize; }

    // New connection: buffer and lock state cleared; the stale-frame state survives.
    void reset();

    void feed(const QByteArray& bytes, const PacketSink& sink);
    void feed(const char* data, qsizetype size, const PacketSink& sink);

    qsizetype bufferedBytes() const { return m_buffer.size(); }
    bool isLocked() const { return m_locked; }
    quint32 stride() const { return m_stride; }
    int acceptedCount() const { return m_acceptedCount; }
    bool countersVerified() const { return m_countersVerified; }

private:
    static constexpr int PacketRing = 8;

    // Takes the frames of data[0, size) as far as it can and returns how many bytes it used.
    qsizetype scan(const char* data, qsizetype size, const PacketSink& sink);
    // What scan left of data[0, size) after `done` bytes stays in the buffer (data is the buffer
    // when inBuffer).
    void keepUnread(const char* data, qsizetype size, qsizetype done, bool inBuffer);
    QList<float>& freePacket();
    void clearBuffer();
    void resynchronise();
    void checkOverflow();
    bool isPlausible(const char* candidate) const;
    void checkCounters(quint32 ll, quint16 pp);
    void checkSequence(quint16 pp);
    void checkConsistency(quint32 ll, quint16 pp);
    void checkStale(const char* frame, quint32 ll, quint16 pp);

    std::string m_tag;
    int m_channels = 12;
    int m_frameSize = 0;

    // The bytes of a read that did not make a whole frame yet, waiting for the next read.
    QByteArray m_buffer;
    // Packets handed to the sink; one that nobody holds any more is filled again, so a steady
    // stream allocates none.
    QList<float> m_packets[PacketRing];
    int m_nextPacket = 0;

    bool m_locked = false;
    int m_acceptedCount = 0;
    quint32 m_baseLl = 0;
    quint16 m_basePp = 0;
    quint32 m_prevLl = 0;
    quint16 m_prevPp = 0;
    bool m_havePrevious = false;
    quint32 m_stride = 0;
    int m_checkCount = 0;
    int m_checkMismatches = 0;
    bool m_countersVerified = false;
    qint64 m_discardedBytes = 0;

    QByteArray m_lastRawFrame;
    int m_sameFrameCount = 0;
    qint64 m_lastStaleReport = 0;
};
