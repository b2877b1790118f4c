#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Readers of the text replies of the analysers, shared by the settings forms: the instrument page
// hands a form one reply (line ends already turned into ","), the readers pick values out of it.
// Keywords are found in any letter case; a value is the text after the last blank of its part.
namespace ReplyText {

// An instrument error reply: a minus sign first (a negative code) and a comma before its message.
bool isErrorReply(const QString& text);

// The text after the last blank, trimmed; the whole text, trimmed, when it holds no blank.
QString lastWord(const QString& text);

// The value after the last blank of a part, trimmed; nothing when the part has no blank or nothing
// follows it (a part without a value is skipped by the readers, never read as 0).
std::optional<QString> valueAfterLastBlank(const QString& part);

// "ON" true, "OFF" false (any case), otherwise an integer that is not 0; a text that is none of
// these is false.
bool parseOnOff(const QString& text);

// As parseOnOff, but nothing for a text that is neither "ON", "OFF" nor an integer.
std::optional<bool> onOffValue(const QString& text);

// A number in the C locale; nothing when the text is not one.
std::optional<double> numberValue(const QString& text);

// A range with its unit: "500MA" and "50MV" give 0.5 and 0.05, "5A" and "300V" 5 and 300, a bare
// number itself; a text that is no number gives 0.
double parseRangeValue(const QString& text);
double rangeValueOfLastWord(const QString& text);

// The element number after "ELEMent" (any case): the digits that start the text after it; 0 when
// the text names no element or no digits follow.
int elementNumber(const QString& text);

// The value of an "ELEMentN value" text: what follows the element digits, read as a number.
bool parseElementValue(const QString& text, double* value);
// Every "ELEMentN value" slice of the text into values[N-1] (N from 1 to count).
void parseElementValues(const QString& text, double* values, int count);
// The "ELEMentN value" slices of one scaling section (from key to the next scaling key).
void parseScalingSection(const QString& text, const QString& key, double* values, int count);

// The reply split at ";" and then at ",", empty pieces dropped, every piece trimmed.
QStringList splitReplyTokens(const QString& text);

// A filter value: "OFF" switches the filter off; a number switches it on with the cut-off in kHz,
// limited to 0.1 .. 100. Anything else fails and changes nothing.
bool parseFilterValue(const QString& text, bool* on, double* kHz);

// A number in the shortest general form with up to six significant digits ("1.000" as "1").
QString shortNumber(double value);

}
