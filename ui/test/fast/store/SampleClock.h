#pragma once

#include <QString>

// Sample numbers and times of a fast-sampling store: 12800 samples per second, 0.078125 ms per
// sample. Texts are written and read the same in every locale.
namespace SampleClock {

constexpr double kSamplesPerMs = 12.8;

// The offset of sample x from the start of the recording, in milliseconds.
double millisecondsOf(qint64 x);

// The sample number nearest to an offset in milliseconds. Offsets come back from texts that keep
// three decimals (0.391 ms for sample 5 at 0.390625 ms), so rounding up would give the next
// sample; the nearest one is the sample itself.
qint64 keyOfMilliseconds(double ms);

// Field 0 of a stored row: the local date and time of startMs + the offset of x, truncated to
// whole milliseconds, as "yyyy-MM-dd hh:mm:ss:zzz", followed by the offset's microseconds
// (three digits): x = 1 ends in ":000078", x = 64 in ":005000".
QString timeText(qint64 startMs, qint64 x);

} // namespace SampleClock
