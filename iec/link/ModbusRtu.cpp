/*
 * Builds request frames and takes register values out of reply payloads. The two builders append
 * their fields high byte first and finish in withCrc(), whose low-byte-first CRC is what
 * crcMatches() compares on the way in. The reg functions check their bounds and give zero outside
 * the payload, so a caller who must tell a missing value from a real zero has to check the size
 * first.
 */
#include "iec/link/ModbusRtu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <array>
#include <cstring>

namespace {

// The CRC of each byte value from a zero register: the eight shifts of a byte done once.
constexpr std::array<quint16, 256> crcTable()
{
    std::array<quint16, 256> t{};
    for (int n = 0; n < 256; ++n) {
        quint16 v = quint16(n);
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 1) ? quint16((v >> 1) ^ 0xA001) : quint16(v >> 1);
        t[size_t(n)] = v;
    }
    return t;
}

constexpr std::array<quint16, 256> CrcTable = crcTable();

} // namespace

quint16 crc16Modbus(QByteArrayView bytes)
{
    quint16 crc = 0xFFFF;
    const auto* p = reinterpret_cast<const quint8*>(bytes.data());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        crc = quint16((crc >> 8) ^ CrcTable[(crc ^ p[i]) & 0xFF]);
    return crc;
}

bool crcMatches(QByteArrayView frame)
{
    const qsizetype n = frame.size();
    if (n <= 2)
        return false;
    const quint16 crc = crc16Modbus(frame.first(n - 2));
    return quint8(frame.at(n - 2)) == (crc & 0xFF) && quint8(frame.at(n - 1)) == (crc >> 8);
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
    // Start 0, count 1 and unit 1 give 01 03 00 00 00 01, followed by the CRC bytes 84 0A.
    QByteArray frame;
    frame.append(char(unit));
    frame.append(char(0x03));
    appendU16(frame, start);
    appendU16(frame, count);
    return withCrc(frame);
}

QByteArray buildWriteFrame(quint16 start, const QList<quint16>& values, quint8 unit)
{
    // Checked before anything is built, so callers must treat an empty frame as a refusal. The
    // largest allowed write has 246 data bytes, which the count byte can hold.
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

quint16 regU16(QByteArrayView payload, qsizetype pos)
{
    if (pos < 0 || pos + 2 > payload.size())
        return 0;
    // The quint8 casts matter where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and spoil the high half.
    return quint16((quint8(payload.at(pos)) << 8) | quint8(payload.at(pos + 1)));
}

quint32 regU32(QByteArrayView payload, qsizetype pos)
{
    // Each half is checked on its own: a payload that ends after the bytes 12 34 gives 0x12340000.
    return (quint32(regU16(payload, pos)) << 16) | regU16(payload, pos + 2);
}

float regFloat(QByteArrayView payload, qsizetype pos)
{
    // All four bytes must be there, since regU32() would fill a missing half with zeros and yield
    // a plausible but wrong number.
    if (pos < 0 || pos + 4 > payload.size())
        return 0.0f;
    const quint32 bits = regU32(payload, pos);
    float value;
    // Copies the bit pattern without breaking the aliasing rules: 3F 80 00 00 becomes 1.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void pumpUiEvents()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    // Only the named event types are delivered, so user input, timers and queued slot calls cannot
    // re-enter the caller from here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
