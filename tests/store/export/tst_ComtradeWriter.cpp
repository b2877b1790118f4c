/*
 * Drives ComtradeCffWriter through writeCfgDat and writeCff and checks the files from two sides:
 * as raw bytes or lines, and as values decoded by ComtradeTestReader. The helpers build one fixed
 * set of samples, channels and header fields that several tests share and that the golden files
 * depend on, so changing them means regenerating those files. The remaining tests build small
 * inputs of their own for scaling, time stamps, configuration fields, hostile text and failures.
 * The failure tests plant earlier files first and then check that a refused write left them, and
 * the folder, as they were.
 */
#include "store/ComtradeCffWriter.h"
#include "store/ComtradeChannel.h"
#include "store/ComtradeHeader.h"
#include "tests/store/export/ComtradeTestReader.h"
#include "tests/store/export/ExportFixtures.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QTimeZone>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace ExportFixtures;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// Sample buffers are interleaved by sample: channel c of sample i sits at i * kChannels + c.
constexpr int kChannels = 4;
constexpr int kSamples = 8;

// Eight samples of four channels: a waveform, a constant, one with a gap, and one with very
// small and very large values and an infinity.
QList<float> sampleBlock()
{
    const float wave[kSamples] = {0.0f, 141.42f, 200.0f, 141.42f, 0.0f, -141.42f, -200.0f, -141.42f};
    const float gap[kSamples] = {200.0f, 250.0f, kNaN, 300.0f, 275.5f, 225.25f, 210.0f, 299.0f};
    // Stresses each stored form: 12345678 is below 2^24, so a float holds it exactly, while
    // -2.5e-7 is smaller than the last of six decimals. The infinity has to come back as a missing
    // value.
    const float wide[kSamples] = {1e-5f, 0.0f, 12345678.0f, -2.5e-7f, 1.0f, -0.000125f, 3.5f, kInf};
    QList<float> s;
    for (int i = 0; i < kSamples; ++i)
        s << wave[i] << 5.5f << gap[i] << wide[i];
    return s;
}

// Each channel leaves different fields at their defaults, so the golden files cover filled and
// empty phase, component and unit fields, a 100:5 ratio and a primary/secondary flag set to "p".
QList<ComtradeChannel> channelList()
{
    QList<ComtradeChannel> list(kChannels);
    list[0].chId = QStringLiteral("U1");
    list[0].ph = QStringLiteral("A");
    list[0].uu = QStringLiteral("V");
    list[1].chId = QStringLiteral("I1");
    list[1].uu = QStringLiteral("A");
    list[1].primary = 100;
    list[1].secondary = 5;
    list[2].chId = QStringLiteral("RMS U1");
    list[2].ccbm = QStringLiteral("Feeder");
    list[2].uu = QStringLiteral("V");
    list[3].ps = QStringLiteral("p"); // chId stays empty: CH4
    return list;
}

// The trigger lies 200 ms after the start, and the UTC+8 offset is what goldenFiles expects back
// as time code "+8". The sample rate stays at the header's default, which shows up there as 12800.
ComtradeHeader headerFor(int dataType)
{
    ComtradeHeader h;
    h.stationName = QStringLiteral("LVRT");
    h.recDevId = QStringLiteral("LVRT");
    const QTimeZone utc8(8 * 3600);
    h.startTime = QDateTime(QDate(2026, 12, 16), QTime(12, 0, 0, 345), utc8);
    h.triggerTime = QDateTime(QDate(2026, 12, 16), QTime(12, 0, 0, 545), utc8);
    h.dataType = dataType;
    h.infText = QStringLiteral("[Event]\nType=DIP");
    h.hdrText = QStringLiteral("Zantor event export");
    return h;
}

// The result becomes part of the golden file names, so a changed string needs renamed fixtures.
QString formName(int dataType)
{
    switch (dataType) {
    case ComtradeBinary:
        return QStringLiteral("binary");
    case ComtradeAscii:
        return QStringLiteral("ascii");
    default:
        return QStringLiteral("float32");
    }
}

