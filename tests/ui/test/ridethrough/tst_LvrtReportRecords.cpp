#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "store/LvrtStoreWorker.h"
#include "ui/test/ridethrough/LvrtReportRecords.h"
#include "ui/test/ridethrough/LvrtReportSource.h"

#include <QtTest>

// Values of the LVRT report, read from a recording with two dips on channels 1 to 3 (channels 4
// to 6 carry nothing). No chart is involved: every value comes from the recorded samples.
class TstLvrtReportRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordsFollowTheReportedEvents();
    void parametersComeFromTheEventsCondition();
    void valuesAtTheMarksComeFromTheRecording();
    void namesAndEmptyAnswers_data();
    void namesAndEmptyAnswers();

private:
    LvrtReportSource source() const;

    LvrtStoreWorker* m_store = nullptr;
    SyntheticRecording m_recording;
};

void TstLvrtReportRecords::initTestCase()
{
    m_recording.dips = SyntheticRecording::reportDips();
    m_store = new LvrtStoreWorker;
    const QString dir = TestPaths::freshDir(QStringLiteral("records"));
    QVERIFY(m_recording.recordInto(m_store, dir + QStringLiteral("/LVRT.h5"), 64000));
}

void TstLvrtReportRecords::cleanupTestCase()
{
    delete m_store;
}

LvrtReportSource TstLvrtReportRecords::source() const
{
    LvrtReportSource s;
    LvrtEvent a;
    a.t0 = 12800;
    a.t1 = 12800 + 256;
    a.t2 = 12800 + 2560;
    a.t3 = 0; // power never recovered
    a.conditionIndex = 0;
    LvrtEvent b;
    b.t0 = 38400;
    b.t1 = 38400 + 256;
    b.t2 = 38400 + 3840;
    b.t3 = 38400 + 3840 + 1280;
    b.conditionIndex = 7; // stale
    s.events = {a, b};
    LvrtCaptureCondition condition;
    condition.Edy = 100.0;
    condition.Eu = 220.0;
    condition.Edl = 45.0;
    condition.Ep = 30.0;
    condition.Ef = 60.0;
    s.conditions = {condition};
    s.eventTimes[0] = 1000;
    s.eventTimes[1] = 1280;
    s.reactiveThreshold = 27.0;
    s.dropTo = 50.0;
    s.ratedVoltage = 230.0;
    s.ratedPower = 25.0;
    s.refFrequency = 50.0;
    s.store = m_store;
    return s;
}

void TstLvrtReportRecords::recordsFollowTheReportedEvents()
{
    LvrtReportRecords records;
    LvrtReportSource s = source();
    s.reportedEvents = {0, 1, 9}; // 9 is no event and is skipped
    records.build(s);
    QCOMPARE(records.count(), 2);
    QCOMPARE(records.value(1, QStringLiteral("t0")).toDouble(), 3000.0);

    // Nothing ticked: one record of the page's own marks and parameters.
    s.reportedEvents.clear();
    records.build(s);
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.value(0, QStringLiteral("t1")).toDouble(), 100.0);
    QCOMPARE(records.value(0, QStringLiteral("V_dip")).toDouble(), 50.0);
    QCOMPARE(records.value(0, QStringLiteral("Iq_inj")).toDouble(), 30.0);
    QCOMPARE(records.value(0, QStringLiteral("Iq_eff")).toDouble(), 0.0); // t2 not after t1
    QCOMPARE(records.value(1, QStringLiteral("t1")).toDouble(), 0.0);
    QCOMPARE(records.value(-1, QStringLiteral("Ur")).toDouble(), 0.0);
}

void TstLvrtReportRecords::parametersComeFromTheEventsCondition()
{
    LvrtReportRecords records;
    LvrtReportSource s = source();
    s.reportedEvents = {0, 1};
    records.build(s);
    const QStringList names{QStringLiteral("V_dip"), QStringLiteral("Iq_inj"), QStringLiteral("Ur"), QStringLiteral("Pr"),
                            QStringLiteral("Fr")};
    const QList<double> fromCondition{100.0, 50.0, 220.0, 30.0, 60.0};
    const QList<double> fromPage{50.0, 30.0, 230.0, 25.0, 50.0};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(records.value(0, names[i]).toDouble(), fromCondition[i]);
        QCOMPARE(records.value(1, names[i]).toDouble(), fromPage[i]);
    }
}

