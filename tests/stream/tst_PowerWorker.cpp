/*
 * Feeds synthetic sines, silence and disturbed signals to the frequency detector, the per-channel
 * accumulator and the whole worker, and compares the results with closed formulas or brute-force
 * sums. The first five tests push samples straight into the two building blocks and also look at
 * their internal state. The later ones, configureBounds() aside, hand packets to
 * PowerWorker::processPacket() and collect what its signals deliver, by direct call except in the
 * last test, where the worker lives in its own thread. A block within a packet holds 64 voltages
 * for each channel, then 64 currents for each channel.
 */
#include "stream/ChannelAccumulator.h"
#include "stream/FreqDetector.h"
#include "stream/PowerResult.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "stream/StreamFrame.h"
#include "tests/support/FakeFrameBuilder.h"

#include <QtTest>

#include <cmath>
#include <memory>

// Measurement blocks of the power worker against values computed directly from the same samples.
class TestPowerWorker : public QObject
{
    Q_OBJECT
private slots:
    void freqDetectorFollowsSixtyHertz();
    void freqDetectorCrossingRules();
    void accumulatorReadyAfterOnePeriod();
    void accumulatorOnSilence();
    void accumulatorWindowFollowsFrequency();
    void blocksMatchReference_data();
    void blocksMatchReference();
    void unusedChannelsStayQuiet();
    void incompleteBlocksAreDropped();
    void configureBounds();
    void rawAnomalies_data();
    void rawAnomalies();
    void threadDeliversBlocksAndStops();
};

namespace {

constexpr double Pi = 3.14159265358979323846;

// One rawAnomaly() emission, with the fields in the signal's argument order. What metric means
// depends on type: the number of repeats for the flat kinds, the size of the residual for a spike.
struct Anomaly {
    int channel;
    qlonglong index;
    double value;
    double metric;
    QString type;
};

// Packets as the stream worker builds them, from frames of a fake analyser.
QList<QList<float>> packets(FakeFrameBuilder& b, int frames)
{
    QList<QList<float>> out;
    for (int n = 0; n < frames; ++n) {
        const QByteArray bytes = b.next();
        // The frame is given only a pointer into bytes, so it is turned into a packet while bytes
        // is still alive.
        out.append(StreamFrame(bytes.constData(), b.channels()).toPacket());
    }
    return out;
}

// One channel, voltage samples u, current zero, cut into packets of whole blocks.
QList<float> singleChannelPacket(const QVector<double>& u)
{
    QList<float> packet;
    // A one-channel block is 128 floats, so several blocks can follow one another in one packet.
    // Samples left over after the last full 64 are not packed.
    for (qsizetype o = 0; o + 64 <= u.size(); o += 64) {
        for (int j = 0; j < 64; ++j)
            packet.append(float(u[o + j]));
        for (int j = 0; j < 64; ++j)
            packet.append(0.0f);
    }
    return packet;
}

} // namespace

void TestPowerWorker::freqDetectorFollowsSixtyHertz()
{
    FreqDetector d(12800);
    QList<double> afterCrossing;
    double last = d.frequency();
    for (int n = 0; n < 12800; ++n) {
        d.push(std::sin(2 * Pi * 60.0 * n / 12800.0 - 0.3));
        if (d.frequency() != last) {
            last = d.frequency();
            afterCrossing.append(last);
        }
    }
    QVERIFY(afterCrossing.size() > 10);
    // Each accepted crossing moves the frequency 60 % of the way from its old value to the
    // measured one, starting at 50: 50 + 0.6 * 10 = 56, 56 + 0.6 * 4 = 58.4, 58.4 + 0.6 * 1.6 =
    // 59.36.
    const double expected[] = {56.0, 58.4, 59.36};
    for (int k = 0; k < 3; ++k)
        QVERIFY2(qAbs(afterCrossing[k] - expected[k]) < 0.01, qPrintable(QString::number(afterCrossing[k])));
    QVERIFY(qAbs(d.frequency() - 60.0) < 0.01);

    FreqDetector fifty(12800);
    for (int n = 0; n < 12800; ++n)
        fifty.push(std::sin(2 * Pi * 50.0 * n / 12800.0 + 1.0));
    QVERIFY(qAbs(fifty.frequency() - 50.0) < 1e-6);
}

