#pragma once

#include <QtGlobal>

#include <limits>

// Names and fixed geometry of a recording file, shared by the writer and the reader.
namespace RecordingLayout {

constexpr int kChannels = 6;
constexpr int kSampleRate = 12800;
constexpr int kChunkColumns = 64;
constexpr int kCacheChunkRows = 1000;
constexpr int kDeflateLevel = 4;

constexpr int kRawRowWidth = 12;  // U1, I1, ..., U6, I6
constexpr int kRmsRowWidth = 24;  // Urms1, Irms1, ..., Urms6, Irms6, P1..P6, Iq1..Iq6
constexpr int kRmsL1RowWidth = 2 * kRmsRowWidth;  // cache rows of the rms level 1: minimum, maximum per column
// The recording's series in one numbering, as pages number their graphs: raw columns 0..11, then
// RMS columns as series 12..35.
constexpr int kSeriesCount = kRawRowWidth + kRmsRowWidth;
constexpr int kEventColumns = 12;

constexpr const char* kRawVoltage = "raw/voltage";
constexpr const char* kRawCurrent = "raw/current";
constexpr const char* kRmsVoltage = "rms/voltage";
constexpr const char* kRmsCurrent = "rms/current";
constexpr const char* kRmsActivePower = "rms/activePower";
constexpr const char* kRmsReactiveCurrent = "rms/reactivecurrent";
constexpr const char* kTimestamps = "timestamps";
constexpr const char* kFrequency = "freq/f1";

// The scale-offset filter cannot carry NaN or infinity: one such value turns the whole chunk
// into garbage. The lossy datasets therefore declare this value as their fill value, which the
// filter stores as its own reserved code and restores exactly; the writer puts it in place of
// every non-finite sample and the readers turn it back into NaN.
constexpr float kNonFiniteMarker = -std::numeric_limits<float>::max();

// True when data holds a NaN or an infinity.
bool hasNonFinite(const float* data, qsizetype n);
// Copies data into out with every non-finite value replaced by the marker.
void markNonFinite(const float* data, qsizetype n, float* out);
// Turns every marker in data back into NaN.
void restoreNonFinite(float* data, qsizetype n);

} // namespace RecordingLayout
