#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class LVRT;
class SyntheticRecording;

// What the LVRT chart benchmarks share: the page set up on an imported recording as a user
// browses it after a run (its chart as wide as in the main window), the windows they draw, and a
// fetch's start with the processor's caches holding other data.
namespace LvrtChartBench {

constexpr double kRate = 12800.0;
constexpr int kTargetColumns = 792;

struct Window
{
    const char* name;
    double seconds;
};

// The whole recording of `samples` samples, then 10 min, 1 min, 10 s, 1 s and 10 ms, each about
// the recording's middle (windowFrom).
std::vector<Window> windows(qint64 samples);
double windowFrom(qint64 samples, const Window& window);
double windowTo(qint64 samples, const Window& window);

// Imports path into the page's store, as the page's import does but without its dialogs, and sets
// the chart up for it at kTargetColumns pixel columns. False, with a line on stdout, when the import
// fails. importSeconds: how long the import took.
bool openRecording(LVRT& page, const QString& path, qint64 samples, double* importSeconds);

// The recording the benchmarks show: SyntheticRecording's mains with one dip at the middle of
// `samples` samples (200 ms to 20 %, 20 A of reactive current after 30 ms, power back 200 ms after).
void addMiddleDip(SyntheticRecording& recording, qint64 samples);

// The page's redraw of the chart over [from, to) after a zoom: its fetch (refreshPlotFromPyramid,
// in ms) and the replot (ms), the fetch starting with the caches holding other data
// (evictCaches(giveBack)); before, when given, runs right before the fetch.
struct Redraw
{
    double fetch = 0;
    double draw = 0;
};
Redraw redraw(LVRT& page, double from, double to, bool giveBack, void (*before)() = nullptr);

// Every fetch starts with the processor's caches holding other data, as after a user's other work.
// giveBack: the memory that took them is given back afterwards, so that the process's resident
// memory is the page's own again (a buffer kept for the next time otherwise).
void evictCaches(bool giveBack = false);

}
