#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <cstdio>

// A benchmark's run in a process of its own, so that the figures it prints (its peak memory above
// all) are its own: the fields of what it printed, split at blanks; none when it failed, which is
// printed with its error output.
inline QList<QByteArray> runChild(const QString& program, const QStringList& arguments, int timeoutMs = 600000)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs) || p.exitCode() != 0) {
        std::printf("%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return p.readAllStandardOutput().trimmed().split(' ');
}
