/*
 * Checks the transform in two layers. The class fft is first held against a slow reference sum,
 * against energy conservation and against input it must refuse; FftSpectrum is then fed synthetic
 * tones whose RMS and frequency are known in advance. The last test joins the layers by computing
 * the same samples both ways. Random input uses fixed seeds, so a failure repeats with the same
 * numbers, and the tests share no state except the message counter, which is reset before use.
 */
#include "ui/test/fft/session/FftSpectrum.h"
#include "ui/test/fft/session/fft.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <complex>

// The radix-2 transform against the plain DFT, and the spectrum the page draws from it: RMS per
// bin, DC unscaled, the fundamental searched above DC and measured between the bins.
class TstFftTransform : public QObject
{
    Q_OBJECT

private slots:
    void matchesNaiveDft_data();
    void matchesNaiveDft();
    void refusesWhatItCannotTransform_data();
    void refusesWhatItCannotTransform();
    void sharedOutputIsDetached();
    void blockLength_data();
    void blockLength();
    void fundamentalOfATone_data();
    void fundamentalOfATone();
    void dcIsUnscaledAndNeverTheFundamental();
    void tooShortABlockHasNoFundamental();
    void spectrumOfARealBlockAgreesWithTheComplexTransform_data();
    void spectrumOfARealBlockAgreesWithTheComplexTransform();
};

namespace {
using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

// Real and imaginary parts lie in [-1, 1), and the same seed gives the same list again.
QList<Complex> randomInput(int n, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Complex> x(n);
    for (Complex& v : x)
        v = Complex(random.generateDouble() * 2 - 1, random.generateDouble() * 2 - 1);
    return x;
}

// Bin k of the exact DFT, summed in long double with the angle reduced modulo n.
Complex naiveBin(const QList<Complex>& x, int k)
{
    const int n = int(x.size());
    long double re = 0;
    long double im = 0;
    for (int j = 0; j < n; ++j) {
        // The product is taken in 64 bits, since for n = 2^18 it reaches about 6.9e10 and would
        // overflow an int. Dropping whole turns changes nothing in the exact result but keeps the
        // angle small, so cos and sin lose no precision at high j and k.
        const long double angle = -2.0L * 3.141592653589793238462643383279L * (qint64(j) * k % n) / n;
        const long double c = std::cos(angle);
        const long double s = std::sin(angle);
        re += x[j].real() * c - x[j].imag() * s;
        im += x[j].real() * s + x[j].imag() * c;
    }
    return Complex(double(re), double(im));
}

int transformMessages = 0;
// While installed, this handler swallows every message and counts just those containing "come in".
void countMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QLatin1String("come in")))
        ++transformMessages;
}

// The sample rate is 12800 per second and amplitude is the peak value, so callers who want a given
// RMS multiply it by the square root of 2.
QList<double> tone(int n, double amplitude, double frequency, double offset = 0, double phase = 0.3)
{
    QList<double> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = offset + amplitude * std::sin(2 * kPi * frequency * i / 12800.0 + phase);
    return samples;
}
}

void TstFftTransform::matchesNaiveDft_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("checkedBins"); // 0: every bin
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("8") << 8 << 0;
    QTest::newRow("1024") << 1024 << 0;
    // The reference costs n steps per bin. All bins of this size would take about 6.9e10 steps,
    // while 48 bins take about 12.6 million.
    QTest::newRow("2^18") << (1 << 18) << 48;
}

void TstFftTransform::matchesNaiveDft()
{
    QFETCH(int, n);
    QFETCH(int, checkedBins);
    const QList<Complex> x = randomInput(n, quint32(n));
    QList<Complex> out(n);
    fft transform;
    QVERIFY(transform.forward(x, n, out));

    // The transform's angle constant is 2 pi to nine decimals, so it agrees with the exact DFT to
    // about 1e-9 of the spectrum's scale, sqrt(n) for values in [-1, 1].
    const double tolerance = 1e-8 * std::sqrt(double(n)) + 1e-12;
    QList<int> bins;
    if (checkedBins == 0) {
        for (int k = 0; k < n; ++k)
            bins << k;
    } else {
        QRandomGenerator random(7);
        // DC, the first bin, the middle bin and the last one are checked in any case; random bins
        // fill the list up to checkedBins. A bin may be drawn twice, which does no harm.
        bins << 0 << 1 << n / 2 << n - 1;
        while (bins.size() < checkedBins)
            bins << int(random.bounded(n));
    }
    for (int k : bins) {
        const Complex expected = naiveBin(x, k);
        QVERIFY2(std::abs(out[k] - expected) <= tolerance,
                 qPrintable(QStringLiteral("bin %1: %2%3i, expected %4%5i")
                                .arg(k)
                                .arg(out[k].real())
                                .arg(out[k].imag(), 0, 'g', 6)
                                .arg(expected.real())
                                .arg(expected.imag(), 0, 'g', 6)));
    }
    // Parseval over the whole output: the energy of every bin, not only of the sampled ones.
    double inEnergy = 0;
    double outEnergy = 0;
    for (int j = 0; j < n; ++j) {
        inEnergy += std::norm(x[j]);
        outEnergy += std::norm(out[j]);
    }
    // The forward transform is unscaled, so the output energy is n times the input energy. Four
    // ones give the bins 4, 0, 0, 0: 16 / 4 equals the input energy of 4.
    QVERIFY(std::abs(outEnergy / n - inEnergy) <= 1e-8 * inEnergy);
}

