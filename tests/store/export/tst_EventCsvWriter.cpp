/*
 * Writes event lists and waveforms as CSV into a fresh directory per test and compares the bytes
 * read back with literal text. The list test feeds rows chosen for rounding, quoting and large
 * numbers; the waveform tests derive expected time stamps from trigger time, trigger sample,
 * window start and sample rate. The failure tests start from an earlier file or a missing
 * directory, then check the message and that the disk is unchanged. No state is shared between
 * tests, so they can run singly.
 */
#include "store/EventCsvRow.h"
#include "store/EventCsvWriter.h"
#include "tests/store/export/ExportFixtures.h"
#include "tests/support/TestPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtTest>

using namespace ExportFixtures;

namespace {

// Splitting at CRLF alone keeps a bare line feed inside a quoted field within its row, which the
// third list row depends on. The empty text after the final CRLF is dropped; a last row without
// CRLF would be kept, so eventListRows checks the ending on the bytes.
QStringList crlfLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The 15 columns in file order. PreMs, PostMs and Fs come from arguments of writeEventList, so
// they repeat in each row.
const char* kListHeader = "Seq,Type,Severity,TriggerTime,Duration_ms,TriggerSample,"
                          "WindowFirstSample,Samples,PreMs,PostMs,Fs,F1,F2,Valid,WaveFile";

} // namespace

class TestEventCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void eventListRows();
    void emptyEventList();
    void waveformTimesAndValues();
    void waveformTimeRoundsIntoNextSecond();
    void waveformRefusesBadInput_data();
    void waveformRefusesBadInput();
    void unwritablePath();
};

void TestEventCsvWriter::eventListRows()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("list"));
    EventCsvRow dip;
    dip.type = QStringLiteral("DIP");
    dip.severity = 2;
    dip.triggerSample = 1234.0;
    dip.durationMs = 20;
    dip.f1 = 60.5;
    dip.f2 = 39.4996;
    dip.triggerTime = QStringLiteral("2026-12-16 15:37:37.123");
    dip.windowFirstSample = 1000;
    dip.sampleCount = 2560;
    dip.valid = true;
    dip.waveFile = QStringLiteral("Event_1.csv");
    // Fields left unset here must print as 0 or as empty text, such as the severity and the
    // trigger time.
    EventCsvRow failed;
    failed.type = QStringLiteral("INVALID");
    // Too large for 32 bits, and expected in full digits without an exponent.
    failed.triggerSample = 99999999999.0;
    // Half of the last printed decimal: 0.0005 must become 0.001, not 0.000.
    failed.durationMs = 0.0005;
    failed.sampleCount = 100;
    EventCsvRow odd;
    odd.type = QStringLiteral("Dip, \"deep\"");
    odd.waveFile = QStringLiteral("a\nb.csv");

    writeFile(dir + "/events.csv", "earlier");
    QVERIFY(EventCsvWriter::writeEventList(dir + "/events.csv", {dip, failed, odd}, 200, 500, 12800,
                                           nullptr));
    const QByteArray bytes = readFile(dir + "/events.csv");
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const QStringList lines = crlfLines(bytes);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QLatin1String(kListHeader));
    QCOMPARE(lines[1], QStringLiteral("1,DIP,2,2026-12-16 15:37:37.123,20.000,1234,1000,2560,200,500,"
                                      "12800,60.500,39.500,1,Event_1.csv"));
    QCOMPARE(lines[2], QStringLiteral("2,INVALID,0,,0.001,99999999999,0,100,200,500,12800,0.000,"
                                      "0.000,0,"));
    // A comma, quote or line break inside a text keeps its column by quoting.
    QCOMPARE(lines[3], QStringLiteral("3,\"Dip, \"\"deep\"\"\",0,,0.000,0,0,0,200,500,12800,0.000,"
                                      "0.000,0,\"a\nb.csv\""));
    QCOMPARE(hiddenFiles(dir), QStringList());
}

void TestEventCsvWriter::emptyEventList()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("empty"));
    // The preset text shows that a success leaves the error string alone.
    QString error = QStringLiteral("untouched");
    QVERIFY(EventCsvWriter::writeEventList(dir + "/e.csv", {}, 0, 0, 44100.5, &error));
    QCOMPARE(readFile(dir + "/e.csv"), QByteArray(kListHeader) + "\r\n");
    QCOMPARE(error, QStringLiteral("untouched"));
}

