#pragma once

#include "stream/PowerResult.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

// Synthetic power-worker output: three-phase 230 V / 10 A at 50 Hz on channels 1..3, channels
// 4..6 dead, RMS values NaN for the first 255 samples like a freshly configured power worker,
// and an optional voltage dip on channel 1.
class SyntheticBlocks
{
public:
    // Dips on channel 1: [first sample, sample after the dip).
    std::vector<std::pair<qint64, qint64>> dips;
    double dipLevel = 0.5;  // residual voltage during a dip, per unit

    bool inDip(qint64 k) const
    {
        for (const auto& d : dips)
            if (k >= d.first && k < d.second)
                return true;
        return false;
    }

    // Fills block number `block` (samples block*64 ... block*64+63).
    void fill(PowerResult& r, qint64 block) const
    {
        std::memset(&r, 0, sizeof r);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (int j = 0; j < 64; ++j) {
            const qint64 k = block * 64 + j;
            const double t = double(k) / 12800.0;
            const bool ready = k >= 255;
            for (int c = 0; c < 6; ++c) {
                const bool live = c < 3;
                const double scale = (c == 0 && inDip(k)) ? dipLevel : 1.0;
                const double phase = 2.0 * M_PI * 50.0 * t - c * 2.0 * M_PI / 3.0;
                r.u[c][j] = live ? 325.2691 * scale * std::sin(phase) : 0.0;
                r.i[c][j] = live ? 14.1421 * std::sin(phase - 0.3) : 0.0;
                r.urms[c][j] = !ready ? nan : (live ? 230.0 * scale : 0.0);
                r.irms[c][j] = !ready ? nan : (live ? 10.0 : 0.0);
                r.p[c][j] = !ready ? nan : (live ? 2197.5 * scale : 0.0);
                r.q[c][j] = !ready ? nan : (live ? 679.7 * scale : 0.0);
                r.iq[c][j] = !ready ? nan : (live ? 2.955 : nan);
                r.freq[c][j] = !ready ? nan : 50.0 + 0.001 * double(k % 1000);
            }
        }
    }

    std::unique_ptr<PowerResult> block(qint64 index) const
    {
        auto r = std::make_unique<PowerResult>();
        fill(*r, index);
        return r;
    }
};
