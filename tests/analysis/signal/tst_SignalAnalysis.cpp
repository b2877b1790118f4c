/*
 * Feeds synthetic waveforms with known amplitudes, phases and frequencies to the analysis
 * functions and compares the results with closed-form values. A table slot fills rows of inputs
 * and expected answers, and the slot of the same name without the suffix runs once for each row,
 * building its waveform through TestSignal or taking ready samples from the row. Frequency
 * estimation comes first in the larger tests, because the harmonic and phasor functions are then
 * handed the measured frequency. Degenerate input is covered too: the expected result there is a
 * fallback frequency, a zero value or an empty list.
 */
#include "TestSignal.h"

#include "analysis/DftBin.h"
#include "analysis/FrequencyEstimate.h"
#include "analysis/HannSpectrum.h"
#include "analysis/HarmonicAnalysis.h"
#include "analysis/PhasorAnalysis.h"
#include "analysis/SampleArithmetic.h"

#include <QtTest>

#include <cmath>

// Lets a list of tones travel through QVariant, which is how Qt Test stores the cells of a data
// table. It has to stand at global scope, ahead of the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(QList<TestTone>)

namespace {

// Brings an angle into the range above -180 up to and including 180, so that two angles can be
// compared by their difference. 270 becomes -90, -190 becomes 170, and -180 becomes 180.
double wrapDegrees(double a)
{
    // fmod keeps the sign of its argument, so the result lies between -360 and 360 and one
    // correction in either direction is enough.
    a = std::fmod(a, 360.0);
    if (a > 180.0)
        a -= 360.0;
    if (a <= -180.0)
        a += 360.0;
    return a;
}

// THD in percent: the root of the summed squares of all the other tones over the fundamental. The
// list must hold a tone of order 1, or the division is by zero. For shares of 0.2, 0.1 and 0.05 it
// gives 100 x sqrt(0.0525) = 22.913.
double expectedThd(const QList<TestTone>& tones)
{
    double fundamental = 0.0;
    double power = 0.0;
    for (const TestTone& t : tones) {
        // Comparing doubles for equality works here because the orders are written as literals,
        // not computed.
        if (t.order == 1.0)
            fundamental = t.amplitude;
        else
            power += t.amplitude * t.amplitude;
    }
    return 100.0 * std::sqrt(power) / fundamental;
}

// Fixes the harmonic shares at 20, 10 and 5 % of a1, so the expected THD is 22.913 % whatever the
// amplitude and phases passed in.
QList<TestTone> withHarmonics(double a1, double phase1, double phase3, double phase5, double phase7)
{
    return {{1, a1, phase1}, {3, 0.2 * a1, phase3}, {5, 0.1 * a1, phase5}, {7, 0.05 * a1, phase7}};
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order declared. A slot ending in
// _data is not a test itself: it runs before its partner and supplies the rows, so the two names
// must match.
class TestSignalAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void closedFormSignalsGiveTheirHarmonics_data();
    void closedFormSignalsGiveTheirHarmonics();
    void threePhaseSetIsAnalysedAtOneFrequency_data();
    void threePhaseSetIsAnalysedAtOneFrequency();
    void sequenceComponentsOfKnownSets_data();
    void sequenceComponentsOfKnownSets();
    void fundamentalIsMeasuredOrFallsBack_data();
    void fundamentalIsMeasuredOrFallsBack();
    void hannSpectrumLengthsAndLevels_data();
    void hannSpectrumLengthsAndLevels();
    void phasorOfUnusableInputIsNeutral_data();
    void phasorOfUnusableInputIsNeutral();
    void dftBinKeepsItsWindowInsideTheSamples();
    void thdTrendSlidesItsWindow_data();
    void thdTrendSlidesItsWindow();
    void interharmonicsAwayFromHarmonicsAreReported_data();
    void interharmonicsAwayFromHarmonicsAreReported();
    void pairTrendsCompareTwoWaveforms();
    void elementWiseHelpers();
};

// The acceptance table: known amplitudes and phases of a fundamental and its 3rd, 5th and 7th
// harmonics at 50 and 60 Hz, on a DC offset and under noise, over long and short captures. The
// fundamental is measured from the signal, never assumed.
void TestSignalAnalysis::closedFormSignalsGiveTheirHarmonics_data()
{
    QTest::addColumn<double>("fundamental");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("dc");
    QTest::addColumn<double>("noiseRms");
    QTest::addColumn<QList<TestTone>>("tones");

    QTest::newRow("50 Hz sine") << 50.0 << 1.0 << 0.0 << 0.0 << QList<TestTone>{{1, 325.0, 30.0}};
    QTest::newRow("60 Hz sine") << 60.0 << 1.0 << 0.0 << 0.0 << QList<TestTone>{{1, 170.0, -75.0}};
    QTest::newRow("50 Hz, 3rd 5th 7th") << 50.0 << 1.0 << 0.0 << 0.0 << withHarmonics(325.0, 30.0, -40.0, 75.0, 150.0);
    QTest::newRow("60 Hz, 3rd 5th 7th") << 60.0 << 1.0 << 0.0 << 0.0 << withHarmonics(100.0, -60.0, 10.0, 120.0, -135.0);
    QTest::newRow("50 Hz, harmonics on DC") << 50.0 << 1.0 << 40.0 << 0.0 << withHarmonics(325.0, 0.0, 90.0, -90.0, 45.0);
    QTest::newRow("60 Hz, harmonics on DC") << 60.0 << 1.0 << -25.0 << 0.0 << withHarmonics(100.0, 170.0, -20.0, 60.0, -100.0);
    QTest::newRow("50 Hz, harmonics, noise") << 50.0 << 1.0 << 0.0 << 1.0 << withHarmonics(325.0, 30.0, -40.0, 75.0, 150.0);
    QTest::newRow("60 Hz, harmonics, DC, noise") << 60.0 << 1.0 << 12.0 << 0.3 << withHarmonics(100.0, -60.0, 10.0, 120.0, -135.0);
    // 0.3127 s holds 15.635 cycles of 50 Hz, and the next row 16.386 cycles of 60 Hz. With a
    // broken last cycle, a method that takes the capture as whole cycles would leak the
    // fundamental into its neighbours.
    QTest::newRow("50 Hz, ends mid-cycle") << 50.0 << 0.3127 << 0.0 << 0.0 << withHarmonics(325.0, 30.0, -40.0, 75.0, 150.0);
    QTest::newRow("60 Hz, ends mid-cycle") << 60.0 << 0.2731 << 0.0 << 0.0 << withHarmonics(100.0, -60.0, 10.0, 120.0, -135.0);
}

void TestSignalAnalysis::closedFormSignalsGiveTheirHarmonics()
{
    QFETCH(double, fundamental);
    QFETCH(double, seconds);
    QFETCH(double, dc);
    QFETCH(double, noiseRms);
    QFETCH(QList<TestTone>, tones);

    TestSignal signal;
    signal.fundamental = fundamental;
    signal.seconds = seconds;
    signal.dc = dc;
    signal.noiseRms = noiseRms;
    signal.tones = tones;
    const QList<double> x = signal.samples();
    const double fs = signal.sampleRate;
    const double a1 = tones.first().amplitude;
    const double phase1 = tones.first().phaseDeg;

    // The reference passed is 50 Hz in the 60 Hz rows as well, so an estimate that merely fell
    // back to it would miss the next check by 10 Hz. The measured value f feeds everything after
    // this.
    const double f = estimateFundamental(x, fs, 50.0);
    QVERIFY2(std::abs(f - fundamental) < 0.01, qPrintable(QString::number(f, 'f', 5)));

    const QList<HarmonicAmplitude> amplitudes = harmonicAmplitudes(x, fs, f, 50);
    const QList<HarmonicPhase> phases = harmonicPhaseAngles(x, fs, f, 50);
    QCOMPARE(amplitudes.size(), 50);
    QCOMPARE(phases.size(), 50);
    double worstAmplitude = 0.0; // % of the expected amplitude
    double worstPhase = 0.0;     // degrees
    // Both lists hold order h at index h - 1. Orders without a tone are checked too, with an
    // expected amplitude of 0, so that leakage into them is caught.
    for (int h = 1; h <= 50; ++h) {
        QCOMPARE(amplitudes[h - 1].first, h);
        double expected = 0.0;
        for (const TestTone& t : tones) {
            if (t.order != h)
                continue;
            expected = t.amplitude;
            // Harmonic phase against the fundamental's: independent of where the window starts.
            const double measured = phases[h - 1].second - h * phases[0].second;
            const double wanted = t.phaseDeg - h * phase1;
            worstPhase = std::max(worstPhase, std::abs(wrapDegrees(measured - wanted)));
            QVERIFY2(std::abs(wrapDegrees(measured - wanted)) < 0.5,
                     qPrintable(QString("order %1 phase off by %2 deg").arg(h).arg(wrapDegrees(measured - wanted))));
        }
        // A relative error exists only where a tone was put in; for the absent orders it would
        // divide by zero.
        if (expected > 0.0)
            worstAmplitude = std::max(worstAmplitude, 100.0 * std::abs(amplitudes[h - 1].second / expected - 1.0));
        // A tone may be off by 0.5 % of itself, an absent order by 0.2 % of the fundamental. With
        // a fundamental of 325 that allows 0.325 on the third harmonic of 65 and 0.65 on an empty
        // order.
        const double tolerance = expected > 0.0 ? 0.005 * expected : 0.002 * a1;
        QVERIFY2(std::abs(amplitudes[h - 1].second - expected) <= tolerance,
                 qPrintable(QString("order %1: %2, expected %3").arg(h).arg(amplitudes[h - 1].second).arg(expected)));
    }
    const double thd = totalHarmonicDistortion(amplitudes);
    // The limit is 0.1 percentage points of THD, not a tenth of a percent of its value.
    QVERIFY2(std::abs(thd - expectedThd(tones)) < 0.1, qPrintable(QString::number(thd)));
    qInfo("f %.5f Hz, worst amplitude error %.4f %%, worst phase error %.4f deg, THD %.4f %% (expected %.4f %%)",
          f, worstAmplitude, worstPhase, thd, expectedThd(tones));

    const PhasorValue phasor = computePhasor(x, fs, f);
    QVERIFY(std::abs(phasor.magnitude - a1) <= 0.005 * a1);
    // The phasor must carry the frequency it was computed at, not the 50 Hz used for unusable
    // input.
    QCOMPARE(phasor.frequency, f);
}

void TestSignalAnalysis::threePhaseSetIsAnalysedAtOneFrequency_data()
{
    QTest::addColumn<double>("fundamental");
    QTest::addColumn<double>("noiseRms");
    QTest::addColumn<double>("dc");

    QTest::newRow("50 Hz") << 50.0 << 0.0 << 0.0;
    QTest::newRow("60 Hz") << 60.0 << 0.0 << 0.0;
    QTest::newRow("60 Hz, DC and noise") << 60.0 << 1.0 << 15.0;
}

// Voltages 120 degrees apart and a current lagging the first voltage by 30 degrees; the
// reference frequency handed in is 50 Hz whatever the signal's frequency.
void TestSignalAnalysis::threePhaseSetIsAnalysedAtOneFrequency()
{
    QFETCH(double, fundamental);
    QFETCH(double, noiseRms);
    QFETCH(double, dc);

    // The angles are 20, -100, 140 and -10 degrees. Starting at 20 rather than 0 makes sure that
    // only differences between phasors are relied on.
    const double start[4] = {20.0, 20.0 - 120.0, 20.0 + 120.0, 20.0 - 30.0};
    const double amplitude[4] = {325.0, 325.0, 325.0, 40.0};
    QList<QList<double>> waveforms;
    for (int k = 0; k < 4; ++k) {
        TestSignal s;
        s.fundamental = fundamental;
        s.seconds = 0.5;
        s.dc = dc;
        // Scales the noise with the waveform, so the smaller fourth signal keeps the same
        // signal-to-noise ratio: 1.0 for the voltages gives about 0.123 for an amplitude of 40.
        s.noiseRms = noiseRms * amplitude[k] / 325.0;
        s.seed = unsigned(k + 7);
        // Five times the start angle on the fifth harmonic is what a plain time shift produces, so
        // all four waveforms have the same shape and differ in delay and size.
        s.tones = {{1, amplitude[k], start[k]}, {5, 0.04 * amplitude[k], 5.0 * start[k]}};
        waveforms.append(s.samples());
    }

    const QList<PhasorValue> phasors = computePhasors(waveforms, 12800.0, 50.0);
    QCOMPARE(phasors.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QVERIFY2(std::abs(phasors[k].frequency - fundamental) < 0.01, qPrintable(QString::number(phasors[k].frequency)));
        // One frequency has to serve the whole set. Angles taken at slightly different frequencies
        // would drift against each other over the window, and their differences would mean
        // nothing.
        QCOMPARE(phasors[k].frequency, phasors[0].frequency);
        QVERIFY(std::abs(phasors[k].magnitude - amplitude[k]) <= 0.005 * amplitude[k]);
        // Only the angle to the first phasor is compared, since the absolute angle depends on
        // where the analysis window starts. Both differences are wrapped, as either can pass 180
        // degrees.
        const double apart = wrapDegrees(phasors[k].angleDeg - phasors[0].angleDeg);
        QVERIFY2(std::abs(wrapDegrees(apart - (start[k] - start[0]))) < 0.5,
                 qPrintable(QString("phasor %1 is %2 deg from the first").arg(k).arg(apart)));
    }

    // Uses the frequency just measured. A balanced set in the order a, b, c has a positive
    // component equal to its amplitude; the other two may reach 0.5 % of it, or 1.625.
    const SequenceComponents seq = threePhasePhasors(waveforms[0], waveforms[1], waveforms[2], 12800.0,
                                                     phasors[0].frequency);
    QVERIFY(std::abs(seq.positive - 325.0) <= 0.005 * 325.0);
    QVERIFY(seq.negative < 0.005 * 325.0);
    QVERIFY(seq.zero < 0.005 * 325.0);
}

void TestSignalAnalysis::sequenceComponentsOfKnownSets_data()
{
    QTest::addColumn<QList<double>>("amplitudes"); // phases a, b, c
    QTest::addColumn<QList<double>>("anglesDeg");
    QTest::addColumn<double>("positive");
    QTest::addColumn<double>("negative");
    QTest::addColumn<double>("zero");

    // Each component is a third of the sum of the three phasors after turning b and c by 120
    // degrees one way, the other way, or not at all. A balanced set adds up in one of the sums and
    // cancels in the other two.
    QTest::newRow("balanced") << QList<double>{100, 100, 100} << QList<double>{0, -120, 120} << 100.0 << 0.0 << 0.0;
    QTest::newRow("reversed order") << QList<double>{100, 100, 100} << QList<double>{0, 120, -120} << 0.0 << 100.0 << 0.0;
    // With b and c at zero there is nothing to cancel, so all three sums are 90 and each component
    // is 90 / 3 = 30.
    QTest::newRow("one phase only") << QList<double>{90, 0, 0} << QList<double>{0, 0, 0} << 30.0 << 30.0 << 30.0;
    QTest::newRow("all in phase") << QList<double>{50, 50, 50} << QList<double>{10, 10, 10} << 0.0 << 0.0 << 50.0;
}

void TestSignalAnalysis::sequenceComponentsOfKnownSets()
{
    QFETCH(QList<double>, amplitudes);
    QFETCH(QList<double>, anglesDeg);
    QFETCH(double, positive);
    QFETCH(double, negative);
    QFETCH(double, zero);

    QList<double> phase[3];
    for (int k = 0; k < 3; ++k) {
        TestSignal s;
        // 0.2 s is ten whole cycles of 50 Hz, so nothing leaks between frequencies and the limit
        // can be as tight as 1e-6.
        s.seconds = 0.2;
        s.tones = {{1, amplitudes[k], anglesDeg[k]}};
        phase[k] = s.samples();
    }
    const SequenceComponents seq = threePhasePhasors(phase[0], phase[1], phase[2], 12800.0, 50.0);
    QVERIFY2(std::abs(seq.positive - positive) < 1e-6, qPrintable(QString::number(seq.positive)));
    QVERIFY2(std::abs(seq.negative - negative) < 1e-6, qPrintable(QString::number(seq.negative)));
    QVERIFY2(std::abs(seq.zero - zero) < 1e-6, qPrintable(QString::number(seq.zero)));

    // One empty phase makes the whole result zero; the two good phases are not used on their own.
    const SequenceComponents none = threePhasePhasors(phase[0], {}, phase[2], 12800.0, 50.0);
    QCOMPARE(none.positive + none.negative + none.zero, 0.0);
}

void TestSignalAnalysis::fundamentalIsMeasuredOrFallsBack_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<double>("sampleRate");
    QTest::addColumn<double>("expected");

