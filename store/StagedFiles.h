#pragma once

#include <QList>
#include <QString>

// A set of export files written side by side and put into place together.
// Each target first gets a temporary file in its own folder; only when every file is complete
// does commit() move them onto their targets. A failure on the way restores the files that were
// there before, so an export that fails never leaves a half-written file or a new file beside a
// stale partner (a .cfg next to an old .dat).
class StagedFiles
{
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Reserves an empty temporary file next to target and returns its path; empty when the
    // folder cannot take a new file.
    QString stage(const QString& target);

    // Moves every staged file onto its target, all or none. On failure failedTarget (when not
    // null) names the target that could not be replaced.
    bool commit(QString* failedTarget = nullptr);

    // Deletes every temporary file that has not been committed.
    void discard();

private:
    struct Entry
    {
        QString target;
        QString temp;
        QString backup;
    };
    QList<Entry> m_entries;
};
