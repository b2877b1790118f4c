#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>

// What the test pages that keep their analyser link in the GUI thread (FFT test, dip extraction)
// read from it: text replies while no stream runs, binary stream frames once it does. Bytes are
// kept until a read ends with a line feed: a text reply is then complete, and in a stream the
// frames that have fully arrived are decoded. Bytes that do not start a frame (a stray byte, a text
// line the analyser sends while streaming, the rest of a broken frame) are skipped up to the next
// place where both frame markers stand a frame apart, so one fault costs only itself; the bytes
// skipped are counted, so that a capture that lost data can say so.
class TestLinkReader
{
public:
    static constexpr int kChannels = 12; // U1, I1, ... U6, I6
    using Row = std::array<double, kChannels>;

    struct Result
    {
        bool replyComplete = false;
        QStringList replyFields; // the reply split at commas, empty fields kept, line end kept
        QList<Row> rows;         // one per sample; channels the frame lacks are 0
    };

    // 0: text replies are expected; N > 0: stream frames of N channels.
    void setFrameChannels(int channels);
    int frameChannels() const { return m_channels; }
    int frameSize() const { return 132 * m_channels + 11; }
    // The FFT page draws values at three decimals (the default); the dip page computes with the
    // scaled samples as they are.
    void setThreeDecimals(bool on) { m_threeDecimals = on; }
    // Drops what is buffered and the count of skipped bytes.
    void clear()
    {
        m_buffer.clear();
        m_skippedBytes = 0;
        m_resyncs = 0;
    }
    // Since the last clear: bytes passed over while looking for a frame head, and how often.
    qint64 skippedBytes() const { return m_skippedBytes; }
    int resyncs() const { return m_resyncs; }
    qsizetype pending() const { return m_buffer.size(); }

    Result feed(const QByteArray& chunk);

private:
    void readReply(const QByteArray& chunk, Result& result);
    void readFrames(const QByteArray& chunk, Result& result);
    void decodeFrame(const char* frame, Result& result) const;

    QByteArray m_buffer;
    int m_channels = 0;
    bool m_threeDecimals = true;
    qint64 m_skippedBytes = 0;
    int m_resyncs = 0;
};
