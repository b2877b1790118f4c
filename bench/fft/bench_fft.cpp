// The FFT test page's transform on the largest block it is given (2^22 points, a 600 s capture):
// its time beside the shared in-place radix-2 it runs on (without the page's list copies), and
// beside the naive DFT, timed on small sizes and extrapolated by n^2.
#include "analysis/transform/RadixTwoFft.h"
#include "ui/test/fft/session/fft.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

namespace {
using Complex = std::complex<double>;
constexpr double kPi = 3.14159265358979323846;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void naiveDft(const std::vector<Complex>& x, std::vector<Complex>& out)
{
    const size_t n = x.size();
    for (size_t k = 0; k < n; ++k) {
        double re = 0;
        double im = 0;
        for (size_t j = 0; j < n; ++j) {
            const double angle = -2 * kPi * double((j * k) % n) / double(n);
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            re += x[j].real() * c - x[j].imag() * s;
            im += x[j].real() * s + x[j].imag() * c;
        }
        out[k] = Complex(re, im);
    }
}

template <typename F>
double bestOfMs(int runs, F&& f)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet); // the transform logs a line per call
    const int n = 1 << 22;
    QRandomGenerator random(22);
    QList<Complex> input(n);
    for (Complex& v : input)
        v = Complex(random.generateDouble() * 2 - 1, 0.0);
    QList<Complex> output(n);

    fft transform;
    const double pageMs = bestOfMs(3, [&] { transform.forward(input, n, output); });

    std::vector<Complex> plain(input.cbegin(), input.cend());
    double plainMs = 1e300;
    for (int r = 0; r < 3; ++r) {
        std::vector<Complex> work = plain;
        plainMs = std::min(plainMs, bestOfMs(1, [&] { radixTwoFft(work, -2 * kPi); }));
        if (r == 0)
            plain = work;
    }
    double worst = 0;
    for (int k = 0; k < n; ++k)
        worst = std::max(worst, std::abs(plain[size_t(k)] - output[k]));

    std::printf("FFT of %d points (2^22, a 600 s capture at 12800 samples/s)\n", n);
    std::printf("  page transform (fft::forward):        %9.1f ms\n", pageMs);
    std::printf("  shared radix-2 in place (radixTwoFft): %9.1f ms\n", plainMs);
    std::printf("  largest difference between the two:   %.3g (values in [-1, 1])\n", worst);
    std::printf("naive DFT, timed and extrapolated by n^2 to 2^22 points:\n");
    for (int bits : {10, 11, 12}) {
        const size_t m = size_t(1) << bits;
        std::vector<Complex> x(input.cbegin(), input.cbegin() + qsizetype(m));
        std::vector<Complex> out(m);
        const double ms = bestOfMs(2, [&] { naiveDft(x, out); });
        const double scale = double(n) / double(m);
        const double extrapolated = ms * scale * scale;
        std::printf("  2^%d points: %9.1f ms  ->  2^22: %.3g s (%.1f days), %.3g times the page transform\n", bits,
                    ms, extrapolated / 1000, extrapolated / 1000 / 86400, extrapolated / pageMs);
    }
    return 0;
}
