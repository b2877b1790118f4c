#pragma once

#include "analysis/MinMaxLevel.h"

#include <QColor>
#include <QList>
#include <QString>

// One channel of the waveform viewer, held by value. The owner fills name, kind, group, colour,
// samples, sample rate and visibility; the remaining fields are kept by the viewer (cache, row
// geometry, zoom and offsets).
struct WaveChannel
{
    enum Kind { Raw = 0, Envelope = 1, RmsLevel = 2 };

    QString name;
    int kind = Raw;
    QString group; // group key and unit suffix of printed values
    QColor color;
    QList<double> samples;
    double sampleRate = 1.0;
    double rowOffset = 0;
    double baseValue = 1.0;
    bool visible = true;
    bool selected = false;
    double rawScale = 1.0;
    double rawOffset = 0;
    bool isDigital = false;

    // Data cache: extremes and pyramid, valid for (cacheGeneration, cacheCount, cacheData).
    double dataMin = 0;
    double dataMax = 0;
    qint64 cacheGeneration = 0;
    int cacheCount = -1;
    const double* cacheData = nullptr;

    double zoom = 1.0;
    int rowTop = 0;
    int rowBottom = 0;
    double viewMax = 0;
    double viewMin = 0;
    bool manualRange = false;
    double manualMin = 0;
    double manualMax = 0;
    QList<MinMaxLevel> pyramid;
    int axisIndex = -1;
    int axisColumn = 0;
    int labelY = -1;
    int labelOffset = 0;

    bool hasSamples() const { return !samples.isEmpty(); }
};
