/*
 * Feeds built texts, events and samples to the recorder's window-free functions and compares what
 * comes back with fixed expectations. Table cases come in pairs: a _data slot adds the rows, and
 * Qt Test runs the slot of the same name once per row, where QFETCH reads the columns back by name
 * and type, so both must change together. The alert limiter is an object whose answers depend on
 * the calls made before, so the steps of its test must stay in order.
 */
#include "ui/test/vodevu/session/EventRowPlan.h"
#include "ui/test/vodevu/session/PqCaptureConfigText.h"
#include "ui/test/vodevu/session/PqEventNames.h"
#include "ui/test/vodevu/session/RawAnomalyAlerts.h"
#include "ui/test/vodevu/session/RawResidualReport.h"
#include "ui/test/vodevu/session/ResponseTimes.h"

#include <QDateTime>
#include <QtTest>

#include <cmath>

// The fault recorder's texts without a window: the registry forms of the capture options and
// rules, the names of event types and channels, and the rate-limited raw-sample alert lines.
class TestVodEvuTexts : public QObject
{
    Q_OBJECT
private slots:
    void optionsText_data();
    void optionsText();
    void defaultsRoundTrip();
    void rulesText_data();
    void rulesText();
    void namesOfTypesAndChannels();
    void rawAnomalyLines();
    void eventRowsKeepOneCap_data();
    void eventRowsKeepOneCap();
    void responseTimes_data();
    void responseTimes();
    void rawResiduals_data();
    void rawResiduals();
};

// Twelve fields are enough for a text to be used; mode, band and reserved value then come out as
// 0, 2 and 5. The fallback column marks the text that is too short, where the previous
// configuration is expected instead.
void TestVodEvuTexts::optionsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<int>("windowMode");
    QTest::addColumn<double>("band");
    QTest::addColumn<double>("reserved");
    QTest::addColumn<bool>("overcurrentOn");

    QTest::newRow("twelve fields") << "1,1,1,1,0,1,90,110,10,150,1.5,10" << false << 0 << 2.0 << 5.0 << false;
    QTest::newRow("thirteen fields: the mode is not read") << "1,1,1,1,0,1,90,110,10,150,1.5,10,1" << false << 0 << 2.0
                                                           << 5.0 << false;
    // The fifth field is the overcurrent flag; the last three are mode 1, band 3 and reserved
    // value 7.
    QTest::newRow("fifteen fields") << "1,1,1,1,1,1,90,110,10,150,1.5,10,1,3,7" << false << 1 << 3.0 << 7.0 << true;
    // The mode is brought to 0 or 1: 2 gives 1 here and -1 gives 0 in the next row. Neither band 0
    // nor band -2 is taken over; both give 2.
    QTest::newRow("band 0 and mode 2") << "1,1,1,1,0,1,90,110,10,150,1.5,10,2,0,5" << false << 1 << 2.0 << 5.0 << false;
    QTest::newRow("band -2 and mode -1") << "1,1,1,1,0,1,90,110,10,150,1.5,10,-1,-2,5" << false << 0 << 2.0 << 5.0
                                         << false;
    // An unreadable flag counts as off and does not reject the text: mode and band are 0 and 2,
    // not the previous 1 and 9.
    QTest::newRow("not a flag") << "1,1,1,1,x,1,90,110,10,150,1.5,10" << false << 0 << 2.0 << 5.0 << false;
    QTest::newRow("eleven fields: the fallback") << "1,1,1,1,1,1,90,110,10,150,1.5" << true << 1 << 9.0 << 5.0 << true;
}

