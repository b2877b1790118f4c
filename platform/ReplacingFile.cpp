#include "platform/ReplacingFile.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reason of a failed write. A device that takes only part of a write (a full disk, a file
// size limit) returns the shorter count, and the file then knows no reason of its own ("Unknown
// error"): the system's error of the call says why, when it is one that a write gives.
QString reasonOf(const QSaveFile& file, int systemError)
{
    const QString reason = WriteFailure::reason(systemError);
    if (!reason.isEmpty())
        return reason;
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QCoreApplication::translate("ReplacingFile", "the device did not take the whole file");
}

// A write lock on the whole file, held through the open file description: it is the file's own
// (not the process's), so that a sweep in this program sees it as well as one in another.
bool lockWhole(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat byFd {};
    struct stat byName {};
    return fstat(fd, &byFd) == 0 && lstat(path.constData(), &byName) == 0 && byFd.st_dev == byName.st_dev
        && byFd.st_ino == byName.st_ino;
}

// ".<name>." followed by the six letters or digits a temporary name is given.
bool isScratchName(const QString& entry, const QString& prefix)
{
    if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

void setError(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

QString scratchPrefix(const QFileInfo& target)
{
    return QLatin1Char('.') + target.fileName() + QLatin1Char('.');
}

}

// Hands every write to the file and remembers the first that did not go in whole, with the
// system's reason: a text stream gives up a short write without a word.
class ReplacingFile::CheckedDevice : public QIODevice
{
public:
    explicit CheckedDevice(QSaveFile* file)
        : m_file(file)
    {
    }

    QString failure;

    bool seek(qint64 position) override { return QIODevice::seek(position) && m_file->seek(position); }
    qint64 size() const override { return m_file->size(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (!failure.isEmpty())
            return -1;
        errno = 0;
        const qint64 written = m_file->write(data, length);
        if (written != length) {
            failure = reasonOf(*m_file, errno);
            return -1;
        }
        return written;
    }

private:
    QSaveFile* m_file;
};

// A link is followed: the file it points to is replaced, the link stays.
ReplacingFile::ReplacingFile(const QString& target)
    : m_target(QFileInfo(target).isSymLink() && !QFileInfo(target).canonicalFilePath().isEmpty()
                   ? QFileInfo(target).canonicalFilePath()
                   : QFileInfo(target).absoluteFilePath())
{
}

// Only a plain file that may be written is replaced: a device, a pipe or a folder under the name
// is no document of the user's, and a rename would put a file in its place.
bool ReplacingFile::targetIsReplaceable(QString* error) const
{
    const QByteArray target = QFile::encodeName(m_target);
    struct stat existing {};
    if (lstat(target.constData(), &existing) != 0)
        return true;
    if (!S_ISREG(existing.st_mode)) {
        setError(error, S_ISDIR(existing.st_mode) ? QCoreApplication::translate("ReplacingFile", "a folder has that name") : QCoreApplication::translate("ReplacingFile", "it is not a plain file"));
        return false;
    }
    // A file the user made read-only is not replaced behind their back.
    if (access(target.constData(), W_OK) != 0) {
        setError(error, qt_error_string(errno));
        return false;
    }
    return true;
}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

bool ReplacingFile::open(QString* error, QIODevice::OpenMode mode)
{
    cancel();
    if (!targetIsReplaceable(error))
        return false;
    removeStaleScratchFiles();
    // On Linux the file has no name until it is committed: a kill leaves nothing behind.
    m_file = std::make_unique<QSaveFile>(m_target);
    if (!m_file->open(QIODevice::WriteOnly)) {
        setError(error, m_file->errorString());
        m_file.reset();
        return false;
    }
    m_device = std::make_unique<CheckedDevice>(m_file.get());
    m_device->open(QIODevice::WriteOnly | QIODevice::Unbuffered | (mode & QIODevice::Text));
    return true;
}

QIODevice* ReplacingFile::device() const
{
    return m_device.get();
}

bool ReplacingFile::reservePath(QString* error)
{
    cancel();
    if (!targetIsReplaceable(error))
        return false;
    removeStaleScratchFiles();
    const QFileInfo target(m_target);
    const QByteArray pattern = QFile::encodeName(target.absoluteDir().filePath(scratchPrefix(target) + QStringLiteral("XXXXXX")));
    // A sweep of another writer may take a name for a stale file in the moment before it is
    // locked: that one is left to the sweep, and another is made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        QByteArray name = pattern;
        const int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            setError(error, qt_error_string(errno));
            return false;
        }
        if (lockWhole(fd) && sameFile(fd, name)) {
            m_temporaryFd = fd;
            m_temporaryPath = QFile::decodeName(name);
            return true;
        }
        ::close(fd);
    }
    setError(error, QCoreApplication::translate("ReplacingFile", "the folder's temporary files are all in use"));
    return false;
}

