#pragma once

#include "ui/test/motor/engine/MotorTraceFormat.h"

#include <QString>
#include <QVector>

// One trace block as the socket reader keeps it (one character per received byte): how many bytes
// a block of n values takes, how many values of it have come, and its values. Only the first
// bytes of a block are read; whatever follows them is not.
namespace MotorTraceBlock {

// The block's bytes with its line end.
qint64 size(MotorTraceFormat::Values values, int n);
// Whole values among the first received bytes, at most n.
int valuesReceived(MotorTraceFormat::Values values, qint64 received, int n);
// The scale factor of a 16-bit block (its first four bytes); 0 when fewer have come.
float scaleFactor(const QString& received);
// A factor that scales samples into values: finite and not 0.
bool usableScale(float factor);
// The first count values of a block (count at most n; no more than the bytes received hold). A
// 16-bit block's samples are multiplied by its factor in single precision.
QVector<float> decode(MotorTraceFormat::Values values, const QString& received, int count);

}
