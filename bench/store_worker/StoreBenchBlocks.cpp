/*
 * Builds the same noisy six-channel signal on each call from a fixed seed, so separate processes
 * record identical data.
 */
#include "bench/store_worker/StoreBenchBlocks.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>

std::vector<PowerResult> StoreBenchBlocks::makeBlocks()
{
    std::vector<PowerResult> blocks(kPatternBlocks);
    QRandomGenerator rng(42);
    for (int b = 0; b < kPatternBlocks; ++b) {
        PowerResult& r = blocks[size_t(b)];
        // Clears the members that the loops below do not set.
        std::memset(&r, 0, sizeof r);
        for (int j = 0; j < 64; ++j) {
            // The index runs on across blocks. All 1000 blocks are 64000 samples, 250 whole
            // cycles, so cycling them causes no phase jump.
            const qint64 k = qint64(b) * 64 + j;
            for (int c = 0; c < 6; ++c) {
                const double phase = 2.0 * M_PI * 50.0 * k / 12800.0 - c * 2.0 * M_PI / 3.0;
                const double noise = rng.generateDouble() - 0.5;
                r.u[c][j] = 325.27 * std::sin(phase) + 0.5 * noise;
                r.i[c][j] = 14.14 * std::sin(phase - 0.3) + 0.02 * noise;
                r.urms[c][j] = 230.0 + 0.05 * noise;
                r.irms[c][j] = 10.0 + 0.002 * noise;
                r.p[c][j] = 2197.5 + 0.5 * noise;
                r.iq[c][j] = 2.955 + 0.001 * noise;
                r.freq[c][j] = 50.0 + 0.001 * noise;
            }
        }
    }
    return blocks;
}
