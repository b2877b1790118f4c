/*
 * Accepts a file only if its head is an HDF5 superblock of version 2 or newer with a write flag
 * set, then clears the flags in memory and writes the head back under a new checksum. lookup3
 * computes that checksum by stirring the bytes through three 32-bit words with mix and finalMix.
 * The checks come before the single write, so a refused file keeps its bytes.
 */
#include "store/SuperblockFlags.h"

#include <QFile>

namespace SuperblockFlags {

namespace {

// k must lie in 1 to 31: at 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
inline uint32_t rot(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

inline void mix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    a -= c; a ^= rot(c, 4);  c += b;
    b -= a; b ^= rot(a, 6);  a += c;
    c -= b; c ^= rot(b, 8);  b += a;
    a -= c; a ^= rot(c, 16); c += b;
    b -= a; b ^= rot(a, 19); a += c;
    c -= b; c ^= rot(b, 4);  b += a;
}

inline void finalMix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    c ^= b; c -= rot(b, 14);
    a ^= c; a -= rot(c, 11);
    b ^= a; b -= rot(a, 25);
    c ^= b; c -= rot(b, 16);
    a ^= c; a -= rot(c, 4);
    b ^= a; b -= rot(a, 14);
    c ^= b; c -= rot(b, 24);
}

constexpr uint8_t kSignature[8] = {0x89, 'H', 'D', 'F', 0x0D, 0x0A, 0x1A, 0x0A};

} // namespace

uint32_t lookup3(const uint8_t* k, size_t length, uint32_t initial)
{
    uint32_t a = 0xdeadbeef + static_cast<uint32_t>(length) + initial;
    uint32_t b = a;
    uint32_t c = a;
    // Strictly greater, so a last full block is left for the switch: 24 bytes take one round here
    // and 12 bytes there. Building the words byte by byte gives the same hash on any host byte
    // order.
    while (length > 12) {
        a += k[0] + (uint32_t(k[1]) << 8) + (uint32_t(k[2]) << 16) + (uint32_t(k[3]) << 24);
        b += k[4] + (uint32_t(k[5]) << 8) + (uint32_t(k[6]) << 16) + (uint32_t(k[7]) << 24);
        c += k[8] + (uint32_t(k[9]) << 8) + (uint32_t(k[10]) << 16) + (uint32_t(k[11]) << 24);
        mix(a, b, c);
        length -= 12;
        k += 12;
    }
    switch (length) {
    case 12: c += uint32_t(k[11]) << 24; [[fallthrough]];
    case 11: c += uint32_t(k[10]) << 16; [[fallthrough]];
    case 10: c += uint32_t(k[9]) << 8; [[fallthrough]];
    case 9: c += k[8]; [[fallthrough]];
    case 8: b += uint32_t(k[7]) << 24; [[fallthrough]];
    case 7: b += uint32_t(k[6]) << 16; [[fallthrough]];
    case 6: b += uint32_t(k[5]) << 8; [[fallthrough]];
    case 5: b += k[4]; [[fallthrough]];
    case 4: a += uint32_t(k[3]) << 24; [[fallthrough]];
    case 3: a += uint32_t(k[2]) << 16; [[fallthrough]];
    case 2: a += uint32_t(k[1]) << 8; [[fallthrough]];
    case 1: a += k[0]; break;
    // Reached only for empty input, which skips the final mixing.
    case 0: return c;
    }
    finalMix(a, b, c);
    return c;
}

bool clearStaleWriteFlags(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray head = file.read(64);
    auto* bytes = reinterpret_cast<uint8_t*>(head.data());
    if (head.size() < 12 || memcmp(bytes, kSignature, 8) != 0 || bytes[8] < 2 || (bytes[11] & 0x05) == 0)
        return false;
    // Version 2 and 3: signature, version, offset size, length size, flags, then four
    // addresses (base, extension, end of file, root object header) and the checksum.
    const int checksumPos = 12 + 4 * bytes[9];
    // With 8-byte addresses the checksum sits at 12 + 32 = 44, so 48 bytes are needed. Address
    // sizes above 12 fail here, as only 64 bytes were read.
    if (head.size() < checksumPos + 4)
        return false;
    bytes[11] &= static_cast<uint8_t>(~0x05);
    // The flag byte is part of the hashed range, so it has to be cleared before this.
    const uint32_t sum = lookup3(bytes, static_cast<size_t>(checksumPos));
    for (int b = 0; b < 4; ++b)
        bytes[checksumPos + b] = static_cast<uint8_t>(sum >> (8 * b));
    if (!file.seek(0))
        return false;
    return file.write(head.constData(), checksumPos + 4) == checksumPos + 4;
}

} // namespace SuperblockFlags