    TestSignal sine;
    sine.seconds = 0.2;
    sine.tones = {{1, 1.0, 0.0}};
    const QList<double> fifty = sine.samples();

    // The crossings still come at the ripple's rate, but the spike dominates the signal, so that
    // rate must be turned down in favour of the reference.
    QList<double> spike = fifty; // a 50 Hz ripple under a spike a hundred times its size
    spike[1000] = 100.0;
    QList<double> zeros(2560, 0.0);
    QList<double> constant(2560, 7.5);

    QTest::newRow("seven samples") << fifty.mid(0, 7) << 12800.0 << 60.0;
    QTest::newRow("no sample rate") << fifty << 0.0 << 60.0;
    QTest::newRow("all zero") << zeros << 12800.0 << 60.0;
    QTest::newRow("constant") << constant << 12800.0 << 60.0;
    // 128 samples are half of the 256 that one 50 Hz cycle takes at 12800 Hz, too few to time a
    // full cycle.
    QTest::newRow("half a cycle") << fifty.mid(0, 128) << 12800.0 << 60.0;
    QTest::newRow("no energy at the crossings' rate") << spike << 12800.0 << 60.0;
    QTest::newRow("measurable") << fifty << 12800.0 << 50.0;

    // Noise chatters across the mean around every zero crossing; counted as cycles it would
    // read far above 50 Hz.
    TestSignal noisy = sine;
    // Near a crossing the sine moves about 2 pi x 50 / 12800 = 0.025 per sample, less than this
    // noise, so the sign can flip several times in one crossing.
    noisy.noiseRms = 0.03;
    QTest::newRow("under 3 % noise") << noisy.samples() << 12800.0 << 50.0;
    TestSignal odd;
    odd.fundamental = 47.3;
    odd.sampleRate = 4000.0;
    // 4000 / 47.3 is about 84.6 samples per cycle and the capture ends a third of the way through
    // a cycle, so neither the period nor the length falls on a whole number.
    odd.seconds = 0.0917;
    odd.tones = {{1, 1.0, 10.0}, {3, 0.3, 0.0}};
    QTest::newRow("47.3 Hz over 4.3 cycles") << odd.samples() << 4000.0 << 47.3;
}

