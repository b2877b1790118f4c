#pragma once

#include "analysis/MinMaxLevel.h"

#include <QList>

struct WaveChannel;

// Min/max of a whole channel in m columns, for the overview strip under the plot.
struct OverviewEnvelope
{
    int level = -1; // pyramid level read, -1 for raw samples
    QList<double> mins;
    QList<double> maxs;

    // The level just finer than the first one with fewer than 2 m buckets (raw samples when
    // that is the first level or has fewer than 2 buckets); the coarsest when all have 2 m.
    static int sourceLevel(const QList<MinMaxLevel>& pyramid, int m);
    static OverviewEnvelope compute(const WaveChannel& ch, int m);
};
