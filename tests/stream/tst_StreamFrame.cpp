/*
 * Builds frames and set-up replies byte by byte and checks how StreamFrame and StreamSetupReply
 * decode them. A frame interleaves its channels row by row, 64 rows of signed 16-bit samples, with
 * one float scale per channel. Packets regroup these into runs of 64 scaled values, voltages
 * first. The reply tests are driven by tables and cover the full parser, the fast parser with its
 * looser count rules, and the preview text for logs.
 */
#include "stream/StreamFrame.h"
#include "stream/StreamSetupReply.h"
#include "tests/support/FakeFrameBuilder.h"

#include <QtTest>

#include <cmath>

// Wire format of a stream frame, its packets, and the set-up reply that gives the channel count.
class TestStreamFrame : public QObject
{
    Q_OBJECT
private slots:
    void sizeOfUsualFrame();
    void countersAndValuesAreBigEndian();
    void packetPutsVoltagesBeforeCurrents();
    void packetOfOddOrTinyChannelCounts();
    void widePacketLeavesUpperRunsZero();
    void candidateNeedsBothMarkers();
    void setupReply_data();
    void setupReply();
    void fastSetupReply_data();
    void fastSetupReply();
    void previewHidesControlCharacters();
};

namespace {

// Sample of channel c in row j encodes both so that a misplaced value is obvious.
QVector<qint16> taggedSamples(int channels)
{
    // The tag is 100 * c + j. Rows stop at 63, so no two channels share a value, and the largest
    // tag for 12 channels, 1163, fits a qint16.
    QVector<qint16> samples(64 * channels);
    for (int j = 0; j < 64; ++j)
        for (int c = 0; c < channels; ++c)
            samples[j * channels + c] = qint16(100 * c + j);
    return samples;
}

} // namespace

void TestStreamFrame::sizeOfUsualFrame()
{
    // Each channel costs 64 * 2 sample bytes and a 4-byte scale, 132 in all, on top of 11 fixed
    // bytes: 12 * 132 + 11 = 1595 and 6 * 132 + 11 = 803.
    QCOMPARE(StreamFrame::size(12), 1595);
    QCOMPARE(StreamFrame::size(6), 803);
}

void TestStreamFrame::countersAndValuesAreBigEndian()
{
    QVector<float> scales(12, 1.0f);
    scales[0] = 0.5f;
    scales[1] = std::nanf("");
    scales[2] = 0.0f;
    QVector<qint16> samples(64 * 12, 0);
    samples[0] = -1; // 0xFFFF
    samples[1] = 7;
    samples[2] = 1234;
    // The very last sample, index 767, shows that the row and channel offsets reach the end of the
    // data. With its bytes swapped, 0x7FFF would read as 0xFF7F, which is -129.
    samples[63 * 12 + 11] = 32767;
    const QByteArray bytes = FakeFrameBuilder::frame(12, 0xDEADBEEF, 399, scales, samples);
    QCOMPARE(bytes.size(), 1595);
    QCOMPARE(uchar(bytes[0]), uchar(0xA5));
    QCOMPARE(uchar(bytes[1593]), uchar(0x5A));

    const StreamFrame frame(bytes.constData(), 12);
    QCOMPARE(frame.counter(), 0xDEADBEEFu);
    QCOMPARE(frame.sequence(), quint16(399));
    QCOMPARE(frame.value(0, 0), -0.5f);
    // A NaN scale is passed on to the value and not replaced, even though the raw sample is 7.
    QVERIFY(std::isnan(frame.value(0, 1)));
    QCOMPARE(frame.value(0, 2), 0.0f);
    QCOMPARE(frame.sample(63, 11), qint16(32767));
}

