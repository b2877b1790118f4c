// Full event scan of a one-hour recording with 20 events: the HVRT rise scan against the LVRT dip
// scan on the same length, from the RMS pyramid's 10 ms buckets (as after a recording) and from
// its 100 ms buckets (after the 10 ms level was released). The marks are refined on the samples.
// Prints its figures; nothing is asserted.
#include "store/SamplePyramid.h"
#include "ui/test/ridethrough/hvrt/session/HvrtFullScan.h"
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <spdlog/spdlog.h>

#include <cstdio>
#include <vector>

namespace {

constexpr qint64 kSamples = 3600LL * 12800;
constexpr int kEvents = 20;

// RMS row k: 230 V on U1..U3, 25 kW (W in the recording for HVRT) and no reactive current, except
// in the 20 events spread over the hour: 500 ms at `level` V, answered after 10 ms by 60 A, power
// back 100 ms after the voltage.
struct Script
{
    double level;
    double power;

    bool inside(qint64 k, qint64 from, qint64 to) const
    {
        const qint64 period = kSamples / kEvents;
        const qint64 start = (k / period) * period + period / 2;
        return k >= start + from && k < start + to;
    }
    void row(qint64 k, float* r) const
    {
        const bool event = inside(k, 0, 6400);
        for (int c = 0; c < 24; ++c)
            r[c] = c < 12 ? (c % 2 == 0 ? 230.0f : 10.0f) : 0.0f;
        for (int c = 0; c < 6; c += 2)
            r[c] = float(event ? level : 230.0);
        r[12] = float(inside(k, 0, 7680) ? power * 0.2 : power);
        r[18] = inside(k, 128, 6400) ? 60.0f : 0.0f;
    }
    double at(int graph, qint64 k) const
    {
        float r[24];
        row(k, r);
        return r[graph - 12];
    }
};

void fill(SamplePyramid& pyramid, const Script& s)
{
    pyramid.init(SamplePyramid::Rms, 12800, 24, 128);
    std::vector<float> chunk(24 * 12800);
    for (qint64 from = 0; from < kSamples; from += 12800) {
        for (qint64 r = 0; r < 12800; ++r)
            s.row(from + r, chunk.data() + r * 24);
        pyramid.appendRows(chunk.data(), 12800);
    }
}

template <class Scan, class Condition>
void time(const char* name, SamplePyramid& pyramid, const Script& s, const Condition& c)
{
    QElapsedTimer t;
    double best = 1e30;
    qsizetype events = 0;
    for (int run = 0; run < 3; ++run) {
        Scan scan(&pyramid, {c}, {12, 14, 16}, [&s](int graph, qint64 k) { return s.at(graph, k); });
        t.start();
        events = scan.run().size();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    std::printf("%-34s %9.1f ms  %lld events\n", name, best, (long long)events);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    spdlog::set_level(spdlog::level::warn);
    std::printf("full scan of one hour (%lld samples) with %d events, best of 3\n", (long long)kSamples, kEvents);

    LvrtCaptureCondition dip;
    dip.name = "Dip";
    dip.Edy = 50.0;
    dip.Edl = 45.0;
    HvrtCaptureCondition rise;
    rise.name = "Rise";
    rise.reactiveI = 45.0;

    SamplePyramid dips;
    const Script dipScript{40.0, 25.0};
    fill(dips, dipScript);
    SamplePyramid rises;
    const Script riseScript{299.0, 25000.0};
    fill(rises, riseScript);

    time<LvrtFullScan>("LVRT dips, 10 ms buckets", dips, dipScript, dip);
    time<HvrtFullScan>("HVRT rises, 10 ms buckets", rises, riseScript, rise);
    dips.releaseL1();
    rises.releaseL1();
    time<LvrtFullScan>("LVRT dips, 100 ms buckets", dips, dipScript, dip);
    time<HvrtFullScan>("HVRT rises, 100 ms buckets", rises, riseScript, rise);
    return 0;
}