void TestSignalAnalysis::fundamentalIsMeasuredOrFallsBack()
{
    QFETCH(QList<double>, samples);
    QFETCH(double, sampleRate);
    QFETCH(double, expected);
    // The reference is 60 Hz while the measurable rows hold 50 or 47.3 Hz, so a measured value and
    // a fallback cannot be mistaken for each other.
    const double f = estimateFundamental(samples, sampleRate, 60.0);
    QVERIFY2(std::abs(f - expected) < 0.005, qPrintable(QString::number(f, 'f', 5)));
}

void TestSignalAnalysis::hannSpectrumLengthsAndLevels_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("probeHz");
    QTest::addColumn<double>("probeValue");

    const double fs = 12800.0;
    QList<double> onBin(16384); // 100 cycles in 16384 samples: bin 100
    // Alternating 2 and -2 is a tone at exactly half the sample rate. That last point has no
    // mirror image and must read 2, not 4.
    QList<double> nyquist(1024);
    for (int n = 0; n < onBin.size(); ++n)
        onBin[n] = 3.0 * std::cos(2.0 * M_PI * 100.0 * n / 16384.0);
    for (int n = 0; n < nyquist.size(); ++n)
        nyquist[n] = (n % 2 == 0) ? 2.0 : -2.0;
    TestSignal offset;
    offset.dc = 4.0;
    offset.tones = {{1, 10.0, 0.0}};

    // The length is padded up to a power of two N, which gives N / 2 + 1 points spaced fs / N
    // apart: 1000 samples become 1024, hence 513 points 12.5 Hz apart.
    QTest::newRow("1000 samples, padded to 1024") << QList<double>(1000, 0.0) << 513 << fs / 1024 << 0.0 << 0.0;
    // Three ones followed by a padding zero must still read 1.0 at 0 Hz, so the level may not be
    // diluted by the padding.
    QTest::newRow("3 samples, padded to 4") << QList<double>{1, 1, 1} << 3 << fs / 4 << 0.0 << 1.0;
    QTest::newRow("one sample") << QList<double>{2.5} << 1 << 0.0 << 0.0 << 2.5;
    QTest::newRow("sinusoid on a bin") << onBin << 8193 << fs / 16384 << 100 * fs / 16384 << 3.0;
    QTest::newRow("constant: DC not doubled") << QList<double>(4096, 7.0) << 2049 << fs / 4096 << 0.0 << 7.0;
    QTest::newRow("DC under a 50 Hz sine") << offset.samples() << 8193 << fs / 16384 << 0.0 << 4.0;
    QTest::newRow("half the sample rate") << nyquist << 513 << fs / 1024 << fs / 2 << 2.0;
    QTest::newRow("no samples") << QList<double>() << 0 << 0.0 << 0.0 << 0.0;

    QList<double> long3m(3000000, 1.0); // only the first 2^20 samples are transformed
    // The tail is filled with 1000 so that any of it entering the transform would push the 0 Hz
    // reading far from 1.
    for (qsizetype n = kMaxSpectrumLength; n < long3m.size(); ++n)
        long3m[n] = 1000.0;
    QTest::newRow("3,000,000 samples") << long3m << 524289 << fs / 1048576 << 0.0 << 1.0;
}