void TstLvrtReportRecords::valuesAtTheMarksComeFromTheRecording()
{
    LvrtReportRecords records;
    LvrtReportSource s = source();
    s.reportedEvents = {0, 1};
    records.build(s);
    auto v = [&](int rec, const char* name) { return records.value(rec, QLatin1String(name)); };

    // Before the first dip's onset the last cycle is healthy; a cycle into it the voltage is 0.2 pu.
    QVERIFY(qAbs(v(0, "Urms1_t0").toDouble() - 230.0) < 2.0);
    QVERIFY(qAbs(v(0, "Urms3_t1").toDouble() - 46.0) < 1.0);
    QVERIFY(qAbs(v(1, "Urms2_t1").toDouble() - 115.0) < 1.0);
    QVERIFY(qAbs(v(0, "Iq1_t2").toDouble() - 30.0) < 1.5);
    QCOMPARE(v(0, "Urms5_t1").toDouble(), 0.0);
    // Mean reactive current of channel 1 over the samples t1..t2: the injected current, less the
    // first cycle in which the one-cycle RMS window rises from 0 to it.
    const double iqEffA = (256 * 15.0 + (2305 - 256) * 30.0) / 2305;
    const double iqEffB = (256 * 10.0 + (3585 - 256) * 20.0) / 3585;
    QVERIFY2(qAbs(v(0, "Iq_eff").toDouble() - iqEffA) < 0.3, qPrintable(v(0, "Iq_eff").toString()));
    QVERIFY2(qAbs(v(1, "Iq_eff").toDouble() - iqEffB) < 0.3, qPrintable(v(1, "Iq_eff").toString()));

    // Sequence components of channels 1 to 3: balanced, so no negative sequence.
    QVERIFY(qAbs(v(0, "U1_g1_t1").toDouble() - 46.0) < 1.5);
    QVERIFY(v(0, "U2U1_g1_t1").toDouble() < 1.0);
    QVERIFY(qAbs(v(1, "U1_g1_t3").toDouble() - 230.0) < 3.0);
    // Channels 4 to 6 carried nothing before the onset.
    QCOMPARE(v(0, "U1_g2_t0"), QVariant(QString()));
    QCOMPARE(v(1, "I1_g2_t2"), QVariant(QString()));

    // An event that ends past the recording still reports what was recorded.
    s.events[0].t2 = 70000;
    s.reportedEvents = {0};
    records.build(s);
    QCOMPARE(records.value(0, QStringLiteral("Urms1_t2")).toDouble(), 0.0);
    // The mean runs to the last recorded sample and takes in both dips' currents.
    const double iqEffToEnd = (iqEffA * 2305 + 256 * 15.0 + iqEffB * 3585 + 256 * 10.0) / (64000 - 13056);
    QVERIFY2(qAbs(records.value(0, QStringLiteral("Iq_eff")).toDouble() - iqEffToEnd) < 0.2,
             qPrintable(records.value(0, QStringLiteral("Iq_eff")).toString()));
    QVERIFY(!records.value(0, QStringLiteral("U1_g1_t2")).toString().isEmpty()); // last cycle of the recording
}

void TstLvrtReportRecords::namesAndEmptyAnswers_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("answer");
    QTest::newRow("t1 in ms") << 0 << QStringLiteral("t1") << QVariant(1020.0);
    // A mark that was not found reads as such, not as 0 ms.
    QTest::newRow("t3 of event without t3") << 0 << QStringLiteral("t3") << QVariant(QString(QChar(0x2014)));
    QTest::newRow("Urms1_t3 without t3") << 0 << QStringLiteral("Urms1_t3") << QVariant(QString());
    QTest::newRow("P4_t3 without t3") << 0 << QStringLiteral("P4_t3") << QVariant(QString());
    QTest::newRow("U1_g1_t3 without t3") << 0 << QStringLiteral("U1_g1_t3") << QVariant(QString());
    QTest::newRow("unknown _t3 without t3") << 0 << QStringLiteral("Foo_t3") << QVariant(QString());
    QTest::newRow("unknown _t3 with t3") << 1 << QStringLiteral("Foo_t3") << QVariant(0.0);
    QTest::newRow("group 0") << 0 << QStringLiteral("U1_g0_t0") << QVariant(0.0);
    QTest::newRow("group 3") << 0 << QStringLiteral("U1_g3_t0") << QVariant(0.0);
    QTest::newRow("mark 4") << 0 << QStringLiteral("U1_g1_t4") << QVariant(0.0);
    QTest::newRow("unknown quantity") << 0 << QStringLiteral("X_g1_t0") << QVariant(0.0);
    QTest::newRow("two parts") << 0 << QStringLiteral("U1_g1") << QVariant(0.0);
    QTest::newRow("lower case") << 0 << QStringLiteral("urms1_t0") << QVariant(0.0);
    QTest::newRow("channel 7") << 1 << QStringLiteral("Urms7_t0") << QVariant(0.0);
}

void TstLvrtReportRecords::namesAndEmptyAnswers()
{
    QFETCH(int, record);
    QFETCH(QString, name);
    QFETCH(QVariant, answer);
    LvrtReportRecords records;
    LvrtReportSource s = source();
    s.reportedEvents = {0, 1};
    records.build(s);
    const QVariant got = records.value(record, name);
    QCOMPARE(got.typeId(), answer.typeId());
    QCOMPARE(got, answer);
}

QTEST_GUILESS_MAIN(TstLvrtReportRecords)
#include "tst_LvrtReportRecords.moc"
