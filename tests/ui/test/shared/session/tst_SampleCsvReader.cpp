/*
 * Feeds CSV text from memory to SampleCsvReader and checks which rows come out and what message
 * the log ends with. tables takes the whole path, readHeader and then next until it yields no
 * more; linesAsRows hands single lines to parse; keysOfTimes checks how CsvImportLog turns
 * milliseconds into sample keys. In a text table a bad line costs only itself: it is skipped, the
 * rows behind it are still read, and the log keeps the first fault and the number of lines
 * skipped.
 */
#include "ui/test/shared/session/CsvImportLog.h"
#include "ui/test/shared/session/SampleCsvReader.h"

#include <QBuffer>
#include <QtTest>

// What the sample tables of the FFT and dip-extraction imports give: the rows they hold in time
// order, and for everything else a message that names the first line it could not read.
class TstSampleCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void linesAsRows_data();
    void linesAsRows();
    void keysOfTimes();
};

namespace {
const QByteArray kHeader = "Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";

// The values count from 1 to 12, so tables can tell from the first and the last that no column has
// shifted.
QByteArray row(const QByteArray& time)
{
    return time + ",1,2,3,4,5,6,7,8,9,10,11,12\n";
}
}

void TstSampleCsvReader::tables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<qint64>>("keys");
    QTest::addColumn<QString>("message");
    // A key is the time divided by 0.078125 ms, rounded: 0.078 gives 0.998 and so 1, 0.156 gives
    // 1.997 and so 2.
    const QByteArray good = row("0.000") + row("0.078") + row("0.156");
    QTest::newRow("good") << kHeader + good << QList<qint64>{0, 1, 2} << QString();
    QTest::newRow("empty file") << QByteArray() << QList<qint64>{} << "no data rows";
    QTest::newRow("header only") << kHeader << QList<qint64>{} << "no data rows";
    QByteArray bytes;
    // 37 and 256 share no factor, so any 256 bytes in a row hold every byte value once, and the
    // sequence is the same on each run.
    for (int i = 0; i < 4000; ++i)
        bytes += char(i * 37 % 256);
    QTest::newRow("random bytes") << bytes << QList<qint64>{} << "not a text table";
    // The length is passed because the bytes contain NULs, and a plain literal would end at the
    // first.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\n\0", 22) << QList<qint64>{}
                               << "not a text table";
    // Without commas the line is a single field. When no row was read, the first fault stands in
    // brackets after "no data rows"; otherwise it is the message itself.
    QTest::newRow("semicolons") << kHeader + QByteArray("0.000;1;2;3;4;5;6;7;8;9;10;11;12\n") << QList<qint64>{}
                                << "no data rows (line 2: expected 13 fields)";
    QTest::newRow("quoted fields") << kHeader + row("\"0.000\"") << QList<qint64>{}
                                   << "no data rows (line 2: time is not a number)";
    QTest::newRow("too few fields") << kHeader + row("0.000") + "0.078,1,2,3\n" + row("0.156")
                                    << QList<qint64>{0, 2} << "line 3: expected 13 fields";
    QTest::newRow("date-time stamps") << kHeader + row("2024-03-01 10:00:00:000391") << QList<qint64>{}
                                      << "no data rows (line 2: time is not a number)";
    QTest::newRow("a last time that is text") << kHeader + good + row("0x10") << QList<qint64>{0, 1, 2}
                                              << "line 5: time is not a number";
    QTest::newRow("nan, inf, 1e300, negative")
        << kHeader + good + row("nan") + row("inf") + row("1e300") + row("-1") << QList<qint64>{0, 1, 2}
        << "line 5: time out of range; 4 lines skipped";
    // 167772159.9 / 0.078125 = 2147483646.72, which rounds to the last key, 2147483647.
    // 167772160.0 gives 2147483648, one too many.
    QTest::newRow("past the last key") << kHeader + row("167772159.9") + row("167772160.0") + row("1e15")
                                       << QList<qint64>{2147483647} << "line 3: time out of range; 2 lines skipped";
    // 1.000 gives 12.8 and so key 13. Its repeat and 0.500 do not come after it and are skipped;
    // 2.000 gives 25.6 and so key 26.
    QTest::newRow("duplicate and decreasing") << kHeader + row("1.000") + row("1.000") + row("0.500") + row("2.000")
                                              << QList<qint64>{13, 26}
                                              << "line 3: time not after the row before; 2 lines skipped";
    QTest::newRow("a line too long") << kHeader + row("0.000") + QByteArray(70000, '7') + '\n' + row("0.078")
                                     << QList<qint64>{0, 1} << "line 3: line too long";
    // Lines of nothing but line ends or commas are neither rows nor faults, so the message stays
    // empty.
    QTest::newRow("blank lines and CR LF") << kHeader + "\r\n" + row("0.000").replace("\n", "\r\n") + "\n,,,\n"
                                           << QList<qint64>{0} << QString();
}

