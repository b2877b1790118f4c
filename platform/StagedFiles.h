#pragma once

#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

class ReplacingFile;

// A set of export files written side by side and put into place together (a COMTRADE ".cfg"
// with its ".dat", the parts of a split CSV export). Each target is written through the program's
// one writer (ReplacingFile); only when every file is whole and on the disk does commit() move
// them onto their targets. A failure on the way restores the files that were there before, so an
// export that fails never leaves a half-written file or a new file beside a stale partner (a .cfg
// next to an old .dat).
class StagedFiles
{
public:
    StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // The file that will replace target, opened for writing through its device() (mode may add
    // QIODevice::Text); null with the system's reason in *error when the folder takes no file.
    // The set owns it.
    ReplacingFile* stage(const QString& target, QString* error, QIODevice::OpenMode mode = QIODevice::NotOpen);

    // Moves every staged file onto its target, all or none. On failure *error (when not null)
    // names the target that could not be written or replaced, and why.
    bool commit(QString* error = nullptr);

    // Drops every staged file that has not been committed.
    void discard();

private:
    std::vector<std::unique_ptr<ReplacingFile>> m_files;
};
