#pragma once

#include <QString>
#include <QStringList>

// The guard of the text a user types into a settings field before it goes into a command line.
// The analyser takes ";" as the start of the next command and a line end as the end of the line,
// so a value holding either would send commands the user never chose: such values are refused.
namespace CommandText {

// Whether a typed value can stand in a command line as it is (no ";", carriage return or line feed).
bool isSafeValue(const QString& text);
bool allSafe(const QStringList& texts);

// The pattern of a safe value, for the validators of the edit fields.
QString safeValuePattern();

}
