#pragma once

#include "store/H5Handle.h"

#include <QMutexLocker>
#include <QtGlobal>

// Rows of a dataset of the recording's pyramid cache read chunk by chunk: HDF5 hands over each
// chunk as stored (under the file's lock, which is then given back) and its filters are undone
// here, a few chunks at once on the threads kept for a fetch, where HDF5 undoes them one after the
// other. The first view of a long recording's window reads its level 1 from the file this way.
namespace H5ChunkedRows {

// Rows [from, from + n) of dataset, a 2-D dataset of cols columns of memType's size whose chunks
// are whole rows, filtered by shuffle and deflate (as the writer makes the cache), into out (n * cols
// elements of memType). fileLocker holds the file's mutex: it is given back while the chunks'
// filters are undone, and held again when read returns. False when the dataset is not laid out so
// or a chunk cannot be read or undone as stored: the caller reads the rows through HDF5 instead.
bool read(H5Handle dataset, H5Handle memType, qint64 from, qint64 n, int cols, void* out,
          QMutexLocker<QMutex>& fileLocker);

}