// Half a step of the stored form: the scaling step a for 16-bit data, the last printed decimal
// for ASCII, nothing beyond float rounding for FLOAT32.
double halfStep(const ComtradeRecord& rec, int channel, double value)
{
    // The wave channel spans -200..200, so a is 400 / 65534, about 0.0061, and the tolerance about
    // 0.003. The factor just above 1 leaves room for rounding in the double arithmetic.
    if (rec.fileType == QLatin1String("BINARY"))
        return rec.analogs[channel].a / 2 * (1 + 1e-9);
    // Six decimals give the absolute floor of 0.5e-6; above a magnitude of 100 the relative part
    // takes over, which amounts to half a unit in the ninth significant digit. For 12345678 it
    // allows about 0.06.
    if (rec.fileType == QLatin1String("ASCII"))
        return std::max(0.5e-6, std::abs(value) * 5e-9) * (1 + 1e-6);
    // Zero still passes in compareDecoded because the comparison there is <=, but the decoded
    // value must then equal the float exactly.
    return 0.0;
}

// The QtTest macros return from this helper only. A mismatch marks the test as failed, yet the
// calling test function carries on after the call.
void compareDecoded(const ComtradeRecord& rec, const QList<float>& samples)
{
    // Checked first because the loops index the record by kSamples.
    QCOMPARE(rec.values.size(), kSamples);
    for (int i = 0; i < kSamples; ++i) {
        // Sample numbers in the data count from 1, not 0.
        QCOMPARE(rec.sampleNumbers[i], quint32(i + 1));
        for (int c = 0; c < kChannels; ++c) {
            const double want = samples[i * kChannels + c];
            const double got = rec.values[i][c];
            // NaN and infinity share one stored form for "missing", so both are expected back as
            // NaN. The continue is needed because a tolerance check against NaN would fail.
            if (!std::isfinite(want)) {
                QVERIFY2(std::isnan(got), qPrintable(QStringLiteral("sample %1 channel %2 should be "
                                                                    "missing, got %3")
                                                         .arg(i)
                                                         .arg(c)
                                                         .arg(got)));
                continue;
            }
            const double tol = halfStep(rec, c, want);
            QVERIFY2(std::abs(got - double(float(want))) <= tol,
                     qPrintable(QStringLiteral("sample %1 channel %2: %3 vs %4 (tolerance %5)")
                                    .arg(i)
                                    .arg(c)
                                    .arg(got, 0, 'g', 12)
                                    .arg(want, 0, 'g', 12)
                                    .arg(tol)));
        }
    }
}

