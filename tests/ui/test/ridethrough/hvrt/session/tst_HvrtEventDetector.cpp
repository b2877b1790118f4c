/*
 * Drives HvrtEventDetector with hand-made spans and checks its levels, its states and the events
 * it hands out. Two kinds of input are used: feedSpans() passes written span values straight to
 * feed(), so marks fall on span starts, while SwellModel summarises step functions into spans and
 * also answers sample queries, so marks are exact. A detector keeps its state from one feed() to
 * the next, so spans must arrive in time order.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"
#include "ui/test/ridethrough/hvrt/session/HvrtConditionParams.h"
#include "ui/test/ridethrough/hvrt/session/HvrtEventDetector.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <map>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

HvrtConditionParams params(double iqThreshold = 50.0, int minDurMs = 0)
{
    HvrtCaptureCondition c;  // 253 V rise-to level, 230 V, 25 kW
    c.name = QStringLiteral("Swell");
    c.reactiveI = iqThreshold;
    c.minDurMs = minDurMs;
    return HvrtConditionParams::fromCondition(c);
}

// Same mark order as the expected strings: t0:t1:t2:t3:complete, where 0 stands for a mark that
// was not reached.
QString marks(const HvrtEvent& e)
{
    return QStringLiteral("%1:%2:%3:%4:%5").arg(e.t0).arg(e.t1).arg(e.t2).arg(e.t3).arg(e.complete ? 1 : 0);
}

// A recording at sample resolution: every graph is a step function (value from a sample on).
// Spans are summarised the way the scans summarise pyramid buckets.
class SwellModel
{
public:
    // Phases of `risen` at 1.3 p.u. from t0, phase U1 back at t2, the others at t2Late (t2 when
    // negative); Iq1 answers from t1 until every phase is back, P1 low from t0 until t3.
    SwellModel(qint64 t0, qint64 t1, qint64 t2, qint64 t3, const QList<int>& risen = {12}, qint64 t2Late = -1)
    {
        // Each phase has a step at sample 0, so at() finds a value for every sample from 0 on,
        // also for phases that do not rise.
        for (int g : {12, 14, 16}) {
            m_steps[g][0] = 230.0;
            if (risen.contains(g)) {
                m_steps[g][t0] = 299.0;
                // The condition groups as (g == 12 || t2Late < 0) ? t2 : t2Late. With t2 = 19201
                // and t2Late = 20533, graph 12 falls back at 19201 and graphs 14 and 16 at 20533.
                m_steps[g][g == 12 || t2Late < 0 ? t2 : t2Late] = 230.0;
            }
        }
        // The current stops with the last phase; the default t2Late of -1 makes the maximum plain
        // t2.
        m_steps[30] = {{0, 0.0}, {t1, 60.0}, {std::max(t2, t2Late), 0.0}};
        m_steps[24] = {{0, 25000.0}, {t0, 5000.0}, {t3, 25000.0}};  // W
    }

    double at(int graph, qint64 k) const
    {
        const auto steps = m_steps.find(graph);
        // NaN stands for "no value": an unknown graph, or a sample before the recording.
        if (steps == m_steps.end() || k < 0)
            return kNaN;
        // upper_bound finds the first step after k, so the one before it is in force; at k = t0
        // that is already the raised value.
        return std::prev(steps->second.upper_bound(k))->second;
    }

    HvrtEventDetector detector(const HvrtConditionParams& p, const QList<int>& channels = {12}) const
    {
        HvrtEventDetector d(p, 0);
        d.channels = channels;
        // Lets the detector look up single samples and place a mark inside a span. The lambda
        // holds this model's address, so the model must outlive the detector and every copy of it.
        d.sampleAt = [this](int g, qint64 k) { return at(g, k); };
        return d;
    }

    // Cuts the recording into spans and feeds their summaries in order. The last span may run past
    // `end` (40000 is no multiple of 1280 or 128); at() still answers there because the last step
    // holds on.
    QList<HvrtEvent> scan(HvrtEventDetector& d, qint64 end, qint64 span) const
    {
        const RideThroughDirection rise(RideThroughDirection::Rise);
        QList<HvrtEvent> events;
        for (qint64 from = 0; from < end; from += span) {
            RideThroughDirection::Summary u = rise.startSummary();
            double iq = kNaN;
            double p = kNaN;
            for (int g : d.channels) {
                double lo = kNaN;
                double hi = kNaN;
                for (qint64 k = from; k < from + span; ++k) {
                    // For a rise the better voltage is the lower one, so lo and hi become the
                    // span's lowest and highest value. Both start as NaN, which the first real
                    // sample has to replace.
                    lo = rise.better(lo, at(g, k));
                    hi = rise.worse(hi, at(g, k));
                }
                // Joins the phases into one pair of figures. One raised phase is enough to start
                // an event, but recovery has to wait until the last phase is back.
                rise.addToSummary(u, lo, hi);
            }
            for (qint64 k = from; k < from + span; ++k) {
                // Current and power keep their highest value in the span, so a single sample at
                // the threshold is enough for the span to count.
                iq = rise.worse(iq, at(30, k));
                p = rise.worse(p, at(24, k));
            }
            HvrtEventCandidate c;
            if (d.feed(u.recovered, u.worst, iq, p, double(from), from, from + span, &c))
                events.append(c);
        }
        return events;
    }

private:
    std::map<int, std::map<qint64, double>> m_steps;
};

// Feeds spans written "lowU/highU/iq/p" (blank-separated, 128 samples each, watching U1); gives
// the state after each span and the events handed out.
std::pair<QString, QStringList> feedSpans(const HvrtConditionParams& p, const QString& spans)
{
    // No sampleAt is set, so a mark can only be the key of its span: a rise in the second span is
    // marked 128.
    HvrtEventDetector d(p, 0);
    d.channels = {12};
    QStringList states;
    QStringList events;
    const QStringList list = spans.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < list.size(); ++i) {
        double v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = list[i].section(QLatin1Char('/'), k, k).toDouble();
        HvrtEventCandidate c;
        const qint64 key = 128 * i;
        if (d.feed(v[0], v[1], v[2], v[3], double(key), key, key + 128, &c))
            events << marks(c);
        states << QString::number(d.state);
    }
    return {states.join(QLatin1Char(' ')), events};
}

} // namespace

class TestHvrtEventDetector : public QObject
{
    Q_OBJECT

private slots:
    void levelsFromTheCondition_data()
    {
        QTest::addColumn<double>("riseTo");
        QTest::addColumn<double>("minDurMs");
        QTest::addColumn<QList<double>>("levels");  // uRecover, pRecover, uRearm, minDurSamples
        // uRecover is 1.1 x 230 = 253 and pRecover 0.9 x 25 = 22.5, in kW although the spans carry
        // W. uRearm is 1.05 x 230 = 241.5, and 100 ms at 12.8 samples per ms are 1280 samples.
        QTest::newRow("253 V of 230 V") << 253.0 << 100.0 << QList<double>{253.0, 22.5, 241.5, 1280.0};
        // The lower of rise-to and 1.05 Un re-arms, here 240; otherwise the re-arm level would lie
        // above the level that starts an event. The duration counts whole milliseconds, so 100.9
        // gives 1280 too.
        QTest::newRow("rise-to below 1.05 Un re-arms there") << 240.0 << 100.9 << QList<double>{253.0, 22.5, 240.0, 1280.0};
        QTest::newRow("negative duration is none") << 300.0 << -5.0 << QList<double>{253.0, 22.5, 241.5, 0.0};
    }

    void levelsFromTheCondition()
    {
        QFETCH(double, riseTo);
        QFETCH(double, minDurMs);
        QFETCH(QList<double>, levels);
        HvrtCaptureCondition c;
        c.name = QStringLiteral("C");
        c.riseTo = riseTo;
        c.minDurMs = minDurMs;
        const HvrtEventDetector d(HvrtConditionParams::fromCondition(c), 4);
        const QList<double> actual{d.uRecover, d.pRecover, d.uRearm, d.minDurSamples};
        for (int k = 0; k < 4; ++k)
            QVERIFY2(std::abs(actual[k] - levels[k]) < 1e-9, qPrintable(QString::number(k)));
        QCOMPARE(d.state, int(HvrtEventDetector::Idle));
        // A new detector is armed: a rise in its very first span starts an event.
        QVERIFY(d.armed && !d.active);
        QCOMPARE(d.current.conditionIndex, 4);
        QCOMPARE(d.current.conditionName, QStringLiteral("C"));
        QCOMPARE(d.current.edy, riseTo);
    }

    // Spans as lowU/highU/iq/p, 128 samples each; states after each span; events t0:t1:t2:t3:complete.
    void stateSequences_data()
    {
        QTest::addColumn<double>("iqThreshold");
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QStringList>("events");
        // P1 in W: back at 0.9 x 25 kW.
        const QString N = "230/230/0/25000", S = "299/299/0/5000", R = "299/299/60/5000", V = "230/230/60/5000",
                      P = "230/230/0/22500";
        // States: 0 idle, 1 risen, 2 current has answered, 3 voltage back and waiting for power, 4
        // done. Spans 1 to 4 begin at 128, 256, 384 and 512, which become t0 to t3.
        QTest::newRow("complete rise") << 50.0 << QStringList{N, S, R, V, P, N}.join(' ') << "0 1 2 3 4 0"
                                       << QStringList{"128:256:384:512:1"};
        QTest::newRow("highU at the rise-to level starts") << 50.0 << "230/253/0/25000" << "1" << QStringList{};
        // At highU 241.5 the event stays open, at 241.4 it closes. No response was seen, so t1 to
        // t3 stay 0 and the event is incomplete.
        QTest::newRow("back to the re-arm level without a response ends it at the next span")
            << 50.0 << QStringList{N, S, "230/241.5/0/5000", "230/241.4/0/5000"}.join(' ') << "0 1 1 0"
            << QStringList{"128:0:0:0:0"};
        // 0.95 x 50 = 47.5 still holds state 2; 47.4 drops back to 1, and the next strong span has
        // to answer anew.
        QTest::newRow("response kept at 0.95 of the threshold, lost below")
            << 50.0 << QStringList{N, S, R, "299/299/47.5/5000", "299/299/47.4/5000", R}.join(' ') << "0 1 2 2 1 2"
            << QStringList{};
        QTest::newRow("no response required: t1 is the next span") << 0.0 << QStringList{N, S, S, V}.join(' ')
                                                                    << "0 1 2 3" << QStringList{};
        // 253 V in state 3 hands out the event without t3. Afterwards lowU must reach 241.5 to
        // re-arm: 241.6 leaves the 299 V span ignored, while 241.5 re-arms and starts a new event
        // in the same span.
        QTest::newRow("a new rise at the level before the power ends it, disarmed")
            << 50.0 << QStringList{N, S, R, V, "230/253/0/5000", "241.6/299/0/5000", "241.5/299/0/5000"}.join(' ')
            << "0 1 2 3 0 0 1" << QStringList{"128:256:384:0:0"};
        QTest::newRow("recovery needs every phase at or below 1.1 Un")
            << 50.0 << QStringList{N, S, R, "253.1/299/60/5000", "253/299/60/5000"}.join(' ') << "0 1 2 2 3"
            << QStringList{};
        // The span has both a current of 20, below 47.5, and a lowU of 230. Recovery has to win
        // over the lost response, or the state would fall to 1 and t1 = 256 would be gone.
        QTest::newRow("response ending in the span of the recovery keeps t1")
            << 50.0 << QStringList{N, S, R, "230/299/20/5000", P}.join(' ') << "0 1 2 3 4"
            << QStringList{"128:256:384:512:1"};
        QTest::newRow("power just below 0.9 x rated keeps waiting")
            << 50.0 << QStringList{N, S, R, V, "230/230/0/22499"}.join(' ') << "0 1 2 3 3" << QStringList{};
        // In state 4 highU decides: 245 keeps the state although lowU is 230, and the rise after
        // it is not counted. Only 241.5 returns to idle, so the last rise starts an event.
        QTest::newRow("done re-arms at the re-arm level only")
            << 50.0 << QStringList{N, S, R, V, P, "230/245/0/25000", S, "230/241.5/0/25000", S}.join(' ')
            << "0 1 2 3 4 4 4 0 1" << QStringList{"128:256:384:512:1"};
        // No level counts as crossed by a NaN, so gaps neither end an event nor move it on.
        QTest::newRow("NaN spans change nothing")
            << 50.0 << QStringList{N, S, "nan/nan/nan/nan", R, "nan/nan/nan/nan", V, "230/nan/nan/5000"}.join(' ')
            << "0 1 1 2 2 3 3" << QStringList{};
    }

    void stateSequences()
    {
        QFETCH(double, iqThreshold);
        QFETCH(QString, spans);
        QFETCH(QString, states);
        QFETCH(QStringList, events);
        const auto [seen, found] = feedSpans(params(iqThreshold), spans);
        QCOMPARE(seen, states);
        QCOMPARE(found, events);
    }

    // 100 ms are 1280 samples, counted from the rise to the span in which the voltage is back.
    void minimumDurationFromTheRiseToTheEndingSpan()
    {
        // One sample decides: 1279 is too short, 1280 is just enough.
        for (const qint64 after : {qint64(1279), qint64(1280)}) {
            HvrtEventDetector d(params(50.0, 100), 0);
            d.channels = {12};
            HvrtEventCandidate out;
            d.feed(299, 299, 0, 5000, 1000, 1000, 1128, &out);
            // The voltage returns without any current response, so this also shows that the
            // minimum duration applies to incomplete events.
            const bool kept = d.feed(230, 230, 0, 25000, 1000 + after, 1000 + after, 1128 + after, &out);
            QCOMPARE(kept, after == 1280);
            QVERIFY(!d.active);
            // A dropped event leaves `out` untouched, with all its marks still 0.
            QCOMPARE(marks(out), kept ? QStringLiteral("1000:0:0:0:0") : QStringLiteral("0:0:0:0:0"));
        }
    }

    // The marks are the samples of the transitions, whatever the span length.
    void marksAreTheSamplesOfTheTransitions_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QList<int>>("watched");
        QTest::addColumn<QString>("expected");
        // 12837 and 12911 both lie in the span that starts at 12800, so neither expected mark is a
        // span start; they come from sampleAt.
        QTest::newRow("10 ms spans") << qint64(128) << QList<int>{12} << "12837:12911:19201:19333:1";
        QTest::newRow("100 ms spans: response in the rise's span") << qint64(1280) << QList<int>{12}
                                                                    << "12837:12911:19201:19333:1";
        // The power is back at 19333, before the last phase at 20533. It counts only once the
        // voltage has recovered, so t2 and t3 are the same sample.
        QTest::newRow("three phases: recovery waits for the last") << qint64(128) << QList<int>{12, 14, 16}
                                                                   << "12837:12911:20533:20533:1";
    }

    void marksAreTheSamplesOfTheTransitions()
    {
        QFETCH(qint64, span);
        QFETCH(QList<int>, watched);
        QFETCH(QString, expected);
        const SwellModel m(12837, 12911, 19201, 19333, {12, 14, 16}, 20533);
        HvrtEventDetector d = m.detector(params(50.0, 100), watched);
        QList<double> masks;
        // Called with the event's first mark, its last mark and the rise-to level; the result
        // becomes risenMask. The three values expected below also prove that it is called once per
        // event.
        d.channelMask = [&](double t0, double tEnd, double edy) {
            masks << t0 << tEnd << edy;
            return quint8(0x7);
        };
        const QList<HvrtEvent> events = m.scan(d, 40000, span);
        QCOMPARE(events.size(), 1);
        QCOMPARE(marks(events[0]), expected);
        QCOMPARE(events[0].risenMask, quint8(0x7));
        QCOMPARE(masks, (QList<double>{12837, events[0].lastMark(), 253}));
    }

    void triggerTellsTheRiseSample()
    {
        const SwellModel m(12837, 12911, 19201, 19333);
        HvrtEventDetector d = m.detector(params(50.0, 100));
        QList<double> triggers;
        d.onTrigger = [&](double t0, int condition, double edy, const QString& name) {
            triggers << t0 << condition << edy;
            QCOMPARE(name, QStringLiteral("Swell"));
        };
        // Only the copy is scanned: the trigger must fire through the copied callback, and the
        // original must remain idle.
        HvrtEventDetector copy = d;  // copies carry their callbacks
        m.scan(copy, 40000, 1280);
        QCOMPARE(triggers, (QList<double>{12837, 0, 253}));
        QCOMPARE(d.state, int(HvrtEventDetector::Idle));
    }
};

QTEST_GUILESS_MAIN(TestHvrtEventDetector)
#include "tst_HvrtEventDetector.moc"
