#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTraceFormat.h"
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// The packed data table of the motor pages and its model: a cell shows what the table widget of
// old showed (a value with three decimals, nothing where no value was stored), reads as that
// text's number, and a trace keeps only the rows and columns the table has.
class TstMotorTraceTable : public QObject
{
    Q_OBJECT

private slots:
    // The number a cell reads as is the one its text says, for any single-precision value: the
    // random ones and every value whose thousandfold ends in a half (the text rounds it away from
    // zero).
    void aCellReadsAsItsText()
    {
        std::mt19937 draw(7);
        QList<float> values{0.0f, -0.0f, 0.0625f, -0.0625f, 1.0625f, 0.0005f, 32767.5f, -8192.125f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min()};
        for (int k = -20000; k < 20000; ++k)
            values << float((k + 0.5) / 1000.0) << float(k / 16.0 + 1.0 / 32.0);
        for (int i = 0; i < 200000; ++i) {
            const quint32 bits = draw();
            float f;
            std::memcpy(&f, &bits, sizeof f);
            if (std::isfinite(f))
                values << f;
        }
        for (float f : values) {
            const double text = MotorTraceTable::cellText(f).toDouble();
            if (MotorTraceTable::shownValue(f) != text)
                QFAIL(qPrintable(QStringLiteral("%1: %2, the text %3")
                                     .arg(double(f), 0, 'g', 9)
                                     .arg(MotorTraceTable::shownValue(f), 0, 'g', 17)
                                     .arg(MotorTraceTable::cellText(f))));
        }
    }

    // A trace fills its column from row 0 on, cut to the table's rows; the time column counts
    // row x step; a column the table does not have takes nothing; clear empties every cell.
    void cellsAreWhereValuesWereStored()
    {
        MotorTraceTable table;
        table.setShape(4, 5);
        table.setTrace(1, {1.0f, -2.5f, 0.125f});
        table.setTrace(2, {1, 2, 3, 4, 5, 6, 7});
        table.setTrace(0, {9.0f});
        table.setTrace(4, {9.0f});
        table.setTrace(-1, {9.0f});
        table.setTimes(9, 4.0);

        QCOMPARE(table.columnCount(), 4);
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE((QStringList{table.text(0, 1), table.text(1, 1), table.text(2, 1)}),
                 (QStringList{"1.000", "-2.500", "0.125"}));
        QVERIFY(table.text(3, 1).isNull() && !table.hasCell(3, 1));
        QCOMPARE(table.filledRows(2), 5);
        QCOMPARE(table.text(4, 2), QStringLiteral("5.000"));
        QCOMPARE(table.filledRows(3), 0);
        QVERIFY(table.text(0, 3).isNull());
        QCOMPARE(table.filledRows(0), 5);
        QCOMPARE(table.text(4, 0), QStringLiteral("16.000"));
        QCOMPARE(table.number(1, 1), -2.5);
        QCOMPARE(table.number(3, 1), 0.0);
        QVERIFY(table.text(-1, 1).isNull() && table.text(0, 9).isNull() && table.text(5, 2).isNull());

        QVector<double> keys;
        QVector<double> values;
        table.points(1, keys, values);
        QCOMPARE(keys, (QVector<double>{0, 1, 2}));
        QCOMPARE(values, (QVector<double>{1.0, -2.5, 0.125}));
        table.points(0, keys, values);
        QCOMPARE(values, (QVector<double>{0, 4, 8, 12, 16}));

        table.clear();
        QCOMPARE(table.filledRows(0), 0);
        QCOMPARE(table.filledRows(1), 0);
        QCOMPARE(table.rowCount(), 5);
    }

    // The model shows the table's cells (nothing where it has none), the page's headers and rows
    // numbered from 1, and says which column changed.
    void theModelShowsTheCells()
    {
        MotorTraceTable table;
        table.setShape(3, 4);
        MotorTableModel model(&table);
        model.setHeaderLabels({"Time (s)", "U,1", "I,1"});
        table.setTrace(1, {0.5f, 1.5f});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.columnChanged(1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(3, 1));

        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("1.500"));
        QVERIFY(!model.index(2, 1).data().isValid());
        QVERIFY(!model.index(0, 2).data().isValid());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("U,1"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        QCOMPARE(MotorTableModel::tableOf(&model), &table);
    }

    // The most values a test can have recorded, for a duration of any size: never more than the
    // bound, and no integer is made of a count that does not fit one.
    void theValueLimitIsBoundedForAnyDuration_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("1 s") << 1.0 << qint64(204801);
        QTest::newRow("none") << 0.0 << qint64(1);
        QTest::newRow("negative") << -5.0 << qint64(1);
        QTest::newRow("4.5e13 s") << 4.5e13 << qint64(1 << 24);
        QTest::newRow("1e300 s") << 1e300 << qint64(1 << 24);
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(1 << 24);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(1 << 24);
    }
    void theValueLimitIsBoundedForAnyDuration()
    {
        QFETCH(double, seconds);
        QFETCH(qint64, limit);
        QCOMPARE(MotorRetrieval::valueLimit(MotorTraceFormat(), seconds), limit);
    }
};

QTEST_GUILESS_MAIN(TstMotorTraceTable)
#include "tst_MotorTraceTable.moc"