QString ReplacingFile::temporaryPath() const
{
    return m_temporaryPath;
}

QString ReplacingFile::shortWriteReason() const
{
    struct stat written {};
    if (m_temporaryFd >= 0 && fstat(m_temporaryFd, &written) == 0) {
        errno = 0;
        if (pwrite(m_temporaryFd, "\n", 1, written.st_size) != 1)
            return qt_error_string(errno);
        if (ftruncate(m_temporaryFd, written.st_size) != 0)
            return qt_error_string(errno);
    }
    return QCoreApplication::translate("ReplacingFile", "the device did not take the whole file");
}

bool ReplacingFile::finish(QString* error)
{
    if (m_device) {
        if (!m_device->failure.isEmpty()) {
            setError(error, m_device->failure);
            return false;
        }
        errno = 0;
        const bool flushed = m_file->flush();
        if (!flushed || m_file->error() != QFileDevice::NoError) {
            setError(error, reasonOf(*m_file, errno));
            return false;
        }
        // QSaveFile syncs the file to the disk before it gives it the target's name.
        return true;
    }
    if (m_temporaryFd < 0) {
        setError(error, QCoreApplication::translate("ReplacingFile", "nothing was written"));
        return false;
    }
    struct stat written {};
    if (fstat(m_temporaryFd, &written) != 0 || written.st_size <= 0) {
        setError(error, QCoreApplication::translate("ReplacingFile", "nothing was written"));
        return false;
    }
    if (fsync(m_temporaryFd) != 0) {
        setError(error, qt_error_string(errno));
        return false;
    }
    return true;
}

bool ReplacingFile::commit(QString* error)
{
    if (!finish(error)) {
        cancel();
        return false;
    }
    if (m_device) {
        const bool committed = m_file->commit();
        if (!committed)
            setError(error, m_file->errorString());
        m_device.reset();
        m_file.reset();
        return committed;
    }
    // A temporary file is private to its owner; the file gets what the old one had, or the
    // usual read access for others.
    const QFile::Permissions permissions = QFileInfo::exists(m_target)
        ? QFile::permissions(m_target)
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(m_temporaryPath, permissions);
    // rename() replaces the target in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_target).constData()) != 0) {
        setError(error, qt_error_string(errno));
        cancel();
        return false;
    }
    ::close(m_temporaryFd);
    m_temporaryFd = -1;
    m_temporaryPath.clear();
    return true;
}

void ReplacingFile::cancel()
{
    if (m_file) {
        m_device.reset();
        m_file->cancelWriting();
        m_file.reset();
    }
    if (m_temporaryFd >= 0) {
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
        ::close(m_temporaryFd);
        m_temporaryFd = -1;
        m_temporaryPath.clear();
    }
}

// A writer killed between reserving its temporary file and the rename leaves the file behind;
// no live writer holds a lock on it any more.
void ReplacingFile::removeStaleScratchFiles() const
{
    const QFileInfo target(m_target);
    const QDir folder = target.absoluteDir();
    const QString prefix = scratchPrefix(target);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!isScratchName(entry, prefix))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(entry));
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && lockWhole(fd) && sameFile(fd, path))
            ::unlink(path.constData());
        ::close(fd);
    }
}
