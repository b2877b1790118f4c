#pragma once

#include "stream/StreamTcpWorker.h"

// Stream worker of the HVRT page; its log texts carry "HVRT".
class HvrtTcpWorker : public StreamTcpWorker
{
    Q_OBJECT
public:
    explicit HvrtTcpWorker(QObject* parent = nullptr);
};
