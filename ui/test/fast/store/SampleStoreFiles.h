#pragma once

#include <QString>

// Preparing, indexing and copying sample store files. Each operation works on a connection of its
// own, made and closed in the calling thread; none may run on a file while its writer writes it,
// except copyStore.
namespace SampleStoreFiles {

// A fresh fast-sampling store: the file and its "-wal" and "-shm" are removed (when the file
// cannot be removed, its table is dropped instead) and data_points is created in a file with
// 1024-byte pages, with its x index (idx_dp_id), which the writer keeps as it inserts. The writer
// switches it to write-ahead logging.
bool prepareFastStore(const QString& path, QString* error = nullptr);

// The Z512 store at the start of a recording: an existing file is emptied (both tables, the RMS
// table and its index added when missing) and vacuumed; a missing one is created with both
// tables and both indexes. Fails when the file cannot be opened, has no data_points table or the
// tables cannot be made.
bool prepareZ512Store(const QString& path, QString* error = nullptr);

// The x indexes of our own working file after a recording (idx_dp_id; idx_rms_id where the file
// has rms_points). Never used on a file the user chose.
bool ensureIndexes(const QString& path, QString* error = nullptr);

// A consistent copy of a store, also while a writer writes it: the log is checkpointed and the
// pages are copied by SQLite's backup, into a temporary file beside the target that is renamed
// at the end, so a failed copy leaves nothing. The copy keeps a rollback journal and gets the x
// indexes, so it opens read-only for browsing. An existing target is not replaced.
bool copyStore(const QString& from, const QString& to, QString* error = nullptr);

} // namespace SampleStoreFiles
