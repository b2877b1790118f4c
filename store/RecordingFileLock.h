#pragma once

#include <QString>

// An operating-system lock held on a recording file for as long as a writer has it open for
// writing. HDF5 drops its own file lock in single-writer/multiple-reader mode, so without this
// a second writer (another program instance, a repair) could truncate the file or clear its
// write flags under a live writer. The lock is an open-file-description lock: it belongs to
// this object's descriptor, is independent of HDF5's own locks and is not lost when another
// descriptor of the same file closes.
class RecordingFileLock
{
public:
    RecordingFileLock() = default;
    ~RecordingFileLock();
    RecordingFileLock(const RecordingFileLock&) = delete;
    RecordingFileLock& operator=(const RecordingFileLock&) = delete;

    // Opens (creating when asked) the file and takes the exclusive lock without waiting.
    // False when the file cannot be opened or someone else holds the lock.
    bool acquire(const QString& path, bool create);
    void release();
    bool isHeld() const { return m_fd >= 0; }

    // True when a writer somewhere holds the lock of this file.
    static bool isLockedByWriter(const QString& path);

private:
    int m_fd = -1;
};
