/*
 * Turns a growing byte buffer into one verdict on a request. begin() records what the request
 * expects, and cut() then walks the buffer, asking headFrame() how long the frame at each start is
 * and handing our unit's frames to check(). check() either settles the request or leaves the
 * result at More, so the walk goes on. cutFrames() and finish() run the same walk and differ only
 * in whether an incomplete frame may still be waited for. Results stay in the public fields until
 * the next begin().
 */
#include "iec/link/IecReplyReader.h"

#include "iec/link/ModbusRtu.h"

#include <QCoreApplication>
#include <QPair>
#include <QVarLengthArray>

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
    // The sum is cut back to 16 bits, which takes a window out of the range: 0xF100 + 0x0F00 wraps
    // to 0 and 0xF12F gives 0x002F, so 0xF100-0xF12F are ordinary addresses. Block addresses are
    // therefore 0xEF30-0xF0FF and 0xF130-0xFFFF.
    return start > 0xEF2F && quint16(start + 0x0F00) > 0x002F;
}

void IecReplyReader::begin(QByteArrayView request, quint8 unit)
{
    buffer.clear();
    held.clear();
    payload.clear();
    // Cleared only here: a frame dropped earlier in the same request can leave its message behind
    // although a later one is accepted, so go by the Result and not by this text.
    error.clear();
    exceptionCode = 0;
    crcRejected = false;
    answered = false;
    unitId = unit;
    const bool framed = request.size() >= 2;
    // A request too short to name a function leaves 0, which lets check() take a reply of any
    // function it knows.
    expectedFunction = framed ? quint8(request.at(1)) : 0;
    expectedStart = framed && request.size() >= 4 ? regU16(request, 2) : 0;
    expectedCount = framed && request.size() >= 6 ? regU16(request, 4) : 0;
    expectedEcho = request.size() >= 6 ? request.sliced(2, 4).toByteArray() : QByteArray();
}

qsizetype IecReplyReader::headFrame(QByteArrayView rest, bool final)
{
    const qsizetype size = rest.size();
    // Once the time is up a partial frame cannot complete, so its first byte counts as stray
    // instead of holding up the scan.
    const qsizetype waitOrStray = final ? -1 : 0;
    if (size < 2)
        return waitOrStray;
    const bool ours = quint8(rest.at(0)) == unitId;
    const quint8 function = quint8(rest.at(1));
    // The lengths a frame starting here may have, the request's own first; whether each is the
    // frame the request waits for.
    QVarLengthArray<QPair<qsizetype, bool>, 3> lengths;
    if (function & 0x80) {
        // An exception is unit, function, code and two CRC bytes. It is marked as not the awaited
        // frame, so one with a bad CRC does not set crcRejected.
        lengths.append({5, false});
    } else if (function == 0x10 || function == 0x06) {
        lengths.append({8, ours && function == expectedFunction});
    } else if (function == 0x03) {
        if (size < 3)
            return waitOrStray;
        const quint8 byteCount = quint8(rest.at(2));
        const bool block = isBlockAddress(expectedStart);
        // 0xFF is also a possible byte count of an ordinary reply. For our unit the request
        // decides which is meant; for another unit the request is unknown, so both lengths are
        // tried, the block length first.
        if (byteCount == 0xFF && (block || !ours)) {
            // The meter's block reply: [unit][03][FF][index][registers][data][CRC].
            if (size < 7)
                return waitOrStray;
            // Seven bytes come before the data and two after it: 10 registers make 2 * 10 + 9 = 29
            // bytes.
            lengths.append({2 * qsizetype(regU16(rest, 5)) + 9, ours});
        }
        // A long read's byte count holds only the low 8 bits: the request's count frames it.
        const qsizetype asked = 5 + 2 * qsizetype(expectedCount);
        // With 130 registers asked, the data is 260 bytes and the count byte reads 4. 260 % 256 is
        // 4 too, so the frame is taken as 265 bytes.
        if (ours && !block && expectedFunction == 0x03 && byteCount == (asked - 5) % 256)
            lengths.append({asked, true});
        // Adds the length the count byte itself gives, unless that is the length asked for and so
        // already listed. In the 130-register case this is the 9-byte reading, tried after the
        // long one.
        if (!ours || (block ? byteCount != 0xFF : byteCount + 5 != asked))
            lengths.append({byteCount + 5, ours && block});
    } else {
        return -1;
    }
    for (const auto& [length, requests] : lengths) {
        // A longer frame that may still come is waited for before a shorter one is believed.
        if (length > size)
            return waitOrStray;
        const QByteArrayView frame = rest.first(length);
        if (crcMatches(frame))
            return length;
        // Reported once per request: the scan goes on byte by byte after the failure, and later
        // starts inside the damaged frame could fail in the same way. Setting answered records
        // that the meter did reply.
        if (requests && !crcRejected) {
            if (frameSeen)
                frameSeen(frame.toByteArray());
            crcRejected = true;
            answered = true;
            error = text(QT_TRANSLATE_NOOP("IecModbus", "CRC check failed, frame discarded"));
        }
    }
    return -1;
}

