#pragma once

#include "store/H5Handle.h"

#include <QtGlobal>

// What a dataset of a recording file can really hold. A file stores each chunk of a chunked
// dataset somewhere in it (and at least the chunk's address in the chunk index), and a contiguous
// dataset byte for byte, so a file of a given size holds a bounded number of elements; an extent
// declared beyond that is damage or a crafted file, and reading it would allocate, or loop, for
// data that is not there.
namespace H5DatasetBounds {

// Elements the dataset declares (the product of its dimensions), or -1 when that cannot be real:
// more than maxElements, a chunk larger than any the program writes, or more chunks (or contiguous
// bytes) than fileBytes can hold.
qint64 plausibleElements(H5Handle dataset, qint64 fileBytes, qint64 maxElements);

// The size of the file that location belongs to; 0 when the library cannot tell.
qint64 fileBytes(H5Handle location);

} // namespace H5DatasetBounds