void TestPowerWorker::freqDetectorCrossingRules()
{
    FreqDetector d(12800);
    // rising crossings at exactly 0 (sample 1) and 256 samples later (sample 257): 50 Hz
    d.push(-1.0);
    d.push(0.0);
    QCOMPARE(d.lastCrossing, 1.0);
    // Samples 2 to 255 stay high and 256 goes negative, so the 0.0 pushed as sample 257 is a
    // rising crossing that falls exactly on a sample. The distance 257 - 1 = 256 gives 12800 / 256
    // = 50 Hz.
    for (int n = 2; n < 257; ++n)
        d.push(n == 256 ? -1.0 : 1.0);
    d.push(0.0);
    QCOMPARE(d.lastCrossing, 257.0);
    QCOMPARE(d.frequency(), 50.0);
    // a crossing 10 samples later means 1280 Hz: dropped, but the crossing moves
    for (int n = 0; n < 9; ++n)
        d.push(n == 8 ? -1.0 : 1.0);
    d.push(0.0);
    QCOMPARE(d.lastCrossing, 267.0);
    QCOMPARE(d.frequency(), 50.0);
}

void TestPowerWorker::accumulatorReadyAfterOnePeriod()
{
    // With these values P is 325 * 10 / 2 * cos 30° = 1407.3 and Q is 325 * 10 / 2 * sin 30° =
    // 812.5.
    const double A = 325.0, B = 10.0, lag = 30.0 * Pi / 180.0;
    ChannelAccumulator acc;
    acc.init(12800);
    for (int n = 0; n < 1024; ++n) {
        const double w = 2 * Pi * 50.0 * n / 12800.0;
        acc.update(A * std::sin(w), B * std::sin(w - lag));
        // Index 254 is the 255th sample, one short of the 256 that make a 50 Hz period at 12800
        // samples per second, so the results are still NaN; index 255 fills the window. From then
        // on the newest 256 samples cover a whole period wherever it starts, so RMS and active
        // power fit the formulas at each step.
        if (n == 254) {
            QVERIFY(std::isnan(acc.urms()) && std::isnan(acc.irms()) && std::isnan(acc.p()) && std::isnan(acc.q()));
        } else if (n == 255) {
            QVERIFY(!std::isnan(acc.urms()));
        }
        if (n >= 255) {
            QVERIFY(qAbs(acc.urms() - A / std::sqrt(2.0)) < 1e-9 * A);
            QVERIFY(qAbs(acc.irms() - B / std::sqrt(2.0)) < 1e-9 * B);
            QVERIFY(qAbs(acc.p() - A * B / 2 * std::cos(lag)) < 1e-6);
        }
    }
    // lagging current: positive reactive power; the quadrature term is exact up to its discretisation
    QVERIFY(qAbs(acc.q() - A * B / 2 * std::sin(lag)) < 1e-3 * A * B);
    QVERIFY(qAbs(acc.pf() - std::cos(lag)) < 1e-9);
    QVERIFY(acc.voltageValid());
    QCOMPARE(acc.window, 256);
}

void TestPowerWorker::accumulatorOnSilence()
{
    ChannelAccumulator acc;
    acc.init(12800);
    FreqDetector d(12800);
    // 400 samples are more than the 256 of the first window, so the results below must be real
    // zeros and no longer NaN. The power factor has to come out as 0 although apparent power is 0,
    // and the detector keeps its initial 50 Hz because a constant zero has no rising crossing.
    for (int n = 0; n < 400; ++n) {
        acc.update(0.0, 0.0);
        d.push(0.0);
    }
    QCOMPARE(acc.urms(), 0.0);
    QCOMPARE(acc.irms(), 0.0);
    QCOMPARE(acc.p(), 0.0);
    QCOMPARE(acc.q(), 0.0);
    QVERIFY(!acc.voltageValid());
    QCOMPARE(acc.pf(), 0.0);
    QCOMPARE(d.frequency(), 50.0);
}