void TstFftTransform::refusesWhatItCannotTransform_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("inputSize");
    QTest::addColumn<int>("outputSize");
    QTest::newRow("one point") << 1 << 1 << 1;
    // Here and in the next row the lists have room for four values, so the refusal must come from
    // n itself.
    QTest::newRow("zero") << 0 << 4 << 4;
    QTest::newRow("negative") << -4 << 4 << 4;
    QTest::newRow("six") << 6 << 6 << 6;
    QTest::newRow("empty input") << 4 << 0 << 4;
    QTest::newRow("empty output") << 4 << 4 << 0;
    QTest::newRow("output shorter than n") << 8 << 8 << 4;
}

void TstFftTransform::refusesWhatItCannotTransform()
{
    QFETCH(int, n);
    QFETCH(int, inputSize);
    QFETCH(int, outputSize);
    const QList<Complex> x = randomInput(inputSize, 3);
    // Filled with a value other than zero, so that even a write of zeros would show up in the
    // comparison below.
    QList<Complex> out(outputSize, Complex(7, 7));
    const QList<Complex> before = out;
    transformMessages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countMessages);
    fft transform;
    const bool ok = transform.forward(x, n, out);
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // counting handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY(!ok);
    QCOMPARE(out, before);
    QCOMPARE(transformMessages, 0);
}

void TstFftTransform::sharedOutputIsDetached()
{
    const QList<Complex> x = {Complex(1, 0), Complex(1, 0), Complex(1, 0), Complex(1, 0)};
    QList<Complex> out(4);
    // The copy shares its storage with out until one of them is written. The transform must detach
    // out first, or its result would appear in this list too.
    const QList<Complex> otherHolder = out;
    fft transform;
    QVERIFY(transform.forward(x, 4, out));
    QCOMPARE(out[0], Complex(4, 0));
    QCOMPARE(otherHolder, QList<Complex>(4));
}

// The expected value is the largest power of two that fits in count, or 0 below two samples. For
// 25600 samples that is 16384, as 32768 would be too many.
void TstFftTransform::blockLength_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("nothing") << qint64(0) << 0;
    QTest::newRow("one sample") << qint64(1) << 0;
    QTest::newRow("two") << qint64(2) << 2;
    QTest::newRow("three") << qint64(3) << 2;
    QTest::newRow("band 1000 to 5000") << qint64(4000) << 2048;
    QTest::newRow("2 s capture") << qint64(25600) << 16384;
    QTest::newRow("60 s capture") << qint64(60 * 12800) << 524288;
    QTest::newRow("600 s capture") << qint64(600 * 12800) << 4194304;
}

void TstFftTransform::blockLength()
{
    QFETCH(qint64, count);
    QFETCH(int, expected);
    QCOMPARE(FftSpectrum::blockLength(count), expected);
}

void TstFftTransform::fundamentalOfATone_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("rms");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("harmonics"); // 3rd and 5th, as a fraction of the fundamental
    // With 16384 samples the bins are 12800 / 16384 = 0.78125 Hz apart. 50 Hz is then exactly bin
    // 64, while 60 Hz falls at 76.8, where its energy spreads over neighbouring bins.
    QTest::newRow("50 Hz on a bin") << 50.0 << 230.0 << 16384 << 0.0;
    QTest::newRow("60 Hz between bins") << 60.0 << 230.0 << 16384 << 0.0;
    QTest::newRow("60 Hz with harmonics") << 60.0 << 230.0 << 16384 << 0.05;
    QTest::newRow("49.9 Hz") << 49.9 << 100.0 << 16384 << 0.03;
    QTest::newRow("50.3 Hz, 60 s block") << 50.3 << 230.0 << 524288 << 0.0;
}

