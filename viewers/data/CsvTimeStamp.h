#pragma once

#include <QString>

// The time in column 0 of a viewer's rows, in one of three forms tried in this order: local date
// and time "yyyy-MM-dd hh:mm:ss:zzz"; the same with three more digits (microseconds, which are
// dropped); a plain number of milliseconds. The fault recorder writes its fraction after a point
// ("yyyy-MM-dd hh:mm:ss.zzzzzz"), which reads the same.
namespace CsvTimeStamp {
// Milliseconds since the epoch for the date forms, the number itself for the plain form.
double msecs(const QString& text, bool* ok = nullptr);
// Whether text is in one of the forms; cheap enough to ask for every row of a large file.
bool isReadable(const char* text, qsizetype size);
} // namespace CsvTimeStamp
