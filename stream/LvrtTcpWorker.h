#pragma once

#include "stream/StreamTcpWorker.h"

// Stream worker of the LVRT page; its log texts carry "LVRT".
class LvrtTcpWorker : public StreamTcpWorker
{
    Q_OBJECT
public:
    explicit LvrtTcpWorker(QObject* parent = nullptr);
};