void TstFftTransform::fundamentalOfATone()
{
    QFETCH(double, frequency);
    QFETCH(double, rms);
    QFETCH(int, n);
    QFETCH(double, harmonics);
    // The offset of 1.5 puts some DC into every row, and the harmonics get phases of their own so
    // that the three waves are not aligned.
    QList<double> samples = tone(n, rms * std::sqrt(2.0), frequency, 1.5);
    const QList<double> third = tone(n, harmonics * rms * std::sqrt(2.0), 3 * frequency, 0, 1.1);
    const QList<double> fifth = tone(n, harmonics * rms * std::sqrt(2.0), 5 * frequency, 0, 2.0);
    for (int i = 0; i < n; ++i)
        samples[i] += third[i] + fifth[i];

    const FftSpectrum s = FftSpectrum::analyse(samples, 12800.0);
    QCOMPARE(s.frequencies.size(), n / 2);
    QCOMPARE(s.frequencies.at(1), 12800.0 / n);
    QVERIFY(s.hasFundamental());
    QVERIFY2(std::abs(s.fundamentalRms - rms) <= 1e-4 * rms, qPrintable(QString::number(s.fundamentalRms, 'f', 6)));
    // The limit of 0.001 Hz is far below the bin spacing, so reporting the centre of the strongest
    // bin would fail for the tones between bins.
    QVERIFY2(std::abs(s.fundamentalFrequency - frequency) <= 1e-3,
             qPrintable(QString::number(s.fundamentalFrequency, 'f', 6)));
    // The strongest bin is the one nearest the tone.
    QVERIFY(std::abs(s.frequencies.at(s.fundamentalBin) - frequency) <= 12800.0 / n);
}

// At 4096 samples the spacing is 3.125 Hz and 50 Hz is exactly bin 16. The block holds whole
// periods, so the tone adds nothing to bin 0 and the offset can be checked tightly.
void TstFftTransform::dcIsUnscaledAndNeverTheFundamental()
{
    // An offset of 400 V, much larger than the 10 V line at 50 Hz.
    const FftSpectrum s = FftSpectrum::analyse(tone(4096, 10 * std::sqrt(2.0), 50.0, 400.0), 12800.0);
    QVERIFY(std::abs(s.rms.at(0) - 400.0) < 1e-9);
    QCOMPARE(s.frequencies.at(s.fundamentalBin), 50.0);
    QVERIFY(std::abs(s.fundamentalRms - 10.0) < 1e-6);
    QVERIFY(std::abs(s.fundamentalFrequency - 50.0) < 1e-6);
}

void TstFftTransform::tooShortABlockHasNoFundamental()
{
    // Two samples leave a single bin, the mean (1 + 3) / 2 = 2, and nothing above DC to search.
    const FftSpectrum two = FftSpectrum::analyse({1.0, 3.0}, 12800.0);
    QCOMPARE(two.rms, QList<double>{2.0});
    QVERIFY(!two.hasFundamental());
    const FftSpectrum none = FftSpectrum::analyse({}, 12800.0);
    QVERIFY(none.rms.isEmpty());
    QVERIFY(!none.hasFundamental());
    // Six samples are not a power of two: the result is empty, and the block is not shortened to
    // four.
    QVERIFY(FftSpectrum::analyse(QList<double>(6, 1.0), 12800.0).rms.isEmpty());
}

void TstFftTransform::spectrumOfARealBlockAgreesWithTheComplexTransform_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("2^10") << (1 << 10);
    QTest::newRow("2^16") << (1 << 16);
    QTest::newRow("2^20") << (1 << 20);
}

void TstFftTransform::spectrumOfARealBlockAgreesWithTheComplexTransform()
{
    // The spectrum comes from the real-input transform; the page's complex transform of the same
    // samples (as the spectrum was made before) gives the same bins to 1e-9 of the largest, and
    // the same fundamental.
    QFETCH(int, n);
    QList<double> samples = tone(n, 230.0 * std::sqrt(2.0), 50.0, 0.7);
    QRandomGenerator random(7);
    for (double& v : samples)
        v += 5.0 * (random.generateDouble() - 0.5) + 12.0;
    QList<Complex> input(n);
    for (int i = 0; i < n; ++i)
        input[i] = Complex(samples.at(i), 0.0);
    QList<Complex> output(n);
    fft transform;
    QVERIFY(transform.forward(input, n, output));

    const FftSpectrum s = FftSpectrum::analyse(samples, 12800.0);
    QCOMPARE(s.rms.size(), n / 2);
    double largest = 0;
    for (int j = 0; j < n / 2; ++j)
        largest = std::max(largest, std::abs(output.at(j)) / n);
    for (int j = 0; j < n / 2; ++j) {
        // A real sine splits its amplitude between a bin and its mirror image, so a peak of 325.27
        // shows as 162.63 here, and times the square root of 2 that is the RMS of 230. DC has no
        // mirror image and is taken as it is.
        const double complexRms = std::abs(output.at(j)) / n * (j == 0 ? 1.0 : std::sqrt(2.0));
        if (std::abs(s.rms.at(j) - complexRms) > 1e-9 * largest)
            QFAIL(qPrintable(QStringLiteral("bin %1: %2 against %3").arg(j).arg(s.rms.at(j), 0, 'g', 17).arg(complexRms, 0, 'g', 17)));
    }
    QVERIFY(s.hasFundamental());
    // The limits are wider than for the clean tones because part of the noise falls into the
    // line's own bin.
    QVERIFY(std::abs(s.fundamentalRms - 230.0) < 0.05);
    QVERIFY(std::abs(s.fundamentalFrequency - 50.0) < 0.01);
}

QTEST_GUILESS_MAIN(TstFftTransform)
#include "tst_FftTransform.moc"
