/*
 * Runs the step and change detectors on made-up signals whose events are known in advance. Each
 * data row carries a signal, its sample rate and the expected events, as index triples for steps
 * and as seconds for changes. The step test also checks that the times, delta and direction of
 * each event agree with its indices and the samples.
 */
#include "analysis/StepDetection.h"

#include <QtTest>

#include <cmath>

namespace {

// A level holds until the next one starts. Lists must be ordered by from, because the last entry
// that has started wins.
struct Level
{
    int from;     // first sample at this level
    double value;
};

// A signal of count samples made of levels, with a small ripple far below any step.
QList<double> levels(int count, const QList<Level>& steps)
{
    QList<double> x(count);
    for (int i = 0; i < count; ++i) {
        // Samples before the first level are 0, so {{1000, 1}} alone makes a rise from 0 to 1.
        double v = 0;
        for (const Level& l : steps)
            if (i >= l.from)
                v = l.value;
        x[i] = v + 1e-4 * std::sin(i * 0.7);
    }
    return x;
}

} // namespace

// Step and change detection on synthetic signals.
class TestStepDetection : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void changeTimes_data();
    void changeTimes();
};

void TestStepDetection::steps_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QList<int>>("events"); // startIndex, endIndex, rising (1/0) per event

    // The signal does step at sample 10; no event is expected because the recording is so short.
    QTest::newRow("19 samples") << levels(19, {{10, 1}}) << 1000.0 << QList<int>{};
    QTest::newRow("constant") << QList<double>(5000, 3.0) << 1000.0 << QList<int>{};
    // An event starts at the last sample of the old level and ends at the first sample of the new
    // one, hence 999 and 1000.
    QTest::newRow("0 to 1 between samples 999 and 1000")
        << levels(5000, {{1000, 1}}) << 1000.0 << QList<int>{999, 1000, 1};
    QTest::newRow("falling step") << levels(5000, {{0, 2}, {2000, 0.5}}) << 1000.0 << QList<int>{1999, 2000, 0};
    QTest::newRow("two steps 2 samples apart: one event")
        << levels(5000, {{1000, 0.5}, {1002, 1}}) << 1000.0 << QList<int>{999, 1002, 1};
    QTest::newRow("two steps far apart") << levels(5000, {{1000, 1}, {3000, -1}}) << 1000.0
                                         << QList<int>{999, 1000, 1, 2999, 3000, 0};
    // Events 3 samples apart: the larger step stays.
    QTest::newRow("steps 4 samples apart: the larger one")
        << levels(5000, {{1000, 0.3}, {1004, 1.3}}) << 1024.0 << QList<int>{1000, 1004, 1};
}

void TestStepDetection::steps()
{
    QFETCH(QList<double>, samples);
    QFETCH(double, rate);
    QFETCH(QList<int>, events);
    const QList<StepEvent> found = StepDetection::detectSteps(samples, rate, 5.0);
    // Found and wanted events are written out as text, so one comparison covers their number,
    // order and values, and a failure prints both lists in full.
    QString got;
    for (const StepEvent& e : found)
        got += QStringLiteral("[%1 %2 %3] ").arg(e.startIndex).arg(e.endIndex).arg(e.rising);
    QString want;
    for (int k = 0; k + 2 < events.size(); k += 3)
        want += QStringLiteral("[%1 %2 %3] ").arg(events[k]).arg(events[k + 1]).arg(events[k + 2]);
    QCOMPARE(got, want);
    for (const StepEvent& e : found) {
        QCOMPARE(e.startTime, e.startIndex / rate);
        QCOMPARE(e.endTime, e.endIndex / rate);
        QCOMPARE(e.delta, samples[e.endIndex] - samples[e.startIndex]);
        QCOMPARE(e.rising, e.delta > 0);
    }
    // Tied to the row's exact name: if the row is renamed, these checks are skipped without a
    // failure.
    if (QTest::currentDataTag() == QLatin1String("0 to 1 between samples 999 and 1000")) {
        QCOMPARE(found.first().startTime, 0.999);
        QCOMPARE(found.first().endTime, 1.0);
        // The ripple can shift the difference of two samples by at most 2e-4, well inside this
        // margin.
        QVERIFY(std::abs(found.first().delta - 1) < 1e-3);
    }
}

void TestStepDetection::changeTimes_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("z");
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("9 samples") << QList<double>(9, 1.0) << 1000.0 << 2.0 << QList<double>{} << 0.0;
    QTest::newRow("constant") << QList<double>(3000, 1.0) << 1000.0 << 2.0 << QList<double>{} << 0.0;
    // Ten samples at 1 kHz: the five-cycle window (100) is too long and becomes 10 / 10 = 1, so
    // the ratio compares neighbouring samples and the jump at sample 5 shows at 5 ms.
    QTest::newRow("ten samples, one-sample windows")
        << QList<double>{1, 1, 1, 1, 1, 5, 5, 5, 5, 5} << 1000.0 << 2.0 << QList<double>{0.005} << 1e-12;
    QList<double> sine(2000);
    // At 1000 samples/s a 50 Hz cycle has 20 samples, so the tolerance of 0.005 s is a quarter
    // cycle. The 0.4 rad phase keeps the signal off zero at the change: sample 1000 is 2 sin 0.4,
    // about 0.78.
    for (int i = 0; i < sine.size(); ++i)
        sine[i] = (i >= 1000 ? 2.0 : 1.0) * std::sin(2 * M_PI * 50 * i / 1000.0 + 0.4);
    QTest::newRow("amplitude doubles at 1 s") << sine << 1000.0 << 3.0 << QList<double>{1.0} << 0.005;
}

void TestStepDetection::changeTimes()
{
    QFETCH(QList<double>, samples);
    QFETCH(double, rate);
    QFETCH(double, z);
    QFETCH(QList<double>, times);
    QFETCH(double, tolerance);
    const QList<double> found = StepDetection::detectChangeTimes(samples, rate, z);
    // Must come before the loop: a differing count ends the test here, so found[i] can't run past
    // its end.
    QCOMPARE(found.size(), times.size());
    for (int i = 0; i < times.size(); ++i)
        QVERIFY2(std::abs(found[i] - times[i]) <= tolerance, qPrintable(QString::number(found[i])));
}

QTEST_GUILESS_MAIN(TestStepDetection)
#include "tst_StepDetection.moc"
