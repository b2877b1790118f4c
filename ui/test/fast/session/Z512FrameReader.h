#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVector>

// Reads what a Z512 analyser sends on its command link. In text mode (valuesPerRow 0, during the
// set-up) it collects reply lines; in frame mode it cuts the stream into frames of 104·N + 11
// bytes (N values per row):
//
//   0          0xA5
//   1..2       0xFF 0xFF marks an RMS frame, anything else a waveform frame
//   9          waveform: N float32 scales, then 50 rows of N int16 codes (all big-endian)
//              RMS: up to 112 float32 values (those that fit before the tail)
//   L-2, L-1   0x5A, line feed
//
// A frame is taken wherever head, tail and line feed stand L bytes apart; bytes that do not start
// one (garbage, the rest of a broken frame) are skipped up to the next frame head, so one broken
// frame costs only itself. While waiting for more bytes it keeps less than one frame, or at most
// kTextLimit bytes of an unfinished reply.
class Z512FrameReader
{
public:
    static constexpr int kRows = 50;
    static constexpr int kRmsValues = 112;
    static constexpr int frameLength(int valuesPerRow) { return 104 * valuesPerRow + 11; }
    // Reply text kept at most while no line feed comes.
    static constexpr int kTextLimit = 64 * 1024;

    struct Frame
    {
        bool rms = false;
        // Waveform: kRows × N values, row after row. RMS: the values inside the frame.
        QVector<float> values;
    };

    // 0 reads replies as text; N > 0 reads frames of N values per row. Drops what is buffered.
    void reset(int valuesPerRow);
    int valuesPerRow() const { return m_valuesPerRow; }

    // Takes one block as read from the socket. In text mode a block ending in a line feed ends a
    // reply, which comes back split at commas (empty parts kept); in frame mode the frames
    // completed by the block come back in order.
    QList<QStringList> takeReplies(const QByteArray& block);
    QList<Frame> takeFrames(const QByteArray& block);

    // Counts since the last reset: frames handed out and bytes skipped while looking for a frame
    // (with the number of times that happened).
    qint64 framesRead() const { return m_framesRead; }
    qint64 skippedBytes() const { return m_skippedBytes; }
    int resyncs() const { return m_resyncs; }
    qsizetype buffered() const { return m_buffer.size() - m_head; }

private:
    bool frameAt(qsizetype pos, int length) const;
    Frame decode(const char* frame) const;
    void skip(qsizetype n);

    int m_valuesPerRow = 0;
    QByteArray m_text;
    QByteArray m_buffer;
    qsizetype m_head = 0;
    qint64 m_framesRead = 0;
    qint64 m_skippedBytes = 0;
    int m_resyncs = 0;
};
