#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Frames of Modbus-RTU as the IEC meter speaks it over TCP (no MBAP header): the CRC, the two
// requests the link builds and the decoders of register payloads (big-endian registers, a 32-bit
// value high register first). The panel's raw-frame console and its readers use them directly.

// CRC-16/MODBUS (reflected 0xA001, start 0xFFFF, no final XOR); a frame carries it low byte first.
quint16 crc16Modbus(const QByteArray& bytes);
// Appends the CRC of frame to it, low byte first.
QByteArray withCrc(QByteArray frame);

// Read holding registers (0x03): 8 bytes.
QByteArray buildReadFrame(quint16 start, quint16 count, quint8 unit);
// The most registers one write request can carry: its byte-count field is one byte.
constexpr int MaxWriteRegisters = 123;
// Write multiple registers (0x10): 9 + 2 × count bytes; empty when values hold more than
// MaxWriteRegisters (the byte count would not fit the frame).
QByteArray buildWriteFrame(quint16 start, const QList<quint16>& values, quint8 unit);

quint16 regU16(const QByteArray& payload, int pos);
quint32 regU32(const QByteArray& payload, int pos);
float regFloat(const QByteArray& payload, int pos);

// Delivers the posted update, update-later and layout requests when called on the application's
// main thread; does nothing elsewhere (the link runs in the bus's worker thread).
void pumpUiEvents();
