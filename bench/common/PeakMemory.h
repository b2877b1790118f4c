#pragma once

#include <QByteArray>
#include <QFile>

// The process's resident memory as the kernel counts it: the present size (VmRSS), and the
// high-water mark (VmHWM), which reset() starts again from the present size.
namespace PeakMemory {

inline double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

inline double residentMiB() { return statusMiB("VmRSS:"); }
inline double peakMiB() { return statusMiB("VmHWM:"); }

inline void reset()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

}