void TestPowerWorker::accumulatorWindowFollowsFrequency()
{
    // The PLL's lock flag drops within every period, so a clean 55 Hz sine keeps the
    // window where it is; the PLL stays inside its range.
    ChannelAccumulator acc;
    acc.init(12800);
    for (int n = 0; n < 40000; ++n) {
        const double w = 2 * Pi * 55.0 * n / 12800.0;
        acc.update(100.0 * std::sin(w), 50.0 * std::sin(w));
        QVERIFY(acc.pll.frequency >= 45.0 && acc.pll.frequency <= 65.0);
        QVERIFY(acc.window >= 200 && acc.window <= 300);
    }

    // A resize brings the sums to exactly the newest `length` entries, growing and shrinking.
    const auto checkSums = [&acc] {
        double u2 = 0.0, ui = 0.0;
        for (int k = 0; k < acc.window; ++k) {
            // writePos is the next slot to write, so the newest entry is one before it. Adding 512
            // before the second modulo is needed because C++ keeps the sign of a remainder:
            // writePos 3 with k = 10 gives -8, which becomes slot 504.
            const int slot = ((acc.writePos - 1 - k) % 512 + 512) % 512;
            u2 += acc.ringU2[slot];
            ui += acc.ringUI[slot];
        }
        QVERIFY2(qAbs(acc.sumU2 - u2) < 1e-9 * u2, qPrintable(QString("%1 vs %2").arg(acc.sumU2).arg(u2)));
        QVERIFY(qAbs(acc.sumUI - ui) < 1e-9 * u2);
    };
    // 233 is one period at 55 Hz (12800 / 55 = 232.7). The order grows and shrinks the window in
    // turn and ends at the 256 it had after init().
    for (int length : {233, 290, 210, 256}) {
        // resizes happen while writePos still points at the newest entry: step back like update() does
        acc.writePos = (acc.writePos + 511) % 512;
        acc.resizeWindow(length);
        acc.writePos = (acc.writePos + 1) % 512;
        QCOMPARE(acc.window, length);
        checkSums();
        // 700 updates overwrite each of the 512 ring slots at least once, so the second check
        // shows that the running sums stay right when entries enter and leave the window after a
        // resize.
        for (int n = 0; n < 700; ++n) {
            const double w = 2 * Pi * 55.0 * (40000 + n) / 12800.0;
            acc.update(100.0 * std::sin(w), 50.0 * std::sin(w));
        }
        checkSums();
    }
}

void TestPowerWorker::blocksMatchReference_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("50 Hz") << 50.0;
    QTest::newRow("60 Hz") << 60.0;
}