QStringList crlfLines(const QByteArray& bytes)
{
    // A final line break leaves one empty string after the split, which is dropped so that the
    // size equals the number of lines: "a\r\nb\r\n" gives two. A bare \n does not split and stays
    // inside its line.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class TestComtradeWriter : public QObject
{
    Q_OBJECT

private slots:
    void goldenFiles_data();
    void goldenFiles();
    void binaryScaling();
    void timeStampsAndRates_data();
    void timeStampsAndRates();
    void configurationFields_data();
    void configurationFields();
    void textCannotForgeFieldsOrLines();
    void cffSections();
    void invalidInputKeepsEarlierFiles_data();
    void invalidInputKeepsEarlierFiles();
    void failedDatLeavesEarlierPairIntact();
    void createsMissingFolders();
};

void TestComtradeWriter::goldenFiles_data()
{
    // The column type has to match the type in QFETCH, which is why the enumerators are cast to
    // int below.
    QTest::addColumn<int>("dataType");
    QTest::newRow("ASCII") << int(ComtradeAscii);
    QTest::newRow("BINARY") << int(ComtradeBinary);
    QTest::newRow("FLOAT32") << int(ComtradeFloat32);
}

// The writer reproduces the golden files byte for byte, and the standard's reading of the
// golden files gives back the samples within half a scaling step (missing values as missing).
void TestComtradeWriter::goldenFiles()
{
    QFETCH(int, dataType);
    const QString dir = TestPaths::freshDir(QStringLiteral("golden_") + formName(dataType));
    const QString base = QStringLiteral("event_") + formName(dataType);
    const ComtradeHeader h = headerFor(dataType);
    const QList<float> samples = sampleBlock();

    // Starts out non-null so that the check after the call proves a successful write resets the
    // error text.
    QString error = QStringLiteral("stale");
    QVERIFY(ComtradeCffWriter::writeCfgDat(dir + "/" + base + ".cfg", dir + "/" + base + ".dat", h,
                                           channelList(), samples, kSamples, &error));
    QVERIFY(error.isNull());
    QVERIFY(ComtradeCffWriter::writeCff(dir + "/" + base + ".cff", h, channelList(), samples,
                                        kSamples, &error));
    QCOMPARE(hiddenFiles(dir), QStringList());

    for (const char* ext : {".cfg", ".dat", ".cff"}) {
        // Runs before the golden file is read, so with updating switched on the byte comparison
        // below compares the new file with its own copy. The decoding checks further down still
        // test the content then.
        maybeUpdateGolden(dir + "/" + base + ext, base + ext);
        const QByteArray golden = readFile(goldenDir() + "/" + base + ext);
        // readFile returns an empty array for a missing file, so a lost fixture is reported here
        // by its extension.
        QVERIFY2(!golden.isEmpty(), ext);
        QCOMPARE(readFile(dir + "/" + base + ext), golden);
    }

    ComtradeRecord pair;
    QString why;
    // Decodes the golden files rather than the fresh ones, so the fixtures themselves are held to
    // the independent reader.
    QVERIFY2(ComtradeTestReader::readPair(goldenDir() + "/" + base + ".cfg",
                                          goldenDir() + "/" + base + ".dat", pair, why),
             qPrintable(why));
    compareDecoded(pair, samples);
    QCOMPARE(pair.revYear, 2013);
    QCOMPARE(pair.timeMult, 1.0);
    QCOMPARE(pair.rates.size(), 1);
    QCOMPARE(pair.rates[0].first, 12800.0);
    // Dates are written day first, and the 345 ms of the header appear as six digits of
    // microseconds.
    QCOMPARE(pair.startStamp, QStringLiteral("16/12/2026,12:00:00.345000"));
    QCOMPARE(pair.triggerStamp, QStringLiteral("16/12/2026,12:00:00.545000"));
    QCOMPARE(pair.timeCode, QStringLiteral("+8"));

    ComtradeRecord single;
    QVERIFY2(ComtradeTestReader::readCff(goldenDir() + "/" + base + ".cff", single, why),
             qPrintable(why));
    compareDecoded(single, samples);
    // The header text has no final line break; reading the section back gives one, with line ends
    // shown as \n.
    QCOMPARE(single.infText, QStringLiteral("[Event]\nType=DIP\n"));
    QCOMPARE(single.hdrText, QStringLiteral("Zantor event export\n"));
}

// 16-bit data uses -32767..32767 and keeps 0x8000 for missing samples.
void TestComtradeWriter::binaryScaling()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("binary_scaling"));
    // Channel 0: 200..300 with a NaN; channel 1 constant; channel 2 never finite.
    const QList<float> samples = {200.0f, 7.0f, kNaN,  kNaN,  7.0f, kInf,
                                  300.0f, 7.0f, -kInf, 250.0f, 7.0f, kNaN};
    ComtradeHeader h = headerFor(ComtradeBinary);
    // Four samples of three channels, twelve values in all. The null error pointer is allowed.
    QVERIFY(ComtradeCffWriter::writeCfgDat(dir + "/b.cfg", dir + "/b.dat", h,
                                           QList<ComtradeChannel>(3), samples, 4, nullptr));
    ComtradeRecord rec;
    QString why;
    QVERIFY2(ComtradeTestReader::readPair(dir + "/b.cfg", dir + "/b.dat", rec, why), qPrintable(why));

    // The configuration states the full 16-bit range for each channel, including the constant one
    // and the one without finite values.
    for (const ComtradeRecord::Analog& a : rec.analogs) {
        QCOMPARE(a.min, -32767.0);
        QCOMPARE(a.max, 32767.0);
    }
    // The finite extremes land on the ends of the range: 200 is stored as -32767 and 300 as 32767.
    // The NaN in between must not affect them.
    QCOMPARE(rec.raw[0][0], -32767.0);
    QCOMPARE(rec.raw[2][0], 32767.0);
    QVERIFY(std::isnan(rec.raw[1][0])); // stored as 0x8000
    QCOMPARE(rec.raw[3][0], 0.0);       // 250 is the middle of 200..300
    // The span of 100 is spread over 2 * 32767 = 65534 steps, and b is the midpoint (200 + 300) /
    // 2. Reading back, 32767 * a + b gives 50 + 250 = 300.
    QCOMPARE(rec.analogs[0].a, 100.0 / 65534);
    QCOMPARE(rec.analogs[0].b, 250.0);

    // A constant channel has a span of zero, which would make a zero as well. It gets a = 1 with
    // the constant in b, so each stored value is 0 and decodes to exactly 7.
    QCOMPARE(rec.analogs[1].a, 1.0);
    QCOMPARE(rec.analogs[1].b, 7.0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rec.raw[i][1], 0.0);
        QCOMPARE(rec.values[i][1], 7.0);
        QVERIFY(std::isnan(rec.values[i][2]));
    }
    // With no finite sample there is no range to scale, so the neutral pair 1 and 0 is written.
    QCOMPARE(rec.analogs[2].a, 1.0);
    QCOMPARE(rec.analogs[2].b, 0.0);
}

