#pragma once

#include <QString>

// The check a sample store passes before it is browsed: an SQLite file whose header holds
// together, with a readable data_points (x, y) table and keys that increase with the rows. What
// is read stays bounded: the whole file is checked page by page and row by row only up to
// kFullCheckBytes; a larger store is checked by its header, its key range through the index and
// a few dozen rows spread over it. Opens the file read-only on a connection of its own.
namespace SampleStoreCheck {

constexpr qint64 kFullCheckBytes = 64LL * 1024 * 1024;

struct Summary
{
    qint64 rows = 0;  // rows of data_points
    double firstKey = 0.0;  // the smallest and largest key (FullCheck only)
    double lastKey = 0.0;
};

enum Depth {
    FullCheck,     // a file the user chose
    OwnRecording,  // our own recording, just written by our writer: header and table only, and the
                   // row count from the row ids (rows are only ever appended, a failed batch's ids
                   // are used again), so that a long recording can be browsed at once
};

// False with the reason in error when the file is no sample store we can browse.
bool check(const QString& path, Summary* summary = nullptr, QString* error = nullptr, Depth depth = FullCheck);

} // namespace SampleStoreCheck
