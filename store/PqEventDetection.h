#pragma once

#include <QList>

class EventTrackerSet;
class LevelReader;
class LvrtStoreWorker;
class SamplePyramid;
struct PqCaptureConfig;
struct PqEvent;
struct PqEventSink;

// Most events one full pass keeps.
constexpr qsizetype kMaxPqEvents = 3000;

// Scans a whole recording for power-quality events: dips, swells and interruptions on the RMS
// voltages, overcurrents on the RMS currents (both against the median of each channel), and
// transients on the raw voltage peaks. Either pyramid may be null; that part is then skipped.
// store: the worker whose pyramids these are, whose file holds level 1 when RAM does not (see
// LevelReader); without it a level 1 released from RAM leaves the RMS scan on level 2.
// Returns the events sorted, merged and ordered by start sample.
QList<PqEvent> detectPqEvents(SamplePyramid* rawPyr, SamplePyramid* rmsPyr, const PqCaptureConfig* config,
                              LvrtStoreWorker* store = nullptr);

// The trackers of the twelve RMS channels, 0..5 the voltages U1..U6 and 6..11 the currents I1..I6,
// against the median of each on the envelope level of rms, for points of `factor` samples. A
// channel far below the strongest of its kind is taken as unconnected: its set is empty.
QList<EventTrackerSet> rmsTrackerSets(LevelReader& rms, const PqCaptureConfig& config, qint64 factor);

// Feeds points [from, to) of the rms level `level` to the sets of rmsTrackerSets, chunk by chunk
// and every channel of a chunk in turn (a level 1 on file is read once); closeAt >= 0 then closes
// the events still open there. The events reach sink channel after channel, as a scan of one
// channel after the other gives them.
void feedRmsTrackers(LevelReader& rms, int level, qint64 from, qint64 to, QList<EventTrackerSet>& sets,
                     PqEventSink& sink, qint64 closeAt = -1);

// The transient trackers of the raw voltages U1..U6 against the median of each one's peaks over
// level-2 buckets [0, count) (rawPeakBaseline); a voltage far below the strongest is taken as
// unconnected: its set is empty.
QList<EventTrackerSet> rawTrackerSets(const SamplePyramid& rawPyr, const PqCaptureConfig& config, qint64 count);

// Feeds level-2 buckets [from, to) of the raw voltages' peaks to the sets of rawTrackerSets, one
// voltage after the other; closeAt >= 0 then closes each voltage's events still open there.
void feedRawTrackers(const SamplePyramid& rawPyr, qint64 from, qint64 to, QList<EventTrackerSet>& sets,
                     PqEventSink& sink, qint64 closeAt = -1);

// Median of the per-bucket peak magnitudes of a raw column over level-2 buckets [0, count),
// sub-sampled to about 200000 values for long recordings. 0 when nothing could be read.
double rawPeakBaseline(const SamplePyramid& rawPyr, int column, qint64 count);
