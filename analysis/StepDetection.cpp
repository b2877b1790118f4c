/*
 * Looks for changes in a sample list in two independent ways. detectSteps estimates the noise from
 * the sample-to-sample differences, gathers stretches where the signal moves faster than that
 * noise, and compares the levels on both sides of each stretch; candidates that pass are refined,
 * sorted and merged. detectChangeTimes slides a window over the magnitudes and reports where the
 * ratio of successive means stands out. Lists too short for either method give an empty result.
 */
#include "analysis/StepDetection.h"

#include <algorithm>
#include <cmath>

namespace StepDetection {

namespace {

// Needs a non-empty list, and takes the upper middle for an even count: 4, 1, 3, 2 sorts to 1, 2,
// 3, 4 and gives 3.
double sortedMiddle(QList<double> values) // the element at count / 2 after sorting
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double populationSd(const double* x, qsizetype n)
{
    double mean = 0;
    for (qsizetype i = 0; i < n; ++i)
        mean += x[i];
    mean /= n;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += (x[i] - mean) * (x[i] - mean);
    return std::sqrt(sum / n);
}

struct Stretch
{
    int first;
    int last;
};

} // namespace

QList<StepEvent> detectSteps(const QList<double>& x, double fs, double k)
{
    QList<StepEvent> events;
    const int n = int(x.size());
    if (n < 20)
        return events;

    QList<double> diffs(n - 1);
    for (int i = 1; i < n; ++i)
        diffs[i - 1] = std::abs(x[i] - x[i - 1]);
    std::sort(diffs.begin(), diffs.end());
    const double med = diffs[(n - 1) / 2];
    const double sigma = 1.4826 * med;
    // A constant or mostly constant signal has a median difference of 0; the floor keeps the
    // thresholds and the division by noise below from working with zero.
    const bool flat = sigma < 1e-12;
    const double noise = flat ? 1e-12 : sigma;

    const auto [mn, mx] = std::minmax_element(x.cbegin(), x.cend());
    const double range = *mx - *mn;
    const double minStep = range < 1e-12 ? 0.005 : 0.005 * range;
    const double level = std::max(minStep, k * noise);

    // Runs of moving differences, joined when at most 3 differences apart.
    const double moving = flat ? 2.5e-12 : 2.5 * sigma;
    QList<Stretch> stretches;
    int runStart = -1;
    // Index j stands for the difference between samples j and j + 1, so a stretch from a to b
    // covers samples a to b + 1.
    for (int j = 0; j <= n - 2; ++j) {
        const bool isMoving = std::abs(x[j + 1] - x[j]) > moving;
        if (isMoving && runStart < 0)
            runStart = j;
        const bool closes = runStart >= 0 && (!isMoving || j == n - 2);
        if (!closes)
            continue;
        const int runEnd = isMoving ? j : j - 1;
        // A run starting at 13 extends a stretch that ends at 10; one starting at 14 opens a new
        // stretch.
        if (!stretches.isEmpty() && runStart <= stretches.last().last + 3)
            stretches.last().last = runEnd;
        else
            stretches.append({runStart, runEnd});
        runStart = -1;
    }

    const int w1 = std::max(3, int(0.5 * fs));
    const int w2 = std::max(3, int(0.1 * fs));
    for (const Stretch& s : stretches) {
        const int a = s.first;
        const int b = s.last;
        // At 1000 Hz w1 is 500 and w2 is 100, so for a = 2000 the level before is taken from
        // samples 1500 to 1899, clear of the movement itself.
        const int p0 = std::max(0, a - w1);
        const int p1 = std::max(a - w2, p0 + 2);
        const int q0 = std::min(n, b + 1 + w2);
        const int q1 = std::min(n, b + 1 + w1);
        if (q1 - q0 < 2 || p1 > n || p1 - p0 < 1)
            continue;
        const QList<double> before = x.mid(p0, p1 - p0);
        const QList<double> after = x.mid(q0, q1 - q0);
        const double medBefore = sortedMiddle(before);
        const double medAfter = sortedMiddle(after);
        const double change = medAfter - medBefore;
        if (std::abs(change) < level)
            continue;
        const double sdBefore = populationSd(before.constData(), before.size());
        const double sdAfter = populationSd(after.constData(), after.size());
        if (!(sdBefore < 4 * noise && sdAfter < 4 * noise
              && std::abs(change) / std::max(noise, sdBefore) >= 2))
            continue;
        int startIndex = a;
        int endIndex = b + 1;
        const double jump = x[endIndex] - x[startIndex];
        if (std::abs(jump) < 0.5 * level || (jump > 0) != (change > 0))
            continue;

        const double tol = std::max(minStep, 3 * noise);
        int refinedStart = a;
        // The start moves to the first sample that has left the old level, the end to the last one
        // not yet at the new level; if they cross, the stretch's own ends stay.
        for (int i = p0; i <= a; ++i)
            if (std::abs(x[i] - medBefore) > tol) {
                refinedStart = i;
                break;
            }
        int refinedEnd = b + 1;
        for (int i = std::min(b + 1 + w1, n - 1); i >= b + 1; --i)
            if (std::abs(x[i] - medAfter) > tol) {
                refinedEnd = i;
                break;
            }
        if (refinedStart < refinedEnd) {
            startIndex = refinedStart;
            endIndex = refinedEnd;
        }
        StepEvent e;
        e.startIndex = startIndex;
        e.endIndex = endIndex;
        e.startTime = startIndex / fs;
        e.endTime = endIndex / fs;
        e.delta = x[endIndex] - x[startIndex];
        e.rising = e.delta > 0;
        events.append(e);
    }

    if (events.size() <= 1)
        return events;
    // Refinement can move a start back past an earlier event, so the order of the stretches is not
    // enough for merging.
    std::sort(events.begin(), events.end(),
              [](const StepEvent& l, const StepEvent& r) { return l.startTime < r.startTime; });
    QList<StepEvent> merged{events.first()};
    for (int i = 1; i < events.size(); ++i) {
        const StepEvent& e = events[i];
        StepEvent& kept = merged.last();
        // Steps that begin within 3 samples of the kept end count as one; the larger delta
        // replaces the kept event whole, and on a tie the earlier one stays.
        if (e.startTime <= kept.endTime + 3 / fs) {
            if (std::abs(e.delta) > std::abs(kept.delta)) {
                kept = e;
            } else if (e.endTime > kept.endTime) {
                kept.endTime = e.endTime;
                kept.endIndex = e.endIndex;
            }
        } else {
            merged.append(e);
        }
    }
    return merged;
}

QList<double> detectChangeTimes(const QList<double>& x, double fs, double z)
{
    QList<double> times;
    const int n = int(x.size());
    if (n <= 9)
        return times;
    // A tenth of a second of samples, 100 at 1000 Hz. The bounds keep d below n, so ratios is
    // never empty.
    int d = int(fs / 50 * 5);
    if (d <= 3)
        d = 3;
    else if (d >= n / 2)
        d = n / 10;

    // Running sums of |x| give both window means in one pass.
    QList<double> prefix(n + 1, 0.0);
    for (int i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + std::abs(x[i]);
    QList<double> ratios;
    ratios.reserve(n - d);
    for (int i = d; i < n; ++i) {
        const int j = i - d;
        // With d = 100 and i = 100 the first mean covers samples 0 to 99 and the second 1 to 100.
        const double a = (prefix[j + d] - prefix[j]) / d;
        const double b = (prefix[i + 1] - prefix[i - d + 1]) / d;
        ratios.append(b > 1e-12 ? a / b : 0.0);
    }
    double mean = 0;
    for (double r : ratios)
        mean += r;
    mean /= ratios.size();
    double var = 0;
    for (double r : ratios)
        var += (r - mean) * (r - mean);
    const double sd = std::sqrt(var / ratios.size());
    const double divisor = sd > 1e-12 ? sd : 1.0;
    for (int m = 1; m < ratios.size(); ++m) {
        const double score = (ratios[m] - mean) / divisor;
        if (std::abs(score) <= z)
            continue;
        const double t = (d + m) / fs;
        // Measured from the last time kept, so a long disturbance is reported again once more than
        // 0.1 s has passed.
        if (!times.isEmpty() && std::abs(t - times.last()) <= 0.1)
            continue;
        times.append(t);
    }
    return times;
}

} // namespace StepDetection
