/*
 * Turns raw-block reports into log lines and compares these with the expected text. One test takes
 * a report through the real analysis of a synthetic block; the table test fills the report by
 * hand, so each verdict depends only on the numbers in its row. The diagnostics remember across
 * calls which blocks were logged, so each test first calls forgetReported.
 */
#include "ui/test/vodevu/core/DataQualityDiagnostics.h"
#include "ui/test/vodevu/core/RawResidualReport.h"

#include <QtTest>

#include <cmath>

// The log lines made of the spikes found in a raw block: what they say, once per block of 256
// samples, and the verdict for each mix of frame seams, broken frames and channels glitching together.
class TestDataQualityDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void spikeIsLoggedOncePerBlock();
    void verdicts_data();
    void verdicts();
};

namespace {

// 311 V voltages and 10 A currents at 50 Hz, phases shifted per channel pair.
QList<float> cleanBlock(int rows, double frequency = 50.0)
{
    QList<float> block(rows * 12);
    for (int j = 0; j < rows; ++j)
        for (int c = 0; c < 12; ++c) {
            // At 12800 samples a second a 50 Hz cycle is 256 rows. The integer division c / 2
            // gives a voltage and the current after it the same phase.
            const double phase = 2.0 * M_PI * frequency * j / 12800.0 - (c / 2) * 2.0 * M_PI / 3.0;
            block[j * 12 + c] = float((c % 2 == 0 ? 311.0 : 10.0) * std::sin(phase));
        }
    return block;
}

} // namespace







void TestDataQualityDiagnostics::spikeIsLoggedOncePerBlock()
{
    // Without this, a block logged by an earlier test or table row would yield no lines here.
    DataQualityDiagnostics::forgetReported();
    QList<float> block = cleanBlock(1024);
    block[100 * 12] += 200.0f;
    const RawResidualReport r = analyseRawResiduals(block);
    // 51200 is 200 x 256, so the recording's blocks line up with this one's rows. The spike at row
    // 100 is sample 51300, in block 200.
    const qint64 start = 51200; // the block's first sample in the recording
    const QString frame = QStringLiteral("[V1FrameRaw] frame text");
    const QStringList lines =
        DataQualityDiagnostics::diagAllChanReport(r, start, "L0-HDF5", false, 7, 3, 0, true, &frame);
    // Finding, frame text, seam summary and dump, in this order. The frame line appears because a
    // text was passed; the later call with nullptr gives three lines.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("[V1Anom] abs=51300 dt=n/a level=L0 sub=L0-HDF5 live=false "
                                                "chMask=[0] ll=7 pp=3 type=single/display(单/少通道,非帧边界) maxRes=")),
             qPrintable(lines[0]));
    QVERIFY(lines[0].endsWith(QStringLiteral("V@ch0")));
    QCOMPARE(lines[1], frame);
    QCOMPARE(lines[2], QStringLiteral("[V1Peri] 尖刺帧=1 帧边界=0 => 与64样帧边界无关(批次/金字塔拼接点未排除)"));
    QVERIFY(lines[3].startsWith(QStringLiteral("[V1Dump] V1(ch0) 同刻附近原始值: ")));
    // 128 commas separate 129 values: the centre row and 64 on each side.
    QCOMPARE(lines[3].count(QLatin1Char(',')), 128);
    // Another finding in the same 256-sample block is not logged again; one in the next block is.
    QVERIFY(DataQualityDiagnostics::diagAllChanReport(r, start + 100, "L0-RAM", true, -1, -1, 0, true, nullptr).isEmpty());
    // The shifts move the spike to 51400, still in block 200, and to 51556, in block 201. The
    // different source name and live flag do not make the first one new.
    QCOMPARE(DataQualityDiagnostics::diagAllChanReport(r, start + 256, "L0-RAM", true, -1, -1, 0, true, nullptr).size(), 3);
    // Nothing above the threshold on a clean block: no lines.
    QVERIFY(DataQualityDiagnostics::diagAllChanReport(analyseRawResiduals(cleanBlock(1024)), 0, "L0-RAM", true, -1, -1,
                                                      0, true, nullptr)
                .isEmpty());
}