void TestSignalAnalysis::hannSpectrumLengthsAndLevels()
{
    QFETCH(QList<double>, samples);
    QFETCH(int, points);
    QFETCH(double, step);
    QFETCH(double, probeHz);
    QFETCH(double, probeValue);

    const QList<SpectrumPoint> spectrum = hannSpectrum(samples, 12800.0, 0);
    QCOMPARE(spectrum.size(), points);
    if (points == 0)
        return;
    QCOMPARE(spectrum.first().first, 0.0);
    // The spacing can be read only from a second point, which a one-sample spectrum lacks.
    if (points > 1)
        QCOMPARE(spectrum[1].first, step);
    for (const SpectrumPoint& p : spectrum) {
        if (std::abs(p.first - probeHz) < 1e-9) {
            // The limit is 0.5 % of the expected value, but never below 0.005, since a probe value
            // of 0 would otherwise allow no deviation at all.
            QVERIFY2(std::abs(p.second - probeValue) <= 0.005 * std::max(probeValue, 1.0),
                     qPrintable(QString("%1 Hz reads %2").arg(p.first).arg(p.second)));
            return;
        }
    }
    // Reached only when no point lies within 1e-9 Hz of the probe, so a wrong frequency axis fails
    // instead of passing unnoticed.
    QFAIL("no point at the probed frequency");
}