void TestComtradeWriter::timeStampsAndRates_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QList<qint64>>("stamps");
    QTest::addColumn<QString>("sampLine");
    // 78.125 us per sample: halves round away from zero (312.5 -> 313).
    const QList<qint64> at12800 = {0, 78, 156, 234, 313};
    // A rate of 0 is written to the configuration as 0, while the stamps advance by 1,000,000 us,
    // as if there were one sample per second.
    const QList<qint64> unitRate = {0, 1000000, 2000000, 3000000, 4000000};
    QTest::newRow("ASCII 12800") << int(ComtradeAscii) << 12800.0 << at12800 << "12800,5";
    QTest::newRow("BINARY 12800") << int(ComtradeBinary) << 12800.0 << at12800 << "12800,5";
    QTest::newRow("FLOAT32 12800") << int(ComtradeFloat32) << 12800.0 << at12800 << "12800,5";
    QTest::newRow("rate 0") << int(ComtradeBinary) << 0.0 << unitRate << "0,5";
    // One sample lasts just under 1 us, so stamp 4 is 3.999998 and rounds to 4. A rate that is not
    // whole is printed with six decimals, whereas 12800 appears without a decimal point.
    QTest::newRow("fractional rate") << int(ComtradeAscii) << 1000000.5
                                     << QList<qint64>{0, 1, 2, 3, 4} << "1000000.500000,5";
}

void TestComtradeWriter::timeStampsAndRates()
{
    QFETCH(int, dataType);
    QFETCH(double, rate);
    QFETCH(QList<qint64>, stamps);
    QFETCH(QString, sampLine);
    const QString dir = TestPaths::freshDir(QStringLiteral("stamps"));
    ComtradeHeader h = headerFor(dataType);
    h.sampleRate = rate;
    const QList<float> samples = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    QVERIFY(ComtradeCffWriter::writeCfgDat(dir + "/t.cfg", dir + "/t.dat", h,
                                           QList<ComtradeChannel>(1), samples, 5, nullptr));
    // The list lookup matches a complete line, so extra digits or fields around the rate and the
    // last sample number would fail.
    QVERIFY(crlfLines(readFile(dir + "/t.cfg")).contains(sampLine));
    ComtradeRecord rec;
    QString why;
    QVERIFY2(ComtradeTestReader::readPair(dir + "/t.cfg", dir + "/t.dat", rec, why), qPrintable(why));
    QCOMPARE(rec.timeStamps, stamps);
}

void TestComtradeWriter::configurationFields_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("timeCode");
    QTest::addColumn<QString>("localCode");
    QTest::addColumn<double>("lineFreq");
    QTest::addColumn<QString>("codesLine");
    QTest::addColumn<QString>("lfLine");
    QTest::addColumn<QString>("startLine");
    const QDate day(2026, 3, 4);
    const QTime time(7, 8, 9, 10);
    // With no code given, the codes come from the offset of the start time: 19800 s is 5 h 30 min,
    // hence "+5h30" in both fields. The 10 ms of the time become .010000.
    QTest::newRow("UTC+05:30") << QDateTime(day, time, QTimeZone(19800)) << QString() << QString()
                               << 50.0 << "+5h30,+5h30" << "50" << "04/03/2026,07:08:09.010000";
    QTest::newRow("UTC") << QDateTime(day, time, QTimeZone::utc()) << QString() << QString() << 60.0
                         << "0,0" << "60" << "04/03/2026,07:08:09.010000";
    // Also covers the line frequency: 59.94 is printed with six decimals, while a whole number
    // such as 50 stands alone.
    QTest::newRow("UTC-03:00") << QDateTime(day, time, QTimeZone(-10800)) << QString() << QString()
                               << 59.94 << "-3,-3" << "59.940000" << "04/03/2026,07:08:09.010000";
    QTest::newRow("UTC-09:30") << QDateTime(day, time, QTimeZone(-34200)) << QString() << QString()
                               << 50.0 << "-9h30,-9h30" << "50" << "04/03/2026,07:08:09.010000";
    // A given time code wins over the +1 h offset of the start time, and the empty local code
    // follows the time code.
    QTest::newRow("given codes") << QDateTime(day, time, QTimeZone(3600)) << "+2" << "" << 50.0
                                 << "+2,+2" << "50" << "04/03/2026,07:08:09.010000";
    // The reverse case: the time code is derived from the offset as "+1" and the given local code
    // is kept.
    QTest::newRow("given local code") << QDateTime(day, time, QTimeZone(3600)) << "" << "-7" << 50.0
                                      << "+1,-7" << "50" << "04/03/2026,07:08:09.010000";
    // Without a valid start time the stamp line is blank and both codes fall back to 0.
    QTest::newRow("invalid start") << QDateTime() << QString() << QString() << 50.0 << "0,0"
                                   << "50" << "";
}

