// The shared FFT beside a bare FFTW program doing the same work on the same data, at 2^20 and
// 2^22 points (a 600 s capture at 12800 samples/s is 2^22 after the page's cut), run alternately:
//  - complex in place: radixTwoFft(data, -2 pi) against fftw_plan_dft_1d + fftw_execute;
//  - real input: radixTwoRealFft against fftw_plan_dft_r2c_1d + fftw_execute;
//  - the viewer's spectrum (Hann window, transform, one-sided magnitudes) of 2^20 samples, its
//    longest, against the same arithmetic on FFTW's real-input transform.
// The bare program makes its quick plan (FFTW_ESTIMATE) on every run, as a program that
// transforms once would. Each figure: median of the runs [min..max] in ms, and the ratio of the
// medians (project / bare).
//
// Usage: bench_fft [--runs N]
#include "analysis/HannSpectrum.h"
#include "bench/common/Spread.h"
#include "analysis/transform/FftAlignedAllocator.h"
#include "analysis/transform/RadixTwoFft.h"

#include <fftw3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
using Complex = std::complex<double>;

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// Project and bare runs alternate, so both see the same load of the machine.
void compare(const char* what, int runs, const std::function<void()>& project, const std::function<void()>& bare)
{
    project(); // first plans and page faults out of the figures, on both sides
    bare();
    std::vector<double> projectMs;
    std::vector<double> bareMs;
    for (int r = 0; r < runs; ++r) {
        projectMs.push_back(timeMs(project));
        bareMs.push_back(timeMs(bare));
    }
    const Spread p = Spread::of(projectMs);
    const Spread b = Spread::of(bareMs);
    std::printf("%-34s | %8.1f [%7.1f..%7.1f] | %8.1f [%7.1f..%7.1f] | %5.2fx\n", what, p.median, p.min, p.max,
                b.median, b.min, b.max, p.median / b.median);
    std::fflush(stdout);
}

// The bare spectrum: Hann window, FFTW's real-input transform, magnitudes with the one-sided scale.
QList<SpectrumPoint> bareSpectrum(const QList<double>& samples, double rate)
{
    const int n = int(samples.size());
    double* in = fftw_alloc_real(size_t(n));
    fftw_complex* out = fftw_alloc_complex(size_t(n / 2 + 1));
    fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    double sum = 0;
    for (int j = 0; j < n; ++j) {
        const double w = 0.5 - 0.5 * std::cos(6.283185307179586 * j / (n - 1));
        in[j] = samples[j] * w;
        sum += w;
    }
    fftw_execute(plan);
    QList<SpectrumPoint> result;
    result.reserve(n / 2 + 1);
    for (int k = 0; k <= n / 2; ++k) {
        const double scale = (k == 0 || 2 * k == n) ? 1.0 / sum : 2.0 / sum;
        result.append({k * rate / n, std::hypot(out[k][0], out[k][1]) * scale});
    }
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
    return result;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    const int runs = std::max(3, at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : 9);

    std::printf("%d alternated runs each; ms as median [min..max]; ratio = project / bare\n", runs);
    std::printf("%-34s | %-27s | %-27s | ratio\n", "work", "project", "bare FFTW");
    for (int bits : {20, 22}) {
        const size_t n = size_t(1) << bits;
        QRandomGenerator random{quint32(bits)};
        std::vector<Complex> signal(n);
        for (Complex& v : signal)
            v = Complex(random.generateDouble() * 2 - 1, 0.0);
        std::vector<double, FftAlignedAllocator<double>> real(n);
        for (size_t j = 0; j < n; ++j)
            real[j] = signal[j].real();

        std::vector<Complex> work(n);
        fftw_complex* bareData = fftw_alloc_complex(n);
        const std::string complexName = "complex in place, 2^" + std::to_string(bits);
        compare(
            complexName.c_str(), runs,
            [&] {
                std::copy(signal.cbegin(), signal.cend(), work.begin());
                radixTwoFft(work, -kRadixTwoTurn);
            },
            [&] {
                std::copy(signal.cbegin(), signal.cend(), reinterpret_cast<Complex*>(bareData));
                fftw_plan plan = fftw_plan_dft_1d(int(n), bareData, bareData, FFTW_FORWARD, FFTW_ESTIMATE);
                fftw_execute(plan);
                fftw_destroy_plan(plan);
            });

        std::vector<Complex, FftAlignedAllocator<Complex>> bins(n / 2 + 1);
        double* bareIn = fftw_alloc_real(n);
        std::copy(real.cbegin(), real.cend(), bareIn);
        const std::string realName = "real input, 2^" + std::to_string(bits);
        compare(
            realName.c_str(), runs, [&] { radixTwoRealFft(real.data(), n, bins.data()); },
            [&] {
                fftw_plan plan = fftw_plan_dft_r2c_1d(int(n), bareIn, bareData, FFTW_ESTIMATE);
                fftw_execute(plan);
                fftw_destroy_plan(plan);
            });

        // Same bins on both sides, relative to the spectrum's scale (the root of the energy).
        double energy = 0;
        for (double v : real)
            energy += v * v;
        double worst = 0;
        for (size_t k = 0; k <= n / 2; ++k)
            worst = std::max(worst, std::abs(bins[k] - reinterpret_cast<Complex*>(bareData)[k]));
        std::printf("%-34s   largest difference of the real-input bins: %.2g of the scale\n", "",
                    worst / std::sqrt(energy));
        fftw_free(bareIn);
        fftw_free(bareData);
    }

    const int n = 1 << 20;
    QList<double> samples(n);
    QRandomGenerator random{7};
    for (int j = 0; j < n; ++j)
        samples[j] = 230.0 * std::sqrt(2.0) * std::sin(6.283185307179586 * 50.0 * j / 12800.0)
                     + random.generateDouble() - 0.5;
    QList<SpectrumPoint> projectSpectrum;
    QList<SpectrumPoint> bare;
    compare(
        "viewer's spectrum, 2^20", runs, [&] { projectSpectrum = hannSpectrum(samples, 12800.0, 0); },
        [&] { bare = bareSpectrum(samples, 12800.0); });
    double worst = 0;
    double peak = 0;
    for (int k = 0; k < bare.size() && k < projectSpectrum.size(); ++k) {
        worst = std::max(worst, std::abs(projectSpectrum[k].second - bare[k].second));
        peak = std::max(peak, bare[k].second);
    }
    std::printf("%-34s   largest difference of the spectra: %.2g of the peak\n", "", worst / peak);
    return 0;
}
