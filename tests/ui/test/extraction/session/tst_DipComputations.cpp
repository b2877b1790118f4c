/*
 * Checks the calculations behind the dip-extraction page with made-up samples whose results can be
 * worked out by hand or computed afresh. Samples go one by one into a scan or an accumulator,
 * which keeps running state, and the marks or points coming out are compared. Keys count samples
 * at 12800 a second, so 256 make one 50 Hz cycle. The crossing scan and the rated voltage work on
 * static variables shared by the slots, so a slot sets what it relies on first.
 */
#include "ui/test/shared/session/BoundedLineReader.h"
#include "ui/test/shared/session/CsvImportLog.h"
#include "ui/test/extraction/session/CrossingScan.h"
#include "ui/test/extraction/session/DipCurveAccumulator.h"
#include "ui/test/extraction/session/DipScan.h"
#include "ui/test/extraction/session/ExtractionCsv.h"
#include "ui/test/extraction/session/ExtractionParameters.h"
#include "ui/test/extraction/session/ExtractionSettings.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>

// What the dip-extraction page computes without a window: the dip scan, the period check, the
// running curves of a capture, the stored setting, the parameter dialog's voltage and the CSV lines.
class TstDipComputations : public QObject
{
    Q_OBJECT

private slots:
    void dipScanFindsTheMarks_data();
    void dipScanFindsTheMarks();
    void bandEndStaysInTheRecord_data();
    void bandEndStaysInTheRecord();
    void crossingScanOfTheDemoCycle();
    void runningCurvesMatchTheirDefinitions_data();
    void runningCurvesMatchTheirDefinitions();
    void aStepPlotsTheNextSamplesInFull_data();
    void aStepPlotsTheNextSamplesInFull();
    void energyGrowsWithThePower_data();
    void energyGrowsWithThePower();
    void storedSettingIsRead_data();
    void storedSettingIsRead();
    void ratedVoltageSetsTheThreshold_data();
    void ratedVoltageSetsTheThreshold();
    void csvTimesAndKeys();
    void longLinesAreSkippedWhole();
};

namespace {
using Points = QList<double>;
constexpr double kPi = 3.14159265358979323846;
}

// t0 is the first point in the dip, t1 the start of the injection and t2 the recovery; a mark that
// is not found stays 0. In the first row the voltage is 90 at point 2, key 128, the current
// reaches 12 at point 3, key 192, and the voltage is back at 190 at point 6, key 384.
void TstDipComputations::dipScanFindsTheMarks_data()
{
    // Keys 0, 64, 128 ...; drop to 100 V, rated 200 V (back at 180 V), injection threshold 10 A.
    QTest::addColumn<Points>("voltage");
    QTest::addColumn<Points>("current");
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("t2");
    QTest::addColumn<bool>("bandEnd");
    QTest::newRow("dip, injection, recovery") << Points{200, 150, 90, 80, 80, 120, 190, 200}
                                              << Points{5, 5, 5, 12, 12, 12, 12, 5} << 128.0 << 192.0 << 384.0 << true;
    QTest::newRow("dip at key 0 is taken at the next point") << Points{90, 90, 90, 190} << Points{12, 12, 12, 12}
                                                             << 64.0 << 64.0 << 192.0 << true;
    QTest::newRow("injection with the dip: t1 = t0") << Points{200, 90, 90, 190} << Points{5, 12, 12, 12} << 64.0
                                                     << 64.0 << 192.0 << true;
    // The current falls to 8 at key 128, which cancels the start at 64; t1 is the start of the
    // later run at 192.
    QTest::newRow("injection breaks off, then again") << Points{200, 90, 90, 90, 90, 190}
                                                       << Points{5, 12, 8, 12, 12, 12} << 64.0 << 192.0 << 320.0 << true;
    QTest::newRow("recovery with injection start: t1 = t2") << Points{200, 90, 90, 190, 190}
                                                            << Points{5, 5, 5, 12, 12} << 64.0 << 192.0 << 192.0 << true;
    // 101 V stays above the 100 V limit, so no dip begins although the current is high throughout.
    QTest::newRow("no dip") << Points{200, 150, 101, 200} << Points{12, 12, 12, 12} << 0.0 << 0.0 << 0.0 << false;
    // The voltage is back at 200 V in the last point, yet t2 stays 0: a recovery counts only once
    // the injection has begun.
    QTest::newRow("no injection") << Points{200, 90, 90, 200} << Points{5, 9.99, 9.99, 5} << 64.0 << 0.0 << 0.0
                                  << false;
    // 179.9 V is just short of the 180 V needed for recovery, so the band has no end.
    QTest::newRow("no recovery") << Points{200, 90, 90, 179.9} << Points{5, 12, 12, 12} << 64.0 << 64.0 << 0.0
                                 << false;
    QTest::newRow("current curve shorter: its last point") << Points{200, 90, 90, 190} << Points{5, 12} << 64.0
                                                            << 64.0 << 192.0 << true;
}

