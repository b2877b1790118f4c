/*
 * Guards one set of addresses with one mutex, held for the length of each access. Both are created
 * on first use, so calls during static initialisation work too.
 */
#include "stream/DeviceBusyRegistry.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QString>

namespace {

QMutex& busyMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString>& busyDevices()
{
    static QSet<QString> devices;
    return devices;
}

} // namespace

void registerBusyDevice(const QString& address)
{
    // An empty address is never stored, so isDeviceBusy returns false for it.
    if (address.isEmpty())
        return;
    QMutexLocker lock(&busyMutex());
    busyDevices().insert(address);
}

void unregisterBusyDevice(const QString& address)
{
    if (address.isEmpty())
        return;
    QMutexLocker lock(&busyMutex());
    busyDevices().remove(address);
}

bool isDeviceBusy(const QString& address)
{
    QMutexLocker lock(&busyMutex());
    return busyDevices().contains(address);
}
