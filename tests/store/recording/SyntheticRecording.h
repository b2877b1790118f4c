#pragma once

#include <QList>
#include <QString>

class Hdf5Writer;
class SamplePyramid;
struct PqEvent;

// A deterministic recording, written the way the store writes one: blocks of 64 samples into
// both pyramids, batches of 640 samples into the file, a frequency point every 256 samples and
// cache increments along the way.
namespace SyntheticRecording {

// Value of raw quantity q (0 voltage, 1 current) of channel c at sample k.
float raw(int q, int c, qint64 k);
// Value of RMS quantity q (0 voltage, 1 current, 2 active power, 3 reactive current). NaN for
// the first 255 samples, and the reactive current also over [5120, 5200), where a chunk
// starts.
float rms(int q, int c, qint64 k);
float frequency(qint64 k);
// Decimal digits that the file keeps of RMS quantity q.
double tolerance(int q);

// Pyramids as the store makes them (raw: width 12, factor 10; rms: width 24, factor 128).
void initPyramids(SamplePyramid& rawPyr, SamplePyramid& rmsPyr);
// Appends samples [from, from + count) (count a multiple of 64) to the pyramids and the writer.
void feed(Hdf5Writer* writer, SamplePyramid& rawPyr, SamplePyramid& rmsPyr, qint64 from, qint64 count);
// Cache marks kept between increments.
struct CacheMarks { qint64 rawL1 = 0, rawL2 = 0, rmsL1 = 0, rmsL2 = 0; };
bool appendCacheIncrement(Hdf5Writer& writer, const SamplePyramid& rawPyr, const SamplePyramid& rmsPyr, CacheMarks& marks);

QList<PqEvent> sampleEvents();

// Writes a whole recording of `samples` samples, with cache increments, events and a start
// time, and closes it. Returns false when any step failed.
bool writeRecording(const QString& path, qint64 samples, SamplePyramid& rawPyr, SamplePyramid& rmsPyr);

} // namespace SyntheticRecording
