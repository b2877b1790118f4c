/*
 * Holds a write lock on a whole file through an open descriptor on Linux; elsewhere only the held
 * state is kept.
 */
#include "store/RecordingFileLock.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

RecordingFileLock::~RecordingFileLock()
{
    release();
}

bool RecordingFileLock::acquire(const QString& path, bool create)
{
    // An object holds at most one lock, and a failed acquire leaves it with none.
    release();
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(path);
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and the
    // lock with it.
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    // Length 0 reaches to the end of the file, however far it grows.
    lock.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
#else
    // No advisory lock on this platform: behave as if it was taken.
    Q_UNUSED(path);
    Q_UNUSED(create);
    m_fd = 0;
    return true;
#endif
}

void RecordingFileLock::release()
{
    if (m_fd < 0)
        return;
#ifdef Q_OS_LINUX
    ::close(m_fd);
#endif
    m_fd = -1;
}

bool RecordingFileLock::isLockedByWriter(const QString& path)
{
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_OFD_GETLK sets l_type to F_UNLCK when nothing conflicts; a failed query counts as not
    // locked.
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return locked;
#else
    Q_UNUSED(path);
    return false;
#endif
}
