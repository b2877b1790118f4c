#pragma once

#include <QtGlobal>

#include <vector>

// One whole chunk of a lossy sample dataset made ready for the file as HDF5's own filter pipeline
// for those datasets makes it (scale-offset with `decimals` decimal digits and the non-finite
// marker as fill value, then shuffle, then deflate), byte for byte, so that a chunk encoded here
// and written directly reads back through HDF5's filters like one HDF5 encoded. It calls nothing of
// HDF5, so chunks can be encoded on several threads at once.
//
// Only the common case is encoded here: false (out left undefined) for a chunk whose values span
// more than the filter's integers hold at that precision, hold nothing but the marker, or hold a
// value beyond any sample; such a chunk is left to HDF5.
class LossyChunkEncoder
{
public:
    static bool encode(const float* values, qsizetype count, int decimals, int deflateLevel,
                       std::vector<unsigned char>& out, std::vector<unsigned char>& scratch);

private:
    static bool scaleOffset(const float* values, qsizetype count, int decimals, std::vector<unsigned char>& out);
    static void shuffle(const std::vector<unsigned char>& in, int elementSize, std::vector<unsigned char>& out);
    static bool deflate(const std::vector<unsigned char>& in, int level, std::vector<unsigned char>& out);
};
