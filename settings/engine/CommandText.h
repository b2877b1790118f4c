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

// Whether a typed value is a decimal number as the analyser reads one (an optional sign, digits
// with an optional point, an optional exponent; blanks or tabs around it), or a field left empty.
// The fields of ratios, factors and times take nothing else: any other text would be sent as part
// of the line.
bool isNumberOrBlank(const QString& text);
// What the form says when a typed value is no number.
QString notANumberText(const QString& text);

}