void TstDipComputations::dipScanFindsTheMarks()
{
    QFETCH(Points, voltage);
    QFETCH(Points, current);
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(double, t2);
    QFETCH(bool, bandEnd);
    // The arguments are the drop-to voltage, the rated voltage and the injection current. Recovery
    // is at 90% of rated, here 180 V.
    DipScan scan(100.0, 200.0, 10.0);
    for (int i = 0; i < voltage.size(); ++i)
        scan.feed(64.0 * i, voltage.at(i), current.value(i, current.last()));
    const DipScan::Marks m = scan.result();
    QCOMPARE(m.t0, t0);
    QCOMPARE(m.t1, t1);
    QCOMPARE(m.t2, t2);
    QCOMPARE(m.hasBandEnd, bandEnd);
    // The band ends six seconds after the recovery, 6 * 12800 = 76800 samples; in the first row
    // that is 384 + 76800 = 77184. Without a recovery the value is not compared.
    if (bandEnd)
        QCOMPARE(m.bandEnd, t2 + 76800.0);
    QCOMPARE(m.bandStart, t0);
}

// An end beyond the record is cut to the record's length. An end of 76800 or less, which is what a
// t2 of 0 would give, also becomes the record's end, and 76801 is the first value kept.
void TstDipComputations::bandEndStaysInTheRecord_data()
{
    QTest::addColumn<double>("bandEnd");
    QTest::addColumn<double>("samples");
    QTest::addColumn<double>("expected");
    QTest::newRow("inside") << 90000.0 << 100000.0 << 90000.0;
    QTest::newRow("beyond the record") << 120000.0 << 100000.0 << 100000.0;
    QTest::newRow("within the first six seconds") << 76800.0 << 100000.0 << 100000.0;
    QTest::newRow("just after six seconds") << 76801.0 << 100000.0 << 76801.0;
}

void TstDipComputations::bandEndStaysInTheRecord()
{
    QFETCH(double, bandEnd);
    QFETCH(double, samples);
    QFETCH(double, expected);
    QCOMPARE(DipScan::boundBandEnd(bandEnd, samples), expected);
}

void TstDipComputations::crossingScanOfTheDemoCycle()
{
    ExtractionParameters::nominalFrequency = 50;
    ExtractionParameters::nominalVoltage = 220;
    ExtractionParameters::crossingThreshold = 11.0;
    // Has to follow the frequency: 12800 / 50 gives the 256 samples that the demo cycle is filled
    // with.
    ExtractionParameters::updateSamplesPerCycle();
    // The phase is static and carries over from one scan to the next, so it is reset for a known
    // start.
    CrossingScan::crossingPhase = 0;
    CrossingScan::fillDemoCycle();
    QCOMPARE(CrossingScan::cycleSnapshot.size(), 256);
    // Sample 64 is a quarter cycle, the sine's peak: 220 * 1.414 rounds to 311. The 5000 Hz ripple
    // has made 25 whole turns there and adds its full 20, which gives 331. Both parts are rounded
    // on their own.
    QCOMPARE(CrossingScan::cycleSnapshot.at(64), std::round(std::sqrt(2.0) * 220) + std::round(20 * std::cos(2 * kPi * 5000 * 64 / 12800.0)));
    // The first run ends in the negative half wave before a rise: nothing measured.
    QCOMPARE(CrossingScan::crossingScan(), 0.0);
    // This phase is where the next scan starts, which is why the same samples give another result
    // the second time.
    QCOMPARE(CrossingScan::crossingPhase, 2);
    // The next run takes the first positive samples as the rise and only sees the fall at 129.
    QCOMPARE(CrossingScan::crossingScan(), -1.0);

    // A constant 5 stays below the threshold of 11, so there is no crossing to measure.
    CrossingScan::cycleSnapshot = QList<double>(256, 5.0);
    QCOMPARE(CrossingScan::crossingScan(), 0.0);
}

// A point is plotted when its key plus 128 is a multiple of samplesPerPoint, once a window of 128
// samples is there. For 512 the first such multiple is 512 itself, which gives key 384.
void TstDipComputations::runningCurvesMatchTheirDefinitions_data()
{
    QTest::addColumn<int>("samplesPerPoint");
    QTest::addColumn<double>("firstKey");
    QTest::newRow("every sample") << 1 << 0.0;
    QTest::newRow("one in 64") << 64 << 0.0;
    QTest::newRow("one in 512") << 512 << 384.0;
}

