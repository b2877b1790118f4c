#include "ui/test/vodevu/session/DataQualityDiagnostics.h"
#include "ui/test/vodevu/session/RawResidualReport.h"
#include "ui/test/vodevu/session/V1WindowStats.h"

#include <QtTest>

#include <cmath>

// The log lines made of the spikes found in a raw block: what they say, once per block of 256
// samples, and the verdict for each mix of frame seams, broken frames and channels glitching together.
// The overview check of U1's level-1 points (1280 a second) and its gap lines.
class TestDataQualityDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void spikeIsLoggedOncePerBlock();
    void verdicts_data();
    void verdicts();
    void overviewWindowCheck_data();
    void overviewWindowCheck();
    void overviewGapLines();
};

namespace {

// 311 V voltages and 10 A currents at 50 Hz, phases shifted per channel pair.
QList<float> cleanBlock(int rows, double frequency = 50.0)
{
    QList<float> block(rows * 12);
    for (int j = 0; j < rows; ++j)
        for (int c = 0; c < 12; ++c) {
            const double phase = 2.0 * M_PI * frequency * j / 12800.0 - (c / 2) * 2.0 * M_PI / 3.0;
            block[j * 12 + c] = float((c % 2 == 0 ? 311.0 : 10.0) * std::sin(phase));
        }
    return block;
}

// U1's level-1 points: a 50 Hz sine at 1280 points a second, a 325 V peak.
QVector<double> overviewSine(int points, double amplitude = 325.0)
{
    QVector<double> x(points);
    for (int i = 0; i < points; ++i)
        x[i] = amplitude * std::sin(2.0 * M_PI * 50.0 * i / 1280.0 + 0.3);
    return x;
}

} // namespace







void TestDataQualityDiagnostics::spikeIsLoggedOncePerBlock()
{
    DataQualityDiagnostics::forgetReported();
    QList<float> block = cleanBlock(1024);
    block[100 * 12] += 200.0f;
    const RawResidualReport r = analyseRawResiduals(block);
    const qint64 start = 51200; // the block's first sample in the recording
    const QString frame = QStringLiteral("[V1FrameRaw] frame text");
    const QStringList lines =
        DataQualityDiagnostics::diagAllChanReport(r, start, "L0-HDF5", false, 7, 3, 0, true, &frame);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("[V1Anom] abs=51300 dt=n/a level=L0 sub=L0-HDF5 live=false "
                                                "chMask=[0] ll=7 pp=3 type=single/display(单/少通道,非帧边界) maxRes=")),
             qPrintable(lines[0]));
    QVERIFY(lines[0].endsWith(QStringLiteral("V@ch0")));
    QCOMPARE(lines[1], frame);
    QCOMPARE(lines[2], QStringLiteral("[V1Peri] 尖刺帧=1 帧边界=0 => 与64样帧边界无关(批次/金字塔拼接点未排除)"));
    QVERIFY(lines[3].startsWith(QStringLiteral("[V1Dump] V1(ch0) 同刻附近原始值: ")));
    QCOMPARE(lines[3].count(QLatin1Char(',')), 128);
    // Another finding in the same 256-sample block is not logged again; one in the next block is.
    QVERIFY(DataQualityDiagnostics::diagAllChanReport(r, start + 100, "L0-RAM", true, -1, -1, 0, true, nullptr).isEmpty());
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
    QTest::newRow("six channels, frame intact")
        << 3 << true << 6 << "single/display(六通道同刻,非帧边界/封装OK)"
        << " => 六通道同时异常,但非帧边界/封装正常,疑显示层或共模噪声";
    QTest::newRow("one channel on many seams") << 3 << true << 1 << "device?(系统性帧边界)" << "";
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
    r.spikeFrames = qMax(1, boundaryFrames);
    r.boundaryFrames = boundaryFrames;
    for (int c = 0; c < syncChannels; ++c) {
        r.syncChannels << c;
        r.maxResidual[c] = 300.0;
    }
    r.syncChannelCount = syncChannels;
    const QStringList lines = DataQualityDiagnostics::diagAllChanReport(r, 0, "L0-RAM", true, -1, -1, 0, packetOk, nullptr);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines[0].contains(QStringLiteral(" type=") + verdict + QStringLiteral(" maxRes=300.0V@ch0")),
             qPrintable(lines[0]));
    const QString syncLine = lines.size() > 1 && lines[1].startsWith(QStringLiteral("[V1Sync]")) ? lines[1] : QString();
    if (sync.isEmpty())
        QVERIFY(syncLine.isEmpty());
    else
        QCOMPARE(syncLine, QStringLiteral("[V1Sync] %1通道同刻@abs=9 通道=[%2]%3")
                               .arg(syncChannels)
                               .arg(QStringList({"0", "1", "2", "3", "4", "5"}).mid(0, syncChannels).join(','))
                               .arg(sync));
}

