#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// CRC-16/MODBUS the plain way, bit by bit: the stand-ins' own reference, written apart from the
// link's table, so that a fault in either shows against the other.
inline quint16 bitwiseCrc16(QByteArrayView bytes)
{
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}
