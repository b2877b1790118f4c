/*
 * Runs LvrtDataExport against one synthetic recording and checks the CSV files it leaves on disk.
 * initTestCase writes the recording once into a fresh folder; the exporting tests fill in the
 * job's fields, call run(), and compare the returned status and row count, and in part the files
 * themselves, with what they expect. They share that folder and recording through m_dir and m_h5,
 * so each uses its own base name and none may alter the recording. names works on strings alone.
 */
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "store/Hdf5Reader.h"
#include "ui/test/shared/session/LvrtDataExport.h"

#include <QtTest>

// The LVRT page's data export: a recording of 2.5 M samples written as CSV parts of 1 M rows,
// decimation, ranges cut at the recording's end, and the messages when nothing can be written.
class TstLvrtDataExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void splitIntoThreeParts();
    void decimatedRange();
    void names_data();
    void names();
    void refusals();

private:
    // Gives -1 when the file cannot be opened, so a missing part cannot pass for an empty one,
    // which gives 0. A last line without a line feed still counts. first and second may be null,
    // and keep their text if the file has no such line.
    static qint64 countLines(const QString& path, QString* first = nullptr, QString* second = nullptr);

    QString m_dir;
    QString m_h5;
    // 39063 * 64. This is 32 samples more than splitIntoThreeParts asks for, so that export ends
    // at its own range and not at the recording's end.
    static constexpr qint64 kSamples = 2500032; // whole blocks of 64
};

void TstLvrtDataExport::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("data-export"));
    m_h5 = m_dir + QStringLiteral("/LVRT.h5");
    SyntheticRecording recording;
    recording.liveChannels = 1;
    // If this fails, Qt Test skips the test functions.
    QVERIFY(recording.writeFile(m_h5, kSamples));
}

void TstLvrtDataExport::cleanupTestCase()
{
    // The recording and the parts are large; leave nothing behind.
    QDir(m_dir).removeRecursively();
}

qint64 TstLvrtDataExport::countLines(const QString& path, QString* first, QString* second)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    qint64 n = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (n == 0 && first)
            *first = QString::fromUtf8(line).trimmed();
        if (n == 1 && second)
            *second = QString::fromUtf8(line).trimmed();
        ++n;
    }
    return n;
}

void TstLvrtDataExport::splitIntoThreeParts()
{
    LvrtDataExport job;
    job.h5Path = m_h5;
    job.basePath = m_dir + QStringLiteral("/run");
    job.graphNames = {QStringLiteral("U1")};
    job.start = 0;
    // The end is exclusive: samples 0 to 2499999 give 2500000 rows, cut into two full parts and a
    // rest of 500000.
    job.end = 2500000;
    job.step = 1;
    job.rowsPerFile = 1000000;
    const LvrtDataExport::Result result = job.run();
    QCOMPARE(result.status, LvrtDataExport::Status::Done);
    QVERIFY(result.message.isEmpty());
    QCOMPARE(result.rows, qint64(2500000));
    // The first part keeps the plain name; numbering starts with the second.
    const QStringList expected{m_dir + "/run.csv", m_dir + "/run-0001.csv", m_dir + "/run-0002.csv"};
    QCOMPARE(result.files, expected);
    const qint64 rows[3] = {1000000, 1000000, 500000};
    for (int p = 0; p < 3; ++p) {
        QString header, firstRow;
        // Each part has its own header, hence one line more than its data rows.
        QCOMPARE(countLines(expected[p], &header, &firstRow), rows[p] + 1);
        QCOMPARE(header, QStringLiteral("Time,U1"));
        if (p == 0)
            QVERIFY2(firstRow.startsWith(QStringLiteral("0.000,")), qPrintable(firstRow)); // sample 0 included
        // A sample lasts 0.078125 ms, and 1000000 * 0.078125 = 78125, so time runs on across the
        // parts.
        if (p == 1)
            QVERIFY2(firstRow.startsWith(QStringLiteral("78125.000,")), qPrintable(firstRow)); // sample 1000000
    }
    QVERIFY(!QFile::exists(m_dir + "/run-0003.csv"));
    for (const QString& path : expected)
        QFile::remove(path);
}