void TestDataQualityDiagnostics::overviewWindowCheck_data()
{
    QTest::addColumn<QVector<double>>("points");
    QTest::addColumn<int>("nonFinite");
    QTest::addColumn<qint64>("maxResFrom"); // maxResIndex within [from, to]
    QTest::addColumn<qint64>("maxResTo");
    QTest::addColumn<int>("flatRun");
    QTest::addColumn<int>("flatStart");
    QTest::addColumn<double>("threshold");

    QTest::newRow("seven points are not looked at") << overviewSine(7) << 0 << qint64(-1) << qint64(-1) << 0 << -1 << 0.0;
    // 0.15 x 325 is below the 60 V floor.
    QTest::newRow("clean sine") << overviewSine(1280) << 0 << qint64(-1) << qint64(-1) << 0 << -1 << 60.0;
    QTest::newRow("clean sine of 1000 V") << overviewSine(1280, 1000.0) << 0 << qint64(-1) << qint64(-1) << 0 << -1
                                          << 150.0;
    // A lost 64-sample frame: from point 640 on the sine goes on a quarter cycle later.
    QVector<double> jump = overviewSine(1280);
    for (int i = 640; i < jump.size(); ++i)
        jump[i] = 325.0 * std::sin(2.0 * M_PI * 50.0 * (i + 6.4) / 1280.0 + 0.3);
    QTest::newRow("lost frame") << jump << 0 << qint64(639) << qint64(640) << 0 << -1 << 60.0;
    // Points that are not numbers count as gaps; their neighbours' residuals are no numbers either.
    QVector<double> gap = overviewSine(1280);
    gap[300] = gap[301] = gap[302] = std::nan("");
    QTest::newRow("gap") << gap << 3 << qint64(-1) << qint64(-1) << 0 << -1 << 60.0;
    // A value held over six points.
    QVector<double> held = overviewSine(1280);
    for (int i = 101; i <= 105; ++i)
        held[i] = held[100];
    QTest::newRow("held value") << held << 0 << qint64(100) << qint64(106) << 5 << 100 << 60.0;
}

void TestDataQualityDiagnostics::overviewWindowCheck()
{
    QFETCH(QVector<double>, points);
    QFETCH(int, nonFinite);
    QFETCH(qint64, maxResFrom);
    QFETCH(qint64, maxResTo);
    QFETCH(int, flatRun);
    QFETCH(int, flatStart);
    QFETCH(double, threshold);
    const V1WindowStats s = checkV1Window(points);
    QCOMPARE(s.nonFiniteCount, nonFinite);
    QVERIFY2(s.maxResIndex >= maxResFrom && s.maxResIndex <= maxResTo, qPrintable(QString::number(s.maxResIndex)));
    QCOMPARE(s.flatRunLength, flatRun);
    QCOMPARE(s.flatRunStart, flatStart);
    // 0.15 of the half span, which the points of the sine come within 0.01 % of.
    QVERIFY2(std::abs(s.threshold - threshold) <= threshold * 1e-4, qPrintable(QString::number(s.threshold)));
    if (s.maxResIndex < 0) {
        QVERIFY(s.v1Samples.isEmpty());
        return;
    }
    QVERIFY(s.maxRes > s.threshold);
    QVERIFY(s.anomalyRun >= 1 && s.anomalyRun <= 6);
    // The points around the finding, 16 on each side.
    QCOMPARE(s.v1Samples.size(), 33);
    QCOMPARE(double(s.v1Samples[16]), double(float(points[s.maxResIndex])));
}

void TestDataQualityDiagnostics::overviewGapLines()
{
    DataQualityDiagnostics::forgetReported();
    V1WindowStats s;
    s.maxRes = 123.456;
    s.maxResIndex = 20;
    s.threshold = 60.0;
    s.anomalyRun = 32;
    s.v1Samples = {1.5f, -2.0f};
    const QString frame = QStringLiteral("[V1FrameRaw] frame text");
    const QString bad = QStringLiteral("[V1Bad] 0x7fff");
    // The finding sits at sample 1000 + 20 x 10.
    const QStringList lines = DataQualityDiagnostics::diagV1Report(s, 1000, 10, 0, "L1-HDF5", false, 0, 409600, 12, 3,
                                                                   &frame, &bad);
    QCOMPARE(lines, (QStringList{
                        "[V1Gap] abs=1200 dt=n/a level=L1(1) sub=L1-HDF5 live=false maxRes=123.46V@abs thr=60.00V "
                        "anomRun=32点(≈5.00帧) vis=[0,409600] ll=12 pp=3 type=device(饱和码/超幅)",
                        "[V1Dump] 异常段前后原始V1值: 1.5,-2.0", frame, bad}));
    // The same 256-sample block is not reported again.
    QVERIFY(DataQualityDiagnostics::diagV1Report(s, 1010, 10, 0, "L1-RAM", true, 0, 1, -1, -1, nullptr, nullptr)
                .isEmpty());
    // Without saturated codes the kind stays open; overview data at the live edge is tagged live.
    const qint64 startMs = QDateTime(QDate(2026, 3, 1), QTime(8, 0)).toMSecsSinceEpoch();
    const QStringList edge =
        DataQualityDiagnostics::diagV1Report(s, 128000, 10, startMs, "L1-RAM-edge", false, 0, 1, -1, -1, nullptr, nullptr);
    QCOMPARE(edge.size(), 2);
    QVERIFY2(edge[0].startsWith(QStringLiteral("[V1Gap] abs=128200 dt=08:00:10.015[live] level=L1(1) sub=L1-RAM-edge ")),
             qPrintable(edge[0]));
    QVERIFY(edge[0].endsWith(QStringLiteral(" ll=-1 pp=-1 type=single/unknown")));
    // A gap without a position is reported each time; a clean window never.
    V1WindowStats gap;
    gap.nonFiniteCount = 3;
    gap.threshold = 60.0;
    for (int i = 0; i < 2; ++i)
        QVERIFY(DataQualityDiagnostics::diagV1Report(gap, 0, 10, 0, "L1-RAM", false, 0, 1, -1, -1, nullptr, nullptr)
                    .first()
                    .startsWith(QStringLiteral("[V1Gap] abs=-1 dt=n/a ")));
    QVERIFY(DataQualityDiagnostics::diagV1Report(checkV1Window(overviewSine(1280)), 0, 10, 0, "L1-RAM", false, 0, 1,
                                                 -1, -1, nullptr, nullptr)
                .isEmpty());
}

QTEST_MAIN(TestDataQualityDiagnostics)
#include "tst_DataQualityDiagnostics.moc"
