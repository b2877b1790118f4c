#pragma once

#include <QString>
#include <QStringList>

struct RawResidualReport;
struct V1WindowStats;

// Log lines that help tell a fault of the analyser or of the stream (frame seams, broken frames,
// lost frames) from an artefact of the display, for spikes and gaps found in the samples the chart
// has just drawn. Each finding is logged once per block of 256 samples for the whole process.
namespace DataQualityDiagnostics {

// True when the 256-sample block of absIndex was reported before (and remembers it otherwise);
// false for a negative index, which is never remembered.
bool alreadyReported(qint64 absIndex);
// Forgets every reported block.
void forgetReported();
// "replay" for data read from a file, "live" for data from memory or a running recording.
const char* sourceKind(const char* levelName, bool live);
// Local time of a sample, "HH:mm:ss.zzz[tag]"; "n/a" without a start time or position.
QString sampleTimeText(qint64 startMs, qint64 absIndex, const char* tag);

// The full-rate findings of one raw block whose first sample is windowStart. ll and pp are the
// frame counters of the frame holding the finding (-1 when unknown), packetOk whether its envelope
// is intact, rawFrameText its dump or null. Returns the lines it wrote to the log as warnings (none
// when there is nothing to report or it was reported before).
QStringList diagAllChanReport(const RawResidualReport& stats, qint64 windowStart, const char* levelName, bool live,
                              qint64 ll, qint64 pp, qint64 startMs, bool packetOk, const QString* rawFrameText);

// The overview findings of U1's level-1 points whose first point starts at sample windowStart,
// stride samples a point; levelName "L1-RAM", "L1-HDF5" or "L1-RAM-edge". visibleStart and
// visibleEnd are the chart's visible samples, ll and pp the counters of the frame holding the
// finding (-1 when unknown), rawFrameText its dump and badRawText its saturated or implausible
// codes, or null. Returns the lines written to the log as warnings.
QStringList diagV1Report(const V1WindowStats& stats, qint64 windowStart, int stride, qint64 startMs,
                         const char* levelName, bool live, qint64 visibleStart, qint64 visibleEnd, qint64 ll, qint64 pp,
                         const QString* rawFrameText, const QString* badRawText);

} // namespace DataQualityDiagnostics
