/*
 * Tests capture conditions as text, in the registry and on screen, and the event marks and scan
 * parameters used beside them. Conditions pass through formatList, save, load and parseList, and
 * the describe helpers turn the results into strings so that one comparison covers all eight
 * fields. The registry value LVRTEvents is shared by the tests, so init clears it before each one.
 * The other tests work on local values, apart from a translator that is installed and removed
 * within its test.
 */
#include "platform/Registry.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtScanParameters.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(LvrtCaptureCondition)

namespace {

LvrtCaptureCondition condition(const QString& name, double edy, double eu, double edl, double ep, double ef,
                               double minDur, bool enabled)
{
    LvrtCaptureCondition c;
    c.name = name;
    c.Edy = edy;
    c.Eu = eu;
    c.Edl = edl;
    c.Ep = ep;
    c.Ef = ef;
    c.minDurMs = minDur;
    c.enabled = enabled;
    return c;
}

QString describe(const LvrtCaptureCondition& c)
{
    // Numbers print with up to six significant digits, so 1000000 reads 1e+06 in the expected
    // texts. Test names must not hold a marker such as %2, which a later arg call would fill.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(c.name)
        .arg(c.Edy)
        .arg(c.Eu)
        .arg(c.Edl)
        .arg(c.Ep)
        .arg(c.Ef)
        .arg(c.minDurMs)
        .arg(c.enabled);
}

QStringList describe(const QList<LvrtCaptureCondition>& list)
{
    QStringList out;
    for (const auto& c : list)
        out << describe(c);
    return out;
}

} // namespace