void TestVodEvuTexts::optionsText()
{
    QFETCH(QString, text);
    QFETCH(bool, fallback);
    QFETCH(int, windowMode);
    QFETCH(double, band);
    QFETCH(double, reserved);
    QFETCH(bool, overcurrentOn);

    // Mode, band, flag and rules all differ from the defaults, so a result taken from previous can
    // be told from a freshly parsed one.
    PqCaptureConfig previous;
    previous.windowMode = 1;
    previous.deviationBandPct = 9.0;
    previous.overcurrentOn = true;
    previous.rules = {PqEventRule{2, 115.0, 20.0}};
    const PqCaptureConfig c = parsePqCaptureConfig(text, previous);
    QCOMPARE(c.windowMode, windowMode);
    QCOMPARE(c.deviationBandPct, band);
    QCOMPARE(c.reservedOption, reserved);
    QCOMPARE(c.overcurrentOn, overcurrentOn);
    // The options text carries no rules. A parsed result therefore has none although previous
    // holds one; only the fallback brings it along.
    QCOMPARE(c.rules.size(), fallback ? 1 : 0);
    if (!fallback)
        QCOMPARE(c.sagPct, 90.0);
}

void TestVodEvuTexts::defaultsRoundTrip()
{
    PqCaptureConfig c;
    QCOMPARE(serializePqCaptureConfig(c), QStringLiteral("1,1,1,1,0,1,90,110,10,150,1.5,10,0,2,5"));
    // Numbers are written with six significant digits, so 1234567 becomes 1.23457e+06 and would
    // read back as 1234570. That is why sagPct itself is not compared after the round trip.
    c.sagPct = 1234567.0;
    c.swellPct = 0.1;
    c.transientFactor = 0.00001;
    c.windowMode = 1;
    const QString text = serializePqCaptureConfig(c);
    QCOMPARE(text, QStringLiteral("1,1,1,1,0,1,1.23457e+06,0.1,10,150,1e-05,10,1,2,5"));
    const PqCaptureConfig back = parsePqCaptureConfig(text, PqCaptureConfig());
    QCOMPARE(back.swellPct, 0.1);
    QCOMPARE(back.windowMode, 1);
    // Rounding happens once: writing the values read back gives the same text again.
    QCOMPARE(serializePqCaptureConfig(back), text);
}

// The canonical column is the text written back from the parsed rules, so a part that was dropped
// is missing from it.
void TestVodEvuTexts::rulesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");

    QTest::newRow("empty part skipped") << "1,85,20;;4,200,50" << "1,85,20;4,200,50";
    QTest::newRow("too few fields") << "1,85" << "";
    QTest::newRow("transient factor") << "5,2,0.5" << "5,2,0.5";
    // Unreadable numbers become 0 and the rule stays, unlike a part with fewer than three fields,
    // which is dropped. Fields after the third are ignored.
    QTest::newRow("not numbers") << "x,y,z;3,5,1,extra" << "0,0,0;3,5,1";
    QTest::newRow("empty") << "" << "";
}

void TestVodEvuTexts::rulesText()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    QCOMPARE(serializePqEventRules(parsePqEventRules(text)), canonical);
}

void TestVodEvuTexts::namesOfTypesAndChannels()
{
    QCOMPARE(pqEventTypeName(1), QStringLiteral("Voltage sag"));
    QCOMPARE(pqEventTypeName(5), QStringLiteral("Voltage transient"));
    QCOMPARE(pqEventTypeName(0), QStringLiteral("-"));
    QCOMPARE(pqEventTypeName(6), QStringLiteral("-"));
    QCOMPARE(channelMaskText(0), QStringLiteral("-"));
    // The mask counts voltages first and currents from bit 6, so bit 2 is U3 and bit 7 is I2. The
    // export list below alternates instead, with U2 at index 2; the two orders must not be mixed.
    QCOMPARE(channelMaskText((1u << 0) | (1u << 2) | (1u << 7)), QStringLiteral("U1,U3,I2"));
    // Bits 0 to 11 have names; a mask with only a higher bit reads like an empty one.
    QCOMPARE(channelMaskText(1u << 12), QStringLiteral("-"));
    QStringList names, units;
    // An entry left in the list must be gone afterwards, or the count would be 37 and U1 would not
    // come first.
    names << "stale";
    exportChannelNamesAndUnits(names, units);
    QCOMPARE(names.size(), 36);
    QCOMPARE(units.size(), 36);
    QCOMPARE(names.mid(0, 3), QStringList({"U1", "I1", "U2"}));
    QCOMPARE(names.at(12), QStringLiteral("Urms1"));
    QCOMPARE(names.at(24), QStringLiteral("P1"));
    QCOMPARE(names.at(35), QStringLiteral("Iq6"));
}