void TestStreamFrame::packetPutsVoltagesBeforeCurrents()
{
    QVector<float> scales(12);
    for (int c = 0; c < 12; ++c)
        scales[c] = float(c + 1);
    const QByteArray bytes = FakeFrameBuilder::frame(12, 1, 1, scales, taggedSamples(12));
    const QList<float> packet = StreamFrame(bytes.constData(), 12).toPacket();
    QCOMPARE(packet.size(), 768);
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 64; ++j) {
            // Pair k takes channel 2k as voltage and 2k + 1 as current, and the scale of channel c
            // is c + 1. For pair 5, row 63 this gives (1000 + 63) * 11 = 11693 at index 383.
            QCOMPARE(packet[64 * k + j], float(100 * (2 * k) + j) * float(2 * k + 1));
            QCOMPARE(packet[384 + 64 * k + j], float(100 * (2 * k + 1) + j) * float(2 * k + 2));
        }
    }
    // voltage of pair 5, row 63 and current of pair 0, row 0
    QCOMPARE(packet[383], float(1000 + 63) * 11.0f);
    QCOMPARE(packet[384], float(100) * 2.0f);
}

void TestStreamFrame::packetOfOddOrTinyChannelCounts()
{
    const QByteArray three = FakeFrameBuilder::frame(3, 1, 1, QVector<float>(3, 1.0f), taggedSamples(3));
    const QList<float> packet = StreamFrame(three.constData(), 3).toPacket();
    // Three channels make one full pair, so the packet holds 2 * 64 values. A single channel makes
    // none, and its packet is empty.
    QCOMPARE(packet.size(), 128);
    QCOMPARE(packet[5], 5.0f);       // channel 0, row 5
    QCOMPARE(packet[64 + 5], 105.0f); // channel 1, row 5; channel 2 is not carried

    const QByteArray one = FakeFrameBuilder::frame(1, 1, 1, QVector<float>(1, 1.0f), taggedSamples(1));
    QVERIFY(StreamFrame(one.constData(), 1).toPacket().isEmpty());
}

void TestStreamFrame::widePacketLeavesUpperRunsZero()
{
    const QByteArray bytes = FakeFrameBuilder::frame(6, 1, 1, QVector<float>(6, 1.0f), taggedSamples(6));
    // The wide form always has room for six pairs, so the currents start at 384 even with three
    // pairs, where toPacket() would start them at 192. The runs of pairs 3 to 5 must be zero in
    // both halves.
    const QList<float> packet = StreamFrame(bytes.constData(), 6).toWidePacket();
    QCOMPARE(packet.size(), 768);
    QCOMPARE(packet[64 * 2 + 10], float(100 * 4 + 10)); // voltage of pair 2
    QCOMPARE(packet[384 + 64 * 2 + 10], float(100 * 5 + 10)); // current of pair 2
    for (int n = 192; n < 384; ++n)
        QCOMPARE(packet[n], 0.0f);
    for (int n = 576; n < 768; ++n)
        QCOMPARE(packet[n], 0.0f);
}

void TestStreamFrame::candidateNeedsBothMarkers()
{
    const int F = StreamFrame::size(2);
    QByteArray bytes = QByteArray(5, '\xA5') + FakeFrameBuilder::frame(2, 1, 1, {1, 1}, {});
    // stray start markers before the frame: only the position with the end marker counts
    QCOMPARE(StreamFrame::findCandidate(bytes.constData(), bytes.size(), F), qsizetype(5));
    // The end marker is the second to last byte of a frame, so cutting two bytes removes it. The
    // buffer is still long enough to test the first stray markers as frame starts, and these must
    // be refused.
    bytes.chop(2); // end marker gone
    QCOMPARE(StreamFrame::findCandidate(bytes.constData(), bytes.size(), F), qsizetype(-1));
}

