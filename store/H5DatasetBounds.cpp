/*
 * Judges from metadata alone whether the extent a dataset declares could fit in its file; no value
 * is read. The size from fileBytes is meant as the bound for plausibleElements, which multiplies
 * the dimensions under a cap and then applies a test that depends on the storage layout. A failed
 * handle, an unknown size or an unexpected layout ends in -1.
 */
#include "store/H5DatasetBounds.h"

#include <hdf5.h>

#include <limits>

namespace {

// The largest chunk the program writes is 1000 rows of 48 floats (192 KiB); a chunk above 1 MiB
// is not a recording's.
constexpr qint64 kMaxChunkBytes = qint64(1) << 20;
// Every chunk takes at least its address in the chunk index.
constexpr qint64 kMinFileBytesPerChunk = 8;

// a * b, or -1 when it passes limit (both non-negative).
qint64 boundedProduct(qint64 a, qint64 b, qint64 limit)
{
    if (a < 0 || b < 0)
        return -1;
    // Dividing first keeps the product from overflowing: with limit 100 and a 30, b may be at most
    // 3, so 4 gives -1.
    if (a != 0 && b > limit / a)
        return -1;
    return a * b;
}

} // namespace

namespace H5DatasetBounds {

qint64 fileBytes(H5Handle location)
{
    const hid_t file = H5Iget_file_id(location);
    if (file < 0)
        return 0;
    hsize_t size = 0;
    const bool ok = H5Fget_filesize(file, &size) >= 0;
    // H5Iget_file_id opened a reference of its own; closing it leaves the caller's location open.
    H5Fclose(file);
    return ok && size <= hsize_t(std::numeric_limits<qint64>::max()) ? qint64(size) : 0;
}

qint64 plausibleElements(H5Handle dataset, qint64 fileBytes, qint64 maxElements)
{
    if (dataset < 0 || fileBytes <= 0)
        return -1;
    const hid_t space = H5Dget_space(dataset);
    const hid_t type = H5Dget_type(dataset);
    const hid_t plist = H5Dget_create_plist(dataset);
    qint64 result = -1;
    const int rank = space >= 0 ? H5Sget_simple_extent_ndims(space) : -1;
    const size_t typeBytes = type >= 0 ? H5Tget_size(type) : 0;
    hsize_t dims[H5S_MAX_RANK] = {};
    if (rank >= 0 && rank <= H5S_MAX_RANK && typeBytes > 0 && plist >= 0
        && H5Sget_simple_extent_dims(space, dims, nullptr) >= 0) {
        qint64 elements = 1;
        // The comparison is unsigned and comes before the cast, since a huge dimension would turn
        // negative as qint64. A scalar (rank 0) counts as 1 element.
        for (int d = 0; d < rank && elements >= 0; ++d)
            elements = dims[d] > hsize_t(maxElements) ? -1 : boundedProduct(elements, qint64(dims[d]), maxElements);
        const H5D_layout_t layout = H5Pget_layout(plist);
        if (elements < 0) {
            result = -1;
        } else if (layout == H5D_CHUNKED) {
            hsize_t chunk[H5S_MAX_RANK] = {};
            const bool sameRank = H5Pget_chunk(plist, H5S_MAX_RANK, chunk) == rank;
            qint64 chunkBytes = qint64(typeBytes);
            qint64 chunks = 1;
            const qint64 chunkLimit = fileBytes / kMinFileBytesPerChunk;
            for (int d = 0; sameRank && d < rank && chunkBytes >= 0 && chunks >= 0; ++d) {
                if (chunk[d] == 0) {
                    chunkBytes = -1;
                    break;
                }
                chunkBytes = chunk[d] > hsize_t(kMaxChunkBytes)
                                 ? -1
                                 : boundedProduct(chunkBytes, qint64(chunk[d]), kMaxChunkBytes);
                // Rounded up, because a partly filled chunk is stored too: 1001 rows in chunks of
                // 1000 make 2.
                chunks = boundedProduct(chunks, qint64((dims[d] + chunk[d] - 1) / chunk[d]), chunkLimit);
            }
            if (sameRank && chunkBytes >= 0 && chunks >= 0)
                result = elements;
        } else if (layout == H5D_CONTIGUOUS || layout == H5D_COMPACT) {
            if (boundedProduct(elements, qint64(typeBytes), fileBytes) >= 0)
                result = elements;
        }
    }
    if (plist >= 0)
        H5Pclose(plist);
    if (type >= 0)
        H5Tclose(type);
    if (space >= 0)
        H5Sclose(space);
    return result;
}

} // namespace H5DatasetBounds