void TestVodEvuTexts::rawAnomalyLines()
{
    RawAnomalyAlerts alerts;
    const qint64 start = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)).toMSecsSinceEpoch();
    // The clock is passed in as milliseconds, so the limit is tested without waiting.
    const qint64 t = 5000000;

    // Sample 12800 is one second after the start at 12800 samples a second, hence 10:00:01.000. A
    // start of 0 gives n/a in the lines further down.
    QCOMPARE(alerts.accept(0, 12800, 412.34, 95.06, "spike", start, t),
             QStringLiteral("[RawAnomaly] V1 突变尖峰 abs=12800 value=412.3V maxRes=95.1V 采集时刻=10:00:01.000"));
    // 800 ms after the accepted line the same channel and kind is held back and counted; at 1000
    // ms it passes again.
    QVERIFY(alerts.accept(0, 13000, 400.0, 90.0, "spike", start, t + 800).isEmpty());
    // Another kind on the same channel has its own limit.
    QCOMPARE(alerts.accept(0, 13000, 230.0, 16.0, "flat", 0, t + 800),
             QStringLiteral("[RawAnomaly] V1 平线卡死 abs=13000 value=230.0V 连续同值≥16点 采集时刻=n/a"));
    QCOMPARE(alerts.suppressed("V1-spike"), 1);
    // The next accepted line reports how many were held back since the last one, here the single
    // call at 800 ms.
    QVERIFY(alerts.accept(0, 14000, 401.0, 88.0, "spike", start, t + 1000).startsWith(
             QStringLiteral("[RawAnomaly] (+1被压) V1 突变尖峰 abs=14000 ")));
    // For this kind the fourth argument is a number of points, not a voltage: 40.0 is printed as
    // 40.
    QCOMPARE(alerts.accept(2, 14000, 0.0, 40.0, "flat-end", 0, t + 1000),
             QStringLiteral("[RawAnomaly] V3 平线结束 abs=14000 value=0.0V 连续同值40点 采集时刻=n/a"));
}

void TestVodEvuTexts::eventRowsKeepOneCap_data()
{
    QTest::addColumn<int>("events");     // in the store, every tenth a sag, the others swells
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("rows");       // full list
    QTest::addColumn<int>("matching");
    QTest::addColumn<int>("appended");   // then this many more events arrive live
    QTest::addColumn<int>("addedRows");

    QTest::newRow("all, under the cap") << 100 << -1 << 100 << 100 << 10 << 10;
    // The cap limits the rows but not the count: 3000 rows for 4000 matching events, and later
    // arrivals add to the count alone.
    QTest::newRow("all, over the cap") << 4000 << -1 << 3000 << 4000 << 10 << 0;
    // Of the 20 arrivals only numbers 4000 and 4010 are sags, so two rows are added.
    QTest::newRow("sags of many") << 4000 << 1 << 400 << 400 << 20 << 2;
    // Ten events arrive but 3000 - 2995 leaves room for five rows.
    QTest::newRow("live appends up to the cap") << 2995 << -1 << 2995 << 2995 << 10 << 5;
}

