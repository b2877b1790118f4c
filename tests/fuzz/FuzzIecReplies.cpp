// What the IEC meter sends back: the bytes that follow one request, cut into frames and checked by
// the reader the link uses, arriving in pieces as TCP delivers them.
//
// Input: [0] the request (low two bits: 0 a read at a plain address, 1 a read at a block address,
// 2 a write, 3 a raw frame of the given function byte [5]), [1-2] start, [3-4] count, [5] raw
// function; then pieces, each [length][flags][length bytes]: flag 1 seals the piece with its CRC
// (so that the checks behind the CRC are reached), flag 2 delivers it together with the piece
// before (one arrival), flag 4 makes it a sound frame of another unit (the unit id 2 put before
// it, the CRC after). After the last piece the reader's final check runs.
//
// Besides not crashing: what is taken is the payload of a sound frame of unit 1 that answers the
// request, never more registers than a standard read asked for; a refusal is an exception to the
// request's own function or a reply without registers; and nothing is taken from inside a sound
// frame of another unit (its bytes are read whole or not at all).
#include "iec/link/IecReplyReader.h"
#include "iec/link/ModbusRtu.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/BitwiseCrc16.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    require(crc16Modbus(input) == bitwiseCrc16(input));
    if (input.size() < 6)
        return 0;
    const int kind = quint8(input.at(0)) & 3;
    quint16 start = regU16(input, 1);
    const quint16 count = regU16(input, 3);
    if (kind == 0 && IecReplyReader::isBlockAddress(start))
        start = quint16(start & 0x7FFF);
    if (kind == 1 && !IecReplyReader::isBlockAddress(start))
        start = quint16(0xEF30 + (start & 0x00FF));
    QByteArray request;
    if (kind == 2) {
        QList<quint16> values(qMin<int>(count, MaxWriteRegisters), 0x1234);
        request = buildWriteFrame(start, values, 1);
    } else if (kind == 3) {
        request = QByteArray::fromHex("01") + input.mid(5, 1) + input.mid(1, 4);
        request = withCrc(request);
    } else {
        request = buildReadFrame(start, count, 1);
    }

    IecReplyReader reader;
    int frames = 0;
    QByteArray lastFrame;
    QList<QByteArray> soundFramesOfOurs;
    reader.frameSeen = [&](const QByteArray& frame) {
        require(!frame.isEmpty());
        ++frames;
        lastFrame = frame;
        if (quint8(frame.at(0)) == 1 && crcMatches(frame))
            soundFramesOfOurs << frame;
    };
    reader.begin(request, 1);
    IecReplyReader::Result result = IecReplyReader::More;
    qsizetype pos = 6;
    QByteArray arrival;
    while (pos + 2 <= input.size() && result == IecReplyReader::More) {
        const int length = quint8(input.at(pos));
        const int flags = quint8(input.at(pos + 1));
        QByteArray piece = input.mid(pos + 2, length);
        pos += 2 + length;
        if (flags & 4)
            piece = withCrc(QByteArray(1, char(2)) + piece);
        else if (flags & 1)
            piece = withCrc(piece);
        if (!(flags & 2) && !arrival.isEmpty()) {
            reader.append(arrival);
            result = reader.cutFrames();
            arrival.clear();
        }
        arrival += piece;
    }
    if (result == IecReplyReader::More && !arrival.isEmpty()) {
        reader.append(arrival);
        result = reader.cutFrames();
    }
    if (result == IecReplyReader::More)
        result = reader.finish();

    if (result == IecReplyReader::Accepted) {
        const QByteArray& p = reader.payload;
        require(!p.isEmpty() && p.size() % 2 == 0);
        require(reader.answered && frames > 0);
        // The payload is the data of a sound frame of unit 1 that was cut.
        bool found = false;
        for (const QByteArray& f : std::as_const(soundFramesOfOurs))
            found = found || f.mid(3, p.size()) == p || f.mid(7, p.size()) == p || f.mid(2, 4) == p;
        require(found);
        const quint8 function = quint8(request.at(1));
        if (function == 0x10)
            require(p == request.mid(2, 4));
        if (function == 0x03 && !IecReplyReader::isBlockAddress(start))
            require(p.size() <= 2 * qsizetype(count));
        regFloat(p, p.size() - 4);
        regU32(p, p.size() - 2);
    } else if (result == IecReplyReader::Refused) {
        require(reader.answered && !reader.error.isEmpty() && reader.payload.isEmpty());
        // The frame that refused: unit 1's, sound, an exception of the request's function (of
        // any, for a raw frame of function 0) or a read reply without registers.
        require(lastFrame.size() >= 5 && quint8(lastFrame.at(0)) == 1 && crcMatches(lastFrame));
        const quint8 f = quint8(lastFrame.at(1));
        const quint8 asked = quint8(request.at(1));
        require(((f & 0x80) && (asked == 0 || (f & 0x7F) == asked)) || f == 0x03);
    } else {
        require(reader.payload.isEmpty());
    }
    return 0;
}
