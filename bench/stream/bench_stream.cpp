// Throughput of the stream path on one core: frames parsed per second and power blocks per second
// for 12 channels (6 pairs), against the analyser's real rate of 200 frames (blocks) per second.

#include "stream/PowerResult.h"
#include "stream/PowerWorker.h"
#include "stream/StreamFrame.h"
#include "stream/StreamFrameParser.h"
#include "tests/support/FakeFrameBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <spdlog/spdlog.h>

#include <cstdio>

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

// Feeds the stream in socket-sized chunks until at least minMs have passed; frames per second.
double parseRate(const QByteArray& stream, qsizetype chunk, qint64 minMs)
{
    qint64 frames = 0;
    double sink = 0.0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < minMs) {
        StreamFrameParser parser(QStringLiteral("LVRT"), Channels);
        for (qsizetype o = 0; o < stream.size(); o += chunk) {
            const qsizetype n = qMin(chunk, stream.size() - o);
            parser.feed(stream.constData() + o, n, [&](const QList<float>& packet) {
                sink += packet[0];
                ++frames;
            });
        }
    }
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    spdlog::set_level(spdlog::level::warn);

    const QByteArray stream = makeStream(2000);
    std::printf("Stream of %d channels, frame %d bytes, real rate %.0f frames/s\n", Channels,
                StreamFrame::size(Channels), RealRate);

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
