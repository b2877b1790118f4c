/*
 * Checks the text and time that TableTimeLerp gives for a fractional row key, and the seconds
 * between a row and the first one. Each test slot has a partner whose name ends in _data; Qt Test
 * calls that first to fill a table, then runs the test once per table row, where QFETCH takes the
 * columns by name. A column name or type that differs between the two fails at run time, not when
 * compiling.
 */
#include "viewers/data/TableTimeLerp.h"

#include <QtTest>

// Times between two table rows, as the interpolating viewer's cursor and zoom-window edges read
// them: the two date forms interpolate linearly, the number form scales with the row.
class TstTableTimeLerp : public QObject
{
    Q_OBJECT

private slots:
    void cursorLabelBetweenRows_data();
    void cursorLabelBetweenRows();
    void edgeBetweenRows_data();
    void edgeBetweenRows();
    void secondsSinceTheFirstRow_data();
    void secondsSinceTheFirstRow();
};

void TstTableTimeLerp::cursorLabelBetweenRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("hasNext");
    QTest::addColumn<QString>("next");
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("label");
    // The whole part of the key is the row, the fraction its share of the step to the next row:
    // 0.25 of 1000 ms adds 250 ms.
    QTest::newRow("a quarter into a second") << "2024-01-01 12:00:00:000" << true << "2024-01-01 12:00:01:000" << 0.25
                                             << "2024-01-01 12:00:00:250";
    // 0.33 of the 10 ms step is 3.3 ms, which the label shows as 3.
    QTest::newRow("truncated to whole ms") << "2024-01-01 12:00:00:000" << true << "2024-01-01 12:00:00:010" << 3.33
                                           << "2024-01-01 12:00:00:003";
    QTest::newRow("microseconds, half way") << "2024-01-01 12:00:00:000100" << true << "2024-01-01 12:00:00:000300" << 0.5
                                            << "2024-01-01 12:00:00:000200";
    // Half of the 1000 microsecond step added to 500 gives 1000, so the sum carries into the
    // millisecond digits.
    QTest::newRow("across a millisecond") << "2024-01-01 10:00:00:000500" << true << "2024-01-01 10:00:00:001500" << 3.5
                                          << "2024-01-01 10:00:00:001000";
    QTest::newRow("last row: none") << "2024-01-01 12:00:00:000" << false << "" << 7.5 << "";
    QTest::newRow("next row in another form: none") << "2024-01-01 12:00:00:000" << true << "+0.020ms" << 0.5 << "";
    // The number is divided by its row index and multiplied by the key: 0.5 / 1 * 1.5 = 0.75. Row
    // 0 has no index to divide by, so its factor is 1 and the key itself becomes the label.
    QTest::newRow("numbers scale with the row") << "0.5" << true << "1.0" << 1.5 << "0.75";
    QTest::newRow("row 0 scales by 1") << "0" << true << "0.5" << 0.5 << "0.5";
}

void TstTableTimeLerp::cursorLabelBetweenRows()
{
    QFETCH(QString, row);
    QFETCH(bool, hasNext);
    QFETCH(QString, next);
    QFETCH(double, key);
    QFETCH(QString, label);
    QCOMPARE(TableTimeLerp::cursorLabel(row, hasNext, next, key), label);
}

void TstTableTimeLerp::edgeBetweenRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("hasNext");
    QTest::addColumn<QString>("next");
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("msAfterRow");
    QTest::newRow("25 ms into a 100 ms step") << "2024-01-01 10:00:00:000" << true << "2024-01-01 10:00:00:100" << 3.25
                                              << "2024-01-01 10:00:00:000" << "2024-01-01 10:00:00:025" << 25.0;
    // Without a next row there is nothing to interpolate to, so key 9.5 gives the row's own time;
    // this label breaks the line between date and time.
    QTest::newRow("beyond the last row: the row's own time") << "2024-01-01 10:00:00:000" << false << "" << 9.5
                                                             << "2024-01-01 10:00:00:000" << "2024-01-01\n10:00:00:000" << 0.0;
    QTest::newRow("microseconds") << "2024-01-01 10:00:00:000500" << true << "2024-01-01 10:00:00:001500" << 3.5
                                  << "2024-01-01 10:00:00:000500" << "2024-01-01 10:00:00:001000" << 0.5;
    QTest::newRow("numbers: factor 70 / 7") << "70" << true << "80" << 7.5 << "75ms" << "75" << 75.0;
    QTest::newRow("numbers: row 0, factor 1") << "0" << true << "10" << 0.5 << "0.5ms" << "0.5" << 0.5;
}

void TstTableTimeLerp::edgeBetweenRows()
{
    QFETCH(QString, row);
    QFETCH(bool, hasNext);
    QFETCH(QString, next);
    QFETCH(double, key);
    QFETCH(QString, cell);
    QFETCH(QString, label);
    QFETCH(double, msAfterRow);
    const TableTimeLerp::Edge edge = TableTimeLerp::edgeAt(row, hasNext, next, int(key), key);
    QCOMPARE(edge.cell, cell);
    QCOMPARE(edge.label, label);
    double rowMs = 0;
    // A number is no date, so for the number rows the base is 0 and msAfterRow holds the edge's
    // whole value, such as 75 for 70 / 7 * 7.5.
    if (!TableTimeLerp::dateMsecs(row, &rowMs))
        rowMs = 0;
    QCOMPARE(edge.ms - rowMs, msAfterRow);
}

void TstTableTimeLerp::secondsSinceTheFirstRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("label");
    QTest::newRow("row 0 itself") << "2024-01-01 10:00:00:000" << "2024-01-01 10:00:00:000" << true << "0.000s";
    QTest::newRow("one and a half seconds on") << "2024-01-01 10:00:01:500" << "2024-01-01 10:00:00:000" << true << "1.500s";
    QTest::newRow("six fractional digits") << "2024-01-01 10:00:02:000250" << "2024-01-01 10:00:00:000000" << true << "2.000s";
    QTest::newRow("a number is no time") << "12.5" << "2024-01-01 10:00:00:000" << false << "";
}

void TstTableTimeLerp::secondsSinceTheFirstRow()
{
    QFETCH(QString, row);
    QFETCH(QString, first);
    QFETCH(bool, read);
    QFETCH(QString, label);
    QString got;
    QCOMPARE(TableTimeLerp::secondsSinceFirst(row, first, &got), read);
    QCOMPARE(got, label);
}

QTEST_GUILESS_MAIN(TstTableTimeLerp)
#include "tst_TableTimeLerp.moc"