void TestPowerWorker::blocksMatchReference()
{
    QFETCH(double, frequency);
    FakeFrameBuilder b(12);
    b.setAllChannels(325.0, 10.0, frequency, 30.0);
    // Channels alternate voltage and current, so channel 4 is the voltage of pair index 2.
    b.setChannel(4, 230.0, frequency, 45.0); // U3 differs from the others

    PowerWorker worker;
    worker.configure(12800, 6);
    QList<PowerResult> blocks;
    int uiSignals = 0;
    // Worker and test share a thread here, so the slot runs inside processPacket() and the blocks
    // are complete as soon as the loop below ends.
    connect(&worker, &PowerWorker::blockReady, this, [&](const PowerResult& r) { blocks.append(r); });
    connect(&worker, &PowerWorker::blockReadyForUI, this, [&] { ++uiSignals; });

    const QList<QList<float>> input = packets(b, 200); // one second
    QVector<QVector<double>> u(6), i(6);
    for (const QList<float>& packet : input) {
        worker.processPacket(packet);
        for (int k = 0; k < 6; ++k)
            for (int j = 0; j < 64; ++j) {
                u[k].append(packet[64 * k + j]);
                i[k].append(packet[384 + 64 * k + j]);
            }
    }
    QCOMPARE(blocks.size(), 200);
    QCOMPARE(uiSignals, 200);
    QCOMPARE(worker.absIndex(), qint64(200 * 64));

    // NaN for the first 255 samples, numbers from the 256th on
    QVERIFY(std::isnan(blocks[3].urms[0][62]) && std::isnan(blocks[3].freq[0][62]));
    // Block 3, position 63 is sample 3 * 64 + 63 = 255, the 256th, which fills the first window.
    QVERIFY(!std::isnan(blocks[3].urms[0][63]));

    // Reference over the window the accumulator uses (256 samples, the window does not change
    // within the first second).
    const int window = 256;
    // The earliest sample checked is 10 * 64 = 640, so the reference window reaches back to 385
    // and never before the start of the data.
    for (int blk : {10, 100, 199}) {
        for (int k = 0; k < 6; ++k) {
            for (int j : {0, 31, 63}) {
                const int n = blk * 64 + j;
                double su = 0, si = 0, sp = 0;
                for (int m = n - window + 1; m <= n; ++m) {
                    su += u[k][m] * u[k][m];
                    si += i[k][m] * i[k][m];
                    sp += u[k][m] * i[k][m];
                }
                const PowerResult& r = blocks[blk];
                QCOMPARE(r.u[k][j], u[k][n]);
                QCOMPARE(r.i[k][j], i[k][n]);
                QVERIFY(qAbs(r.urms[k][j] - std::sqrt(su / window)) < 1e-9 * 325);
                QVERIFY(qAbs(r.irms[k][j] - std::sqrt(si / window)) < 1e-9 * 10);
                QVERIFY(qAbs(r.p[k][j] - sp / window) < 1e-6 * 3250);
                QCOMPARE(r.s[k][j], r.urms[k][j] * r.irms[k][j]);
                QVERIFY(qAbs(r.iq[k][j] - r.q[k][j] / r.urms[k][j]) < 1e-12);
                QCOMPARE(r.flags[k], quint8(0));
                // At 60 Hz, 256 samples span 1.2 periods, so the RMS swings around A / sqrt 2 and
                // only the brute-force sums above can serve as reference.
                if (frequency == 50.0) {
                    // a full period in the window: the RMS of a sine of amplitude A is A / sqrt 2
                    const double A = k == 2 ? 230.0 : 325.0;
                    QVERIFY(qAbs(r.urms[k][j] - A / std::sqrt(2.0)) < 1e-3 * A);
                    // The voltage of pair 2 is shifted by 45° and its current keeps the 30° lag of
                    // the other pairs, which puts 75° between them; elsewhere the angle is 30°.
                    QVERIFY(qAbs(r.pf[k][j] - (k == 2 ? std::cos(75 * Pi / 180) : std::cos(Pi / 6))) < 1e-3);
                }
            }
        }
    }
    // frequency column: the zero-crossing detector
    const PowerResult& last = blocks.last();
    for (int k = 0; k < 6; ++k)
        QVERIFY2(qAbs(last.freq[k][63] - frequency) < 0.01, qPrintable(QString::number(last.freq[k][63])));
}

void TestPowerWorker::unusedChannelsStayQuiet()
{
    FakeFrameBuilder b(6);
    b.setAllChannels(325.0, 10.0, 50.0);
    PowerWorker worker;
    worker.configure(12800, 3);
    QList<PowerResult> blocks;
    connect(&worker, &PowerWorker::blockReady, this, [&](const PowerResult& r) { blocks.append(r); });
    for (const QList<float>& p : packets(b, 8))
        worker.processPacket(p);
    QCOMPARE(blocks.size(), 8);
    const PowerResult& r = blocks.last();
    // Pairs beyond the configured three still have entries in the result. Their current iq is 0 /
    // 0 and so NaN, while the power factor is held at 0. The frequency column shows 50 once the
    // first period is over and NaN before that, just as for a used channel.
    for (int k = 3; k < 6; ++k) {
        QCOMPARE(r.u[k][10], 0.0);
        QCOMPARE(r.i[k][10], 0.0);
        QCOMPARE(r.urms[k][10], 0.0);
        QCOMPARE(r.p[k][10], 0.0);
        QVERIFY(std::isnan(r.iq[k][10]));
        QCOMPARE(r.pf[k][10], 0.0);
        QCOMPARE(r.freq[k][10], 50.0);
        QVERIFY(std::isnan(blocks[0].freq[k][10]));
    }
    QVERIFY(qAbs(r.urms[2][10] - 325.0 / std::sqrt(2.0)) < 0.5);
}

