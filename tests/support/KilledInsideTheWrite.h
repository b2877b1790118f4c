#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

// A process killed by the kernel inside a write, as a crash or a kill would end it, without root:
// the test program starts itself again with arguments that make it write (its main() looks for
// them), and the child limits the size of its files before it writes, with the signal of a write
// past the limit left to end it.
namespace KilledInsideTheWrite {

// In the child, before it writes: no file of the process grows past bytes; the write that would
// is ended by SIGXFSZ, and no core file is left.
inline void limitFilesTo(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

// In the test: the test program run again with arguments (on the offscreen platform, so that a
// child with windows needs no display); true when it ended by a signal within the time limit.
// What it printed goes to *output when asked for.
inline bool runChild(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 120000)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const bool finished = child.waitForFinished(timeoutMs);
    if (output)
        *output = QString::fromLocal8Bit(child.readAll());
    if (!finished) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    return child.exitStatus() == QProcess::CrashExit;
}

}
