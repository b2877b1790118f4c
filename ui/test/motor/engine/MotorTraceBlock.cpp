/*
 * Turns the received bytes of a trace block, held one per character, into float values. The size
 * and count functions follow the two block layouts, and decode relies on the count so that it
 * never reads past what has come.
 */
#include "ui/test/motor/engine/MotorTraceBlock.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The characters of the reader's buffer are bytes (Latin-1).
quint8 byteAt(const QChar* data, qsizetype i)
{
    return quint8(data[i].unicode());
}

float floatAt(const QChar* data, qsizetype at)
{
    // Built by shifts, the bits come out the same on a host of either byte order: bytes 00 00 80
    // 3F give 0x3F800000, which is 1.0.
    const quint32 bits = quint32(byteAt(data, at)) | quint32(byteAt(data, at + 1)) << 8 |
                         quint32(byteAt(data, at + 2)) << 16 | quint32(byteAt(data, at + 3)) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}

qint64 MotorTraceBlock::size(MotorTraceFormat::Values values, int n)
{
    // Three values take 13 bytes as floats and 11 as scaled samples. A negative n counts as 0.
    const qint64 count = std::max(n, 0);
    return values == MotorTraceFormat::Values::Float32 ? 4 * count + 1 : 4 + 2 * count + 1;
}

int MotorTraceBlock::valuesReceived(MotorTraceFormat::Values values, qint64 received, int n)
{
    // With 9 bytes of a 16-bit block, (9 - 4) / 2 gives 2 whole samples; the odd byte waits for
    // its partner.
    const qint64 whole =
        values == MotorTraceFormat::Values::Float32 ? received / 4 : std::max<qint64>(received - 4, 0) / 2;
    return int(std::min<qint64>(whole, std::max(n, 0)));
}

float MotorTraceBlock::scaleFactor(const QString& received)
{
    return received.size() < 4 ? 0.0f : floatAt(received.constData(), 0);
}

bool MotorTraceBlock::usableScale(float factor)
{
    return std::isfinite(factor) && factor != 0.0f;
}

QVector<float> MotorTraceBlock::decode(MotorTraceFormat::Values values, const QString& received, int count)
{
    // No more values than the bytes hold whole.
    QVector<float> out(valuesReceived(values, received.size(), count));
    // Past this point a 16-bit block has at least 6 bytes, so its factor can be read.
    if (out.isEmpty())
        return out;
    const QChar* data = received.constData();
    if (values == MotorTraceFormat::Values::Float32) {
        for (int i = 0; i < out.size(); ++i)
            out[i] = floatAt(data, 4 * qsizetype(i));
        return out;
    }
    const float factor = floatAt(data, 0);
    for (int i = 0; i < out.size(); ++i) {
        const qsizetype at = 4 + 2 * qsizetype(i);
        // The cast to qint16 restores the sign: bytes FF FF become -1.
        const auto sample = qint16(quint16(byteAt(data, at)) | quint16(byteAt(data, at + 1)) << 8);
        out[i] = float(sample) * factor;
    }
    return out;
}
