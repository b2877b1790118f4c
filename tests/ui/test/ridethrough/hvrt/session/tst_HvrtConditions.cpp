/*
 * Checks how capture conditions are written to and read from the registry value HVRTEvents, and
 * how edit texts become the scan's "Default" condition. Conditions are compared through
 * describe(), which flattens each into one blank-separated line. The registry is shared by the
 * tests, so init() clears the value before each of them.
 */
#include "platform/Registry.h"
#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"
#include "ui/test/ridethrough/hvrt/session/HvrtScanParameters.h"

#include <QtTest>

namespace {

// Walks the member pointers in kNumberFields, so the numbers come out in that array's order:
// rise-to, reference voltage, reactive current, rated power, frequency, minimum duration. The
// enabled flag follows as 1 or 0.
QString describe(const HvrtCaptureCondition& c)
{
    QStringList fields{c.name};
    for (double HvrtCaptureCondition::*field : HvrtCaptureCondition::kNumberFields)
        fields << QString::number(c.*field);
    return (fields << QString::number(c.enabled ? 1 : 0)).join(QLatin1Char(' '));
}

QStringList describe(const QList<HvrtCaptureCondition>& list)
{
    QStringList out;
    for (const HvrtCaptureCondition& c : list)
        out << describe(c);
    return out;
}

} // namespace

class TestHvrtConditions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so
    // absentOrEmptyValueLeavesTheList() really starts without the value.
    void init() { Registry::remove(QStringLiteral("HVRTEvents")); }

    void savedAsHvrtEvents()
    {
        HvrtCaptureCondition first;  // the values a new dialog row gets
        first.name = QStringLiteral("Condition 1");
        HvrtCaptureCondition second;
        // The name holds both separators of the stored format: '|' ends a name and ';' ends an
        // item. Saving replaces each with '_', so the name reads back as a_b_c and the text still
        // splits into two items.
        second.name = QStringLiteral("a|b;c");
        second.riseTo = 287.5;
        second.freq = 60.0;
        second.minDurMs = 20.5;
        second.enabled = false;
        HvrtCaptureCondition::save({first, second});
        // The frequency is stored with two decimals, the other numbers with one.
        QCOMPARE(Registry::value(QStringLiteral("HVRTEvents")).toString(),
                 QStringLiteral("Condition 1|253.0,230.0,50.0,25.0,50.00,100.0,1;"
                                "a_b_c|287.5,230.0,50.0,25.0,60.00,20.5,0"));
        QList<HvrtCaptureCondition> loaded;
        QVERIFY(HvrtCaptureCondition::load(loaded));
        QCOMPARE(describe(loaded), (QStringList{"Condition 1 253 230 50 25 50 100 1", "a_b_c 287.5 230 50 25 60 20.5 0"}));
        QVERIFY(!Registry::contains(QStringLiteral("LVRTEvents")));
    }

    void loadsTheRegistryValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("loaded");
        // An item needs all seven fields: B lacks the enabled flag and is dropped, and the empty
        // item between the two is skipped.
        QTest::newRow("disabled A, empty item, B with six fields")
            << "A|260,230,50,25,50,100,0;;B|260,230,50,25,50,100" << QStringList{"A 260 230 50 25 50 100 0"};
        // Without a '|' the first number also serves as the name, hence 253 twice.
        QTest::newRow("older item without a name") << "253,230,50,25,50,100,1"
                                                    << QStringList{"253 253 230 50 25 50 100 1"};
        // The flag follows the same rule: "yes" is no number, so the condition loads disabled.
        QTest::newRow("numbers that do not read are 0") << "C|x,230,,25,50,100,yes"
                                                        << QStringList{"C 0 230 0 25 50 100 0"};
    }

    void loadsTheRegistryValue()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, loaded);
        Registry::setValue(QStringLiteral("HVRTEvents"), value);
        // Starts with one entry to prove that load() replaces the list; appending would leave an
        // extra line in the result.
        QList<HvrtCaptureCondition> conditions{HvrtCaptureCondition()};
        QVERIFY(HvrtCaptureCondition::load(conditions));
        QCOMPARE(describe(conditions), loaded);
    }

    void absentOrEmptyValueLeavesTheList()
    {
        // The single entry must survive both refusals, first with the value absent and then with
        // it empty.
        QList<HvrtCaptureCondition> conditions{HvrtCaptureCondition()};
        QVERIFY(!HvrtCaptureCondition::load(conditions));
        Registry::setValue(QStringLiteral("HVRTEvents"), QString());
        QVERIFY(!HvrtCaptureCondition::load(conditions));
        QCOMPARE(conditions.size(), 1);
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("generated") << "Condition 12" << "Condition 12";
        QTest::newRow("not a number") << "Condition 1a" << "Condition 1a";
        QTest::newRow("typed") << "Swell 1.2" << "Swell 1.2";
    }

    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(HvrtCaptureCondition::displayName(name), shown);
    }

    void parameterEdits_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("condition");  // the "Default" condition of the values read
        // The edits come as reactive current, rise-to, reference voltage, rated power, frequency.
        // The condition takes 90 % of the current: 0.9 x 60 = 54.
        QTest::newRow("valid") << QStringList{"60", "264.5", "230", "30", "60"} << true << QString()
                               << "Default 264.5 230 54 30 60 100 1";
        // Reading stops at the refused text: the current typed before it still gives 54, while
        // power and frequency stay 25 and 50 although 30 and 60 were typed.
        QTest::newRow("rise-to not a number")
            << QStringList{"60", "high", "230", "30", "60"} << false
            << "Please confirm that the voltage rise to(V) is a valid number." << "Default 0 230 54 25 50 100 1";
        // A list that is too short is refused like a text that is no number.
        QTest::newRow("reference frequency missing") << QStringList{"60", "264.5", "230", "30"} << false
                                                     << "Please confirm that the reference frequency is a valid number."
                                                     << "Default 264.5 230 54 30 0 100 1";
    }

    // Values read before a refused edit keep their new value, the refused one is 0, those after
    // it keep the defaults.
    void parameterEdits()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, valid);
        QFETCH(QString, warning);
        QFETCH(QString, condition);
        HvrtScanParameters p;
        QString message;
        QCOMPARE(p.readEdits(texts, &message), valid);
        QCOMPARE(message, warning);
        QCOMPARE(describe(p.defaultCondition()), condition);
    }

    // While a test runs the live scan reads the edits as they stand, a text that is no number
    // keeping the HVRT defaults; the response threshold is 90 % of the injection, as after Stop.
    void liveDefaultCondition()
    {
        // Here a bad text does not stop the reading: "" keeps 230 V and "x" keeps 25 kW, yet the
        // 50 after them is still read.
        const HvrtScanParameters typed = HvrtScanParameters::fromEditsOrDefaults({"100", "260", "", "x", "50"});
        QCOMPARE(describe(typed.defaultCondition()), QStringLiteral("Default 260 230 90 25 50 100 1"));
        QCOMPARE(describe(HvrtScanParameters::fromEditsOrDefaults({}).defaultCondition()),
                 QStringLiteral("Default 253 230 45 25 50 100 1"));
    }
};

QTEST_GUILESS_MAIN(TestHvrtConditions)
#include "tst_HvrtConditions.moc"
