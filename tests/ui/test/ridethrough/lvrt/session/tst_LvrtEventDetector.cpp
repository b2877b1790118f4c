/*
 * Drives the event detector with span summaries and checks its states, event marks, callbacks and
 * copies. Each feed call takes the voltages, reactive current and power of one span, may move the
 * state on, and returns true when it hands out an event. Some tests feed hand-written spans;
 * others build a Model of sample steps, whose scan derives the spans while sampleAt gives the
 * detector the samples behind them. Spans go to a detector in rising order, because its state,
 * open event and armed flag carry over between calls.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEventDetector.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// With an edl of 0 no response is required: the span after the onset moves the state on even
// without reactive current.
LvrtCaptureCondition makeCondition(double edl = 45.0, double minDurMs = 0.0)
{
    LvrtCaptureCondition c;
    c.name = QStringLiteral("C");
    c.Edy = 50.0;
    c.Eu = 230.0;  // recovery 207 V, re-arm 218.5 V
    c.Edl = edl;   // response kept down to 0.95 x Edl
    c.Ep = 25.0;   // power back at 22.5
    c.minDurMs = minDurMs;
    return c;
}

QString describe(const LvrtEvent& e)
{
    // A mark that the event did not reach prints as 0, so 128:0:0:0:0 ended before any response.
    return QStringLiteral("%1:%2:%3:%4:%5").arg(e.t0).arg(e.t1).arg(e.t2).arg(e.t3).arg(e.complete ? 1 : 0);
}

// Sample-level test data: each graph is a list of (first sample, value) steps.
class Model
{
public:
    void set(int graph, qint64 from, double value) { m_steps[graph][from] = value; }
    // The last step at or before k gives the value: with 230 from sample 0 and 40 from 12837,
    // sample 12836 reads 230 and 12837 reads 40. NaN means that the graph has no steps or that k
    // lies before the first one.
    double at(int graph, qint64 k) const
    {
        const auto g = m_steps.find(graph);
        if (g == m_steps.end() || k < 0)
            return kNaN;
        auto it = g->second.upper_bound(k);
        if (it == g->second.begin())
            return kNaN;
        return std::prev(it)->second;
    }

    // Feeds spans of `span` samples over [0, end) the way a scan does: uLow the lowest watched
    // value, uHigh the lowest of the watched channels' maxima, iq and p their maxima.
    QList<LvrtEvent> scan(LvrtEventDetector& d, qint64 end, qint64 span, bool highestMax = false) const
    {
        QList<LvrtEvent> events;
        for (qint64 from = 0; from < end; from += span) {
            double low = kNaN, high = kNaN, iq = kNaN, p = kNaN;
            for (int g : d.channels) {
                double mn = kNaN, mx = kNaN;
                // The last span may run past end, as with end 40000 and spans of 1280, which reach
                // 40960; the last step's value simply continues there.
                for (qint64 k = from; k < from + span; ++k) {
                    const double v = at(g, k);
                    if (std::isnan(v))
                        continue;
                    mn = std::isnan(mn) ? v : std::min(mn, v);
                    mx = std::isnan(mx) ? v : std::max(mx, v);
                }
                // std::min and std::max keep their first argument when the second is NaN, so a
                // channel without values in this span changes nothing.
                low = std::isnan(low) ? mn : std::min(low, mn);
                // The highest maximum rises as soon as one phase is back, the lowest only when all
                // are.
                if (highestMax)
                    high = std::isnan(high) ? mx : std::max(high, mx);
                else
                    high = std::isnan(high) ? mx : std::min(high, mx);
            }
            for (qint64 k = from; k < from + span; ++k) {
                const double q = at(30, k), w = at(24, k);
                if (!std::isnan(q))
                    iq = std::isnan(iq) ? q : std::max(iq, q);
                if (!std::isnan(w))
                    p = std::isnan(p) ? w : std::max(p, w);
            }
            LvrtEventCandidate c;
            if (d.feed(low, high, iq, p, double(from), from, from + span, &c))
                events.append(c);
        }
        return events;
    }

    LvrtEventDetector detector(const LvrtCaptureCondition& c, const QList<int>& channels = {12}) const
    {
        LvrtEventDetector d(c, 0);
        d.channels = channels;
        // The lambda holds a pointer to this Model, so the Model must outlive the detector and its
        // copies.
        d.sampleAt = [this](int g, qint64 k) { return at(g, k); };
        return d;
    }

private:
    std::map<int, std::map<qint64, double>> m_steps;
};

// A dip on the listed phases: onset t0, response t1, every voltage back at t2 (phase 1) and
// t2Late (the others), power back at t3.
Model dipModel(qint64 t0, qint64 t1, qint64 t2, qint64 t3, QList<int> phases = {12}, qint64 t2Late = -1)
{
    Model m;
    // A later set at the same sample replaces the earlier one, so the steady value has to come
    // first: with t0 = 0, the 40 V overwrites the 230 V.
    for (int g : {12, 14, 16}) {
        m.set(g, 0, 230.0);
        if (phases.contains(g)) {
            m.set(g, t0, 40.0);
            m.set(g, (g == 12 || t2Late < 0) ? t2 : t2Late, 230.0);
        }
    }
    // Reactive current lasts until the last voltage is back, so the response is not lost while a
    // phase is still low.
    m.set(30, 0, 0.0);
    m.set(30, t1, 60.0);
    m.set(30, std::max(t2, t2Late), 0.0);
    m.set(24, 0, 25.0);
    m.set(24, t0, 5.0);
    m.set(24, t3, 25.0);
    return m;
}

} // namespace

class TestLvrtEventDetector : public QObject
{
    Q_OBJECT

private slots:
    void initialisesFromCondition()
    {
        LvrtCaptureCondition c = makeCondition(45.0, 100.9);
        c.Edy = 225.0;  // above 0.95 x Eu: re-arm at Edy
        const LvrtEventDetector d(c, 3);
        // The 100.9 ms are cut to 100, which at 12.8 samples per ms gives 1280. Urec and Prec are
        // 0.9 times 230 and 25.
        QCOMPARE(d.minDurMs, 100);
        QCOMPARE(d.minDurS, 1280.0);
        QCOMPARE(d.Urec, 207.0);
        QCOMPARE(d.Prec, 22.5);
        QCOMPARE(d.Urearm, 225.0);
        QCOMPARE(LvrtEventDetector(makeCondition(), 0).Urearm, 218.5);
        QCOMPARE(d.state, int(LvrtEventDetector::WaitDip));
        QVERIFY(d.armed && !d.open);
        QCOMPARE(d.current.conditionIndex, 3);
        QCOMPARE(d.current.Edy, 225.0);
        QCOMPARE(d.current.conditionName, QStringLiteral("C"));
    }

    // Spans given as uLow/uHigh/iq/p; states after each span; events as t0:t1:t2:t3:complete.
    void stateSequences_data()
    {
        QTest::addColumn<double>("edl");
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QStringList>("events");
        // State 0 waits for a dip, 1 for the response, 2 for the voltage, 3 for the power and 4
        // for re-arming. Spans are 128 samples long, so the complete dip has its marks at 128,
        // 256, 384 and 512.
        const QString N = "230/230/0/25", D = "40/40/0/5", R = "40/40/60/5", V = "230/230/60/5", P = "230/230/0/25";
        QTest::newRow("complete dip") << 45.0 << QStringList{N, D, R, V, P, N}.join(' ') << "0 1 2 3 4 0"
                                      << QStringList{"128:256:384:512:1"};
        QTest::newRow("uLow at Edy starts") << 45.0 << "50/230/0/25" << "1" << QStringList{};
        // A dip still waiting for its response stays open at 218.5, which is Urearm; 218.6 ends
        // it, and the event has its onset alone.
        QTest::newRow("uLow at Urearm keeps waiting for the response")
            << 45.0 << QStringList{N, D, "218.5/230/0/5", "218.6/230/0/5"}.join(' ') << "0 1 1 0"
            << QStringList{"128:0:0:0:0"};
        // 0.95 x 45 is 42.75, which still holds state 2; 42.74 falls back to state 1 without
        // ending the event.
        QTest::newRow("response kept at 0.95 Edl, lost below")
            << 45.0 << QStringList{N, D, R, "40/40/42.75/5", "40/40/42.74/5", R}.join(' ') << "0 1 2 2 1 2"
            << QStringList{};
        QTest::newRow("no response required") << 0.0 << QStringList{N, D, "40/40/0/5", V}.join(' ') << "0 1 2 3"
                                              << QStringList{};
        // The fifth span ends the event without a power mark. In the sixth, uHigh 218 is below
        // 218.5, so the low voltage starts nothing; in the seventh, 230 re-arms and the dip starts
        // in the same span.
        QTest::newRow("new dip while waiting for power ends the event, disarmed")
            << 45.0 << QStringList{N, D, R, V, "40/230/0/5", "40/218/0/5", "40/230/0/5"}.join(' ')
            << "0 1 2 3 0 0 1" << QStringList{"128:256:384:0:0"};
        // NaN spans hold the state but still use up keys, so the response is marked at 384 and not
        // at 256.
        QTest::newRow("NaN spans change nothing")
            << 45.0 << QStringList{N, D, "nan/nan/nan/nan", R, "nan/nan/nan/nan", V, "40/40/nan/5"}.join(' ')
            << "0 1 1 2 2 3 0" << QStringList{"128:384:640:0:0"};
        // In state 4 it is uLow that must reach 218.5: 200 and 40 stay there although uHigh is
        // 230.
        QTest::newRow("re-arm needs every value above the level")
            << 45.0 << QStringList{N, D, R, V, P, "200/230/0/25", "40/230/0/5", "218.5/230/0/25", D}.join(' ')
            << "0 1 2 3 4 4 4 0 1" << QStringList{"128:256:384:512:1"};
    }

    void stateSequences()
    {
        QFETCH(double, edl);
        QFETCH(QString, spans);
        QFETCH(QString, states);
        QFETCH(QStringList, events);
        LvrtEventDetector d(makeCondition(edl), 0);
        // No sampleAt is set, so the marks are the span keys themselves.
        d.channels = {12};
        QStringList seen;
        QStringList found;
        qint64 key = 0;
        for (const QString& span : spans.split(' ')) {
            const QStringList v = span.split('/');
            LvrtEventCandidate c;
            if (d.feed(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), double(key), key,
                       key + 128, &c))
                found << describe(c);
            seen << QString::number(d.state);
            key += 128;
        }
        QCOMPARE(seen.join(' '), states);
        QCOMPARE(found, events);
    }

    void minimumDuration_data()
    {
        QTest::addColumn<qint64>("endSeenAfter");
        QTest::addColumn<bool>("kept");
        // The 100 ms minimum is 1280 samples from the onset at 1000, so an end seen at 2279 is too
        // early and one at 2280 is enough.
        QTest::newRow("1279 samples dropped") << qint64(1279) << false;
        QTest::newRow("1280 samples kept") << qint64(1280) << true;
    }

    void minimumDuration()
    {
        QFETCH(qint64, endSeenAfter);
        QFETCH(bool, kept);
        LvrtEventDetector d(makeCondition(45.0, 100.0), 0);
        d.channels = {12};
        LvrtEventCandidate c;
        QVERIFY(!d.feed(40, 40, 0, 5, 1000, 1000, 1128, &c));
        QVERIFY(d.open);
        const double end = 1000 + endSeenAfter;
        QCOMPARE(d.feed(230, 230, 0, 25, end, qint64(end), qint64(end) + 128, &c), kept);
        // A dropped event is closed like a kept one, so the detector can take the next dip either
        // way.
        QVERIFY(!d.open);
        QCOMPARE(d.state, int(LvrtEventDetector::WaitDip));
        if (kept)
            QCOMPARE(describe(c), QStringLiteral("1000:0:0:0:0"));
    }

    void marksAreTheSamplesOfTheTransitions_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QList<qint64>>("marks");
        // With 1280-sample spans, 12837 and 12911 share the span from 12800, and 19201 and 19333
        // the one from 19200, so the span keys alone cannot give these marks.
        const QList<qint64> apart{12837, 12911, 19201, 19333};
        const QList<qint64> close{12837, 12911, 15000, 15100};
        QTest::newRow("10 ms spans") << qint64(128) << apart;
        QTest::newRow("100 ms spans, response in the onset's span") << qint64(1280) << apart;
        QTest::newRow("10 ms spans, short") << qint64(128) << close;
        // Reactive current gone with the voltage's return, both inside the response's span.
        QTest::newRow("100 ms spans, recovery in the response's span") << qint64(1280) << close;
    }

    // Marks inside the same span as the previous mark keep their samples, whatever the span.
    void marksAreTheSamplesOfTheTransitions()
    {
        QFETCH(qint64, span);
        QFETCH(QList<qint64>, marks);
        const Model m = dipModel(marks[0], marks[1], marks[2], marks[3]);
        LvrtEventDetector d = m.detector(makeCondition(45.0, 100.0));
        const QList<LvrtEvent> events = m.scan(d, 40000, span);
        QCOMPARE(events.size(), 1);
        QCOMPARE(describe(events[0]),
                 QStringLiteral("%1:%2:%3:%4:1").arg(marks[0]).arg(marks[1]).arg(marks[2]).arg(marks[3]));
    }

    void recoveryNeedsEveryWatchedPhase_data()
    {
        QTest::addColumn<QList<int>>("watched");
        QTest::addColumn<bool>("highestMax");
        QTest::addColumn<double>("t2");
        // Phase 12 is back at 19201, the other two at 20533, and the last watched phase sets the
        // mark. That holds even when the summary already shows 230 V in the span from 19200.
        QTest::newRow("three phases") << QList<int>{12, 14, 16} << false << 20533.0;
        QTest::newRow("three phases, summary of the highest phase") << QList<int>{12, 14, 16} << true << 20533.0;
        QTest::newRow("phase 1 only") << QList<int>{12} << false << 19201.0;
    }

    void recoveryNeedsEveryWatchedPhase()
    {
        QFETCH(QList<int>, watched);
        QFETCH(bool, highestMax);
        QFETCH(double, t2);
        const Model m = dipModel(12837, 12911, 19201, 21000, {12, 14, 16}, 20533);
        LvrtEventDetector d = m.detector(makeCondition(45.0, 100.0), watched);
        const QList<LvrtEvent> events = m.scan(d, 40000, 128, highestMax);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].t2, t2);
        QCOMPARE(events[0].t3, 21000.0);
        QVERIFY(events[0].complete);
    }

    void dipAtTheFirstSampleIsReported()
    {
        Model m = dipModel(0, 300, 3000, 3100);
        LvrtEventDetector d = m.detector(makeCondition(45.0, 100.0));
        const QList<LvrtEvent> events = m.scan(d, 8000, 128);
        QCOMPARE(events.size(), 1);
        // In an event 0 stands for a mark not reached, so an onset at sample 0 is stored as a
        // small positive value that rounds to 0.
        QVERIFY(events[0].t0 > 0.0);
        QCOMPARE(std::round(events[0].t0), 0.0);
        QCOMPARE(events[0].t2, 3000.0);
    }

    void callbacksSeeTheRefinedMarks()
    {
        const Model m = dipModel(12837, 12911, 19201, 19333);
        LvrtEventDetector d = m.detector(makeCondition(45.0, 100.0));
        QList<double> triggers;
        QList<double> maskArgs;
        d.onTrigger = [&](double t0, int condition, double edy, const QString& name) {
            triggers << t0 << condition << edy;
            // A failed QCOMPARE returns from this lambda and not from the test, which needs the
            // lambda to return void.
            QCOMPARE(name, QStringLiteral("C"));
        };
        // The mask is requested for the whole event, from the onset to the return of power, with
        // Edy as threshold; the result goes into droppedMask unchanged.
        d.maskOf = [&](double t0, double tEnd, double threshold) {
            maskArgs << t0 << tEnd << threshold;
            return quint8(0x15);
        };
        const QList<LvrtEvent> events = m.scan(d, 40000, 1280);
        QCOMPARE(triggers, (QList<double>{12837, 0, 50}));
        QCOMPARE(maskArgs, (QList<double>{12837, 19333, 50}));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].droppedMask, quint8(0x15));
    }

    void withoutSamplesTheSpanKeysStand()
    {
        const Model m = dipModel(12837, 12911, 19201, 19333);
        LvrtEventDetector d = m.detector(makeCondition(45.0, 100.0));
        // Without samples a mark is no finer than its span's start. The response at 12911 lies in
        // the onset's span, 12800 to 12927, but is marked one span later, at 12928.
        d.sampleAt = nullptr;
        const QList<LvrtEvent> events = m.scan(d, 40000, 128);
        QCOMPARE(events.size(), 1);
        QCOMPARE(describe(events[0]), QStringLiteral("12800:12928:19200:19328:1"));
    }

    void withoutWatchedChannels()
    {
        // Onset refinement finds nothing and keeps the span's key; the voltage refinement takes
        // the span's first sample.
        LvrtEventDetector d(makeCondition(0.0, 0.0), 0);
        d.sampleAt = [](int, qint64) { return 1.0; };
        LvrtEventCandidate c;
        d.feed(40, 40, 0, 5, 640, 640, 768, &c);
        QCOMPARE(d.current.t0, 640.0);
        d.feed(40, 40, 0, 5, 768, 768, 896, &c);
        QCOMPARE(d.current.t1, 768.0);
        // The 1 V from sampleAt is far below the 207 V recovery level, but with no channel watched
        // it cannot hold the recovery back. Power at 5 is below 22.5, so the detector then waits
        // for power.
        d.feed(230, 230, 0, 5, 896, 896, 1024, &c);
        QCOMPARE(d.current.t2, 896.0);
        QCOMPARE(d.state, int(LvrtEventDetector::WaitPower));
    }

    void copiesCarryTheirCallbacks()
    {
        const Model m = dipModel(12837, 12911, 19201, 19333);
        LvrtEventDetector original = m.detector(makeCondition(45.0, 100.0));
        int triggers = 0;
        original.onTrigger = [&](double, int, double, const QString&) { ++triggers; };
        // The copied trigger refers to the same counter, while the state belongs to each object,
        // so scanning the copy leaves the original waiting for a dip.
        LvrtEventDetector copy = original;
        const QList<LvrtEvent> events = m.scan(copy, 40000, 128);
        QCOMPARE(events.size(), 1);
        QCOMPARE(triggers, 1);
        QCOMPARE(original.state, int(LvrtEventDetector::WaitDip));
    }
};

QTEST_GUILESS_MAIN(TestLvrtEventDetector)
#include "tst_LvrtEventDetector.moc"