// Rows carry absolute local times: the window starts 200 ms before the trigger, and the row of
// the trigger sample carries the trigger time itself.
void TestEventCsvWriter::waveformTimesAndValues()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("wave"));
    const int channels = 3;
    const int rows = 2600;
    // Values lie row by row, one per channel. The first channel holds the row number, so a shifted
    // row shows up; the other two need nine significant digits, enough to restore a float exactly.
    QList<float> samples;
    for (int k = 0; k < rows; ++k)
        samples << float(k) << 0.1f << -1.5e-7f;
    samples << 42.0f << 43.0f; // more values than rows x channels: ignored
    const QDateTime trigger(QDate(2026, 12, 16), QTime(15, 37, 37, 123));

    // Row k lies (1000 + k - 3560) / 12800 s from the trigger: row 0 is 2560 samples early, and
    // row 1 follows 78.125 us later. Two names for three channels leave the last heading empty.
    QVERIFY(EventCsvWriter::writeEventWaveform(
        dir + "/w.csv", {QStringLiteral("U1"), QStringLiteral("I1")}, 12800, trigger, 3560, 1000,
        samples, channels, rows, nullptr));
    const QStringList lines = crlfLines(readFile(dir + "/w.csv"));
    QCOMPARE(lines.size(), rows + 1);
    QCOMPARE(lines[0], QStringLiteral("Time,U1,I1,"));
    QCOMPARE(lines[1], QStringLiteral("2026-12-16 15:37:36.923000,0,0.100000001,-1.50000005e-07"));
    QCOMPARE(lines[2].left(27), QStringLiteral("2026-12-16 15:37:36.923078,"));
    QCOMPARE(lines[1 + 2560], QStringLiteral("2026-12-16 15:37:37.123000,2560,0.100000001,"
                                             "-1.50000005e-07"));
    // Row 2599 is 39 samples after the trigger: 39 / 12800 s is 3.046875 ms, which rounds to
    // .126047.
    QCOMPARE(lines[rows].left(26), QStringLiteral("2026-12-16 15:37:37.126047"));
}

void TestEventCsvWriter::waveformTimeRoundsIntoNextSecond()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("carry"));
    // 0.4 us per sample: row 2498 lands on .9999992 s, row 2499 on .9999996 s, which rounds to
    // the next whole second.
    const QDateTime trigger(QDate(2026, 1, 1), QTime(12, 0, 0, 999));
    QVERIFY(EventCsvWriter::writeEventWaveform(dir + "/c.csv", {QStringLiteral("x")}, 2500000,
                                               trigger, 0, 0, QList<float>(2500, 1.0f), 1, 2500,
                                               nullptr));
    const QStringList lines = crlfLines(readFile(dir + "/c.csv"));
    QCOMPARE(lines[1 + 2498], QStringLiteral("2026-01-01 12:00:00.999999,1"));
    QCOMPARE(lines[1 + 2499], QStringLiteral("2026-01-01 12:00:01.000000,1"));
}

// The streamed types must match the columns, hence 12800.0 for a double; a plain string literal is
// stored as a QString.
void TestEventCsvWriter::waveformRefusesBadInput_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("values");
    QTest::addColumn<double>("fs");
    QTest::addColumn<QString>("message");
    QTest::newRow("no channel") << 0 << 10 << 10 << 12800.0 << "No channels, cannot write CSV";
    // Ten values are more than the 0 needed, yet a waveform without rows is still refused.
    QTest::newRow("no row") << 2 << 0 << 10 << 12800.0
                            << "Waveform data incomplete (need 0 floats, got 10)";
    QTest::newRow("too few values") << 3 << 4 << 11 << 12800.0
                                    << "Waveform data incomplete (need 12 floats, got 11)";
    // Four values satisfy 1 x 4, so the rate is the one reason left to refuse.
    QTest::newRow("zero rate") << 1 << 4 << 4 << 0.0 << "Invalid sample rate";
    QTest::newRow("negative rate") << 1 << 4 << 4 << -1.0 << "Invalid sample rate";
}

void TestEventCsvWriter::waveformRefusesBadInput()
{
    QFETCH(int, channels);
    QFETCH(int, rows);
    QFETCH(int, values);
    QFETCH(double, fs);
    QFETCH(QString, message);
    const QString dir = TestPaths::freshDir(QStringLiteral("refuse"));
    writeFile(dir + "/w.csv", "earlier export");
    QString error;
    // The name list is empty in all cases and must not be what gets reported.
    QVERIFY(!EventCsvWriter::writeEventWaveform(dir + "/w.csv", {}, fs, QDateTime::currentDateTime(),
                                                0, 0, QList<float>(values, 1.0f), channels, rows,
                                                &error));
    QCOMPARE(error, message);
    QCOMPARE(readFile(dir + "/w.csv"), QByteArray("earlier export"));
    QCOMPARE(hiddenFiles(dir), QStringList());
}

void TestEventCsvWriter::unwritablePath()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("unwritable"));
    // The parent directory does not exist, and neither writer may create it.
    const QString path = dir + "/missing/e.csv";
    QString error;
    QVERIFY(!EventCsvWriter::writeEventList(path, {}, 0, 0, 12800, &error));
    QCOMPARE(error, QStringLiteral("Cannot create %1: No such file or directory").arg(path));
    // Without this, the message of the first call could satisfy the second check.
    error.clear();
    QVERIFY(!EventCsvWriter::writeEventWaveform(path, {}, 12800, QDateTime::currentDateTime(), 0, 0,
                                                {1.0f}, 1, 1, &error));
    QCOMPARE(error, QStringLiteral("Cannot create %1: No such file or directory").arg(path));
    QVERIFY(!QFileInfo::exists(dir + "/missing"));
}

QTEST_GUILESS_MAIN(TestEventCsvWriter)
#include "tst_EventCsvWriter.moc"
