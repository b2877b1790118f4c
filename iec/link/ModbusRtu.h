#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

// Frames of Modbus-RTU as the IEC meter speaks it over TCP (no MBAP header): the CRC, the two
// requests the link builds and the decoders of register payloads (big-endian registers, a 32-bit
// value high register first). The panel's raw-frame console and its readers use them directly.

// CRC-16/MODBUS (reflected 0xA001, start 0xFFFF, no final XOR); a frame carries it low byte first.
// Computed a byte at a time from a table, on the bytes where they lie.
quint16 crc16Modbus(QByteArrayView bytes);
// Whether the frame ends in the CRC of the bytes before it (false for frames of 2 bytes or fewer).
bool crcMatches(QByteArrayView frame);
// Appends the CRC of frame to it, low byte first.
QByteArray withCrc(QByteArray frame);

// Read holding registers (0x03): 8 bytes.
QByteArray buildReadFrame(quint16 start, quint16 count, quint8 unit);
// The most registers one write request can carry: its byte-count field is one byte.
constexpr int MaxWriteRegisters = 123;
// Write multiple registers (0x10): 9 + 2 × count bytes; empty when values hold more than
// MaxWriteRegisters (the byte count would not fit the frame).
QByteArray buildWriteFrame(quint16 start, const QList<quint16>& values, quint8 unit);

quint16 regU16(QByteArrayView payload, qsizetype pos);
quint32 regU32(QByteArrayView payload, qsizetype pos);
float regFloat(QByteArrayView payload, qsizetype pos);

// Delivers the posted update, update-later and layout requests when called on the application's
// main thread; does nothing elsewhere (the link runs in the bus's worker thread).
void pumpUiEvents();