void TestComtradeWriter::configurationFields()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, timeCode);
    QFETCH(QString, localCode);
    QFETCH(double, lineFreq);
    QFETCH(QString, codesLine);
    QFETCH(QString, lfLine);
    QFETCH(QString, startLine);
    const QString dir = TestPaths::freshDir(QStringLiteral("fields"));
    ComtradeHeader h = headerFor(ComtradeAscii);
    h.startTime = start;
    h.triggerTime = QDateTime();
    h.timeCode = timeCode;
    h.localCode = localCode;
    h.lineFreq = lineFreq;
    h.tmqCode.clear();
    h.leapSec.clear();
    QList<ComtradeChannel> channels(3);
    // An empty primary/secondary flag is expected back as "s" at the end of the channel line.
    channels[2].ps.clear();
    QVERIFY(ComtradeCffWriter::writeCfgDat(dir + "/f.cfg", dir + "/f.dat", h, channels,
                                           QList<float>(6, 1.0f), 2, nullptr));
    const QStringList lines = crlfLines(readFile(dir + "/f.cfg"));
    // Two heading lines, one line for each of the three channels and nine lines after them; the
    // fixed indexes below rely on this count.
    QCOMPARE(lines.size(), 2 + 3 + 9);
    QCOMPARE(lines[1], QStringLiteral("3,3A,0D"));
    // An empty name becomes CH plus the channel number; phase, component and unit stay empty.
    // ASCII data is stored unscaled, so a is 1, b is 0 and the skew is 0.
    QVERIFY(lines[4].startsWith(QLatin1String("3,CH3,,,,1,0,0,")));
    QVERIFY(lines[4].endsWith(QLatin1String(",1,1,s")));
    QCOMPARE(lines[5], lfLine);
    QCOMPARE(lines[8], startLine);
    QCOMPARE(lines[9], QString()); // no trigger time
    QCOMPARE(lines[10], QStringLiteral("ASCII"));
    QCOMPARE(lines[12], codesLine);
    // The two codes cleared above are written as 0 rather than left blank.
    QCOMPARE(lines[13], QStringLiteral("0,0"));
    ComtradeRecord rec;
    QString why;
    QVERIFY2(ComtradeTestReader::readPair(dir + "/f.cfg", dir + "/f.dat", rec, why), qPrintable(why));
}