void TestVodEvuTexts::eventRowsKeepOneCap()
{
    QFETCH(int, events);
    QFETCH(int, filter);
    QFETCH(int, rows);
    QFETCH(int, matching);
    QFETCH(int, appended);
    QFETCH(int, addedRows);
    QList<PqEvent> list;
    for (int i = 0; i < events; ++i) {
        PqEvent e;
        e.type = i % 10 == 0 ? 1 : 2;
        e.startSample = i;
        list.append(e);
    }
    const EventRowPlan full = planEventRows(list, filter, 3000);
    QCOMPARE(full.rows.size(), rows);
    QCOMPARE(full.matching, matching);
    for (int i = 0; i < appended; ++i) {
        PqEvent e;
        e.type = (events + i) % 10 == 0 ? 1 : 2;
        list.append(e);
    }
    // The list must already hold the new events at its end; the number of them and of the rows
    // already shown tell the function where to start and how much room is left.
    const EventRowPlan live = planAppendedRows(list, appended, filter, int(full.rows.size()), 3000);
    QCOMPARE(live.rows.size(), addedRows);
    QVERIFY(full.rows.size() + live.rows.size() <= 3000);
    // Rows are indexes into the whole list, not into the appended part, so none may lie before the
    // old end.
    for (int index : live.rows)
        QVERIFY(index >= events && (filter < 0 || list[index].type == filter));
    // The count covers old and new events together, including those the cap keeps out: 4000 + 10
    // gives 4010 with no row added.
    QCOMPARE(live.matching, matching + int(std::count_if(list.begin() + events, list.end(), [filter](const PqEvent& e) {
                                              return filter < 0 || e.type == filter;
                                          })));
}

void TestVodEvuTexts::responseTimes_data()
{
    // One point a sample (key = sample index). The voltage is 230 V before the dip from `dipAt` and
    // `dipU` during it, back at 230 V from `back` (-1: never); the reactive current is 50 A in the
    // spans given (thresholds: 45 A, dip to 120 V, rated 230 V and 25 kW); the power is 5 kW during the
    // dip and 25 kW outside it.
    QTest::addColumn<double>("dipU");
    QTest::addColumn<int>("dipAt");
    QTest::addColumn<int>("back");
    QTest::addColumn<QVector<int>>("answer");   // pairs: first sample, end sample
    QTest::addColumn<QVector<double>>("times"); // t0, t1, t2, t3, viewEnd

    // The data ends at key 5999, and t3 is expected there in the rows that recover. viewEnd is not
    // held to the data: 3000 + 38400 is 41400, three seconds after t2 at 12800 samples a second.
    const double last = 5999;
    QTest::newRow("clean dip with answer") << 100.0 << 1000 << 3000 << QVector<int>{1200, 3500}
                                           << QVector<double>{1000, 1200, 3000, last, 3000 + 38400};
    // A time of 0 means not found, and a missing step leaves the later ones at 0 too.
    QTest::newRow("no answer") << 100.0 << 1000 << 3000 << QVector<int>{} << QVector<double>{1000, 0, 0, 0, 0};
    QTest::newRow("no recovery") << 100.0 << 1000 << -1 << QVector<int>{1200, 6000}
                                 << QVector<double>{1000, 1200, 0, 0, 0};
    QTest::newRow("no dip") << 230.0 << 1000 << 3000 << QVector<int>{1200, 3500} << QVector<double>{0, 0, 0, 0, 0};
    // The first answer ends at 1400 while the dip still lasts, so t1 is the start of the second
    // one, 1600.
    QTest::newRow("answer drops out and returns") << 100.0 << 1000 << 3000 << QVector<int>{1200, 1400, 1600, 3500}
                                                  << QVector<double>{1000, 1600, 3000, last, 3000 + 38400};
    // The voltage is back at 3000, but t2 does not come before t1, so both are 3200 and viewEnd
    // counts from there.
    QTest::newRow("recovery before the answer") << 100.0 << 1000 << 3000 << QVector<int>{3200, 3500}
                                                << QVector<double>{1000, 3200, 3200, last, 3200 + 38400};
    // Key 0 would read as not found, so this dip is reported at the next point, 1.
    QTest::newRow("dip from the first sample") << 100.0 << 0 << 3000 << QVector<int>{1200, 3500}
                                               << QVector<double>{1, 1200, 3000, last, 3000 + 38400};
    QTest::newRow("shallow dip above the level") << 150.0 << 1000 << 3000 << QVector<int>{1200, 3500}
                                                 << QVector<double>{0, 0, 0, 0, 0};
}