void TstLvrtDataExport::decimatedRange()
{
    LvrtDataExport job;
    job.h5Path = m_h5;
    job.basePath = m_dir + QStringLiteral("/step");
    job.graphNames = {QStringLiteral("U1"), QStringLiteral("I1"), QStringLiteral("Urms1"), QStringLiteral("P1"),
                      QStringLiteral("Iq1")};
    // Five names and 35 fillers make 40 graphs; with the time in front, graph g stands in field g
    // + 1. The fillers g12 and g24 still get recorded columns below, so here the position picks
    // the column, not the name.
    for (int g = 5; g < 40; ++g)
        job.graphNames << QStringLiteral("g%1").arg(g);
    // After the first cycle, where the RMS values are defined.
    job.start = 996;
    // Rows fall on multiples of the step, not on start plus multiples of it: 996 moves up to 1000.
    // 1096 is a multiple of 8 too, but the end is exclusive.
    job.end = 1096;
    job.step = 8;
    const LvrtDataExport::Result result = job.run();
    QCOMPARE(result.status, LvrtDataExport::Status::Done);
    QCOMPARE(result.rows, qint64(12)); // 1000, 1008, ..., 1088

    Hdf5Reader reader;
    QList<float> raw, rms;
    QVERIFY(reader.open(m_h5));
    QVERIFY(reader.readRawRange(1000, 1001, raw));
    QVERIFY(reader.readRmsRange(1000, 1001, rms));
    QFile file(m_dir + "/step.csv");
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    file.readLine();
    const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(',');
    QCOMPARE(fields.size(), 41);
    QCOMPARE(fields[0], QStringLiteral("78.125"));
    // The file is expected to hold six significant digits, the default of QString::number, so the
    // reference makes the same trip through text before the doubles are compared.
    QCOMPARE(fields[1].toDouble(), double(QString::number(raw[0]).toDouble()));
    QCOMPARE(fields[13].toDouble(), double(QString::number(rms[0]).toDouble())); // graph 12: RMS column 0
    QCOMPARE(fields[25].toDouble(), double(QString::number(rms[12]).toDouble())); // graph 24: P1
    QCOMPARE(fields[40], QStringLiteral("0")); // graph 39 has no recorded column
}

void TstLvrtDataExport::names_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("base");
    QTest::newRow("upper case extension") << "/d/run1.CSV" << "/d/run1";
    QTest::newRow("lower case extension") << "/d/run1.csv" << "/d/run1";
    QTest::newRow("no extension") << "/d/run1" << "/d/run1";
    // Only .csv, in either case, is taken off. Another extension stays in the base, so this choice
    // would be written as /d/run1.txt.csv.
    QTest::newRow("other extension") << "/d/run1.txt" << "/d/run1.txt";
}

void TstLvrtDataExport::names()
{
    QFETCH(QString, chosen);
    QFETCH(QString, base);
    QCOMPARE(LvrtDataExport::baseOf(chosen), base);
    QCOMPARE(LvrtDataExport::partPath(base, 0), base + ".csv");
    QCOMPARE(LvrtDataExport::partPath(base, 12), base + "-0012.csv");
}

void TstLvrtDataExport::refusals()
{
    LvrtDataExport job;
    job.graphNames = {QStringLiteral("U1")};
    job.h5Path = m_dir + QStringLiteral("/missing.h5");
    job.basePath = m_dir + QStringLiteral("/never");
    job.start = 0;
    job.end = 10;
    LvrtDataExport::Result result = job.run();
    QCOMPARE(result.status, LvrtDataExport::Status::OpenFailed);
    QCOMPARE(result.message, QStringLiteral("Cannot open HDF5 file:\n") + job.h5Path);

    job.h5Path = m_h5;
    // The first index past the last sample, so the range holds nothing.
    job.start = kSamples;
    job.end = kSamples + 100;
    result = job.run();
    QCOMPARE(result.status, LvrtDataExport::Status::NoData);
    // Must be checked before the next run, which does write never.csv under the same base path.
    QVERIFY(!QFile::exists(m_dir + "/never.csv"));

    // A range past the end is cut at the recording's rows.
    job.start = kSamples - 10;
    job.end = kSamples + 100;
    result = job.run();
    QCOMPARE(result.status, LvrtDataExport::Status::Done);
    // Ten samples give ten rows, so the default step, which this test leaves alone, is 1.
    QCOMPARE(result.rows, qint64(10));

    // The range of the run before is kept because it holds data; only the missing folder can stop
    // this job.
    job.basePath = m_dir + QStringLiteral("/no-such-folder/x");
    result = job.run();
    QCOMPARE(result.status, LvrtDataExport::Status::CreateFailed);
    QCOMPARE(result.message, QStringLiteral("Cannot create file:\n") + job.basePath + ".csv\nNo such file or directory");
}

QTEST_GUILESS_MAIN(TstLvrtDataExport)
#include "tst_LvrtDataExport.moc"
