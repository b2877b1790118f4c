#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>

// What the test pages that keep their analyser link in the GUI thread (FFT test, dip extraction)
// read from it: text replies while no stream runs, binary stream frames once it does. Bytes are
// kept until a read ends with a line feed: a text reply is then complete, and in a stream the
// frames that have fully arrived are decoded. A block of frame size that does not start and end
// with the frame markers is dropped as a whole.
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
    void clear() { m_buffer.clear(); }
    qsizetype pending() const { return m_buffer.size(); }

    Result feed(const QByteArray& chunk);

private:
    void readReply(const QByteArray& chunk, Result& result);
    void readFrames(const QByteArray& chunk, Result& result);

    QByteArray m_buffer;
    int m_channels = 0;
    bool m_threeDecimals = true;
};
