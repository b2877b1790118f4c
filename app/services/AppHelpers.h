#pragma once

#include <QList>
#include <QString>

// "9,9,9,9" -> {9, 9, 9, 9}; empty parts are dropped, a part that is not a number gives 0.
QList<int> toIntList(const QString& text);

// A new random identifier as 32 lower-case hexadecimal digits (ids of devices and tests).
QString compactUuid();