void TestSignalAnalysis::phasorOfUnusableInputIsNeutral_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<double>("sampleRate");
    QTest::addColumn<double>("frequency");

    const QList<double> ramp{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("no samples") << QList<double>() << 12800.0 << 50.0;
    QTest::newRow("no sample rate") << ramp << 0.0 << 50.0;
    QTest::newRow("frequency 0") << ramp << 12800.0 << 0.0;
    // The limit itself is excluded: at 12800 Hz a request for 6400 Hz is refused just like 9000
    // Hz.
    QTest::newRow("half the sample rate") << ramp << 12800.0 << 6400.0;
    QTest::newRow("above half the sample rate") << ramp << 12800.0 << 9000.0;
}

void TestSignalAnalysis::phasorOfUnusableInputIsNeutral()
{
    QFETCH(QList<double>, samples);
    QFETCH(double, sampleRate);
    QFETCH(double, frequency);
    const PhasorValue p = computePhasor(samples, sampleRate, frequency);
    // QCOMPARE on doubles is a relative comparison, so against 0.0 it accepts nothing but zero.
    QCOMPARE(p.magnitude, 0.0);
    QCOMPARE(p.angleDeg, 0.0);
    // The neutral phasor reports 50 Hz whatever was asked for, even in the row that asks for 9000
    // Hz.
    QCOMPARE(p.frequency, 50.0);
    QVERIFY(p.name.isEmpty());
    QVERIFY(!p.color.isValid());
}

