/*
 * Feeds registry strings to LvrtPageSettings::parse and compares the returned flag with the timing
 * and parameters left in the object. parse_data supplies the rows and QtTest runs parse once for
 * each. Each row starts from a new object, so a refused string must leave the defaults standing:
 * timing 60 and parameters 50, 50, 230, 25, 50.
 */
#include "ui/test/ridethrough/LvrtPageSettings.h"

#include <QtTest>

// The registry value "LVRT": six comma-joined fields or nothing is taken.
class TestLvrtPageSettings : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void defaultRoundTrip();
};

void TestLvrtPageSettings::parse_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("timing");
    QTest::addColumn<QStringList>("parameters");
    const QStringList defaults{"50", "50", "230", "25", "50"};
    QTest::newRow("default") << "60,50,50,230,25,50" << true << 60 << defaults;
    QTest::newRow("empty part dropped leaves five") << "60,50,,230,25,50" << false << 60 << defaults;
    // The first field fails as a number, yet the string is taken: timing reads 60 while the other
    // five fields still replace the defaults.
    QTest::newRow("timing not a number") << "abc,1,2,3,4,5" << true << 60 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("timing above range kept for the spin box") << "7000,50,50,230,25,50" << true << 7000 << defaults;
    QTest::newRow("seven parts") << "1,2,3,4,5,6,7" << false << 60 << defaults;
    QTest::newRow("no number check on parameters") << "5,x,y,z,u,v" << true << 5 << QStringList{"x", "y", "z", "u", "v"};
    QTest::newRow("empty") << "" << false << 60 << defaults;
}

void TestLvrtPageSettings::parse()
{
    QFETCH(QString, value);
    QFETCH(bool, taken);
    QFETCH(int, timing);
    QFETCH(QStringList, parameters);
    LvrtPageSettings settings;
    QCOMPARE(settings.parse(value), taken);
    QCOMPARE(settings.timing, timing);
    QCOMPARE(settings.parameters, parameters);
}

void TestLvrtPageSettings::defaultRoundTrip()
{
    LvrtPageSettings settings;
    QCOMPARE(settings.format(), LvrtPageSettings::defaultValue());
}

QTEST_GUILESS_MAIN(TestLvrtPageSettings)
#include "tst_LvrtPageSettings.moc"
