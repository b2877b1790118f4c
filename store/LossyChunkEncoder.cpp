#include "store/LossyChunkEncoder.h"

#include "store/RecordingLayout.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The scale-offset filter's chunk header: minimum bits (4 bytes, least significant first), the
// size of the minimum's field (1 byte), the minimum's bytes, padded to 21 bytes in all.
constexpr size_t kHeaderBytes = 21;
// Spans the encoder leaves to HDF5: the filter keeps such a chunk at full precision.
constexpr float kLargestSpan = 1073741824.0f;
// No sample comes near this; a value beyond it is left to HDF5 as it is.
constexpr float kLargestValue = 1e30f;

// Bits that hold the integers [0, n): the filter's own rounding of log2 upwards.
unsigned bitsFor(unsigned long long n)
{
    unsigned bits = 0;
    unsigned long long power = 1;
    for (unsigned long long v = n; v >>= 1;) {
        ++bits;
        power <<= 1;
    }
    return n == power ? bits : bits + 1;
}

} // namespace

bool LossyChunkEncoder::encode(const float* values, qsizetype count, int decimals, int deflateLevel,
                               std::vector<unsigned char>& out, std::vector<unsigned char>& scratch)
{
    if (!scaleOffset(values, count, decimals, out))
        return false;
    shuffle(out, int(sizeof(float)), scratch);
    return deflate(scratch, deflateLevel, out);
}

bool LossyChunkEncoder::scaleOffset(const float* values, qsizetype count, int decimals,
                                    std::vector<unsigned char>& out)
{
    const float fill = RecordingLayout::kNonFiniteMarker;
    qsizetype i = 0;
    while (i < count && values[i] == fill)
        ++i;
    if (i == count)
        return false;
    float low = values[i];
    float high = values[i];
    for (; i < count; ++i) {
        const float v = values[i];
        if (v == fill)
            continue;
        if (!(std::fabs(v) < kLargestValue))
            return false;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The filter's arithmetic, in single precision as it does it for floats: each value scaled,
    // less the scaled minimum, rounded; the fill value takes the highest code.
    const float scale = std::pow(10.0f, float(decimals));
    const float scaledLow = low * scale;
    const float span = high * scale - scaledLow;
    if (!(span < kLargestSpan))
        return false;
    const unsigned bits = bitsFor(static_cast<unsigned long long>(std::llround(span) + 1) + 1);
    if (bits == 0 || bits >= 32)
        return false;

    out.assign(kHeaderBytes + size_t(count) * bits / 8 + 1, 0);
    for (int b = 0; b < 4; ++b)
        out[size_t(b)] = static_cast<unsigned char>(bits >> (8 * b));
    out[4] = sizeof(unsigned long long);
    std::memcpy(&out[5], &low, sizeof low);

    // Each code's bits, most significant first, one after the other.
    const std::uint32_t fillCode = (std::uint32_t(1) << bits) - 1;
    unsigned char* to = out.data() + kHeaderBytes;
    std::uint64_t pending = 0;
    unsigned pendingBits = 0;
    for (qsizetype k = 0; k < count; ++k) {
        const float v = values[k];
        const std::uint32_t code =
            v == fill ? fillCode : static_cast<std::uint32_t>(std::lround(v * scale - scaledLow)) & fillCode;
        pending = (pending << bits) | code;
        pendingBits += bits;
        while (pendingBits >= 8) {
            pendingBits -= 8;
            *to++ = static_cast<unsigned char>(pending >> pendingBits);
        }
    }
    if (pendingBits > 0)
        *to = static_cast<unsigned char>(pending << (8 - pendingBits));
    return true;
}

void LossyChunkEncoder::shuffle(const std::vector<unsigned char>& in, int elementSize, std::vector<unsigned char>& out)
{
    // Byte k of every element together, element after element; the bytes past the last whole
    // element stay at the end as they are.
    const size_t size = size_t(elementSize);
    const size_t elements = in.size() / size;
    out.resize(in.size());
    for (size_t b = 0; b < size; ++b) {
        const unsigned char* from = in.data() + b;
        unsigned char* to = out.data() + b * elements;
        for (size_t e = 0; e < elements; ++e)
            to[e] = from[e * size];
    }
    std::copy(in.begin() + std::ptrdiff_t(elements * size), in.end(), out.begin() + std::ptrdiff_t(elements * size));
}

bool LossyChunkEncoder::deflate(const std::vector<unsigned char>& in, int level, std::vector<unsigned char>& out)
{
    uLongf length = compressBound(uLong(in.size()));
    out.resize(length);
    if (compress2(out.data(), &length, in.data(), uLong(in.size()), level) != Z_OK)
        return false;
    out.resize(length);
    return true;
}
