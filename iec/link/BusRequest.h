#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// One request of a batch that the IEC request bus carries to its worker: op 0 read holding
// registers, 1 write multiple registers, 2 connect, 3 close, 4 raw frame.
struct BusRequest
{
    int op = 0;
    quint16 address = 0;
    quint16 count = 1;
    QList<quint16> values;
    QByteArray frame;
    int timeoutMs = 3000;
    bool split = true;
    bool trace = false;
    QString host;
    QString port;
};

Q_DECLARE_METATYPE(BusRequest)
