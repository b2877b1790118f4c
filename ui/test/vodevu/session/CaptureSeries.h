#pragma once

#include <QList>
#include <QString>

#include <functional>

class LvrtStoreWorker;

// The series a range capture of the fault recorder can read, by series index (the chart's graph
// index): 0..11 raw U1, I1 .. U6, I6; 12..35 Urms1, Irms1 .. Irms6, P1..P6, Iq1..Iq6.
namespace CaptureSeries {

constexpr int kRawCount = 12;
constexpr int kCount = 36;
// Rows the store keeps at full rate in memory (20 s).
constexpr qint64 kFullRateRows = 256000;

QString name(int series);
QString group(int series);
int kind(int series); // 0 raw waveform, 2 RMS-level series

enum Mode { Automatic = 0, FullResolution = 1, Overview = 2 };
// (rows done, rows in total) of a full-resolution read; false stops it.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// One series over [start, end) samples: at full resolution (12800/s, read in chunks of 128000
// rows), or from the first overview level (1280/s raw, 100/s RMS). Automatic reads at full
// resolution when the range fits the full-rate memory. Empty when nothing could be read, the read
// was stopped, or every value is 0 (a series not recorded).
QList<double> read(LvrtStoreWorker* store, int series, qint64 start, qint64 end, double* sampleRate, Mode mode,
                   const Progress& progress = {});

} // namespace CaptureSeries
