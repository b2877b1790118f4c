#include "analysis/transform/RadixTwoFft.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

// The shared transform against the exact DFT (summed in long double), complex and real input, both
// full turns and a near one, lengths from 2 to 2^20 (long ones on a sample of their bins): every checked bin within 1e-9 of the spectrum's scale.
class TstRadixTwoFft : public QObject
{
    Q_OBJECT

private slots:
    void matchesExactDft_data();
    void matchesExactDft();
    void realInputGivesTheComplexBins_data();
    void realInputGivesTheComplexBins();
    void realInputRefusesOtherLengths_data();
    void realInputRefusesOtherLengths();
    void shortInputIsLeftAsItIs();
};

namespace {
using Complex = std::complex<double>;
constexpr long double kExactPi = 3.141592653589793238462643383279L;

std::vector<Complex> randomInput(size_t n, quint32 seed, bool real)
{
    QRandomGenerator random(seed);
    std::vector<Complex> x(n);
    for (Complex& v : x) {
        const double re = random.generateDouble() * 2 - 1;
        v = Complex(re, real ? 0.0 : random.generateDouble() * 2 - 1);
    }
    return x;
}

// Bin k of sum over j of x[j] * exp(sign * i * 2 pi * j * k / n), the angle reduced modulo n.
Complex exactBin(const std::vector<Complex>& x, size_t k, int sign)
{
    const size_t n = x.size();
    long double re = 0;
    long double im = 0;
    for (size_t j = 0; j < n; ++j) {
        const long double angle = sign * 2.0L * kExactPi * (long double)((j * k) % n) / (long double)n;
        const long double c = std::cos(angle);
        const long double s = std::sin(angle);
        re += x[j].real() * c - x[j].imag() * s;
        im += x[j].real() * s + x[j].imag() * c;
    }
    return Complex(double(re), double(im));
}

// Every bin of a short transform, a sample of a long one (the exact sum costs n per bin).
std::vector<size_t> checkedBins(size_t n, size_t last)
{
    std::vector<size_t> bins;
    if (n <= 1024) {
        for (size_t k = 0; k <= last; ++k)
            bins.push_back(k);
        return bins;
    }
    bins = {0, 1, n / 4, last};
    QRandomGenerator random{quint32(n)};
    while (bins.size() < 8)
        bins.push_back(size_t(random.bounded(quint32(last + 1))));
    return bins;
}

// The spectrum's scale: the root of the input's energy, which is also the root mean square of the
// bins' magnitudes (Parseval).
double scaleOf(const std::vector<Complex>& x)
{
    double energy = 0;
    for (const Complex& v : x)
        energy += std::norm(v);
    return std::sqrt(energy);
}
}

void TstRadixTwoFft::matchesExactDft_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("tolerance"); // of the spectrum's scale
    for (int bits : {1, 3, 10, 16}) {
        QTest::addRow("2^%d forward", bits) << bits << -kRadixTwoTurn << 1e-9;
        QTest::addRow("2^%d counter-clockwise", bits) << bits << kRadixTwoTurn << 1e-9;
    }
    // 2 pi to nine decimals, as the FFT page passes it: the radix-2 loop, within its angle's error.
    QTest::newRow("2^16 nine decimals") << 16 << -6.283185306 << 1e-8;
}

void TstRadixTwoFft::matchesExactDft()
{
    QFETCH(int, bits);
    QFETCH(double, turn);
    QFETCH(double, tolerance);
    const size_t n = size_t(1) << bits;
    const std::vector<Complex> x = randomInput(n, quint32(bits), false);
    std::vector<Complex> out = x;
    radixTwoFft(out, turn);
    QCOMPARE(out.size(), n);

    tolerance *= scaleOf(x);
    for (size_t k : checkedBins(n, n - 1)) {
        const Complex expected = exactBin(x, k, turn < 0 ? -1 : 1);
        QVERIFY2(std::abs(out[k] - expected) <= tolerance,
                 qPrintable(QStringLiteral("bin %1: %2%3i, expected %4%5i")
                                .arg(k)
                                .arg(out[k].real(), 0, 'g', 17)
                                .arg(out[k].imag(), 0, 'g', 17)
                                .arg(expected.real(), 0, 'g', 17)
                                .arg(expected.imag(), 0, 'g', 17)));
    }
    double outEnergy = 0;
    for (const Complex& v : out)
        outEnergy += std::norm(v);
    const double inEnergy = scaleOf(x) * scaleOf(x);
    QVERIFY(std::abs(outEnergy / double(n) - inEnergy) <= 1e-12 * inEnergy);
}

void TstRadixTwoFft::realInputGivesTheComplexBins_data()
{
    QTest::addColumn<int>("bits");
    for (int bits : {1, 2, 10, 20})
        QTest::addRow("2^%d", bits) << bits;
}

void TstRadixTwoFft::realInputGivesTheComplexBins()
{
    QFETCH(int, bits);
    const size_t n = size_t(1) << bits;
    const std::vector<Complex> x = randomInput(n, quint32(100 + bits), true);
    std::vector<double> samples(n);
    for (size_t j = 0; j < n; ++j)
        samples[j] = x[j].real();
    const std::vector<double> before = samples;
    std::vector<Complex> bins(n / 2 + 1, Complex(7, 7));
    QVERIFY(radixTwoRealFft(samples.data(), n, bins.data()));
    QVERIFY(samples == before);

    const double tolerance = 1e-9 * scaleOf(x);
    for (size_t k : checkedBins(n, n / 2)) {
        const Complex expected = exactBin(x, k, -1);
        QVERIFY2(std::abs(bins[k] - expected) <= tolerance, qPrintable(QStringLiteral("bin %1").arg(k)));
    }
    // The complex transform of the same signal: the same bins, which the spectrum's magnitudes
    // were taken from before.
    std::vector<Complex> full = x;
    radixTwoFft(full, -kRadixTwoTurn);
    for (size_t k = 0; k <= n / 2; ++k)
        QVERIFY2(std::abs(bins[k] - full[k]) <= tolerance, qPrintable(QStringLiteral("bin %1").arg(k)));
}

void TstRadixTwoFft::realInputRefusesOtherLengths_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("zero") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("six") << 6;
    QTest::newRow("1000") << 1000;
}

void TstRadixTwoFft::realInputRefusesOtherLengths()
{
    QFETCH(int, n);
    std::vector<double> samples(size_t(n) + 1, 1.0);
    std::vector<Complex> bins(size_t(n) / 2 + 2, Complex(7, 7));
    QVERIFY(!radixTwoRealFft(samples.data(), size_t(n), bins.data()));
    for (const Complex& b : bins)
        QCOMPARE(b, Complex(7, 7));
}

void TstRadixTwoFft::shortInputIsLeftAsItIs()
{
    std::vector<Complex> none;
    radixTwoFft(none);
    QVERIFY(none.empty());
    std::vector<Complex> one{Complex(3, -2)};
    radixTwoFft(one);
    QCOMPARE(one.front(), Complex(3, -2));
}

QTEST_GUILESS_MAIN(TstRadixTwoFft)
#include "tst_RadixTwoFft.moc"
