#pragma once

#include <QString>

#include <memory>

class QTemporaryFile;

// A file that a writer which must open a path itself (a library such as libxlsxwriter) writes
// under a temporary name in the target's folder; once checked it is moved over the target in one
// step, so that an existing file is either replaced whole or left as it was. Not committed, the
// temporary file is removed. What can be written through a device goes through ReplacedFile.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Reserves the temporary name; false with the reason when the folder takes no file.
    bool open(QString* error);
    QString temporaryPath() const;
    // The written file moved over the target; false with the reason when it is empty or cannot be
    // moved there.
    bool commit(QString* error);

private:
    QString m_target;
    std::unique_ptr<QTemporaryFile> m_file;
};