void TstDipComputations::runningCurvesMatchTheirDefinitions()
{
    QFETCH(int, samplesPerPoint);
    QFETCH(double, firstKey);
    DipCurveAccumulator acc;
    DipCurveAccumulator::Settings settings;
    settings.samplesPerPoint = samplesPerPoint;
    acc.reset(settings);
    // 12 channels of a 50 Hz record with a dip on the voltages between samples 3000 and 6000.
    const auto value = [](int c, int s) {
        // Even channels are voltages and odd ones currents; only the voltages drop to 20% in the
        // dip. Each channel is 1% of the base larger than the one before, so that swapped channels
        // would show.
        const double amplitude = (c % 2 == 0 ? 325.0 : 14.0) * (c % 2 == 0 && s >= 3000 && s < 6000 ? 0.2 : 1.0)
                                 * (1.0 + 0.01 * c);
        return double(float(amplitude * std::sin(2 * kPi * 50.0 * s / 12800.0 - (c % 2) * 0.5)));
    };
    QList<std::array<double, 12>> record;
    // Starts below 0 so that a first key of 0 passes as increasing.
    double previousKey = -1;
    int plotted = 0;
    DipCurveAccumulator::Point p;
    for (int s = 0; s < 9000; ++s) {
        std::array<double, 12> row {};
        for (int c = 0; c < 12; ++c)
            row[size_t(c)] = value(c, s);
        record << row;
        // The point is compared only when push() reports it as plotted, though every sample has to
        // be pushed to keep the running sums complete.
        if (!acc.push(row.data(), 12, p).plotted)
            continue;
        QVERIFY(p.key > previousKey);
        if (plotted++ == 0)
            QCOMPARE(p.key, firstKey);
        // For 512 this is 512 - 128 = 384. The outer remainder turns 64 - 0 = 64 into 0 for a step
        // of 64.
        QCOMPARE(int(p.key) % samplesPerPoint, (samplesPerPoint - 128 % samplesPerPoint) % samplesPerPoint);
        previousKey = p.key;
        QCOMPARE(p.channel1, std::round(row[0] * 1000) / 1000);
        // Against the window computed afresh: the last 128 samples.
        for (int c = 0; c < 12; ++c) {
            double squares = 0;
            for (int k = s - 127; k <= s; ++k)
                squares += record.at(k)[size_t(c)] * record.at(k)[size_t(c)];
            // The tolerance leaves room for the rounding that a running sum gathers compared with
            // a sum made afresh.
            QVERIFY(std::abs(p.rms[size_t(c)] - std::sqrt(squares / 128)) < 1e-6);
        }
        for (int k = 0; k < 6; ++k) {
            double products = 0;
            for (int j = s - 127; j <= s; ++j)
                products += record.at(j)[size_t(2 * k)] * record.at(j)[size_t(2 * k + 1)];
            const double power = products / 128;
            // The curve is in thousands, so the mean product of voltage and current is divided by
            // 1000.
            QVERIFY(std::abs(p.power[size_t(k)] - power / 1000) < 1e-9);
            const double u = p.rms[size_t(2 * k)];
            const double i = p.rms[size_t(2 * k + 1)];
            // The expected value is the apparent power minus the active power, divided by the RMS
            // voltage. The voltage channels keep a sine even in the dip, so u is not 0.
            QVERIFY(std::abs(p.reactive[size_t(k)] - (u * i - power) / u) < 1e-6);
        }
        // A frequency is there from sample 256 on, after one full cycle. It has to be accurate
        // only from 1024, four cycles in.
        QCOMPARE(p.hasFrequency, s >= 256);
        if (s >= 1024)
            QVERIFY2(std::abs(p.frequency - 50.0) < 0.01, qPrintable(QString::number(p.frequency)));
    }
    // Counts each pushed sample, plotted or not.
    QCOMPARE(acc.sampleCount(), quint64(9000));
    // A lower bound with one point to spare: a step of 512 needs at least 8872 / 512 - 1 = 16
    // points.
    QVERIFY(plotted >= (9000 - 128) / samplesPerPoint - 1);
}

void TstDipComputations::aStepPlotsTheNextSamplesInFull_data()
{
    QTest::addColumn<bool>("fastSampling");
    QTest::newRow("fast sampling") << true;
    QTest::newRow("thinned throughout") << false;
}