void TestPowerWorker::incompleteBlocksAreDropped()
{
    PowerWorker worker;
    worker.configure(12800, 2);
    int blocks = 0;
    connect(&worker, &PowerWorker::blockReady, this, [&] { ++blocks; });
    worker.processPacket(QList<float>());
    worker.processPacket(QList<float>(255, 1.0f)); // shorter than one block of 2 channels
    QCOMPARE(blocks, 0);
    // Two channels need 2 * 2 * 64 = 256 floats per block, so 384 give one block. The 255 floats
    // of the call before must not have been kept: together they would make 639 floats and two
    // blocks.
    worker.processPacket(QList<float>(256 + 128, 1.0f)); // 1.5 blocks
    QCOMPARE(blocks, 1);
    QCOMPARE(worker.absIndex(), qint64(64));
    worker.processPacket(QList<float>(256, 1.0f));
    QCOMPARE(blocks, 2);
}

void TestPowerWorker::configureBounds()
{
    PowerWorker worker;
    QCOMPARE(worker.channelCount(), 6);
    QCOMPARE(worker.oscillatorCoefficient(), 1.9993976373924085);
    // A rate of 0 leaves the coefficient for 12800 in force, and the channel count is limited to 1
    // to 6, so 0 becomes 1 and 9 becomes 6. The coefficient is 2 * cos(2 * pi * 50 / rate).
    worker.configure(0, 0);
    QCOMPARE(worker.channelCount(), 1);
    QCOMPARE(worker.oscillatorCoefficient(), 1.9993976373924085);
    worker.configure(6400, 9);
    QCOMPARE(worker.channelCount(), 6);
    QCOMPARE(worker.oscillatorCoefficient(), 2.0 * std::cos(2 * Pi * 50.0 / 6400));
}

void TestPowerWorker::rawAnomalies_data()
{
    QTest::addColumn<int>("flatRun");     // equal samples inserted at 1000
    QTest::addColumn<int>("spikeLength"); // alternating +-300 samples added at 2000
    QTest::addColumn<QStringList>("expected"); // "type index value metric"

    // The metric counts repeats, not samples. The run covers 1000 to 1018: sample 1016 is the 16th
    // repeat and raises "flat", and 1018 is the 18th and last, reported as "flat-end". Sixteen
    // equal samples hold only 15 repeats and raise nothing.
    QTest::newRow("19 equal samples") << 19 << 0 << QStringList{"flat 1016 42 16", "flat-end 1018 42 18"};
    QTest::newRow("16 equal samples") << 16 << 0 << QStringList{};
    QTest::newRow("impulse: 3 residuals over") << 0 << 1 << QStringList{};
    // A clean sine obeys u[n] = c * u[n-1] - u[n-2] with c the oscillator coefficient, and the
    // residual is the deviation from that. One added sample disturbs three residuals, 2000 to
    // 2002; two disturb four, 2000 to 2003, and the fourth in a row raises the spike, hence index
    // 2003.
    QTest::newRow("two-sample burst: 4 residuals over") << 0 << 2 << QStringList{"spike 2003"};
}

