/*
 * Only supplies the name that the shared StreamTcpWorker is built with.
 */
#include "stream/LvrtTcpWorker.h"

LvrtTcpWorker::LvrtTcpWorker(QObject* parent)
    : StreamTcpWorker(QStringLiteral("LVRT"), parent)
{
}
