#pragma once

#include <QString>
#include <QStringList>

// The comma-separated fields of the text files the viewer reads (COMTRADE, CSV): split at every
// comma with empty fields kept and each field trimmed; numbers read locale-independently, a text
// that is not a number reading as 0.
namespace TextFields {

QStringList split(const QString& line);
double toDouble(const QString& field);
int toInt(const QString& field);

} // namespace TextFields
