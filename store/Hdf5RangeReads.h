#pragma once

#include "store/H5Handle.h"

#include <QList>

class QMutex;

// Column reads shared by the recording writer and the recording reader. The caller holds the
// file's mutex.

// Reads columns [start, end) of a sample dataset (6 rows x samples) into out as 6 rows of n
// floats (row stride n), n being the range clamped to the dataset's extent. Samples that the
// writer stored as non-finite come back as NaN. False when the dataset is invalid, the range
// is empty or starts past the end, or the read fails.
bool read2DCols(H5Handle dataset, quint64 start, quint64 end, QList<float>& out, qint64* n = nullptr);

// Reads rows [from, from + count) of the 2-D dataset `name` below location with cols columns,
// as memType (an HDF5 native float type), clamped to the rows that exist.
bool readRowRange(H5Handle location, const char* name, H5Handle memType, qint64 from, qint64 count, int cols,
                  QList<float>& out);

// Reads samples [from, to) of the voltage and current datasets (count 2) or of the four RMS
// datasets (count 4) into rows of 12 or 24 values: voltage and current of channel c at 2c and
// 2c + 1, then active power at 12 + c and reactive current at 18 + c. Samples past the end stay 0.
bool readInterleavedSamples(const H5Handle* datasets, int count, qint64 from, qint64 to, QList<float>& out);

// readInterleavedSamples of the datasets table[sets[0]], ..., table[sets[count - 1]] of an open
// file (false when file < 0), taking the file's mutex; from >= to empties out and gives false.
bool readFileSamples(H5Handle file, QMutex* fileMutex, const H5Handle* table, const int* sets, int count, qint64 from,
                     qint64 to, QList<float>& out);

// Reads rows [from, to) of the pyramid-cache dataset `name` ("raw_l1", "rms_l1") with cols
// columns; false when the file has no cache or the range is empty.
bool readCacheRows(H5Handle file, const char* name, int cols, qint64 from, qint64 to, QList<float>& out);

// Rows [from, to) of the raw ("raw_l1", 12 floats a row) or the rms ("rms_l1", 48 floats a row)
// level 1 of the file's pyramid cache, taking the file's mutex; out is emptied first, false
// without an open file and as readCacheRows.
// byChunks: chunk by chunk (H5ChunkedRows) where the dataset allows it; a file open for writing is
// read through HDF5 alone (its newest chunks may still be in HDF5's cache).
bool readLevel1CacheRows(H5Handle file, QMutex* fileMutex, bool rms, qint64 from, qint64 to, QList<float>& out,
                         bool byChunks);

// Rows [from, to) of the positions of the rms level 1 in the file's pyramid cache ("rms_l1_idx", 48 row
// numbers a row: the rows of each column's minimum and maximum, -1 for none), as readLevel1CacheRows.
bool readLevel1CachePositions(H5Handle file, QMutex* fileMutex, qint64 from, qint64 to, QList<qint64>& out,
                              bool byChunks);
