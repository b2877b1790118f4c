#include "iec/link/ModbusRtu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <cstring>

quint16 crc16Modbus(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray withCrc(QByteArray frame)
{
    const quint16 crc = crc16Modbus(frame);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

namespace {
void appendU16(QByteArray& frame, quint16 value)
{
    frame.append(char(value >> 8));
    frame.append(char(value & 0xFF));
}
}

QByteArray buildReadFrame(quint16 start, quint16 count, quint8 unit)
{
    QByteArray frame;
    frame.append(char(unit));
    frame.append(char(0x03));
    appendU16(frame, start);
    appendU16(frame, count);
    return withCrc(frame);
}

QByteArray buildWriteFrame(quint16 start, const QList<quint16>& values, quint8 unit)
{
    if (values.size() > MaxWriteRegisters)
        return {};
    QByteArray frame;
    frame.append(char(unit));
    frame.append(char(0x10));
    appendU16(frame, start);
    appendU16(frame, quint16(values.size()));
    frame.append(char((2 * values.size()) & 0xFF));
    for (const quint16 v : values)
        appendU16(frame, v);
    return withCrc(frame);
}

quint16 regU16(const QByteArray& payload, int pos)
{
    if (pos < 0 || pos + 2 > payload.size())
        return 0;
    return quint16((quint8(payload.at(pos)) << 8) | quint8(payload.at(pos + 1)));
}

quint32 regU32(const QByteArray& payload, int pos)
{
    return (quint32(regU16(payload, pos)) << 16) | regU16(payload, pos + 2);
}

float regFloat(const QByteArray& payload, int pos)
{
    if (pos < 0 || pos + 4 > payload.size())
        return 0.0f;
    const quint32 bits = regU32(payload, pos);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void pumpUiEvents()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
