#include "platform/StagedFiles.h"

#include "platform/ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("StagedFiles", text);
}

void setError(QString* error, const QString& target, const QString& reason)
{
    if (error)
        *error = QCoreApplication::translate("StagedFiles", "%1: %2").arg(QDir::toNativeSeparators(target), reason);
}

// Replaces `to` by `from` in one step.
bool moveOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A fresh name beside target, starting with a dot and the target's name, for the old file while
// the set is put into place.
QString reserveBackup(const QString& target)
{
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".old.XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString name = file.fileName();
    file.close();
    return name;
}

} // namespace

StagedFiles::StagedFiles() = default;

StagedFiles::~StagedFiles()
{
    discard();
}

ReplacingFile* StagedFiles::stage(const QString& target, QString* error, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<ReplacingFile>(target);
    if (!file->open(error, mode))
        return nullptr;
    m_files.push_back(std::move(file));
    return m_files.back().get();
}

bool StagedFiles::commit(QString* error)
{
    // Every file whole and on the disk before the first target is touched.
    for (const auto& file : m_files) {
        QString reason;
        if (!file->finish(&reason)) {
            setError(error, file->target(), reason);
            discard();
            return false;
        }
    }

    // One file: its rename replaces the old one in one step.
    if (m_files.size() == 1) {
        QString reason;
        const bool committed = m_files.front()->commit(&reason);
        if (!committed)
            setError(error, m_files.front()->target(), reason);
        m_files.clear();
        return committed;
    }

    // Several files: each old target is moved aside first so that a failure can put them all back.
    struct Placed
    {
        QString target;
        QString backup;
    };
    std::vector<Placed> placed;
    bool ok = true;
    for (const auto& file : m_files) {
        const QString target = file->target();
        QString backup;
        if (QFileInfo::exists(target)) {
            backup = reserveBackup(target);
            if (backup.isEmpty() || !moveOver(target, backup)) {
                setError(error, target, qt_error_string(errno));
                if (!backup.isEmpty())
                    QFile::remove(backup);
                ok = false;
                break;
            }
        }
        QString reason;
        if (!file->commit(&reason)) {
            setError(error, target, reason);
            if (!backup.isEmpty())
                moveOver(backup, target);
            ok = false;
            break;
        }
        placed.push_back({target, backup});
    }

    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (ok) {
            if (!it->backup.isEmpty())
                QFile::remove(it->backup);
        } else if (!it->backup.isEmpty())
            moveOver(it->backup, it->target);
        else
            QFile::remove(it->target);
    }
    m_files.clear();
    return ok;
}

void StagedFiles::discard()
{
    m_files.clear();
}
