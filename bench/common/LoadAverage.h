#pragma once

#include <QFile>
#include <QString>

// The machine's load average over 1, 5 and 15 minutes, as uptime prints it, for the record of a run.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("unknown");
}
