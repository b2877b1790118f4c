#pragma once

#include <QString>
#include <QtGlobal>

// A recording of SyntheticRecording's mains with one dip at its middle, as bench_lvrt_chart records
// it, of any length: written in minutes where recording a day of it would take more than an hour.
// Its levels come from the store's own pyramids, fed every row, and go to the file's cache in the
// store's increments through the store's own writer, with the frequency curve; its sample rows are
// stored only around the middle, where the benchmarks' charts read them at full rate. The rest of
// the sample datasets is declared (the file is as long as the recording) but not stored, and reads
// as missing samples. An import and a chart find the levels as a recording leaves them.
namespace LongRecording {

// samples rounded down to whole blocks of 64; the rows stored: rowsAround on either side of the
// middle. False, with a line on stdout, when the file cannot be written.
bool write(const QString& path, qint64 samples, qint64 rowsAround);

}