// Names with commas or line breaks cannot add fields or lines to the configuration, and free
// text cannot start a section of its own in a .cff.
void TestComtradeWriter::textCannotForgeFieldsOrLines()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("forge"));
    ComtradeHeader h = headerFor(ComtradeAscii);
    // Written as is, this would end the station field early and add a false channel count line.
    // Commas become semicolons and the CRLF pair becomes a single space, as the expected text
    // below shows.
    h.stationName = QStringLiteral("Bay 1,Line 2\r\n3,2A,0D");
    h.recDevId = QStringLiteral("rec\ndev");
    h.timeCode = QStringLiteral("+1,extra");
    // Imitates a data section with one sample row inside the free text; the header text below
    // tries the same with a leading space.
    h.infText = QStringLiteral("Condition=Dip\n--- file type: DAT ASCII ---\n1,0,99");
    h.hdrText = QStringLiteral(" --- file type: CFG ---");
    QList<ComtradeChannel> channels(2);
    channels[0].chId = QStringLiteral("U1,\nx");
    channels[0].uu = QStringLiteral("kV,rms");
    channels[1].ccbm = QStringLiteral("a\rb");
    const QList<float> samples = {1.0f, 2.0f, 3.0f, 4.0f};
    QVERIFY(ComtradeCffWriter::writeCfgDat(dir + "/x.cfg", dir + "/x.dat", h, channels, samples, 2,
                                           nullptr));
    QVERIFY(ComtradeCffWriter::writeCff(dir + "/x.cff", h, channels, samples, 2, nullptr));

    ComtradeRecord pair;
    QString why;
    QVERIFY2(ComtradeTestReader::readPair(dir + "/x.cfg", dir + "/x.dat", pair, why), qPrintable(why));
    QCOMPARE(pair.station, QStringLiteral("Bay 1;Line 2 3;2A;0D"));
    QCOMPARE(pair.device, QStringLiteral("rec dev"));
    QCOMPARE(pair.analogs[0].id, QStringLiteral("U1; x"));
    QCOMPARE(pair.analogs[0].unit, QStringLiteral("kV;rms"));
    QCOMPARE(pair.analogs[1].ccbm, QStringLiteral("a b"));
    QCOMPARE(pair.timeCode, QStringLiteral("+1;extra"));

    ComtradeRecord single;
    QVERIFY2(ComtradeTestReader::readCff(dir + "/x.cff", single, why), qPrintable(why));
    // Still the two real samples, so the reader did not take the imitated data section for the
    // real one.
    QCOMPARE(single.values.size(), 2);
    QCOMPARE(single.values[1][1], 4.0);
    QVERIFY(single.infText.startsWith(QLatin1String("Condition=Dip\n")));
    // The imitated row is kept as text in the INF section, not dropped.
    QVERIFY(single.infText.contains(QLatin1String("1,0,99")));
}

void TestComtradeWriter::cffSections()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("cff"));
    ComtradeHeader h = headerFor(ComtradeFloat32);
    // Text of nothing but white space leaves the INF section with its heading line and no content.
    h.infText = QStringLiteral("   \n ");
    h.hdrText = QStringLiteral("line one\r\nline two");
    const QList<float> samples = {1.0f, 2.0f};
    QVERIFY(ComtradeCffWriter::writeCff(dir + "/s.cff", h, QList<ComtradeChannel>(1), samples, 2,
                                        nullptr));
    const QByteArray bytes = readFile(dir + "/s.cff");
    // Two FLOAT32 records of 8 + 4 bytes follow the BINARY section line.
    const QByteArray tail = "--- file type: INF ---\r\n--- file type: HDR ---\r\nline one\r\n"
                            "line two\r\n--- file type: DAT BINARY:24 ---\r\n";
    QVERIFY(bytes.contains(tail));
    // Each record is a 4-byte sample number, a 4-byte time stamp and one 4-byte float, 12 bytes in
    // all. The file has to end right after the 24 bytes announced in the section line, with no
    // closing line break.
    QCOMPARE(bytes.indexOf(tail) + tail.size() + 24, bytes.size());
    QVERIFY(bytes.startsWith("--- file type: CFG ---\r\nLVRT,LVRT,2013\r\n"));
    // The binary tail is cut off first, since its bytes may happen to equal a line feed. After
    // removing the CRLF pairs, a remaining \n would be a bare one.
    QVERIFY(!bytes.left(bytes.size() - 24).replace("\r\n", "").contains('\n'));
}

void TestComtradeWriter::invalidInputKeepsEarlierFiles_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("no channel") << 0 << 2 << 0 << "Channel count is 0";
    QTest::newRow("no sample") << 2 << 0 << 0 << "Sample count is 0";
    // The product of -1 and 2 does not match the empty buffer either, so this row also shows that
    // the count is checked before the buffer size.
    QTest::newRow("negative count") << 2 << -1 << 0 << "Sample count is 0";
    // 2 channels of 3 samples need 6 values; this row and the next lie one below and one above.
    QTest::newRow("short buffer") << 2 << 3 << 5
                                  << "Sample buffer size does not match sample count x channel count";
    QTest::newRow("long buffer") << 2 << 3 << 7
                                 << "Sample buffer size does not match sample count x channel count";
}