void TestSignalAnalysis::dftBinKeepsItsWindowInsideTheSamples()
{
    TestSignal s;
    s.seconds = 0.1;
    s.tones = {{1, 2.0, 0.0}};
    const QList<double> x = s.samples(); // 1280 samples, five whole cycles
    const std::complex<double> whole = dftBin(x, 0, 1280, 50.0, 12800.0);
    // The bin is scaled to the tone's peak amplitude, and a phase of 0 lies on the positive real
    // axis, so amplitude 2 reads as 2 + 0i.
    QVERIFY(std::abs(whole - std::complex<double>(2.0, 0.0)) < 1e-9);
    // A negative start is moved to 0 and the length stays 1280; cutting it to 1275 would break the
    // whole cycles and change the value.
    QCOMPARE(dftBin(x, -5, 1280, 50.0, 12800.0), whole);
    // A window running past the end uses what is there: the last four cycles from sample 256.
    QVERIFY(std::abs(dftBin(x, 256, 5000, 50.0, 12800.0) - whole) < 1e-9);
    // A start one past the last sample, a length of 0 and a negative sample rate each give a zero
    // bin.
    QCOMPARE(dftBin(x, 1280, 10, 50.0, 12800.0), std::complex<double>());
    QCOMPARE(dftBin(x, 0, 0, 50.0, 12800.0), std::complex<double>());
    QCOMPARE(dftBin(x, 0, 1280, 50.0, -1.0), std::complex<double>());
}

