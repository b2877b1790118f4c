#include "analysis/transform/RadixTwoFft.h"

#include <fftw3.h>

#include <QMutex>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace {

using Complex = std::complex<double>;

bool isPowerOfTwo(std::size_t n)
{
    return n >= 2 && (n & (n - 1)) == 0;
}

// Plain product: std::complex's operator* checks for infinities on every call.
inline Complex times(const Complex& a, const Complex& b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// Decimation in time over bit-reversed input, for turns that are not a full one.
void textbookRadixTwo(std::vector<Complex>& data, double turn)
{
    const size_t n = data.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }

    // root[j] = exp(i * turn * j / n); a stage of length L takes every (n / L)-th of them.
    const size_t half = n / 2;
    std::vector<Complex> root(half);
    const double step = turn / double(n);
    for (size_t j = 0; j < half; ++j) {
        const double angle = double(j) * step;
        root[j] = Complex(std::cos(angle), std::sin(angle));
    }

    for (size_t length = 2; length <= n; length <<= 1) {
        const size_t stageHalf = length / 2;
        const size_t stride = n / length;
        for (size_t block = 0; block < n; block += length) {
            for (size_t k = 0; k < stageHalf; ++k) {
                const size_t a = block + k;
                const size_t b = a + stageHalf;
                const Complex t = times(root[k * stride], data[b]);
                data[b] = data[a] - t;
                data[a] += t;
            }
        }
    }
}

// FFTW's plans, made once per length, kind and alignment of the arrays (to 64 bytes) and kept for the program's
// life. The planner is not thread-safe, so making a plan takes the lock; running one does not.
// Quick plans (FFTW_ESTIMATE): they neither time candidates nor touch the arrays.
enum PlanKind { ComplexForward, ComplexBackward, RealForward };

// The plans, released with FFTW's own planner memory when the program ends.
struct PlanCache
{
    QMutex lock;
    std::map<std::tuple<int, std::size_t, int, int>, fftw_plan> plans;

    ~PlanCache()
    {
        for (const auto& entry : plans)
            fftw_destroy_plan(entry.second);
        fftw_cleanup();
    }
};

fftw_plan planFor(PlanKind kind, std::size_t n, void* in, void* out)
{
    static PlanCache cache;
    QMutex& lock = cache.lock;
    auto& plans = cache.plans;
    // A plan uses vector code only as wide as the alignment of the arrays it was made for.
    const auto key = std::make_tuple(int(kind), n, int(reinterpret_cast<quintptr>(in) % 64),
                                     int(reinterpret_cast<quintptr>(out) % 64));
    QMutexLocker locker(&lock);
    const auto found = plans.find(key);
    if (found != plans.end())
        return found->second;
    fftw_plan plan = nullptr;
    const int size = int(n);
    if (kind == RealForward)
        plan = fftw_plan_dft_r2c_1d(size, static_cast<double*>(in), static_cast<fftw_complex*>(out), FFTW_ESTIMATE);
    else
        plan = fftw_plan_dft_1d(size, static_cast<fftw_complex*>(in), static_cast<fftw_complex*>(out),
                                kind == ComplexForward ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
    if (plan)
        plans.emplace(key, plan);
    return plan;
}

// 2 pi to double precision, either way (a few units of the last place).
bool isFullTurn(double turn)
{
    return std::abs(std::abs(turn) - kRadixTwoTurn) <= 1e-14 * kRadixTwoTurn;
}

} // namespace

void radixTwoFft(std::vector<Complex>& data, double turn)
{
    const size_t n = data.size();
    if (n < 2)
        return;
    if (isPowerOfTwo(n) && n <= size_t(1) << 30 && isFullTurn(turn)) {
        // std::complex<double> has the layout of fftw_complex; the transform runs in place.
        void* at = data.data();
        if (fftw_plan plan = planFor(turn < 0 ? ComplexForward : ComplexBackward, n, at, at)) {
            fftw_execute_dft(plan, static_cast<fftw_complex*>(at), static_cast<fftw_complex*>(at));
            return;
        }
    }
    textbookRadixTwo(data, turn);
}

bool radixTwoRealFft(const double* samples, std::size_t n, Complex* bins)
{
    if (!samples || !bins || !isPowerOfTwo(n) || n > size_t(1) << 30)
        return false;
    // An out-of-place real-input transform leaves its input as it is.
    auto* in = const_cast<double*>(samples);
    fftw_plan plan = planFor(RealForward, n, in, bins);
    if (!plan)
        return false;
    fftw_execute_dft_r2c(plan, in, reinterpret_cast<fftw_complex*>(bins));
    return true;
}