class TestLvrtConditions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and data row, so a value saved by one cannot
    // decide another's load.
    void init() { Registry::remove(QStringLiteral("LVRTEvents")); }

    void formatsTheRegistryValue()
    {
        const QList<LvrtCaptureCondition> list{condition("Condition 1", 50, 230, 50, 25, 50, 100, true),
                                               condition("Deep", 20, 230, 45, 25, 50, 150, false)};
        QCOMPARE(LvrtCaptureCondition::formatList(list),
                 QStringLiteral("Condition 1|50.0,230.0,50.0,25.0,50.00,100.0,1;Deep|20.0,230.0,45.0,25.0,50.00,150.0,0"));
        QCOMPARE(LvrtCaptureCondition::formatList({}), QString());
        // The bar and the semicolon are separators, so both become underscores in a name. Ef keeps
        // two decimals and the other numbers one: 49.996 gives 50.00 and 1.26 gives 1.3.
        QCOMPARE(LvrtCaptureCondition::formatList({condition("a|b;c", 1.26, 2, 3, 4, 49.996, 6.04, true)}),
                 QStringLiteral("a_b_c|1.3,2.0,3.0,4.0,50.00,6.0,1"));
    }

    void registryRoundTrip()
    {
        // Each number fits the decimals that are written, such as 49.75 for Ef; a finer value
        // would come back rounded and fail the comparison.
        const QList<LvrtCaptureCondition> list{condition("Condition 1", 50, 230, 50, 25, 50, 100, true),
                                               condition("Deep", 20.5, 231.5, 45, 25.5, 49.75, 150.5, false),
                                               condition(QString::fromUtf8("深 跌落"), 0, 1000, 2000, 2000, 100, 60000, true)};
        LvrtCaptureCondition::save(list);
        QCOMPARE(Registry::value(QStringLiteral("LVRTEvents")).toString(), LvrtCaptureCondition::formatList(list));
        QList<LvrtCaptureCondition> loaded;
        QVERIFY(LvrtCaptureCondition::load(loaded));
        QCOMPARE(describe(loaded), describe(list));

        // An empty list is written as an empty value, which a load treats as absent.
        LvrtCaptureCondition::save({});
        QVERIFY(!LvrtCaptureCondition::load(loaded));
        QCOMPARE(loaded.size(), list.size());
    }

    void absentValueLeavesListUnchanged()
    {
        QList<LvrtCaptureCondition> list{condition("Keep", 1, 2, 3, 4, 5, 6, true)};
        QVERIFY(!LvrtCaptureCondition::load(list));
        QCOMPARE(list.size(), 1);
        QList<LvrtCaptureCondition> empty;
        QVERIFY(!LvrtCaptureCondition::load(empty));
        QVERIFY(empty.isEmpty());
    }

    void parsesItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("named") << "A|1,2,3,4,5,6,1" << QStringList{"A 1 2 3 4 5 6 1"};
        QTest::newRow("without bar: first field is name and Edy")
            << "50,230,50,25,50,100,1" << QStringList{"50 50 230 50 25 50 100 1"};
        // An item with fewer than seven fields is dropped alone; B after it is still read.
        QTest::newRow("six fields skipped") << "A|1,2,3,4,5,6;B|1,2,3,4,5,6,0" << QStringList{"B 1 2 3 4 5 6 0"};
        QTest::newRow("empty name skipped") << "|1,2,3,4,5,6,1" << QStringList{};
        QTest::newRow("semicolons only") << ";;;" << QStringList{};
        // A field that is no number becomes 0, which for the flag means disabled.
        QTest::newRow("not numbers") << "A|x,2,3,4,5,6,yes" << QStringList{"A 0 2 3 4 5 6 0"};
        QTest::newRow("flag beyond 32 bits") << "A|1,2,3,4,5,6,4294967296" << QStringList{"A 1 2 3 4 5 6 0"};
        // The empty Edy reads 0, the flag 7 counts as set because it is not 0, and 8 and 9 are
        // dropped.
        QTest::newRow("extra fields ignored, empty fields zero")
            << "A|,2,3,4,5,6,7,8,9" << QStringList{"A 0 2 3 4 5 6 1"};
        // The first bar alone splits off the name, so the flag's text is 1|x, which is no number
        // and gives 0.
        QTest::newRow("second bar belongs to the fields")
            << "A|1,2,3,4,5,6,1|x" << QStringList{"A 1 2 3 4 5 6 0"};
        QTest::newRow("no range check") << "A|-5,1e6,3,4,5,-1,1" << QStringList{"A -5 1e+06 3 4 5 -1 1"};
    }

    void parsesItems()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(LvrtCaptureCondition::parseList(text)), expected);
    }

    void malformedValueClearsTheList()
    {
        // This value is not empty, so load succeeds and replaces the list with the parse result,
        // which has no items. An empty value would have left Old in place.
        Registry::setValue(QStringLiteral("LVRTEvents"), QStringLiteral(";;"));
        QList<LvrtCaptureCondition> list{condition("Old", 1, 2, 3, 4, 5, 6, true)};
        QVERIFY(LvrtCaptureCondition::load(list));
        QVERIFY(list.isEmpty());
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("generated") << "Condition 3" << "Condition 3";
        QTest::newRow("generated with blanks") << "Condition  12 " << "Condition 12";
        QTest::newRow("3a") << "Condition 3a" << "Condition 3a";
        QTest::newRow("alone") << "Condition" << "Condition";
        QTest::newRow("lower case") << "condition 3" << "condition 3";
        QTest::newRow("typed") << "Deep" << "Deep";
        QTest::newRow("beyond 32 bits") << "Condition 99999999999" << "Condition 99999999999";
    }

    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(LvrtCaptureCondition::displayName(name), expected);
    }

    void displayNameFollowsTheLanguage()
    {
        class German : public QTranslator
        {
        public:
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                if (QByteArray(context) == "LVRT" && QByteArray(source) == "Condition %1")
                    return QStringLiteral("Bedingung %1");
                // A null string tells Qt that there is no translation here, so the source text is
                // used.
                return QString();
            }
            // A QTranslator without a loaded file counts as empty; this one has its text in
            // translate.
            bool isEmpty() const override { return false; }
        } german;
        QCoreApplication::installTranslator(&german);
        QCOMPARE(LvrtCaptureCondition::displayName("Condition 3"), QStringLiteral("Bedingung 3"));
        QCOMPARE(LvrtCaptureCondition::displayName("Deep"), QStringLiteral("Deep"));
        // Later tests compare English warnings, so the German text must not stay installed.
        QCoreApplication::removeTranslator(&german);
    }

    void normalizesMarks_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QList<double>>("marks");
        QTest::addColumn<QList<double>>("expected");
        // Missing marks fall back to the onset plus 256, 2560 and 5120.
        QTest::newRow("only onset") << QList<double>{1000, 0, 0, 0} << QList<double>{1000, 1256, 3560, 6120};
        QTest::newRow("onset and response") << QList<double>{1000, 1100, 0, 0} << QList<double>{1000, 1100, 3560, 6120};
        // Neither 4000 nor the fallback 3560 lies after 5000, so the third mark becomes 5000 +
        // 256. The last fallback, 6120, is still later than 5256 and stands.
        QTest::newRow("recovery before response")
            << QList<double>{1000, 5000, 4000, 0} << QList<double>{1000, 5000, 5256, 6120};
        QTest::newRow("in order") << QList<double>{1000, 1100, 1200, 1300} << QList<double>{1000, 1100, 1200, 1300};
        QTest::newRow("NaN marks take fallbacks") << QList<double>{1000, nan, nan, nan}
                                                  << QList<double>{1000, 1256, 3560, 6120};
        // The fallbacks 3560 and 6120 both lie before 7000, so each mark is set 256 after the one
        // before it.
        QTest::newRow("late response pushes the rest")
            << QList<double>{1000, 7000, 0, 0} << QList<double>{1000, 7000, 7256, 7512};
        // A mark equal to the one before it counts as missing, because the results must rise
        // strictly.
        QTest::newRow("equal marks") << QList<double>{1000, 1000, 1000, 1000}
                                     << QList<double>{1000, 1256, 3560, 6120};
    }

    void normalizesMarks()
    {
        QFETCH(QList<double>, marks);
        QFETCH(QList<double>, expected);
        double T[4];
        normalizeEventTimes(marks[0], marks[1], marks[2], marks[3], T[0], T[1], T[2], T[3]);
        QCOMPARE((QList<double>{T[0], T[1], T[2], T[3]}), expected);
        QVERIFY(T[0] < T[1] && T[1] < T[2] && T[2] < T[3]);
    }

    void readsTheParameterEdits_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("warning");
        QTest::newRow("valid") << QStringList{"50", "40.5", "230", "25", "50"} << true
                               << QList<double>{50, 40.5, 230, 25, 50} << QString();
        // Reading stops at the first bad text: 60 is stored, the bad field becomes 0, and the last
        // three keep their defaults although 231, 26 and 51 are valid.
        QTest::newRow("bad drop-to") << QStringList{"60", "x", "231", "26", "51"} << false
                                     << QList<double>{60, 0, 230, 25, 50}
                                     << "Please confirm that the voltage drop to(V) is a valid number.";
        QTest::newRow("bad frequency") << QStringList{"60", "45", "231", "26", ""} << false
                                       << QList<double>{60, 45, 231, 26, 0}
                                       << "Please confirm that the reference frequency is a valid number.";
        QTest::newRow("comma is no decimal point")
            << QStringList{"50,5", "45", "231", "26", "50"} << false << QList<double>{0, 50, 230, 25, 50}
            << "Please confirm that the injection current is a valid number.";
    }

    void readsTheParameterEdits()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, ok);
        QFETCH(QList<double>, values);
        QFETCH(QString, warning);
        LvrtScanParameters p;
        // A successful read must clear the text too, or an old warning would remain.
        QString text = QStringLiteral("stale");
        QCOMPARE(p.readEdits(texts, &text), ok);
        QCOMPARE(text, warning);
        QCOMPARE((QList<double>{p.injectionCurrent, p.dropTo, p.ratedVoltage, p.ratedPower, p.refFrequency}), values);
    }

    void defaultConditionUsesTheResponseThreshold()
    {
        LvrtScanParameters p;
        QVERIFY(p.readEdits({"60", "45", "231", "26", "51"}));
        const LvrtCaptureCondition c = p.defaultCondition();
        // The 54 is 0.9 times the injection current of 60. The drop-to voltage becomes Edy, while
        // the 100 ms duration does not come from the edits.
        QCOMPARE(describe(c), QStringLiteral("Default 45 231 54 26 51 100 1"));
        QCOMPARE(p.reactiveThreshold(), 54.0);
    }
};

QTEST_GUILESS_MAIN(TestLvrtConditions)
#include "tst_LvrtConditions.moc"