void TstDipComputations::aStepPlotsTheNextSamplesInFull()
{
    QFETCH(bool, fastSampling);
    DipCurveAccumulator acc;
    DipCurveAccumulator::Settings settings;
    settings.samplesPerPoint = 64;
    settings.fastSampling = fastSampling;
    acc.reset(settings);
    DipCurveAccumulator::Point p;
    QList<double> keys;
    for (int s = 0; s < 8000; ++s) {
        const double amplitude = s < 4000 ? 325.0 : 162.0; // a step of half the voltage at 4000
        std::array<double, 12> row {};
        row[0] = amplitude * std::sin(2 * kPi * 50.0 * s / 12800.0);
        // Adding 128 turns the key back into the sample's index, so the list can be read against
        // the step at 4000.
        if (acc.push(row.data(), 12, p).plotted && s >= 4000)
            keys << p.key + 128;
    }
    int consecutive = 0;
    // Counts neighbours that lie one sample apart. 256 samples in a row make 255 such pairs, while
    // points 64 apart make none.
    for (int i = 1; i < keys.size(); ++i)
        consecutive += keys.at(i) == keys.at(i - 1) + 1 ? 1 : 0;
    // Every sample of the 256 after the change shows, then one in 64 again.
    QCOMPARE(consecutive >= 255, fastSampling);
    // With or without fast sampling the reference has to settle at the new level, 162 / 1.414 =
    // 114.6 V.
    QVERIFY(std::abs(acc.referenceRms() - 162.0 / std::sqrt(2.0)) < 1.0);
}

void TstDipComputations::energyGrowsWithThePower_data()
{
    QTest::addColumn<int>("samplesPerPoint");
    QTest::newRow("every sample") << 1;
    QTest::newRow("one in 8") << 8;
    QTest::newRow("one in 64") << 64;
}

void TstDipComputations::energyGrowsWithThePower()
{
    QFETCH(int, samplesPerPoint);
    DipCurveAccumulator acc;
    DipCurveAccumulator::Settings settings;
    settings.samplesPerPoint = samplesPerPoint;
    acc.reset(settings);
    // Direct current: 1000 V and 1000 A on every pair, 6 MW together, for 61 s: the energy passes
    // 0.1 kWh, below which its curve shows 0.
    DipCurveAccumulator::Point p;
    std::array<double, 12> row;
    row.fill(1000.0);
    // 780800 samples. At 6000 kW the limit of 0.1 kWh is passed after 0.06 s, or 768 samples, so
    // both sides of it are covered.
    const int samples = 61 * 12800;
    double shown = -1;
    double lastPlotted = 0;
    for (int s = 0; s < samples; ++s) {
        if (acc.push(row.data(), 12, p).plotted && p.derived) {
            // Both sides are conditions: the shown energy is exactly 0 as long as the running
            // total is below 0.1, and not 0 afterwards.
            QCOMPARE(p.energy == 0.0, acc.energy() < 0.1);
            shown = p.energy;
            lastPlotted = s;
        }
    }
    // Counted from the first sample up to the last plotted one.
    const double expected = 6000.0 * lastPlotted / 12800.0 / 3600.0;
    // 6000 kW times the time in hours, about 101.7 kWh. Time after the last plotted sample is left
    // out, because the total moves on only with plotted points.
    QVERIFY2(std::abs(acc.energy() - expected) < expected * 1e-9, qPrintable(QString::number(acc.energy())));
    QCOMPARE(shown, acc.energy());
    QVERIFY(shown > 0.1);
}

// The text holds the seconds and a sampling index. Each field falls back on its own, to 60 and to
// 4, so a bad index keeps valid seconds and the other way round. The index must lie between 0 and
// 7, and seconds above 3000 are cut to 3000.
void TstDipComputations::storedSettingIsRead_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("sampling");
    QTest::newRow("default") << ExtractionSettings::defaultValue() << 60 << 4;
    QTest::newRow("one field") << "90" << 90 << 4;
    QTest::newRow("last item") << "90,7" << 90 << 7;
    QTest::newRow("no item 9") << "90,9" << 90 << 4;
    QTest::newRow("negative item") << "90,-1" << 90 << 4;
    QTest::newRow("letter") << "90,x" << 90 << 4;
    QTest::newRow("beyond the longest capture") << "5000,2" << 3000 << 2;
    QTest::newRow("no number") << "abc,3" << 60 << 3;
}