void TstSampleCsvReader::tables()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<qint64>, keys);
    QFETCH(QString, message);
    QBuffer file(&text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    SampleCsvReader reader(&file);
    QList<qint64> read;
    // After a refused header no row is read, and the log alone must give the reason; that is why
    // it is compared outside this branch.
    if (reader.readHeader()) {
        SampleCsvReader::Row r;
        while (reader.next(r)) {
            read << r.key;
            QCOMPARE(r.values[0], 1.0);
            QCOMPARE(r.values[11], 12.0);
        }
    }
    QCOMPARE(read, keys);
    QCOMPARE(reader.log().rows(), qint64(keys.size()));
    QCOMPARE(reader.log().message(), message);
}

void TstSampleCsvReader::linesAsRows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    using Line = SampleCsvReader::Line;
    QTest::newRow("full") << QByteArray("1.5,1,2,3,4,5,6,7,8,9,10,11,12\r\n") << int(Line::Row) << 1.0 << 12.0;
    // Without the empty second field thirteen are left, and the 1 still lands in values[0]. By the
    // same rule ",,," has no field left and is Blank.
    QTest::newRow("empty fields are dropped") << QByteArray("2,,1,2,3,4,5,6,7,8,9,10,11,12") << int(Line::Row)
                                              << 1.0 << 12.0;
    QTest::newRow("further fields are ignored") << QByteArray("2,1,2,3,4,5,6,7,8,9,10,11,12,13,14") << int(Line::Row)
                                                << 1.0 << 12.0;
    QTest::newRow("a value that is no number reads 0") << QByteArray("4,x,2,3,4,5,6,7,8,9,10,11,12")
                                                       << int(Line::Row) << 0.0 << 12.0;
    QTest::newRow("short line") << QByteArray("3,7,8") << int(Line::TooFewFields) << 0.0 << 0.0;
    QTest::newRow("no time") << QByteArray("time,1,2,3,4,5,6,7,8,9,10,11,12") << int(Line::TimeNotANumber) << 0.0
                             << 0.0;
    QTest::newRow("empty") << QByteArray(",,,") << int(Line::Blank) << 0.0 << 0.0;
}

void TstSampleCsvReader::linesAsRows()
{
    QFETCH(QByteArray, line);
    QFETCH(int, result);
    QFETCH(double, first);
    QFETCH(double, last);
    SampleCsvReader::Row r;
    QCOMPARE(int(SampleCsvReader::parse(line, r)), result);
    // Only a Row has values to compare; in the other cases first and last are fillers.
    if (result != int(SampleCsvReader::Line::Row))
        return;
    QCOMPARE(r.values[0], first);
    QCOMPARE(r.values[11], last);
}

void TstSampleCsvReader::keysOfTimes()
{
    // Times written with three decimals come back to their keys; the last key is 2^31 - 1.
    for (qint64 key : {qint64(0), qint64(5), qint64(12799), qint64(1000003), CsvImportLog::kMaxKey}) {
        // -1 is no valid key, so a call that returned true without setting k would fail the
        // comparison.
        qint64 k = -1;
        // Three decimals are off by at most 0.0005 ms, or 0.0064 of a key, so rounding restores
        // it: key 5 is 0.390625 ms, written 0.391, and 0.391 / 0.078125 = 5.005.
        QVERIFY(CsvImportLog::keyOfMs(QString::number(key * 0.078125, 'f', 3).toDouble(), k));
        QCOMPARE(k, key);
    }
    qint64 untouched = 7;
    // -0.05 ms is -0.64 of a key and rounds to -1. One variable serves the whole loop, as a
    // refused time must leave the output as it was.
    for (double ms : {-0.05, 167772160.0, 2147483648.0, 1e12, 1e300, qInf(), -qInf(), qQNaN()}) {
        QVERIFY2(!CsvImportLog::keyOfMs(ms, untouched), qPrintable(QString::number(ms)));
        QCOMPARE(untouched, qint64(7));
    }
}

QTEST_GUILESS_MAIN(TstSampleCsvReader)
#include "tst_SampleCsvReader.moc"
