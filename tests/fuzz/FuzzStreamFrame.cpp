// The ride-through stream: bytes from the analyser fed to the frame parser in chunks. The first
// byte picks the channel count, the second the chunk size; every packet handed on must have the
// size of its channel count.
#include "stream/StreamFrameParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const int channelCounts[] = {2, 4, 6, 12, 3};
    const int channels = channelCounts[data[0] % 5];
    const size_t chunk = size_t(data[1]) * 7 + 1;
    StreamFrameParser parser(QStringLiteral("FUZZ"), channels);
    const qsizetype expected = 64 * 2 * (channels / 2);
    auto sink = [expected](const QList<float>& packet) {
        if (packet.size() != expected)
            std::abort();
    };
    for (size_t at = 2; at < size; at += chunk)
        parser.feed(reinterpret_cast<const char*>(data + at), qsizetype(std::min(chunk, size - at)), sink);
    parser.reset();
    parser.feed(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2), sink);
    return 0;
}
