#pragma once

// Faults of an HDF5 recording that is open for writing in this process.
namespace H5Faults {

// Closes the writer's own handle of one dataset ("/rms/voltage") behind its back, so that every
// later append to it fails while the others go on: a batch write that fails in the middle of a
// recording. Call it in the thread that writes. False when no such dataset is open.
bool breakOpenDataset(const char* name);

} // namespace H5Faults
