#pragma once

#include <QString>

// Texts of the Z512 settings form read from replies that need a rule of their own.
namespace Z512Text {

// The update-rate item of the list ("50ms" .. "20s") that a ":RATE" part of a reply names: a
// value with its unit as it stands, a bare number in seconds as the nearest list entry.
QString rateText(const QString& part);

// "LINEAR" or "EXPONENT" for those words in any case, else the trimmed text in upper case.
QString normaliseAveragingType(const QString& text);

}
