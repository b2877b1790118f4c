#pragma once

#include <QList>

class SamplePyramid;
struct PqCaptureConfig;
struct PqEvent;

// Most events one full pass keeps.
constexpr qsizetype kMaxPqEvents = 3000;

// Scans a whole recording for power-quality events: dips, swells and interruptions on the RMS
// voltages, overcurrents on the RMS currents (both against the median of each channel), and
// transients on the raw voltage peaks. Either pyramid may be null; that part is then skipped.
// Returns the events sorted, merged and ordered by start sample.
QList<PqEvent> detectPqEvents(SamplePyramid* rawPyr, SamplePyramid* rmsPyr, const PqCaptureConfig* config);

// Median of the per-bucket peak magnitudes of a raw column over level-2 buckets [0, count),
// sub-sampled to about 200000 values for long recordings. 0 when nothing could be read.
double rawPeakBaseline(const SamplePyramid& rawPyr, int column, qint64 count);
