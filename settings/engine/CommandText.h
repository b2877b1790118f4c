#pragma once

#include <QString>

// The guard of the text that goes into a command line: typed into a settings field, or a
// parameter's function text from a file, a template or a table cell. The analyser takes ";" as the
// start of the next command and a control character (line ends, NUL, tabs, U+0085 and the other
// C0 and C1 controls) as the end or a break of the line, and the link writes the line as Latin-1,
// where a character past U+00FF arrives as "?" (U+2028, U+FF1B and U+037E would become a
// question mark, not the separator they look like). Such texts are refused, never cleaned.
namespace CommandText {

// The integration and store timers of the forms: hours, minutes and seconds.
constexpr int TimerHoursMost = 99999;
constexpr int TimerMinutesMost = 59;
constexpr int TimerSecondsMost = 59;
// The scaling values (VT and CT ratios, scaling factor, sensor ratio).
constexpr double ScalingLowest = 0.0001;
constexpr double ScalingHighest = 99999.9999;
// A typed number longer than this holds more digits than a double keeps.
constexpr int MaxNumberLength = 32;

// Why the text cannot stand in a command line as it is (";", "the control character U+0000",
// ...), a null text when it can.
QString unsafeReason(const QString& text);
bool isSafeValue(const QString& text);

// The text as a message shows it: control characters written as <U+0000>, cut after 60 characters.
QString shown(const QString& text);

// Whether the text is a decimal number as the analyser reads one (an optional sign, digits with
// an optional point, an optional exponent; blanks around it), finite and at most MaxNumberLength
// characters long.
bool isNumber(const QString& text);

// The refusal of a typed value of the named field, a null text when it can be sent: a text that
// cannot stand in a command line, and for numbers one that is none or lies outside the field's
// range. A field left blank is taken (it goes out as it is; a whole number reads 0). The messages
// end with "nothing was sent to the analyser".
QString textRefusal(const QString& field, const QString& text);
QString numberRefusal(const QString& field, const QString& text, double lowest, double highest);
// A whole number within lowest .. highest, given in *value when it is taken.
QString wholeNumberRefusal(const QString& field, const QString& text, int lowest, int highest, int* value);

}
