/*
 * Computes voltages and currents from the scripted dips, rises and gaps as functions of channel
 * and sample index, and turns them into blocks with sliding one-cycle RMS and power values.
 * nextBlock() carries m_next and the rings in m_channels from block to block, so blocks come in
 * order until rewind() clears both. The frequency must not change in between, because it sets the
 * length of the rings. recordInto() opens the store, rewinds, hands over the blocks and stops the
 * recording; writeFile() does this with a store of its own.
 */
#include "tests/support/SyntheticRecording.h"

#include "stream/PowerResult.h"
#include "store/LvrtStoreWorker.h"

#include <QMetaObject>
#include <QThread>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

// Sliding one-cycle sums of one channel, as the power worker keeps them.
struct SyntheticRecording::Channel
{
    std::vector<double> u;
    std::vector<double> i;
    double sumUU = 0.0;
    double sumII = 0.0;
    double sumUI = 0.0;
    double sumQI = 0.0;  // voltage a quarter cycle earlier times current: reactive power
    // Rings of the last n products, one cycle, indexed by k % n; each sum above is the total of
    // its ring.
    std::vector<double> uu, ii, ui, qi;
};

// Defined here, where Channel is complete, because the vector of channels needs the full type.
SyntheticRecording::SyntheticRecording() = default;
SyntheticRecording::~SyntheticRecording() = default;

QList<SyntheticRecording::Dip> SyntheticRecording::reportDips()
{
    Dip a;
    a.start = 12800;
    a.end = 12800 + 2560;
    a.residual = 0.2;
    a.reactiveCurrent = 30.0;
    a.responseDelay = 256;
    a.powerRecovery = 1280;
    // The second dip takes over the response delay, power recovery and channel mask of the first.
    Dip b = a;
    b.start = 38400;
    b.end = 38400 + 3840;
    b.residual = 0.5;
    b.reactiveCurrent = 20.0;
    return {a, b};
}

int SyntheticRecording::samplesPerCycle() const
{
    // 50 Hz gives 256 samples, 60 Hz gives 213 (213.33 rounded). The minimum of 4 keeps the
    // quarter cycle at one sample or more.
    return qMax(4, int(std::lround(SampleRate / frequency)));
}

double SyntheticRecording::voltageFactor(int channel, qint64 k) const
{
    // Where dips overlap, the deepest counts; a rise at the same time multiplies it, so 0.5 and
    // 1.3 give 0.65.
    double factor = 1.0;
    for (const Dip& dip : dips)
        if ((dip.channelMask >> channel) & 1u)
            if (k >= dip.start && k < dip.end)
                factor = std::min(factor, dip.residual);
    return factor * riseFactor(channel, k);
}

double SyntheticRecording::riseFactor(int channel, qint64 k) const
{
    // Starting from 1, a level below 1 has no effect; the highest of overlapping rises counts.
    double factor = 1.0;
    for (const Rise& rise : rises)
        if (((rise.channelMask >> channel) & 1u) && k >= rise.start && k < rise.end)
            factor = std::max(factor, rise.level);
    return factor;
}

// Both outputs must be set by the caller beforehand: *reactive is only ever raised, and *active is
// written only inside a rise or its recovery, where the last matching rise in the list wins.
// Recovery is a straight ramp: from 0.4 over 1000 samples, 500 samples after the end give 0.4 +
// 0.6 * 0.5 = 0.7.
bool SyntheticRecording::riseCurrent(int channel, qint64 k, double* active, double* reactive) const
{
    bool inside = false;
    for (const Rise& rise : rises) {
        if (!((rise.channelMask >> channel) & 1u))
            continue;
        if (k >= rise.start + rise.responseDelay && k < rise.end)
            *reactive = std::max(*reactive, rise.reactiveCurrent);
        if (k >= rise.start && k < rise.end) {
            *active = rise.activeDuring;
            inside = true;
        } else if (rise.powerRecovery > 0 && k >= rise.end && k < rise.end + rise.powerRecovery) {
            *active = rise.activeDuring + (1.0 - rise.activeDuring) * double(k - rise.end) / rise.powerRecovery;
            inside = true;
        }
    }
    return inside;
}

double SyntheticRecording::phaseAt(int channel, qint64 k) const
{
    // With a gap of 64 samples at 1000, sample 999 keeps its phase and sample 1000 takes that of
    // 1064.
    qint64 sent = k;
    for (const Gap& gap : gaps)
        if (k >= gap.at)
            sent += gap.lostSamples;
    return kTwoPi * frequency * double(sent) / SampleRate - channel * kTwoPi / 3.0;
}

// The channel mask is not looked at, so a jump turns every voltage; jumps of overlapping events
// add up.
double SyntheticRecording::phaseJumpAt(qint64 k) const
{
    double jump = 0.0;
    for (const Dip& dip : dips)
        if (k >= dip.start && k < dip.end)
            jump += dip.phaseJumpDeg;
    for (const Rise& rise : rises)
        if (k >= rise.start && k < rise.end)
            jump += rise.phaseJumpDeg;
    return jump * kTwoPi / 360.0;
}

double SyntheticRecording::voltageAt(int channel, qint64 k) const
{
    if (channel >= liveChannels)
        return 0.0;
    const double phase = phaseAt(channel, k) + phaseJumpAt(k);
    return std::sqrt(2.0) * voltageRms * voltageFactor(channel, k) * std::sin(phase);
}