void TstDipComputations::storedSettingIsRead()
{
    QFETCH(QString, value);
    QFETCH(int, seconds);
    QFETCH(int, sampling);
    const ExtractionSettings s = ExtractionSettings::parse(value);
    QCOMPARE(s.seconds, seconds);
    QCOMPARE(s.samplingIndex, sampling);
    QCOMPARE(ExtractionSettings::format("45", 2), QStringLiteral("45,2"));
}

// The threshold is 5% of the voltage without the fraction: 239 / 20 = 11.95 gives 11 and 240 gives
// 12. Text that is no number, and 0, count as 220 V, whereas a negative number is taken as it is.
void TstDipComputations::ratedVoltageSetsTheThreshold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("volts");
    QTest::addColumn<double>("threshold");
    QTest::newRow("239") << "239" << 239 << 11.0;
    QTest::newRow("240 with blanks") << " 240 " << 240 << 12.0;
    QTest::newRow("letters") << "abc" << 220 << 11.0;
    QTest::newRow("0") << "0" << 220 << 11.0;
    QTest::newRow("empty") << "" << 220 << 11.0;
    QTest::newRow("-100") << "-100" << -100 << -5.0;
}

void TstDipComputations::ratedVoltageSetsTheThreshold()
{
    QFETCH(QString, text);
    QFETCH(int, volts);
    QFETCH(double, threshold);
    // Writes static values that stay set after this slot, so other slots must set their own before
    // they scan.
    ExtractionParameters::applyRatedVoltage(text);
    QCOMPARE(ExtractionParameters::nominalVoltage, volts);
    QCOMPARE(ExtractionParameters::crossingThreshold, threshold);
}

void TstDipComputations::csvTimesAndKeys()
{
    const QDateTime start(QDate(2024, 3, 1), QTime(10, 0));
    // One sample lasts 78.125 microseconds: 5 * 78.125 = 390.625 is rounded to 391.
    QCOMPARE(ExtractionCsv::timeText(start, 5), QStringLiteral("2024-03-01 10:00:00:000391"));
    QCOMPARE(ExtractionCsv::timeText(start, 1), QStringLiteral("2024-03-01 10:00:00:000078"));
    // 61 seconds and 64 more samples, which are 5000 microseconds, so the minute carries over as
    // well.
    QCOMPARE(ExtractionCsv::timeText(start, 12800 * 61 + 64), QStringLiteral("2024-03-01 10:01:01:005000"));
    // Every key comes back from its exported time, and from its time in ms at three decimals.
    qint64 origin = 0;
    QVERIFY(ExtractionCsv::exportedTime(ExtractionCsv::timeText(start, 0), origin));
    for (qint64 key : {1, 3, 5, 63, 64, 12801, 1000003}) {
        qint64 micros = 0;
        QVERIFY(ExtractionCsv::exportedTime(ExtractionCsv::timeText(start, double(key)), micros));
        // Exported times are absolute, so the start is subtracted first. Rounding to a microsecond
        // is off by at most 0.5, far less than half a sample, and the nearest key is the right
        // one: 78 / 78.125 = 0.998 gives 1.
        QCOMPARE(std::llround((micros - origin) / 78.125), key);
        qint64 fromMs = -1;
        QVERIFY(CsvImportLog::keyOfMs(QString::number(key * 0.078125, 'f', 3).toDouble(), fromMs));
        QCOMPARE(fromMs, key);
    }
    qint64 unused = 0;
    // A plain number is no exported time and must be refused.
    QVERIFY(!ExtractionCsv::exportedTime(QStringLiteral("12.5"), unused));
    qint64 ofOneMs = -1;
    QVERIFY(CsvImportLog::keyOfMs(1.0, ofOneMs));
    // 1 ms is 12.8 samples, so the nearest key is 13.
    QCOMPARE(ofOneMs, qint64(13));
}

void TstDipComputations::longLinesAreSkippedWhole()
{
    // The lines cover both line endings, one line of 5000 characters against a limit of 1000, and
    // a last line without a line end.
    QByteArray text = "header\r\n1,2\n";
    text += QByteArray(5000, 'x') + "\n";
    text += "3,4\nlast";
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    BoundedLineReader reader(&buffer, 1000);
    QStringList lines;
    QByteArray line;
    bool tooLong = false;
    // A line over the limit has to come back once, flagged, and not in pieces; the next call then
    // starts at the line after it.
    while (reader.next(line, tooLong))
        lines << (tooLong ? QStringLiteral("<too long>") : QString::fromLatin1(line));
    QCOMPARE(lines, QStringList({"header", "1,2", "<too long>", "3,4", "last"}));
}

// Starts without a GUI, as nothing here creates a window.
QTEST_GUILESS_MAIN(TstDipComputations)
#include "tst_DipComputations.moc"