void TestVodEvuTexts::responseTimes()
{
    QFETCH(double, dipU);
    QFETCH(int, dipAt);
    QFETCH(int, back);
    QFETCH(QVector<int>, answer);
    QFETCH(QVector<double>, times);
    const int n = 6000;
    QVector<double> keys(n), u(n), q(n, 0.0), p(n);
    for (int i = 0; i < n; ++i) {
        keys[i] = i;
        const bool dipped = i >= dipAt && (back < 0 || i < back);
        u[i] = dipped ? dipU : 230.0;
        p[i] = dipped ? 5.0 : 25.0;
    }
    // The end sample of a pair is exclusive, and spans are cut at the last point.
    for (int a = 0; a + 1 < answer.size(); a += 2)
        for (int i = answer[a]; i < answer[a + 1] && i < n; ++i)
            q[i] = 50.0;
    ResponseThresholds limits;
    limits.reactiveThreshold = 0.9 * 50.0;
    limits.dropTo = 120.0;
    limits.ratedVoltage = 230.0;
    limits.ratedPower = 25.0;
    const ResponseTimes r = findResponseTimes(keys, u, q, p, limits);
    QCOMPARE(r.t0, times[0]);
    QCOMPARE(r.t1, times[1]);
    QCOMPARE(r.t2, times[2]);
    QCOMPARE(r.t3, times[3]);
    QCOMPARE(r.viewEnd, times[4]);
    QCOMPARE(r.t0Rounded, std::round(times[0]));

    // A selected range that starts after the recovery holds no dip; one that starts in a lasting dip
    // finds it at its first point.
    const ResponseTimes late = findResponseTimes(keys, u, q, p, limits, 4000, n);
    // Only the row without recovery is still in its dip at 4000. With no recovery after it, t3
    // stays 0 there as well.
    QCOMPARE(late.t0, back < 0 && dipU <= limits.dropTo ? 4000.0 : 0.0);
    QCOMPARE(late.t3, 0.0);
}

void TestVodEvuTexts::rawResiduals_data()
{
    // A clean 50 Hz block, 311 V on the voltages and 10 A on the currents, with `height` added to the
    // masked channels at `row` (no spike for height 0).
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("height");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<int>("hits");            // per hit channel
    QTest::addColumn<qint64>("syncRow");
    QTest::addColumn<QList<int>>("syncChannels");
    QTest::addColumn<int>("spikeFrames");
    QTest::addColumn<int>("boundaryFrames");
    QTest::addColumn<int>("dumpSize");

    QTest::newRow("clean sine") << 2560 << 0.0 << qint64(0) << 0u << 0 << qint64(-1) << QList<int>{} << 0 << 0 << 0;
    // The spike shows in its own row and both neighbours, which makes three hits. The first of
    // them, 99, is the sync row, and the dump runs 64 rows to each side of it, 35 to 163, or 129
    // values.
    QTest::newRow("200 on U1 mid-frame") << 2560 << 200.0 << qint64(100) << 1u << 3 << qint64(99) << QList<int>{0} << 1
                                         << 0 << 129;
    // Hits at 127, 128 and 129 touch the frames 64 to 127 and 128 to 191, both at their seam, so
    // both counts are 2.
    QTest::newRow("200 on U1 at a frame seam") << 2560 << 200.0 << qint64(128) << 1u << 3 << qint64(127) << QList<int>{0}
                                               << 2 << 2 << 129;
    // Mask 0x555 sets the even bits 0 to 10, the voltages of the interleaved block.
    QTest::newRow("-500 on every voltage") << 2560 << -500.0 << qint64(1000) << 0x555u << 3 << qint64(999)
                                           << QList<int>{0, 2, 4, 6, 8, 10} << 1 << 0 << 129;
    QTest::newRow("40 on I3") << 2560 << 40.0 << qint64(2000) << (1u << 5) << 3 << qint64(1999) << QList<int>{5} << 1
                              << 0 << 129;
    // The residual is twice the height, 16, and so below the threshold of at least 20.
    QTest::newRow("8 on U2 stays below the threshold") << 2560 << 8.0 << qint64(500) << (1u << 2) << 0 << qint64(-1)
                                                       << QList<int>{} << 0 << 0 << 0;
    // The dump starts at 189 - 64 = 125 and stops at the last row, 199, which leaves 75 values.
    QTest::newRow("spike near the end, dump clipped") << 200 << 300.0 << qint64(190) << 1u << 3 << qint64(189)
                                                      << QList<int>{0} << 1 << 1 << 64 + 11; // row 191 is at a seam
    // Too few rows to be analysed: even a spike of 300 leaves the threshold at 0 and the report
    // empty.
    QTest::newRow("seven rows") << 7 << 300.0 << qint64(3) << 1u << 0 << qint64(-1) << QList<int>{} << 0 << 0 << 0;
}