IecReplyReader::Result IecReplyReader::cut(bool final)
{
    // What is cut or skipped goes from the buffer at once when the pass ends.
    qsizetype head = 0;
    Result r = More;
    while (head < buffer.size() && r == More) {
        // This view points into the buffer, so nothing may change the buffer during the walk. That
        // includes the frameSeen callback, which must not call append(), clear() or begin() on
        // this reader.
        const QByteArrayView rest = QByteArrayView(buffer).sliced(head);
        const qsizetype length = headFrame(rest, final);
        if (length == 0)
            break;
        if (length < 0) {
            ++head;
            continue;
        }
        if (quint8(rest.at(0)) != unitId) {
            // Another unit's frame, taken whole: nothing inside it is read as ours.
            if (frameSeen)
                frameSeen(rest.first(length).toByteArray());
        } else {
            r = check(rest.first(length));
        }
        head += length;
    }
    // One stray byte before an accepted 25-byte reply moves head from 0 to 1 to 26, and those 26
    // bytes go. An incomplete frame stays for the next append().
    buffer.remove(0, head);
    return r;
}

IecReplyReader::Result IecReplyReader::cutFrames()
{
    return cut(false);
}

IecReplyReader::Result IecReplyReader::finish()
{
    const Result r = cut(true);
    // A full reply or a refusal found in the last pass goes before the held shorter one.
    if (r != More || held.isEmpty())
        return r;
    payload = held;
    return Accepted;
}

// Checks a sound frame of our unit.
IecReplyReader::Result IecReplyReader::check(QByteArrayView frame)
{
    const qsizetype length = frame.size();
    if (frameSeen)
        frameSeen(frame.toByteArray());
    // Stays More for a frame that is dropped, which tells cut() to go on with the bytes behind it.
    Result result = More;
    const quint8 function = quint8(frame.at(1));
    auto mismatch = [this] { error = text(QT_TRANSLATE_NOOP("IecModbus", "Reply does not match the request, frame discarded")); };
    auto otherFunction = [this](quint8 got) {
        error = text(QT_TRANSLATE_NOOP("IecModbus", "Got function 0x%1, expected 0x%2, frame discarded")).arg(hex2(got), hex2(expectedFunction));
    };
    auto accept = [&](qsizetype from, qsizetype bytes) {
        answered = true;
        payload = frame.sliced(from, bytes).toByteArray();
        result = Accepted;
    };
    auto noRegisters = [&] {
        answered = true;
        error = text(QT_TRANSLATE_NOOP("IecModbus", "The meter's reply holds no registers"));
        result = Refused;
    };
    if (function & 0x80) {
        // An exception answers only a request of its own function.
        if (expectedFunction != 0 && (function & 0x7F) != expectedFunction) {
            otherFunction(function);
        } else {
            answered = true;
            exceptionCode = quint8(frame.at(2));
            error = text(QT_TRANSLATE_NOOP("IecModbus", "Meter exception, function 0x%1 code 0x%2")).arg(hex2(function), hex2(exceptionCode));
            result = Refused;
        }
    } else if (expectedFunction != 0 && function != expectedFunction) {
        otherFunction(function);
    } else if (function == 0x03) {
        const bool block = isBlockAddress(expectedStart);
        if (block && quint8(frame.at(2)) == 0xFF) {
            const qsizetype registers = regU16(frame, 5);
            if (registers == 0)
                noRegisters();
            else
                accept(7, 2 * registers);
        } else {
            // Taken from the frame's length, because the count byte is too small for long reads:
            // 265 - 5 gives 260 bytes, or 130 registers.
            const qsizetype dataBytes = length - 5;
            const qsizetype registers = dataBytes / 2;
            if (dataBytes % 2 != 0) {
                mismatch();
            } else if (dataBytes == 0) {
                noRegisters();
            } else if (block || expectedFunction == 0 || registers == expectedCount) {
                accept(3, dataBytes);
            } else if (registers < expectedCount) {
                // The meter's answer, unless the full one follows before the time limit.
                answered = true;
                // The first short reply is kept and later ones are ignored. The result stays More,
                // so a full reply can still win.
                if (held.isEmpty())
                    held = frame.sliced(3, dataBytes).toByteArray();
            } else {
                answered = true;
                error = text(QT_TRANSLATE_NOOP("IecModbus", "reply of %1 registers, %2 asked")).arg(registers).arg(expectedCount);
            }
        }
    } else if (length != 8 || (expectedFunction == function && frame.sliced(2, 4) != QByteArrayView(expectedEcho))) {
        mismatch();
    } else {
        accept(2, 4);
    }
    return result;
}
