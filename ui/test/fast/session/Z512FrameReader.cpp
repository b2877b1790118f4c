#include "ui/test/fast/session/Z512FrameReader.h"

#include "stream/StreamFrame.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr unsigned char kHead = 0xA5;
constexpr unsigned char kTail = 0x5A;
constexpr unsigned char kRmsMark = 0xFF;
}

void Z512FrameReader::reset(int valuesPerRow)
{
    m_valuesPerRow = valuesPerRow;
    m_text.clear();
    m_buffer.clear();
    m_head = 0;
    m_framesRead = 0;
    m_skippedBytes = 0;
    m_resyncs = 0;
}

QList<QStringList> Z512FrameReader::takeReplies(const QByteArray& block)
{
    QList<QStringList> replies;
    if (block.isEmpty())
        return replies;
    // The analyser ends a text reply with a line feed; a zero byte ends what the block holds.
    const qsizetype zero = block.indexOf('\0');
    const QByteArray taken = zero < 0 ? block : block.left(zero);
    if (taken.isEmpty())
        return replies;
    m_text += taken;
    if (taken.endsWith('\n')) {
        replies << QString::fromLatin1(m_text).split(QLatin1Char(','));
        m_text.clear();
    } else if (m_text.size() > kTextLimit) {
        m_text = m_text.right(kTextLimit);
    }
    return replies;
}

bool Z512FrameReader::frameAt(qsizetype pos, int length) const
{
    const char* d = m_buffer.constData();
    return static_cast<unsigned char>(d[pos]) == kHead && static_cast<unsigned char>(d[pos + length - 2]) == kTail
        && d[pos + length - 1] == '\n';
}

void Z512FrameReader::skip(qsizetype n)
{
    m_head += n;
    m_skippedBytes += n;
}

QList<Z512FrameReader::Frame> Z512FrameReader::takeFrames(const QByteArray& block)
{
    QList<Frame> frames;
    if (m_valuesPerRow <= 0)
        return frames;
    const int length = frameLength(m_valuesPerRow);
    if (m_head > 0) {
        m_buffer.remove(0, m_head);
        m_head = 0;
    }
    m_buffer += block;

    while (buffered() >= length) {
        if (frameAt(m_head, length)) {
            frames << decode(m_buffer.constData() + m_head);
            ++m_framesRead;
            m_head += length;
            continue;
        }
        // Not a frame here: go on at the next place where one starts. When none is complete yet,
        // keep what may be the beginning of one.
        ++m_resyncs;
        qsizetype next = m_head + 1;
        for (;;) {
            next = StreamFrame::findCandidate(m_buffer.constData(), m_buffer.size(), length, next);
            if (next < 0 || frameAt(next, length))
                break;
            ++next;
        }
        if (next >= 0) {
            skip(next - m_head);
            continue;
        }
        // No frame is complete: what may still become one starts at a head in the last L - 1 bytes.
        const qsizetype from = qMax(m_head + 1, m_buffer.size() - length + 1);
        const void* head = std::memchr(m_buffer.constData() + from, kHead, size_t(m_buffer.size() - from));
        skip(head ? static_cast<const char*>(head) - (m_buffer.constData() + m_head) : buffered());
        break;
    }
    return frames;
}

Z512FrameReader::Frame Z512FrameReader::decode(const char* frame) const
{
    const auto* bytes = reinterpret_cast<const uchar*>(frame);
    const int n = m_valuesPerRow;
    const int length = frameLength(n);
    Frame out;
    out.rms = bytes[1] == kRmsMark && bytes[2] == kRmsMark;
    if (out.rms) {
        // Values that would reach into the tail are not in the frame.
        const int count = qMin(kRmsValues, (length - 2 - 9) / 4);
        out.values.resize(count);
        for (int k = 0; k < count; ++k)
            out.values[k] = qFromBigEndian<float>(bytes + 9 + 4 * k);
        return out;
    }
    QVector<float> scales(n);
    for (int c = 0; c < n; ++c)
        scales[c] = qFromBigEndian<float>(bytes + 9 + 4 * c);
    out.values.resize(kRows * n);
    const uchar* codes = bytes + 9 + 4 * n;
    for (int i = 0; i < kRows * n; ++i)
        out.values[i] = float(qFromBigEndian<qint16>(codes + 2 * i)) * scales[i % n];
    return out;
}
