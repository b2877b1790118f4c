// What the IEC meter sends back: the bytes that follow one request, cut into frames and checked by
// the reader the link uses, arriving in pieces as TCP delivers them.
//
// Input: [0] the request (low two bits: 0 a read at a plain address, 1 a read at a block address,
// 2 a write, 3 a raw frame of the given function byte [5]), [1-2] start, [3-4] count, [5] raw
// function; then pieces, each [length][flags][length bytes]: flag 1 seals the piece with its CRC
// (so that the checks behind the CRC are reached), flag 2 delivers it together with the piece
// before (one arrival). After the last piece the reader's final check runs.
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
    reader.frameSeen = [&frames](const QByteArray& frame) {
        require(!frame.isEmpty());
        ++frames;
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
        if (flags & 1)
            piece = withCrc(piece);
        if (!(flags & 2) && !arrival.isEmpty()) {
            reader.append(arrival);
            result = reader.cutOne();
            arrival.clear();
        }
        arrival += piece;
    }
    if (result == IecReplyReader::More && !arrival.isEmpty()) {
        reader.append(arrival);
        result = reader.cutOne();
    }
    if (result == IecReplyReader::More)
        result = reader.finish();

    if (result == IecReplyReader::Accepted) {
        const QByteArray& p = reader.payload;
        require(!p.isEmpty() && p.size() % 2 == 0);
        require(reader.answered && frames > 0);
        const quint8 function = quint8(request.at(1));
        if (function == 0x10)
            require(p == request.mid(2, 4));
        if (function == 0x03 && !IecReplyReader::isBlockAddress(start))
            require(p.size() <= 2 * qsizetype(count));
        regFloat(p, p.size() - 4);
        regU32(p, p.size() - 2);
    } else if (result == IecReplyReader::Refused) {
        require(reader.answered && !reader.error.isEmpty() && reader.payload.isEmpty());
    } else {
        require(reader.payload.isEmpty());
    }
    return 0;
}