void TestSignalAnalysis::thdTrendSlidesItsWindow_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("windowSec");
    QTest::addColumn<double>("stepSec");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("firstTime");

    // 12800 samples with a window of 2560 and a step of 256 give (12800 - 2560) / 256 + 1 = 41
    // points. Each time is the middle of its window, so the first is 0.1 s.
    QTest::newRow("200 ms every 20 ms over 1 s") << 1.0 << 0.2 << 0.02 << 41 << 0.1;
    // 640 samples and a window of 512 moved one at a time give 129 positions.
    QTest::newRow("step 0 moves one sample") << 0.05 << 0.04 << 0.0 << 129 << 0.02;
    QTest::newRow("shorter than the window") << 0.19 << 0.2 << 0.02 << 0 << 0.0;
}

void TestSignalAnalysis::thdTrendSlidesItsWindow()
{
    QFETCH(double, seconds);
    QFETCH(double, windowSec);
    QFETCH(double, stepSec);
    QFETCH(int, points);
    QFETCH(double, firstTime);

    TestSignal s;
    s.seconds = seconds;
    s.tones = withHarmonics(100.0, 0.0, 30.0, 60.0, 90.0);
    const QList<ThdPoint> trend = thdTrend(s.samples(), 12800.0, 50.0, windowSec, stepSec);
    QCOMPARE(trend.size(), points);
    if (points == 0)
        return;
    QCOMPARE(trend.first().first, firstTime);
    // Repeats the rule for the step: cut to whole samples, but at least one, so a step of 0 still
    // moves on. 0.02 s is 256 samples.
    const double step = std::max(std::trunc(stepSec * 12800.0), 1.0) / 12800.0;
    QVERIFY(std::abs(trend.last().first - (firstTime + (points - 1) * step)) < 1e-9);
    for (const ThdPoint& p : trend)
        QVERIFY2(std::abs(p.second - expectedThd(s.tones)) < 0.1, qPrintable(QString::number(p.second)));
}

void TestSignalAnalysis::interharmonicsAwayFromHarmonicsAreReported_data()
{
    QTest::addColumn<QList<TestTone>>("tones");
    QTest::addColumn<QList<double>>("frequencies");
    QTest::addColumn<QList<double>>("amplitudes");

    QTest::newRow("pure 50 Hz") << QList<TestTone>{{1, 100.0, 0.0}} << QList<double>() << QList<double>();
    QTest::newRow("harmonics only") << withHarmonics(100.0, 0.0, 30.0, 60.0, 90.0) << QList<double>() << QList<double>();
    QTest::newRow("175 Hz") << QList<TestTone>{{1, 100.0, 0.0}, {3.5, 3.0, 0.0}} << QList<double>{175.0} << QList<double>{3.0};
    // 0.5 is half a percent of the fundamental, under the 0.01 share handed to the detector, while
    // the 2.0 in the next row is above it.
    QTest::newRow("below the threshold") << QList<TestTone>{{1, 100.0, 0.0}, {3.5, 0.5, 0.0}} << QList<double>() << QList<double>();
    QTest::newRow("two of them") << QList<TestTone>{{1, 100.0, 0.0}, {1.5, 5.0, 0.0}, {8.5, 2.0, 0.0}}
                                 << QList<double>{75.0, 425.0} << QList<double>{5.0, 2.0};
}

void TestSignalAnalysis::interharmonicsAwayFromHarmonicsAreReported()
{
    QFETCH(QList<TestTone>, tones);
    QFETCH(QList<double>, frequencies);
    QFETCH(QList<double>, amplitudes);

    TestSignal s;
    s.seconds = 1.0;
    s.tones = tones;
    const QList<Interharmonic> found = detectInterharmonics(s.samples(), 12800.0, 50.0, 0.01);
    // Comes before the loop because a mismatch ends the test here, which keeps the indexing below
    // within both expected lists. Results are matched by position, so their order counts.
    QCOMPARE(found.size(), frequencies.size());
    for (int i = 0; i < found.size(); ++i) {
        // The limit is one bin of the padded spectrum, 0.78125 Hz.
        QVERIFY2(std::abs(found[i].first - frequencies[i]) < 12800.0 / 16384.0,
                 qPrintable(QString::number(found[i].first)));
        QVERIFY2(std::abs(found[i].second - amplitudes[i]) < 0.1 * amplitudes[i],
                 qPrintable(QString::number(found[i].second)));
    }
}