void TestDataQualityDiagnostics::verdicts_data()
{
    QTest::addColumn<int>("boundaryFrames");
    QTest::addColumn<bool>("packetOk");
    QTest::addColumn<int>("syncChannels");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("sync");

    QTest::newRow("one channel, no seam") << 0 << false << 1 << "single/display(单/少通道,非帧边界)" << "";
    QTest::newRow("three channels at a seam, frame intact")
        << 1 << true << 3 << "single/display(多通道同刻,非帧边界/封装OK)" << " => 多通道同刻";
    QTest::newRow("three channels at a seam, frame broken") << 2 << false << 3 << "device?(多通道同刻)" << " => 多通道同刻";
    QTest::newRow("six channels at a seam, frame broken")
        << 1 << false << 6 << "device(六通道同刻,帧边界)" << " => 六通道同时异常,强设备侧帧边界特征";
    // An intact frame outweighs three seams when all six channels glitch together, while the
    // single channel of the next row is still suspected for the same three seams.
    QTest::newRow("six channels, frame intact")
        << 3 << true << 6 << "single/display(六通道同刻,非帧边界/封装OK)"
        << " => 六通道同时异常,但非帧边界/封装正常,疑显示层或共模噪声";
    QTest::newRow("one channel on many seams") << 3 << true << 1 << "device?(系统性帧边界)" << "";
    // Four seams extend the sync text, which stays short for the two seams above.
    QTest::newRow("four channels on many seams, frame broken")
        << 4 << false << 4 << "device?(多通道同刻)" << " => 多通道同刻且多处落帧边界,疑似设备侧";
}

void TestDataQualityDiagnostics::verdicts()
{
    QFETCH(int, boundaryFrames);
    QFETCH(bool, packetOk);
    QFETCH(int, syncChannels);
    QFETCH(QString, verdict);
    QFETCH(QString, sync);
    DataQualityDiagnostics::forgetReported();
    RawResidualReport r;
    r.threshold = 20.0;
    r.worstResidual = 300.0;
    r.worstRow = 10;
    r.syncRow = 9;
    // A frame hit at its seam is also a spike frame, so this count may not be smaller than
    // boundaryFrames, nor 0 for a report with a finding.
    r.spikeFrames = qMax(1, boundaryFrames);
    r.boundaryFrames = boundaryFrames;
    for (int c = 0; c < syncChannels; ++c) {
        r.syncChannels << c;
        // All hit channels tie at 300, and the expected line names the first, ch0.
        r.maxResidual[c] = 300.0;
    }
    r.syncChannelCount = syncChannels;
    const QStringList lines = DataQualityDiagnostics::diagAllChanReport(r, 0, "L0-RAM", true, -1, -1, 0, packetOk, nullptr);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines[0].contains(QStringLiteral(" type=") + verdict + QStringLiteral(" maxRes=300.0V@ch0")),
             qPrintable(lines[0]));
    // Without a frame text the sync line comes second if there is one. It gives syncRow, 9, not
    // worstRow, 10.
    const QString syncLine = lines.size() > 1 && lines[1].startsWith(QStringLiteral("[V1Sync]")) ? lines[1] : QString();
    if (sync.isEmpty())
        QVERIFY(syncLine.isEmpty());
    else
        QCOMPARE(syncLine, QStringLiteral("[V1Sync] %1通道同刻@abs=9 通道=[%2]%3")
                               .arg(syncChannels)
                               .arg(QStringList({"0", "1", "2", "3", "4", "5"}).mid(0, syncChannels).join(','))
                               .arg(sync));
}

QTEST_MAIN(TestDataQualityDiagnostics)
#include "tst_DataQualityDiagnostics.moc"
