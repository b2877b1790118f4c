#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

class QSaveFile;

// The one way the program writes a file under a name the user sees (an export, a saved document,
// a parameter or settings file): the content goes into a temporary file in the target's folder,
// every write is checked, the file is synced to the disk and only then takes the target's name in
// one step. A write that fails (a full device, a folder that refuses the file, a crash or a kill
// inside the write) leaves the old file as it was, or no file; the reason is the system's text,
// for the user.
//
// Only a plain file (or none) is replaced; a link is followed to the file it points to. Two ways
// to write: through device() (a text or data stream, plain writes), or, for a library
// that opens a path itself (HDF5, libxlsxwriter, a PDF printer), to temporaryPath(). Either way
// commit() puts the file into place; without it the written file is dropped with the object. The
// temporary file of a writer of the second kind is named ".<name>.XXXXXX" beside the target; one
// that a killed writer left behind is removed when the next writer of the same target opens (one
// still being written, in this program or another, is kept: its writer holds a lock on it).
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the file that device() writes; mode may add QIODevice::Text. False with the reason
    // when the folder takes no file.
    bool open(QString* error, QIODevice::OpenMode mode = QIODevice::NotOpen);
    // Null until open() succeeded.
    QIODevice* device() const;

    // Reserves the temporary file that a writer which opens a path itself writes; false with the
    // reason when the folder takes no file.
    bool reservePath(QString* error);
    QString temporaryPath() const;
    // For a writer of temporaryPath() that does not say why its file came out short (a PDF
    // printer): the system's reason when the device takes no more bytes now (a full device, a file
    // size limit), else a general text.
    QString shortWriteReason() const;

    // Everything written so far is in the file (and, written to temporaryPath(), on the disk), the
    // target not yet touched: false with the reason when a write went wrong (a file written to
    // temporaryPath() must not be empty). commit() calls it; a long export may call it on the way
    // to stop at the first failed write; a set of files that replace their targets together calls
    // it for each before the first one is committed.
    bool finish(QString* error);
    // finish(), then the file takes the target's name (with the old file's permissions, or the
    // usual ones of a new file). False with the reason; the target is then as it was.
    bool commit(QString* error);
    // Drops what was written; the target stays as it was.
    void cancel();

    QString target() const { return m_target; }

private:
    bool targetIsReplaceable(QString* error) const;
    void removeStaleScratchFiles() const;

    class CheckedDevice;

    QString m_target;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<CheckedDevice> m_device;
    QString m_temporaryPath;
    int m_temporaryFd = -1;
};