void TestVodEvuTexts::rawResiduals()
{
    QFETCH(int, rows);
    QFETCH(double, height);
    QFETCH(qint64, row);
    QFETCH(quint32, mask);
    QFETCH(int, hits);
    QFETCH(qint64, syncRow);
    QFETCH(QList<int>, syncChannels);
    QFETCH(int, spikeFrames);
    QFETCH(int, boundaryFrames);
    QFETCH(int, dumpSize);
    QList<float> block(rows * 12);
    for (int j = 0; j < rows; ++j) {
        for (int c = 0; c < 12; ++c) {
            const double amplitude = c % 2 == 0 ? 311.0 : 10.0;
            double v = amplitude * std::sin(2.0 * M_PI * 50.0 * j / 12800.0 + c * 0.3);
            if (j == row && ((mask >> c) & 1u))
                v += height;
            // Rows follow each other with their 12 channels side by side, so a channel's next
            // sample is 12 places on.
            block[j * 12 + c] = float(v);
        }
    }
    const RawResidualReport r = analyseRawResiduals(block);
    // 5 % of half the block's range, at least 20: 20 for the clean block (5 % of 311 V is 15.6).
    if (rows <= 7)
        QCOMPARE(r.threshold, 0.0);
    else if (height == 0.0)
        QCOMPARE(r.threshold, 20.0);
    else
        QVERIFY(r.threshold >= 20.0 && r.threshold < std::max(20.5, std::abs(height)));
    // Channels outside the mask must stay without hits, so a spike may not spread to its
    // neighbours in the block.
    for (int c = 0; c < 12; ++c) {
        const bool hit = hits > 0 && ((mask >> c) & 1u);
        QCOMPARE(r.hitCount[c], hit ? hits : 0);
        QCOMPARE(r.maxResidualRow[c], hit ? row : qint64(-1));
        if (hit)
            QVERIFY2(std::abs(r.maxResidual[c] - 2.0 * std::abs(height)) < 1.0, qPrintable(QString::number(r.maxResidual[c])));
    }
    QCOMPARE(r.syncRow, syncRow);
    QCOMPARE(r.syncChannels, syncChannels);
    QCOMPARE(r.syncChannelCount, syncChannels.size());
    QCOMPARE(r.spikeFrames, spikeFrames);
    QCOMPARE(r.boundaryFrames, boundaryFrames);
    QCOMPARE(r.dump.size(), dumpSize);
    if (dumpSize > 0) {
        QCOMPARE(r.worstRow, row);
        // U1 around the spot, the spike's row among them.
        const qint64 first = std::max<qint64>(0, syncRow - 64);
        // The dump holds U1 whichever channel was hit; in the I3 row it is compared with clean U1
        // samples.
        QCOMPARE(r.dump.at(0), block[first * 12]);
        QCOMPARE(r.dump.at(int(row - first)), block[row * 12]);
    } else {
        QCOMPARE(r.worstRow, qint64(-1));
        QCOMPARE(r.worstResidual, 0.0);
    }
}

// This main creates no GUI application, so a test added here cannot use widgets.
QTEST_GUILESS_MAIN(TestVodEvuTexts)
#include "tst_VodEvuTexts.moc"
