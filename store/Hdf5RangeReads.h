#pragma once

#include "store/H5Handle.h"

#include <QList>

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