void TestSignalAnalysis::pairTrendsCompareTwoWaveforms()
{
    TestSignal a;
    a.seconds = 0.2;
    a.tones = {{1, 2.0, 60.0}, {2, 0.2, 0.0}};
    // Copying a keeps the length and rate the same, so the two waveforms match sample for sample
    // and differ only in their tones.
    TestSignal b = a;
    b.tones = {{1, 1.0, 0.0}};

    // Five-cycle windows (1280 samples) half a window apart over 2560 samples: three windows.
    const QList<RatioTrendPoint> ratio = fundamentalRatioTrend(a.samples(), b.samples(), 12800.0, 50.0, 5);
    QCOMPARE(ratio.size(), 3);
    for (const RatioTrendPoint& p : ratio) {
        // The ratio is complex: amplitude 2 at 60 degrees over 1 at 0 degrees is 1 + 1.732i in
        // every window.
        QVERIFY(std::abs(std::complex<double>(p.re, p.im) - std::polar(2.0, M_PI / 3.0)) < 1e-9);
    }
    // The time marks the middle of the window: the last one starts at sample 1280 and its middle
    // is 640 samples on, at 0.15 s.
    QCOMPARE(ratio.last().timeSec, (1280 + 640) / 12800.0);

    const QList<PairTrendPoint> pair = pairFundamentalTrend(a.samples(), b.samples(), 12800.0, 50.0, 5);
    QCOMPARE(pair.size(), 3);
    // The phasors are added before the magnitude is taken: 1 + 1.732i plus 1 has magnitude sqrt(7)
    // = 2.646, not 3. The mean is of the separate magnitudes, (2 + 1) / 2, and the second harmonic
    // is a fraction of the sum, about 0.0756.
    const double sum = std::abs(std::polar(2.0, M_PI / 3.0) + 1.0);
    QVERIFY(std::abs(pair.first().meanFundamental - 1.5) < 1e-9);
    QVERIFY(std::abs(pair.first().sumFundamental - sum) < 1e-9);
    QVERIFY(std::abs(pair.first().secondHarmonicRatio - 0.2 / sum) < 1e-9);

    // A silent second waveform leaves no ratio; too short a pair leaves no window.
    QVERIFY(fundamentalRatioTrend(a.samples(), QList<double>(2560, 0.0), 12800.0, 50.0, 5).isEmpty());
    QVERIFY(pairFundamentalTrend(a.samples().mid(0, 1000), b.samples(), 12800.0, 50.0, 5).isEmpty());
}

void TestSignalAnalysis::elementWiseHelpers()
{
    const QList<double> a{1, 2, 3, 4};
    const QList<double> b{2, 0, -1};
    // The integral is a running sum times the interval and includes the first sample, so it starts
    // at 1 x 0.5.
    QCOMPARE(runningIntegral(a, 0.5), (QList<double>{0.5, 1.5, 3.0, 5.0}));
    // The first sample has no predecessor, so its slope is 0; the others are (2 - 1) / 0.5 = 2.
    // Empty input still yields a single 0.
    QCOMPARE(differentiate(a, 0.5), (QList<double>{0, 2, 2, 2}));
    QCOMPARE(differentiate({}, 0.5), QList<double>{0.0});
    // With lists of unequal length the result is as long as the shorter one, so the 4 in a has no
    // part in it.
    QCOMPARE(addSamples(a, b), (QList<double>{3, 2, 2}));
    QCOMPARE(subtractSamples(a, b), (QList<double>{-1, 2, 4}));
    QCOMPARE(multiplySamples(a, b), (QList<double>{2, 0, -3}));
    // Dividing by zero gives 0 here rather than infinity, as the middle element shows.
    QCOMPARE(divideSamples(a, b), (QList<double>{0.5, 0, -3}));
}

// These tests need no window system, so a plain core application is enough. The moc include after
// it is required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSignalAnalysis)
#include "tst_SignalAnalysis.moc"
