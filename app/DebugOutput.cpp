#include "app/DebugOutput.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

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

void waitWithEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}
