/*
 * Checks the curve filler against exact sample keys and voltages, and the per-unit profile against
 * its labels and corner times. Keys count samples at 12800 per second, so the corners at 0.5 s and
 * 10 s lie 6400 and 128000 keys after the onset. The two tests share no state.
 */
#include "ui/test/ridethrough/hvrt/HvrtStandardCurve.h"

#include <qcustomplot.h>

#include <QtTest>

// The HVRT standard curve's eight points from the rise onset, and its corner labels.
class TestHvrtStandardCurve : public QObject
{
    Q_OBJECT

private slots:
    void pointsFromTheOnset_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("firstKey");
        QTest::addColumn<double>("lastKey");
        QTest::newRow("view around the event") << 40000.0 << 300000.0 << 40000.0 << 300000.0;
        // The onset 50000 lies before lower, so the curve starts there and not at 60000; upper
        // 100000 lies before 50000 + 128000, so the last key is 178000.
        QTest::newRow("view starting after T0, ending before 10 s") << 60000.0 << 100000.0 << 50000.0 << 178000.0;
    }

    void pointsFromTheOnset()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, firstKey);
        QFETCH(double, lastKey);
        // The leftover point shows that the fill replaces the list instead of appending to it.
        QList<QCPGraphData> data{QCPGraphData(1, 1)};
        fillHvrtStandardCurve(data, 50000, 230, lower, upper);
        QList<double> keys;
        QList<double> values;
        for (const QCPGraphData& p : data) {
            keys << p.key;
            values << p.value;
        }
        QCOMPARE(keys, (QList<double>{firstKey, 50000, 50001, 56400, 56401, 178000, 178001, lastKey}));
        QCOMPARE(values.size(), 8);
        // After the pair at 230 V come 1.3, 1.2 and 1.1 times that voltage.
        const QList<double> volts{230, 230, 299, 299, 276, 276, 253, 253};
        for (int k = 0; k < 8; ++k)
            QVERIFY2(std::abs(values[k] - volts[k]) < 1e-9, qPrintable(QString::number(k)));
    }

    void perUnitView()
    {
        const RideThroughPerUnitProfile p = hvrtPerUnitProfile();
        QCOMPARE(p.referencePu, 1.1);
        QCOMPARE(p.referenceLabel, QStringLiteral("1.1"));
        QCOMPARE(p.curveName, QStringLiteral("HVRT standard curve"));
        QCOMPARE(p.marks.size(), 2);
        QCOMPARE(p.marks[0].text, QStringLiteral("0.5"));
        QCOMPARE(p.marks[0].seconds * 12800, 6400.0);
        QCOMPARE(p.marks[0].perUnit, 1.2);
        QCOMPARE(p.marks[1].text, QStringLiteral("10"));
        QCOMPARE(p.marks[1].seconds * 12800, 128000.0);
        QCOMPARE(p.marks[1].perUnit, 1.1);
    }
};

QTEST_GUILESS_MAIN(TestHvrtStandardCurve)
#include "tst_HvrtStandardCurve.moc"