double SyntheticRecording::currentAt(int channel, qint64 k) const
{
    if (channel >= liveChannels)
        return 0.0;
    // The phase jump is left out here, so during a jump the voltage shifts against the current,
    // which changes p and q.
    const double phase = phaseAt(channel, k);
    const double lag = currentLagDeg * kTwoPi / 360.0;
    double active = currentRms;
    double reactive = 0.0;
    for (const Dip& dip : dips) {
        if (!((dip.channelMask >> channel) & 1u))
            continue;
        if (k >= dip.start + dip.responseDelay && k < dip.end)
            reactive = std::max(reactive, dip.reactiveCurrent);
        if (k >= dip.start && k < dip.end)
            active = currentRms * dip.residual;
        else if (dip.powerRecovery > 0 && k >= dip.end && k < dip.end + dip.powerRecovery)
            active = currentRms * (dip.residual + (1.0 - dip.residual) * double(k - dip.end) / dip.powerRecovery);
    }
    // A rise or its recovery replaces the active current set by the dips, while the reactive
    // current keeps the larger of the two.
    double riseActive = 1.0;
    if (riseCurrent(channel, k, &riseActive, &reactive))
        active = currentRms * riseActive;
    // The injected reactive current lags the voltage by a quarter cycle.
    return std::sqrt(2.0) * (active * std::sin(phase - lag) + reactive * std::sin(phase - kTwoPi / 4.0));
}

void SyntheticRecording::rewind()
{
    m_next = 0;
    m_channels.clear();
}

void SyntheticRecording::nextBlock(PowerResult& r)
{
    std::memset(&r, 0, sizeof r);
    const int n = samplesPerCycle();
    const int quarter = n / 4;
    if (m_channels.empty()) {
        m_channels.resize(PowerResult::Channels);
        for (Channel& ch : m_channels) {
            ch.u.assign(n + quarter, 0.0);
            ch.i.assign(n, 0.0);
            ch.uu.assign(n, 0.0);
            ch.ii.assign(n, 0.0);
            ch.ui.assign(n, 0.0);
            ch.qi.assign(n, 0.0);
        }
    }
    for (int j = 0; j < BlockSamples; ++j) {
        const qint64 k = m_next + j;
        const int slot = int(k % n);
        for (int c = 0; c < PowerResult::Channels; ++c) {
            Channel& ch = m_channels[c];
            const double u = voltageAt(c, k);
            const double i = currentAt(c, k);
            // A current lagging by a quarter cycle is in phase with this earlier voltage, so
            // injected reactive current gives a positive q.
            const double uQuarter = k >= quarter ? voltageAt(c, k - quarter) : 0.0;
            // The slot still holds the product of n samples ago, which must leave the sum before
            // it is overwritten below: with n = 256, sample 300 replaces sample 44 in slot 44.
            ch.sumUU += u * u - ch.uu[slot];
            ch.sumII += i * i - ch.ii[slot];
            ch.sumUI += u * i - ch.ui[slot];
            ch.sumQI += uQuarter * i - ch.qi[slot];
            ch.uu[slot] = u * u;
            ch.ii[slot] = i * i;
            ch.ui[slot] = u * i;
            ch.qi[slot] = uQuarter * i;

            r.u[c][j] = u;
            r.i[c][j] = i;
            // The sums already run during the first cycle; with n = 256, sample 255 is the first
            // to get values.
            if (k < n - 1) {
                r.urms[c][j] = r.irms[c][j] = r.p[c][j] = r.q[c][j] = r.iq[c][j] = r.s[c][j] = r.pf[c][j] = kNaN;
                r.freq[c][j] = kNaN;
                continue;
            }
            // Rounding in the running sum can leave it just below zero, and the square root would
            // then be NaN.
            const double urms = std::sqrt(std::max(0.0, ch.sumUU / n));
            const double irms = std::sqrt(std::max(0.0, ch.sumII / n));
            const double p = ch.sumUI / n;
            const double q = ch.sumQI / n;
            r.urms[c][j] = urms;
            r.irms[c][j] = irms;
            r.p[c][j] = p;
            r.q[c][j] = q;
            // A channel without voltage has no defined reactive current and gets NaN, while its
            // power factor below becomes 0.
            r.iq[c][j] = urms > 1e-6 ? q / urms : kNaN;
            r.s[c][j] = urms * irms;
            r.pf[c][j] = urms * irms > 1e-9 ? p / (urms * irms) : 0.0;
            r.freq[c][j] = frequency;
        }
    }
    m_next += BlockSamples;
}

bool SyntheticRecording::recordInto(LvrtStoreWorker* store, const QString& path, qint64 samples)
{
    if (!store)
        return false;
    const auto run = [store](const std::function<void()>& step) {
        // A blocking queued call to the current thread would deadlock, and one to a thread that is
        // not running would never return, so these cases call the step directly.
        if (store->thread() == QThread::currentThread() || !store->thread() || !store->thread()->isRunning())
            step();
        else
            QMetaObject::invokeMethod(store, step, Qt::BlockingQueuedConnection);
    };
    bool ok = false;
    run([&] { ok = store->StoreInit(path, 6, SampleRate); });
    if (!ok)
        return false;
    rewind();
    const qint64 blocks = samples / BlockSamples;
    // Blocks go over in chunks, so a store with its own thread is not called once per block.
    constexpr qint64 kChunk = 200;
    auto block = std::make_unique<PowerResult>();
    for (qint64 b = 0; b < blocks; b += kChunk) {
        const qint64 count = std::min(kChunk, blocks - b);
        // The step captures block and count by reference, which works because run() returns only
        // once the step is done.
        run([&] {
            for (qint64 n = 0; n < count; ++n) {
                nextBlock(*block);
                store->onStoreBlock(*block);
            }
        });
    }
    run([&] { store->stopRecording(); });
    return true;
}

bool SyntheticRecording::writeFile(const QString& path, qint64 samples)
{
    LvrtStoreWorker store;
    return recordInto(&store, path, samples);
}
