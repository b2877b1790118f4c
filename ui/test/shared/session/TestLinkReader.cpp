/*
 * Gathers received chunks in one buffer and turns them into text replies or sample rows. feed
 * picks the path by the channel count: 0 reads text, 1 or more reads binary frames.
 * setFrameChannels leaves the buffer alone, so bytes of the earlier kind stay in it unless clear
 * is called.
 */
#include "ui/test/shared/session/TestLinkReader.h"

#include "stream/StreamFrame.h"

#include <QString>

#include <cstring>

void TestLinkReader::setFrameChannels(int channels)
{
    m_channels = qMax(0, channels);
}

TestLinkReader::Result TestLinkReader::feed(const QByteArray& chunk)
{
    Result result;
    if (chunk.isEmpty())
        return result;
    if (m_channels < 1)
        readReply(chunk, result);
    else
        readFrames(chunk, result);
    return result;
}

void TestLinkReader::readReply(const QByteArray& chunk, Result& result)
{
    const qsizetype nul = chunk.indexOf('\0');
    // Only text before a NUL counts; a chunk that begins with one adds nothing and completes
    // nothing.
    const QByteArray text = nul < 0 ? chunk : chunk.left(nul);
    m_buffer += text;
    if (text.isEmpty() || !text.endsWith('\n'))
        return;
    result.replyComplete = true;
    result.replyFields = QString::fromLatin1(m_buffer).split(QLatin1Char(','));
    m_buffer.clear();
}

void TestLinkReader::readFrames(const QByteArray& chunk, Result& result)
{
    m_buffer += chunk;
    if (!chunk.endsWith('\n'))
        return;
    const int size = frameSize();
    const char* data = m_buffer.constData();
    const qsizetype end = m_buffer.size();
    qsizetype at = 0;
    while (end - at >= size) {
        if (StreamFrame::hasMarkersAt(data, end, size, at)) {
            decodeFrame(data + at, result);
            at += size;
            continue;
        }
        // No frame here: go on where the next one starts. When none is complete yet, keep what may
        // still become one: from the first head in the last size - 1 bytes.
        ++m_resyncs;
        const qsizetype next = StreamFrame::findCandidate(data, end, size, at + 1);
        if (next >= 0) {
            m_skippedBytes += next - at;
            at = next;
            continue;
        }
        // With 12 channels a frame has 1595 bytes, so only a head within the last 1594 can still
        // be waiting for its end. Complete places further forward were ruled out by findCandidate.
        const qsizetype from = qMax(at + 1, end - size + 1);
        const void* head = std::memchr(data + from, StreamFrame::StartMarker, size_t(end - from));
        const qsizetype keep = head ? static_cast<const char*>(head) - data : end;
        m_skippedBytes += keep - at;
        at = keep;
        break;
    }
    // What stays is shorter than one frame and is completed by later chunks.
    m_buffer.remove(0, at);
}

void TestLinkReader::decodeFrame(const char* data, Result& result) const
{
    const StreamFrame frame(data, m_channels);
    for (int row = 0; row < StreamFrame::RowsPerFrame; ++row) {
        Row values {};
        // A frame with more than twelve channels gives only its first twelve.
        for (int c = 0; c < kChannels && c < m_channels; ++c) {
            const double value = double(frame.value(row, c));
            // The FFT page's values reach its chart at three decimals, as it has always drawn them.
            values[size_t(c)] = m_threeDecimals ? QString::number(value, 'f', 3).toDouble() : value;
        }
        result.rows.append(values);
    }
}
