#pragma once

#include <QList>

// An entry of a result tab: its label, the index of the block it reads (-1 none) and its view
// kind: 1 harmonic bars, 2 live waveform, 3 recorded waveform, 4 normal-data waveform, 5 5 Hz
// spectrum, 6 groups, 7 flicker trend, 8 flicker records, 9 normal-data trend.
struct IecTabEntry
{
    const char* label = "";
    int block = -1;
    int view = 0;
};

// One result tab of a function.
struct IecTab
{
    const char* name = "";
    QList<IecTabEntry> entries;
    const char* note = "";
};
