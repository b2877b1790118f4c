/*
 * Hands out one shared mutex per normalised path from a table of weak references, which tableLock
 * guards.
 */
#include "store/RecordingFileMutex.h"

#include "store/H5BusyRegister.h"

#include <QHash>
#include <QMutex>

#include <memory>

std::shared_ptr<QMutex> recordingFileMutex(const QString& path)
{
    static QMutex tableLock;
    static QHash<QString, std::weak_ptr<QMutex>> table;

    const QString key = normaliseH5Path(path);
    QMutexLocker locker(&tableLock);
    // lock() gives null for an absent or expired entry, and otherwise keeps the mutex alive for
    // the caller.
    if (std::shared_ptr<QMutex> existing = table.value(key).lock())
        return existing;
    // Drop entries whose files nobody holds any more before adding a new one.
    for (auto it = table.begin(); it != table.end();) {
        if (it.value().expired())
            it = table.erase(it);
        else
            ++it;
    }
    auto mutex = std::make_shared<QMutex>();
    table.insert(key, mutex);
    return mutex;
}
