/*
 * Feeds RideThroughCsvTable with keys and with text lines, without any file. The put() cases check
 * how many rows a key sequence leaves, whether the copy has ended and what the last row holds. The
 * parseLine() cases check the result code, the key made from the time, and the last value of an
 * accepted line.
 */
#include "ui/test/ridethrough/RideThroughCsvTable.h"

#include <QtTest>

// The store's copy of a loaded CSV table: gaps filled with the row before, and where it ends.
class TestRideThroughCsvTable : public QObject
{
    Q_OBJECT

private slots:
    void copyFollowsTheKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<qint64>("maxRows");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<float>("lastU1"); // U1 of the last row: the key of the line that wrote it
        QTest::newRow("one per key") << QList<int>{5, 6, 7} << qint64(100) << 3 << false << 7.0f;
        // Keys 5 and 8 give four rows: 5, the same values again for 6 and 7, then 8.
        QTest::newRow("gap repeats the row before") << QList<int>{5, 8} << qint64(100) << 4 << false << 8.0f;
        // The second 6 adds no row, and 4 lies before the first key, so only the rows for 5 and 6
        // remain.
        QTest::newRow("a key seen before keeps its values") << QList<int>{5, 6, 6, 4} << qint64(100) << 2 << false << 6.0f;
        // The later key 1 would follow row 0 directly, yet it adds nothing: once ended, the copy
        // stays ended.
        QTest::newRow("gap over a second ends the copy")
            << QList<int>{0, RideThroughCsvTable::kMaxGap + 2, 1} << qint64(1 << 20) << 1 << true << 0.0f;
        // A table of one line per second steps a whole second each line: without the bound a few
        // megabytes of text asked for tens of gigabytes.
        QTest::newRow("ends at its size") << QList<int>{0, 9, 10, 19, 20} << qint64(20) << 20 << true << 19.0f;
    }

    void copyFollowsTheKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(qint64, maxRows);
        QFETCH(int, rows);
        QFETCH(bool, ended);
        QFETCH(float, lastU1);
        RideThroughCsvTable table(maxRows);
        for (int key : keys) {
            double values[RideThroughCsvTable::kFields] = {};
            values[1] = key;
            table.put(key, values);
        }
        QCOMPARE(table.firstKey, keys.first());
        // The rows lie in one flat list of 12 floats each, so the last row, with U1 first, starts
        // 12 before the end.
        QCOMPARE(table.rows.size(), rows * 12);
        QCOMPARE(table.ended, ended);
        QCOMPARE(table.rows.at(table.rows.size() - 12), lastU1);
    }

    void linesAreRead_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("key");
        const QString values = QStringLiteral(",1,2,3,4,5,6,7,8,9,10,11,12");
        // There are 12.8 keys to a millisecond: 5 x 12.8 = 64.
        QTest::newRow("time in ms") << "5" + values << int(RideThroughCsvTable::Line::Ok) << 64;
        // 0.01 x 12.8 = 0.128, which goes up to 1 and not to the nearest key, 0.
        QTest::newRow("key rounds up") << "0.01" + values << int(RideThroughCsvTable::Line::Ok) << 1;
        QTest::newRow("twelve fields") << "5,1,2,3,4,5,6,7,8,9,10,11" << int(RideThroughCsvTable::Line::Short) << 0;
        QTest::newRow("no number") << "5,1,2,3,4,5,x,7,8,9,10,11,12" << int(RideThroughCsvTable::Line::Short) << 0;
        QTest::newRow("not finite") << "inf" + values << int(RideThroughCsvTable::Line::BadTime) << 0;
        // 1e9 x 12.8 = 1.28e10 is beyond the range of an int, so the line is refused before it
        // yields a key.
        QTest::newRow("past an int") << "1e9" + values << int(RideThroughCsvTable::Line::BadTime) << 0;
        QTest::newRow("below an int") << "-1e9" + values << int(RideThroughCsvTable::Line::BadTime) << 0;
    }

    void linesAreRead()
    {
        QFETCH(QString, line);
        QFETCH(int, result);
        QFETCH(int, key);
        double values[RideThroughCsvTable::kFields] = {};
        int read = 0;
        QCOMPARE(int(RideThroughCsvTable::parseLine(line, values, &read)), result);
        // On refused lines the key must still read 0, the value it starts with.
        QCOMPARE(read, key);
        if (result == int(RideThroughCsvTable::Line::Ok))
            QCOMPARE(values[12], 12.0);
    }
};

// No widget or picture is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestRideThroughCsvTable)
#include "tst_RideThroughCsvTable.moc"
