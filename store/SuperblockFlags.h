#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The write-access flags that a crashed writer leaves in an HDF5 superblock (version 2 or
// newer) stop every later writer from opening the file. Clearing them is what the HDF5 tool
// "h5clear -s" does.
namespace SuperblockFlags {

// Bob Jenkins' lookup3 hash as HDF5 uses it for its metadata checksums.
uint32_t lookup3(const uint8_t* data, size_t length, uint32_t initial = 0);

// Clears bits 0 and 2 of the file-consistency flags and rewrites the superblock checksum.
// Returns true when the file was rewritten; false when it was left as it was (not HDF5 at
// offset 0, superblock too old, flags already clear, or not writable).
bool clearStaleWriteFlags(const QString& path);

} // namespace SuperblockFlags
