#include "iec/link/IecReplyReader.h"

#include "iec/link/ModbusRtu.h"

#include <QCoreApplication>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("IecModbus", source);
}

QString hex2(int v)
{
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0'));
}

} // namespace

bool IecReplyReader::isBlockAddress(quint16 start)
{
    return start > 0xEF2F && quint16(start + 0x0F00) > 0x002F;
}

void IecReplyReader::begin(QByteArrayView request, quint8 unit)
{
    buffer.clear();
    payload.clear();
    error.clear();
    exceptionCode = 0;
    crcRejected = false;
    answered = false;
    unitId = unit;
    const bool framed = request.size() >= 2;
    expectedFunction = framed ? quint8(request.at(1)) : 0;
    expectedStart = framed && request.size() >= 4 ? regU16(request, 2) : 0;
    expectedCount = framed && request.size() >= 6 ? regU16(request, 4) : 0;
    expectedEcho = request.size() >= 6 ? request.sliced(2, 4).toByteArray() : QByteArray();
}

// 0 while more bytes are needed.
qsizetype IecReplyReader::expectedLength()
{
    for (;;) {
        const qsizetype head = buffer.indexOf(char(unitId));
        if (head < 0) {
            buffer.clear();
            return 0;
        }
        if (head > 0)
            buffer.remove(0, head);
        if (buffer.size() < 2)
            return 0;
        const quint8 function = quint8(buffer.at(1));
        if (function & 0x80)
            return 5;
        if (function == 0x10 || function == 0x06)
            return 8;
        if (function == 0x03) {
            if (buffer.size() < 3)
                return 0;
            // The byte count holds only the low 8 bits of a long read: the request's count frames
            // the reply, except at the block addresses, whose replies say their own length.
            if (!isBlockAddress(expectedStart))
                return 5 + 2 * qsizetype(expectedCount);
            const quint8 byteCount = quint8(buffer.at(2));
            if (byteCount != 0xFF)
                return byteCount + 5;
            if (buffer.size() <= 6)
                return 0;
            return 2 * qsizetype(regU16(buffer, 5)) + 9;
        }
        buffer.remove(0, 1);
    }
}

IecReplyReader::Result IecReplyReader::cutOne()
{
    const qsizetype length = expectedLength();
    if (length <= 0 || buffer.size() < length)
        return More;
    return check(length, false);
}

IecReplyReader::Result IecReplyReader::finish()
{
    const Result r = cutOne();
    if (r != More)
        return r;
    if (buffer.size() >= 5 && crcMatches(buffer))
        return check(buffer.size(), true);
    return More;
}

// Checks the first `length` bytes of the buffer where they lie and removes them.
IecReplyReader::Result IecReplyReader::check(qsizetype length, bool wholeBuffer)
{
    const QByteArrayView frame = QByteArrayView(buffer).first(length);
    if (frameSeen)
        frameSeen(frame.toByteArray());
    Result result = More;
    const quint8 function = length >= 2 ? quint8(frame.at(1)) : 0;
    auto mismatch = [this] { error = text("Reply does not match the request, frame discarded"); };
    auto noRegisters = [this] {
        answered = true;
        error = text("The meter's reply holds no registers");
        return Refused;
    };
    if (length <= 4) {
        // Too short to be a frame at all.
    } else if (!crcMatches(frame)) {
        crcRejected = true;
        answered = true;
        error = text("CRC check failed, frame discarded");
    } else if (function & 0x80) {
        answered = true;
        exceptionCode = quint8(frame.at(2));
        error = text("Meter exception, function 0x%1 code 0x%2").arg(hex2(function), hex2(exceptionCode));
        result = Refused;
    } else if (expectedFunction != 0 && function != expectedFunction) {
        error = text("Got function 0x%1, expected 0x%2, frame discarded").arg(hex2(function), hex2(expectedFunction));
    } else if (function == 0x03) {
        const quint8 byteCount = quint8(frame.at(2));
        if (isBlockAddress(expectedStart) && byteCount == 0xFF) {
            const qsizetype registers = length >= 9 ? regU16(buffer, 5) : -1;
            if (length < 9 || 2 * registers != length - 9) {
                mismatch();
            } else if (registers == 0) {
                result = noRegisters();
            } else {
                answered = true;
                payload = frame.sliced(7, 2 * registers).toByteArray();
                result = Accepted;
            }
        } else {
            const qsizetype dataBytes = length - 5;
            // A reply of the request's length names its byte count in 8 bits; a shorter one, taken
            // whole after the time limit, must say exactly how many bytes it carries. Registers
            // come whole.
            const bool fits = isBlockAddress(expectedStart) || expectedFunction == 0
                              || (wholeBuffer ? dataBytes == byteCount && dataBytes < 2 * qsizetype(expectedCount)
                                              : byteCount == ((2 * expectedCount) & 0xFF));
            if (!fits || dataBytes % 2 != 0) {
                mismatch();
            } else if (dataBytes == 0) {
                result = noRegisters();
            } else {
                answered = true;
                payload = frame.sliced(3, dataBytes).toByteArray();
                result = Accepted;
            }
        }
    } else if (length != 8 || (expectedFunction == function && frame.sliced(2, 4) != QByteArrayView(expectedEcho))) {
        mismatch();
    } else {
        answered = true;
        payload = frame.sliced(2, 4).toByteArray();
        result = Accepted;
    }
    buffer.remove(0, length);
    return result;
}