// QtTest fills this table first and then runs setupReply() once per row. Column names and types
// have to match the QFETCH lines there, which is why the status is stored as int.
void TestStreamFrame::setupReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("assumed");
    QTest::addColumn<QString>("modeLine");

    const int ok = StreamSetupReply::Ok;
    QTest::newRow("usual 50A3-5A3") << QByteArray("MODE1\nFAKE,T537C1-50A3-5A3,SN1,V1\n") << ok << 6 << false << "MODE1";
    QTest::newRow("single line keeps mode") << QByteArray("FAKE,T537C1-5A,SN1") << ok << 1 << false << "PREV";
    QTest::newRow("count 0 adds nothing") << QByteArray("X,T537C1-50A0-5A2") << ok << 2 << false << "PREV";
    QTest::newRow("rating below 1") << QByteArray("X,T537C1-0.5A3-5A1") << ok << 1 << false << "PREV";
    QTest::newRow("unit prefix ignored") << QByteArray("X,T537C1-5mA2") << ok << 2 << false << "PREV";
    QTest::newRow("blank before unit") << QByteArray("X,T537C1- 5 A2 ") << ok << 2 << false << "PREV";
    // The model name itself contains "573A1", which looks like a rating with a count. It must not
    // be counted, or the result would be 4.
    QTest::newRow("lower case unit") << QByteArray("X,T573A1-5a3") << ok << 3 << false << "PREV";
    // No usable count: the usual six pairs, flagged so that the link can warn.
    QTest::newRow("seven pairs") << QByteArray("X,T521H-50A4-5A3") << ok << 6 << true << "PREV";
    QTest::newRow("no input token") << QByteArray("X,T521H-V600") << ok << 6 << true << "PREV";
    QTest::newRow("count beyond int") << QByteArray("X,T537C1-5A99999999999") << ok << 6 << true << "PREV";
    QTest::newRow("no T5") << QByteArray("MODE1\nX,Z512H-50A3-5A3\n") << int(StreamSetupReply::MissingModelPrefix) << 0
                           << false << "MODE1";
    QTest::newRow("no comma parts") << QByteArray("T537C1-50A3") << int(StreamSetupReply::MissingCommaParts) << 0
                                    << false << "PREV";
    // An empty reply lacks both the model prefix and the commas; the prefix is what gets reported.
    // Failed replies carry 0 pairs and are not marked as assumed.
    QTest::newRow("empty") << QByteArray() << int(StreamSetupReply::MissingModelPrefix) << 0 << false << "PREV";
}

void TestStreamFrame::setupReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(int, pairs);
    QFETCH(bool, assumed);
    QFETCH(QString, modeLine);
    const StreamSetupReply parsed = StreamSetupReply::parse(reply, QStringLiteral("PREV"));
    QCOMPARE(int(parsed.status), status);
    QCOMPARE(parsed.pairs, pairs);
    QCOMPARE(parsed.assumedPairs, assumed);
    QCOMPARE(parsed.modeLine, modeLine);
    if (parsed.ok())
        QCOMPARE(parsed.channels(), 2 * pairs);
}

void TestStreamFrame::fastSetupReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("assumed");

    QTest::newRow("50A3-5A3") << QByteArray("MODE1\nX,T537C1-50A3-5A3\n") << 6 << false;
    QTest::newRow("50A3 only") << QByteArray("X,T537C1-50A3") << 3 << false;
    // A repeated 5A token replaces the earlier one here, giving 4 and not 2 + 4 = 6, while
    // different ratings are still added together.
    QTest::newRow("later 5A wins") << QByteArray("X,T537C1-5A2-5A4") << 4 << false;
    QTest::newRow("eight pairs are taken") << QByteArray("X,T537C1-50A4-5A4") << 8 << false;
    QTest::newRow("no token") << QByteArray("X,T537C1-V600") << 6 << true;
    // Each count fits an int, but their sum of 4000000000 does not, so the usual six pairs are
    // assumed.
    QTest::newRow("beyond any frame") << QByteArray("X,T537C1-50A2000000000-5A2000000000") << 6 << true;
}

void TestStreamFrame::fastSetupReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, pairs);
    QFETCH(bool, assumed);
    const StreamSetupReply parsed = StreamSetupReply::parseFast(reply, QString());
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.pairs, pairs);
    QCOMPARE(parsed.assumedPairs, assumed);
}

void TestStreamFrame::previewHidesControlCharacters()
{
    const QByteArray reply = QByteArray("AB\r\n\x01\x7F") + QByteArray(300, 'x');
    const QString preview = StreamSetupReply::preview(reply);
    // The reply is 306 bytes long and is cut to 200 characters. The four control bytes, 0x7F among
    // them, each become one dot.
    QCOMPARE(preview.size(), 200);
    QVERIFY(preview.startsWith(QLatin1String("AB....xx")));
}

QTEST_GUILESS_MAIN(TestStreamFrame)
#include "tst_StreamFrame.moc"