void TestPowerWorker::rawAnomalies()
{
    QFETCH(int, flatRun);
    QFETCH(int, spikeLength);
    QFETCH(QStringList, expected);

    QVector<double> u(64 * 50);
    for (int n = 0; n < u.size(); ++n)
        u[n] = 100.0 * std::sin(2 * Pi * 50.0 * n / 12800.0);
    for (int n = 0; n < flatRun; ++n)
        u[1000 + n] = 42.0;
    for (int n = 0; n < spikeLength; ++n)
        u[2000 + n] += (n % 2 ? -300.0 : 300.0);

    PowerWorker worker;
    worker.configure(12800, 1);
    QList<Anomaly> seen;
    connect(&worker, &PowerWorker::rawAnomaly, this,
            [&](int channel, qlonglong index, double value, double metric, const QString& type) {
                seen.append({channel, index, value, metric, type});
            });
    // two packets: the anomaly state carries over between them
    worker.processPacket(singleChannelPacket(u.mid(0, 64 * 20)));
    // The first packet ends at sample 1280, so the spike at 2000 lies in the second one and its
    // index must count on from the first.
    worker.processPacket(singleChannelPacket(u.mid(64 * 20)));

    // the jumps into and out of a flat run of 42 are spikes of their own: only look at flat kinds there
    QStringList got;
    for (const Anomaly& a : seen) {
        QCOMPARE(a.channel, 0);
        if (flatRun > 0 && a.type == QLatin1String("spike"))
            continue;
        if (a.type == QLatin1String("spike"))
            got.append(QStringLiteral("spike %1").arg(a.index));
        else
            got.append(QStringLiteral("%1 %2 %3 %4").arg(a.type).arg(a.index).arg(a.value).arg(a.metric));
    }
    QCOMPARE(got, expected);
    if (spikeLength == 2) {
        // The comparison above has already returned unless exactly one spike was seen, so first()
        // is valid. The value went through a float packet, hence the double cast.
        QCOMPARE(seen.first().value, double(float(u[2003])));
        // The four residuals are about 300, 900, 900 and 300 in size. The expected metric, 300 *
        // (1 + 1.9994) = 899.8, is the largest of them, not the one at index 2003.
        QVERIFY(qAbs(seen.first().metric - 300.0 * (1.0 + worker.oscillatorCoefficient())) < 1.0);
    }
}

void TestPowerWorker::threadDeliversBlocksAndStops()
{
    auto thread = std::make_unique<PowerThread>();
    QPointer<PowerWorker> worker = thread->worker;
    QVERIFY(worker);
    QCOMPARE(worker->thread(), thread.get());

    const auto channelCount = [&] {
        int n = 0;
        // The blocking call runs in the worker's thread behind the requestInit() queued before it,
        // so it both waits for that configuration and reads the count without a race. It would
        // deadlock if called from the worker's own thread.
        QMetaObject::invokeMethod(worker, [&] { n = worker->channelCount(); }, Qt::BlockingQueuedConnection);
        return n;
    };
    emit thread->requestInit(12800, 2);
    QCOMPARE(channelCount(), 2);
    emit thread->requestInit(12800);
    QCOMPARE(channelCount(), 6);

    QList<PowerResult> blocks;
    connect(worker, &PowerWorker::blockReady, this, [&](const PowerResult& r) { blocks.append(r); },
            Qt::QueuedConnection);
    FakeFrameBuilder b(12);
    b.setAllChannels(325.0, 10.0, 50.0);
    const QList<QList<float>> input = packets(b, 5);
    for (const QList<float>& p : input)
        QMetaObject::invokeMethod(worker, "processPacket", Qt::QueuedConnection, Q_ARG(QList<float>, p));
    // The results come back as queued calls to the test's thread, so its event loop has to run;
    // QTRY_COMPARE does that while it waits.
    QTRY_COMPARE(blocks.size(), 5);
    QCOMPARE(blocks[4].u[5][7], double(input[4][64 * 5 + 7]));
    QVERIFY(qAbs(blocks[4].urms[0][63] - 325.0 / std::sqrt(2.0)) < 0.5);

    // Destroying the thread object must also stop the thread and delete the worker; the QPointer
    // turns null only when the worker is really gone.
    thread.reset();
    QVERIFY(worker.isNull());
}

QTEST_GUILESS_MAIN(TestPowerWorker)
#include "tst_PowerWorker.moc"
