#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The result of one BusRequest: the payload, the link's error text and exception code after it,
// and whether it counts as a success under its op's rule.
struct BusReply
{
    QByteArray data;
    QString error;
    quint8 exceptionCode = 0;
    bool crcMismatchUsed = false;
    bool ok = false;
    int elapsedMs = 0;
};

Q_DECLARE_METATYPE(BusReply)
