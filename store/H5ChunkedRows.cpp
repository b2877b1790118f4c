#include "store/H5ChunkedRows.h"

#include "store/SeriesShares.h"

#include <hdf5.h>
#include <zlib.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace {

// A chunk as stored: its bytes, the filters left out of it (bit i: the pipeline's filter i) and
// its first row.
struct StoredChunk
{
    std::vector<unsigned char> bytes;
    unsigned filters = 0;
    qint64 firstRow = 0;
};

// The cache's layout: rows in chunks of whole rows, shuffled, then deflated, nothing else.
bool chunkRows(hid_t dataset, int cols, hsize_t* rows)
{
    const hid_t plist = H5Dget_create_plist(dataset);
    if (plist < 0)
        return false;
    hsize_t chunk[2] = {0, 0};
    bool ok = H5Pget_layout(plist) == H5D_CHUNKED && H5Pget_chunk(plist, 2, chunk) == 2 && chunk[0] > 0
              && chunk[1] == hsize_t(cols) && H5Pget_nfilters(plist) == 2;
    for (unsigned i = 0; ok && i < 2; ++i) {
        unsigned flags = 0;
        size_t values = 0;
        unsigned config = 0;
        const H5Z_filter_t filter = H5Pget_filter2(plist, i, &flags, &values, nullptr, 0, nullptr, &config);
        ok = filter == (i == 0 ? H5Z_FILTER_SHUFFLE : H5Z_FILTER_DEFLATE);
    }
    H5Pclose(plist);
    *rows = chunk[0];
    return ok;
}

// Undoes the filters of one chunk (chunkBytes when whole, elements of elementSize bytes) into out;
// scratch: room for chunkBytes.
bool undoFilters(const StoredChunk& chunk, size_t chunkBytes, size_t elementSize, unsigned char* scratch,
                 unsigned char* out)
{
    const unsigned char* data = chunk.bytes.data();
    size_t size = chunk.bytes.size();
    if (!(chunk.filters & 2u)) {
        uLongf inflated = uLongf(chunkBytes);
        if (uncompress(scratch, &inflated, data, uLong(size)) != Z_OK)
            return false;
        data = scratch;
        size = size_t(inflated);
    }
    if (size != chunkBytes)
        return false;
    if (chunk.filters & 1u) {
        std::memcpy(out, data, chunkBytes);
        return true;
    }
    // Shuffled: byte b of every element, then byte b + 1 of every element.
    const size_t elements = chunkBytes / elementSize;
    for (size_t b = 0; b < elementSize; ++b) {
        const unsigned char* from = data + b * elements;
        for (size_t e = 0; e < elements; ++e)
            out[e * elementSize + b] = from[e];
    }
    return true;
}

} // namespace

namespace H5ChunkedRows {

bool read(H5Handle dataset, H5Handle memType, qint64 from, qint64 n, int cols, void* out,
          QMutexLocker<QMutex>& fileLocker)
{
    hsize_t rows = 0;
    if (n <= 0 || cols <= 0 || !chunkRows(dataset, cols, &rows))
        return false;
    // The bytes as stored are the values as the caller keeps them.
    const hid_t type = H5Dget_type(dataset);
    const bool sameType = type >= 0 && H5Tequal(type, memType) > 0;
    if (type >= 0)
        H5Tclose(type);
    if (!sameType)
        return false;
    const size_t elementSize = H5Tget_size(memType);
    const size_t rowBytes = elementSize * size_t(cols);
    const size_t chunkBytes = rowBytes * rows;

    std::vector<StoredChunk> chunks;
    for (qint64 first = from / qint64(rows) * qint64(rows); first < from + n; first += qint64(rows)) {
        StoredChunk chunk;
        chunk.firstRow = first;
        const hsize_t offset[2] = {hsize_t(first), 0};
        hsize_t stored = 0;
        // A chunk never written has no bytes (its rows are the fill value): HDF5 reads those.
        if (H5Dget_chunk_storage_size(dataset, offset, &stored) < 0 || stored == 0 || stored > 2 * chunkBytes + 64)
            return false;
        chunk.bytes.resize(size_t(stored));
        uint32_t filters = 0;
        if (H5Dread_chunk(dataset, H5P_DEFAULT, offset, &filters, chunk.bytes.data()) < 0)
            return false;
        chunk.filters = filters;
        chunks.push_back(std::move(chunk));
    }
    fileLocker.unlock();

    auto* into = static_cast<unsigned char*>(out);
    std::atomic<bool> undone{true};
    const auto undo = [&](qsizetype k0, qsizetype k1) {
        std::vector<unsigned char> scratch(chunkBytes);
        std::vector<unsigned char> whole(chunkBytes);
        for (qsizetype k = k0; k < k1; ++k) {
            const StoredChunk& chunk = chunks[size_t(k)];
            const qint64 a = std::max(from, chunk.firstRow);
            const qint64 b = std::min(from + n, chunk.firstRow + qint64(rows));
            // A chunk wholly in the rows asked for is undone where its rows go.
            const bool inPlace = a == chunk.firstRow && b == chunk.firstRow + qint64(rows);
            unsigned char* target = inPlace ? into + size_t(a - from) * rowBytes : whole.data();
            if (!undoFilters(chunk, chunkBytes, elementSize, scratch.data(), target)) {
                undone = false;
                return;
            }
            if (!inPlace)
                std::memcpy(into + size_t(a - from) * rowBytes, whole.data() + size_t(a - chunk.firstRow) * rowBytes,
                            size_t(b - a) * rowBytes);
        }
    };
    SeriesShares::run(qsizetype(chunks.size()), 1, n * cols, undo);
    fileLocker.relock();
    return undone;
}

}
