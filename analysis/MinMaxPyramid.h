#pragma once

#include "analysis/MinMaxLevel.h"

#include <QList>

struct WaveChannel;

// The min/max pyramid of a channel and the data cache it lives in.
namespace MinMaxPyramid {

// Fewer samples than this give no levels: the raw samples are cheap enough to scan.
constexpr int kMinSamples = 8192;
// Every level keeps at least this many buckets.
constexpr int kMinBuckets = 1024;

// Levels of factor 8, 16, 32, ... samples per bucket, finest first. Bucket k of a level covers
// samples [factor * k, factor * (k + 1)); the last bucket runs to the last sample.
QList<MinMaxLevel> build(const QList<double>& samples);

// Rescans the channel's extremes and rebuilds its pyramid unless the cache already belongs to
// this data generation, sample count and sample storage. A constant channel gets the extremes
// value - 1 and value + 1.
void refreshDataCache(WaveChannel& ch, qint64 generation);

} // namespace MinMaxPyramid
