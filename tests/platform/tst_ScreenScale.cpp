/*
 * Checks the text that screenScaleFactorText builds from screen heights: one factor per screen, in
 * order, joined by semicolons.
 */
#include "platform/ScreenScale.h"

#include <QtTest>

class TestScreenScale : public QObject
{
    Q_OBJECT

private slots:
    void factors_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full hd") << QList<int>{1080} << "1.0";
        QTest::newRow("two screens") << QList<int>{1080, 2160} << "1.0;2.0";
        // 768 / 1080 is about 0.71, but the factor does not go below 1.0.
        QTest::newRow("laptop 768") << QList<int>{768} << "1.0";
        // 1440 / 1080 = 1.333, written as 1.3.
        QTest::newRow("1440 rounds to one decimal") << QList<int>{1440} << "1.3";
        QTest::newRow("1200") << QList<int>{1200} << "1.1";
        QTest::newRow("no screen") << QList<int>{} << "";
    }

    void factors()
    {
        QFETCH(QList<int>, heights);
        QFETCH(QString, expected);
        QCOMPARE(screenScaleFactorText(heights), expected);
    }
};

QTEST_GUILESS_MAIN(TestScreenScale)
#include "tst_ScreenScale.moc"
