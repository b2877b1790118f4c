/*
 * Only supplies the name that the shared StreamTcpWorker is built with.
 */
#include "stream/HvrtTcpWorker.h"

HvrtTcpWorker::HvrtTcpWorker(QObject* parent)
    : StreamTcpWorker(QStringLiteral("HVRT"), parent)
{
}