void TestComtradeWriter::invalidInputKeepsEarlierFiles()
{
    QFETCH(int, channels);
    QFETCH(int, sampleCount);
    QFETCH(int, values);
    QFETCH(QString, message);
    const QString dir = TestPaths::freshDir(QStringLiteral("invalid"));
    writeFile(dir + "/e.cfg", "old cfg");
    writeFile(dir + "/e.dat", "old dat");
    writeFile(dir + "/e.cff", "old cff");
    const ComtradeHeader h = headerFor(ComtradeBinary);
    const QList<ComtradeChannel> list(channels);
    const QList<float> samples(values, 1.0f);

    QString error;
    QVERIFY(!ComtradeCffWriter::writeCfgDat(dir + "/e.cfg", dir + "/e.dat", h, list, samples,
                                            sampleCount, &error));
    QCOMPARE(error, message);
    error.clear();
    QVERIFY(!ComtradeCffWriter::writeCff(dir + "/e.cff", h, list, samples, sampleCount, &error));
    QCOMPARE(error, message);
    // Failing without an error pointer must be possible too.
    QVERIFY(!ComtradeCffWriter::writeCff(dir + "/e.cff", h, list, samples, sampleCount, nullptr));
    QCOMPARE(readFile(dir + "/e.cfg"), QByteArray("old cfg"));
    QCOMPARE(readFile(dir + "/e.dat"), QByteArray("old dat"));
    QCOMPARE(readFile(dir + "/e.cff"), QByteArray("old cff"));
    QCOMPARE(hiddenFiles(dir), QStringList());
}

// When the .dat cannot be put into place, the earlier .cfg/.dat pair stays as it was rather than
// a new .cfg standing beside an old .dat.
void TestComtradeWriter::failedDatLeavesEarlierPairIntact()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("pair"));
    writeFile(dir + "/p.cfg", "old cfg");
    QDir(dir).mkdir(QStringLiteral("p.dat")); // a folder where the .dat should go
    // The inner folder makes p.dat non-empty, so it cannot be removed as an empty folder to make
    // way for the file.
    QDir(dir + "/p.dat").mkdir(QStringLiteral("busy"));

    QString error;
    QVERIFY(!ComtradeCffWriter::writeCfgDat(dir + "/p.cfg", dir + "/p.dat",
                                            headerFor(ComtradeBinary), channelList(), sampleBlock(),
                                            kSamples, &error));
    QCOMPARE(error, QStringLiteral("Cannot write %1: a folder has that name").arg(dir + "/p.dat"));
    QCOMPARE(readFile(dir + "/p.cfg"), QByteArray("old cfg"));
    QVERIFY(QFileInfo(dir + "/p.dat").isDir());
    // Data prepared for the failed write must not stay behind under a temporary name.
    QCOMPARE(hiddenFiles(dir), QStringList());

    // Without an earlier .cfg the new one does not stay behind alone either.
    QFile::remove(dir + "/p.cfg");
    QVERIFY(!ComtradeCffWriter::writeCfgDat(dir + "/p.cfg", dir + "/p.dat",
                                            headerFor(ComtradeBinary), channelList(), sampleBlock(),
                                            kSamples, nullptr));
    QVERIFY(!QFileInfo::exists(dir + "/p.cfg"));
    QCOMPARE(hiddenFiles(dir), QStringList());
}

void TestComtradeWriter::createsMissingFolders()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("folders"));
    QVERIFY(ComtradeCffWriter::writeCff(dir + "/a/b/c.cff", headerFor(ComtradeAscii), channelList(),
                                        sampleBlock(), kSamples, nullptr));
    QVERIFY(QFileInfo(dir + "/a/b/c.cff").isFile());

    // A plain file where a folder is needed makes creating the path impossible; the error is
    // expected to name the complete folder, not the file in the way.
    writeFile(dir + "/plain", "x");
    QString error;
    QVERIFY(!ComtradeCffWriter::writeCfgDat(dir + "/plain/sub/c.cfg", dir + "/plain/sub/c.dat",
                                            headerFor(ComtradeAscii), channelList(), sampleBlock(),
                                            kSamples, &error));
    QCOMPARE(error, QStringLiteral("Cannot create directory: %1").arg(dir + "/plain/sub"));
}

// Runs without a GUI application object. The .moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestComtradeWriter)
#include "tst_ComtradeWriter.moc"
