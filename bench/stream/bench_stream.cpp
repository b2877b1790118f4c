// Throughput of the stream path on one core: frames parsed per second and power blocks per second
// for 12 channels (6 pairs), against the analyser's real rate of 200 frames (blocks) per second.
// First the parser beside a bare loop over the same stream in the same reads (each read copied
// into a receive buffer, then every frame's samples byte-swapped and scaled into one reused
// packet of the parser's layout), run alternately: median [min..max] of the runs, and the ratio
// of the parser's rate to the bare loop's.
//
// Usage: bench_instrument_stream [--runs N]

#include "bench/common/Spread.h"
#include "stream/PowerResult.h"
#include "stream/PowerWorker.h"
#include "stream/StreamFrame.h"
#include "stream/StreamFrameParser.h"
#include "tests/support/FakeFrameBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double RealRate = 200.0; // frames and blocks per second at 12800 samples/s
constexpr int Channels = 12;

QByteArray makeStream(int frames)
{
    FakeFrameBuilder b(Channels);
    b.setAllChannels(325.0, 10.0, 50.0, 30.0);
    QByteArray bytes;
    bytes.reserve(qsizetype(frames) * b.frameSize());
    for (int n = 0; n < frames; ++n)
        bytes += b.next();
    return bytes;
}

// One pass of a fresh parser over the stream in reads of `chunk` bytes; the packets it gave.
qint64 feedOnce(const QByteArray& stream, qsizetype chunk, double& sink)
{
    qint64 frames = 0;
    StreamFrameParser parser(QStringLiteral("LVRT"), Channels);
    for (qsizetype o = 0; o < stream.size(); o += chunk) {
        const qsizetype n = qMin(chunk, stream.size() - o);
        parser.feed(stream.constData() + o, n, [&](const QList<float>& packet) {
            sink += packet[0];
            ++frames;
        });
    }
    return frames;
}

// Passes over the stream until at least minMs have passed; frames per second.
double parseRate(const QByteArray& stream, qsizetype chunk, qint64 minMs)
{
    qint64 frames = 0;
    double sink = 0.0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < minMs)
        frames += feedOnce(stream, chunk, sink);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (sink == 12345.678)
        std::printf(" ");
    return frames / seconds;
}

double powerRate(qint64 minMs)
{
    FakeFrameBuilder b(Channels);
    b.setAllChannels(325.0, 10.0, 50.0, 30.0);
    QList<QList<float>> packets;
    for (int n = 0; n < 400; ++n) {
        const QByteArray frame = b.next();
        packets.append(StreamFrame(frame.constData(), Channels).toPacket());
    }
    PowerWorker worker;
    worker.configure(12800, Channels / 2);
    qint64 blocks = 0;
    double sink = 0.0;
    QObject::connect(&worker, &PowerWorker::blockReady, [&](const PowerResult& r) {
        sink += r.urms[0][63];
        ++blocks;
    });
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < minMs)
        for (const QList<float>& p : packets)
            worker.processPacket(p);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (sink == 12345.678)
        std::printf(" ");
    return blocks / seconds;
}

// One pass of the parser; frames per second.
double parserPass(const QByteArray& stream, qsizetype chunk, double& sink)
{
    QElapsedTimer t;
    t.start();
    const qint64 frames = feedOnce(stream, chunk, sink);
    return frames / (t.nsecsElapsed() / 1e9);
}

