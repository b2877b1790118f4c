#pragma once

#include "analysis/MinMaxLevel.h"

#include <QList>

struct WaveChannel;
class WaveScene;

// Per-pixel-column extremes of one channel over the scene's view window: for every plot column
// the minimum, maximum and mean of the samples (or pyramid buckets) that fall on it, and, when
// the samples per column are fewer than the samples per line cycle, a density grid that counts
// how many values land on each pixel of the column.
struct ColumnEnvelope
{
    int xStart = 0;
    int columns = 0;     // 0: nothing falls on the plot
    int levelFactor = 0; // pyramid level read, 0 for raw samples
    double samplesPerColumn = 0;
    QList<double> mins;
    QList<double> maxs;
    QList<double> means;

    bool density = false;
    int densityTop = 0;
    int densityHeight = 0;
    QList<int> counts; // column after column, densityHeight cells each

    // cycleFrequency: the line frequency that decides whether a raw waveform gets a density grid.
    static ColumnEnvelope compute(const WaveChannel& ch, const WaveScene& scene,
                                  double cycleFrequency);

    // Samples in the view window, at least 1.
    static qint64 samplesInView(const WaveChannel& ch, const WaveScene& scene);
    // The coarsest level whose buckets are at most an eighth of a column; -1 for raw samples.
    static int levelFor(const QList<MinMaxLevel>& pyramid, double samplesPerColumn);
};

// Truncates a pixel or index position held in a double, keeping it within int range.
int truncToInt(double v);
