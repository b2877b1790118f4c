#include "store/StagedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path toFsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Replaces `to` by `from` in one step where the platform allows it.
bool moveOver(const QString& from, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(toFsPath(from), toFsPath(to), ec);
    return !ec;
}

// Reserves a fresh, empty file next to target whose name starts with a dot and the target's name.
QString reserveNextTo(const QString& target, const char* tag)
{
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QLatin1String("/.") + info.fileName()
                        + QLatin1String(tag) + QLatin1String("XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString name = file.fileName();
    file.close();
    return name;
}

} // namespace

StagedFiles::~StagedFiles()
{
    discard();
}

QString StagedFiles::stage(const QString& target)
{
    const QString temp = reserveNextTo(target, ".part.");
    if (temp.isEmpty())
        return {};
    // Temporary files are private to their owner; the export gets the rights of the file it
    // replaces, or the usual ones of a new file.
    const QFileDevice::Permissions perms = QFileInfo::exists(target)
        ? QFile::permissions(target)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temp, perms);
    m_entries.append({QFileInfo(target).absoluteFilePath(), temp, QString()});
    return temp;
}

bool StagedFiles::commit(QString* failedTarget)
{
    // One file: a plain rename replaces the old one atomically.
    if (m_entries.size() == 1) {
        Entry& e = m_entries.first();
        if (!moveOver(e.temp, e.target)) {
            if (failedTarget)
                *failedTarget = e.target;
            discard();
            return false;
        }
        m_entries.clear();
        return true;
    }

    // Several files: move each old target aside first so that a failure can put them all back.
    int done = 0;
    bool ok = true;
    for (; done < m_entries.size(); ++done) {
        Entry& e = m_entries[done];
        if (QFileInfo::exists(e.target)) {
            e.backup = reserveNextTo(e.target, ".old.");
            if (e.backup.isEmpty() || !moveOver(e.target, e.backup)) {
                if (!e.backup.isEmpty())
                    QFile::remove(e.backup);
                e.backup.clear();
                ok = false;
                break;
            }
        }
        if (!moveOver(e.temp, e.target)) {
            if (!e.backup.isEmpty())
                moveOver(e.backup, e.target);
            e.backup.clear();
            ok = false;
            break;
        }
        e.temp.clear();
    }

    if (!ok) {
        if (failedTarget)
            *failedTarget = m_entries[done].target;
        for (int i = done - 1; i >= 0; --i) {
            const Entry& e = m_entries[i];
            if (!e.backup.isEmpty())
                moveOver(e.backup, e.target);
            else
                QFile::remove(e.target);
        }
        for (Entry& e : m_entries)
            e.backup.clear();
        discard();
        return false;
    }

    for (const Entry& e : std::as_const(m_entries)) {
        if (!e.backup.isEmpty())
            QFile::remove(e.backup);
    }
    m_entries.clear();
    return true;
}

void StagedFiles::discard()
{
    for (const Entry& e : std::as_const(m_entries)) {
        if (!e.temp.isEmpty())
            QFile::remove(e.temp);
    }
    m_entries.clear();
}