// The bare loop: the read lands in a receive buffer (memcpy), frames are taken at their size, a
// partial one waits for the next read; samples are swapped and scaled into one reused packet.
double barePass(const QByteArray& stream, qsizetype chunk, double& sink)
{
    const int f = StreamFrame::size(Channels);
    const int pairs = Channels / 2;
    std::vector<char> buffer(size_t(chunk + f));
    std::vector<float> packet(size_t(2 * 64 * pairs));
    qint64 frames = 0;
    size_t held = 0;
    QElapsedTimer t;
    t.start();
    for (qsizetype o = 0; o < stream.size(); o += chunk) {
        const qsizetype n = qMin(chunk, stream.size() - o);
        std::memcpy(buffer.data() + held, stream.constData() + o, size_t(n));
        held += size_t(n);
        size_t at = 0;
        for (; at + size_t(f) <= held; at += size_t(f)) {
            const unsigned char* frame = reinterpret_cast<const unsigned char*>(buffer.data() + at);
            float scales[Channels];
            for (int c = 0; c < Channels; ++c) {
                quint32 raw;
                std::memcpy(&raw, frame + 9 + 4 * c, 4);
                raw = __builtin_bswap32(raw);
                std::memcpy(&scales[c], &raw, 4);
            }
            // Run by run: the voltage and the current of a pair, row after row.
            const unsigned char* samples = frame + 9 + 4 * Channels;
            for (int k = 0; k < pairs; ++k) {
                float* voltage = packet.data() + 64 * k;
                float* current = packet.data() + 64 * pairs + 64 * k;
                for (int j = 0; j < 64; ++j) {
                    quint16 u;
                    quint16 i;
                    std::memcpy(&u, samples + 2 * (j * Channels + 2 * k), 2);
                    std::memcpy(&i, samples + 2 * (j * Channels + 2 * k + 1), 2);
                    voltage[j] = float(qint16(__builtin_bswap16(u))) * scales[2 * k];
                    current[j] = float(qint16(__builtin_bswap16(i))) * scales[2 * k + 1];
                }
            }
            sink += packet[0];
            ++frames;
        }
        std::memmove(buffer.data(), buffer.data() + at, held - at);
        held -= at;
    }
    return frames / (t.nsecsElapsed() / 1e9);
}

void compareWithBare(const char* what, const QByteArray& stream, qsizetype chunk, int runs)
{
    double sink = 0;
    std::vector<double> parser;
    std::vector<double> bare;
    parserPass(stream, chunk, sink);
    barePass(stream, chunk, sink);
    for (int r = 0; r < runs; ++r) {
        parser.push_back(parserPass(stream, chunk, sink));
        bare.push_back(barePass(stream, chunk, sink));
    }
    const Spread p = Spread::of(parser);
    const Spread b = Spread::of(bare);
    std::printf("%-22s | %8.0f [%7.0f..%7.0f] | %8.0f [%7.0f..%7.0f] | %5.2fx\n", what, p.median / 1000,
                p.min / 1000, p.max / 1000, b.median / 1000, b.min / 1000, b.max / 1000, p.median / b.median);
    if (sink == 12345.678)
        std::printf(" ");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    spdlog::set_level(spdlog::level::warn);

    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    const int runs = std::max(3, at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : 15);

    const QByteArray stream = makeStream(2000);
    std::printf("Stream of %d channels, frame %d bytes, real rate %.0f frames/s\n", Channels,
                StreamFrame::size(Channels), RealRate);
    std::printf("%d alternated passes over 2000 frames; thousand frames/s, median [min..max]\n", runs);
    std::printf("%-22s | %-26s | %-26s | parser / bare\n", "reads", "parser", "memcpy + bswap loop");
    compareWithBare("64 KiB", stream, 64 * 1024, runs);
    compareWithBare("one frame", stream, StreamFrame::size(Channels), runs);
    compareWithBare("1500 bytes (Ethernet)", stream, 1460, runs);
    std::printf("\n");

    const double socketSized = parseRate(stream, 64 * 1024, 2000);
    std::printf("parser, 64 KiB reads:           %10.0f frames/s  (%7.0fx real rate)\n", socketSized,
                socketSized / RealRate);
    const double oneFrame = parseRate(stream, StreamFrame::size(Channels), 2000);
    std::printf("parser, one frame per read:     %10.0f frames/s  (%7.0fx real rate)\n", oneFrame,
                oneFrame / RealRate);
    const QByteArray backlog = stream.left(qsizetype(500) * StreamFrame::size(Channels));
    const double drain = parseRate(backlog, backlog.size(), 2000);
    std::printf("parser, 500-frame backlog read: %10.0f frames/s  (%7.0fx real rate)\n", drain, drain / RealRate);

    const double blocks = powerRate(3000);
    std::printf("power worker, 6 pairs:          %10.0f blocks/s  (%7.1fx real time)\n", blocks, blocks / RealRate);
    return 0;
}
