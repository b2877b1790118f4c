#include "store/H5BusyRegister.h"

#include "store/Hdf5Writer.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace {

// Innermost lock of the recording store: nothing else is taken while it is held.
QMutex& registerLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString>& busyPaths()
{
    static QSet<QString> paths;
    return paths;
}

} // namespace

QString normaliseH5Path(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // Paths may come in Windows spelling (settings, imported projects): a backslash is a
    // separator on every platform here.
    QString spelled = path;
    spelled.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::fromNativeSeparators(QFileInfo(spelled).absoluteFilePath()).toLower();
}

void markH5FileBusy(Hdf5Writer& writer)
{
    QMutexLocker locker(&registerLock());
    if (writer.m_registered)
        return;
    writer.m_registered = true;
    // The key is kept: a relative path must be removed under the form it was entered with,
    // even when the current directory changes while the file is open.
    writer.m_registeredKey = normaliseH5Path(writer.m_path);
    if (!writer.m_registeredKey.isEmpty())
        busyPaths().insert(writer.m_registeredKey);
}

void unmarkH5FileBusy(Hdf5Writer& writer)
{
    QMutexLocker locker(&registerLock());
    if (!writer.m_registered)
        return;
    writer.m_registered = false;
    if (!writer.m_registeredKey.isEmpty() && !busyPaths().isEmpty())
        busyPaths().remove(writer.m_registeredKey);
    writer.m_registeredKey.clear();
}

bool isH5FileBusy(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString key = normaliseH5Path(path);
    if (key.isEmpty())
        return false;
    QMutexLocker locker(&registerLock());
    return busyPaths().contains(key);
}
