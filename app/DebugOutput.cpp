#include "app/DebugOutput.h"

#include <QDateTime>
#include <QEventLoop>
#include <QString>
#include <QTimer>

std::ofstream debugLogStream("./logs/debug.log", std::ios::out | std::ios::trunc);

void consoleMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    debugLogStream << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toStdString();
    switch (type) {
    case QtDebugMsg: debugLogStream << "[D] "; break;
    case QtWarningMsg: debugLogStream << "[W] "; break;
    case QtCriticalMsg: debugLogStream << "[C] "; break;
    case QtFatalMsg: debugLogStream << "[F] "; break;
    case QtInfoMsg: break;
    }
    debugLogStream << message.toLocal8Bit().constData();
    if (context.file)
        debugLogStream << "  (" << context.file << ":" << context.line << ")";
    debugLogStream << std::endl;
}

// A local event loop sleeps until an event or the end timer comes; polling processEvents would
// keep a core busy for the whole hold.
void waitWithEvents(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
