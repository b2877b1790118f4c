/*
 * Checks each inner row of every channel against the sine relation and gathers the hits into a
 * report. One pass finds the value range for the threshold, a second collects hits, frames and
 * votes, and the rest picks the worst hit and the row shared by most channels. All channels share
 * one threshold, taken from their common range.
 */
#include "ui/test/vodevu/session/RawResidualReport.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double SineRelation = 1.9993976373924085;  // 2 cos(2 pi 50 / 12800)
constexpr int Width = 12;

bool usable(float v)
{
    return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max();
}

} // namespace

RawResidualReport analyseRawResiduals(const QList<float>& rawBlock)
{
    RawResidualReport report;
    // An incomplete row at the end is dropped; with seven rows or fewer the report keeps its
    // defaults, threshold 0 included.
    const qint64 rows = rawBlock.size() / Width;
    if (rows <= 7)
        return report;
    const float* x = rawBlock.constData();
    auto at = [x](qint64 row, int channel) { return x[row * Width + channel]; };

    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (qint64 i = 0; i < rows * Width; ++i) {
        if (!usable(x[i]))
            continue;
        lo = std::min(lo, double(x[i]));
        hi = std::max(hi, double(x[i]));
    }
    const double half = hi >= lo ? (hi - lo) / 2.0 : 0.0;
    // Half the range is the amplitude estimate: 600 gives a threshold of 30, while 300 would give
    // 15 and is raised to 20.
    const double threshold = half > 1.0 ? std::max(0.05 * half, 20.0) : 20.0;
    report.threshold = threshold;

    // Reads the rows on both sides, so j must stay within 1 and rows - 2. A lone spike of height d
    // shows as about 2d at its own row and d at both neighbours, which can make three hits.
    auto residual = [&](qint64 j, int channel) {
        return std::abs(double(at(j + 1, channel)) - SineRelation * double(at(j, channel)) + double(at(j - 1, channel)));
    };
    QHash<qint64, int> votes;
    QSet<qint64> frames;
    QSet<qint64> seamFrames;
    for (int c = 0; c < Width; ++c) {
        for (qint64 j = 1; j <= rows - 2; ++j) {
            if (!std::isfinite(at(j, c)))
                continue;
            const double r = residual(j, c);
            // Written as a negation so that a NaN from a neighbouring row is skipped as well.
            if (!(r > threshold))
                continue;
            ++report.hitCount[c];
            frames.insert(j / 64);
            const qint64 inFrame = j % 64;
            if (inFrame >= 62 || inFrame <= 2)
                seamFrames.insert(j / 64);
            // Rows outside the block do not exist: they get no vote.
            for (qint64 k = std::max<qint64>(0, j - 2); k <= std::min(rows - 1, j + 2); ++k)
                ++votes[k];
            if (r > report.maxResidual[c]) {
                report.maxResidual[c] = r;
                report.maxResidualRow[c] = j;
            }
        }
    }
    for (int c = 0; c < Width; ++c) {
        if (report.maxResidual[c] > report.worstResidual) {
            report.worstResidual = report.maxResidual[c];
            report.worstChannel = c;
            report.worstRow = report.maxResidualRow[c];
        }
    }
    // The hash has no fixed order, so ties go to the lowest row to keep the result repeatable.
    // Hits at 99, 100 and 101 in one channel give those rows three votes each, and 99 wins.
    int best = 0;
    for (auto it = votes.constBegin(); it != votes.constEnd(); ++it) {
        if (it.value() > best || (it.value() == best && it.key() < report.syncRow)) {
            best = it.value();
            report.syncRow = it.key();
        }
    }
    if (report.syncRow >= 0) {
        // The break lists a channel once, however many hits it has near the row.
        for (int c = 0; c < Width; ++c) {
            for (qint64 j = std::max<qint64>(1, report.syncRow - 2); j <= std::min(rows - 2, report.syncRow + 2); ++j) {
                if (std::isfinite(at(j, c)) && residual(j, c) > threshold) {
                    report.syncChannels.append(c);
                    break;
                }
            }
        }
    }
    report.syncChannelCount = int(report.syncChannels.size());
    report.spikeFrames = int(frames.size());
    report.boundaryFrames = int(seamFrames.size());
    const qint64 centre = report.syncRow >= 0 ? report.syncRow : report.worstRow;
    // Near the block's edges the excerpt is shorter: for row 10 it starts at row 0, so the centre
    // is at index 10, not 64.
    if (centre >= 0) {
        for (qint64 j = std::max<qint64>(0, centre - 64); j <= std::min(centre + 64, rows - 1); ++j)
            report.dump.append(at(j, 0));
    }
    return report;
}
