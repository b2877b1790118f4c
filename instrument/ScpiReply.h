#pragma once

#include <QString>
#include <QStringList>

// Pure helpers of the instrument page's SCPI text link: reply fields, numbers in replies, the model
// check and the commands built from the item selection. No widgets, no sockets.
namespace ScpiReply {

// A complete reply (ending in a line feed) as its comma-separated fields: every line feed counts as
// a separator, empty fields are kept, the empty rest after the last line feed is dropped. Field
// texts are left as the instrument sent them (a trailing carriage return is cut from each field).
QStringList fields(const QString& reply);

// A field as a number; overrange words ("inf", "-inf", "nan") and texts that are no number give NaN.
double value(const QString& field);

// A value as the page shows it in its tables: 10 significant digits, empty for NaN.
QString cellText(double value);

// A field as the CSV recording keeps it: the text the instrument sent (without surrounding
// blanks) when it is a finite number, empty for overrange words and other non-numbers.
QString recordedText(const QString& field);

// The fields of a Z512H readback reply: split on ',' and then on ';', pieces trimmed, empty pieces
// and echoed queries (ending in '?') left out.
QStringList readbackFields(const QString& reply);

// The model named in an identification reply: the first of the fields 1 .. n-2 that looks like
// "T" + three digits + a letter, else field 1 (field 0 for a single field), trimmed.
QString detectedModel(const QString& reply);

// The number of values a poll reply carries: the count of a ":NUMERIC:NORMAL:NUMBER n" that leads
// the command, 0 when it has none.
int normalItemCount(const QString& command);

// The poll start command: the item set-up command of the chart with the extra value items (the
// "Command" column of the selection list) appended after the charted ones, ending in "\r\n".
QString startCommand(const QString& itemCommand, const QStringList& extraItems);

// The harmonic recall start line for a model with n list items and r values per list.
QString harmonicStartCommand(const QString& model, int items, int rows);

}
