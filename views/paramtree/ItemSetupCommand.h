#pragma once

#include <QString>
#include <QStringList>

// The numeric item set-up sent to an analyser, built from function texts that come from parameter
// files, dialogs, table cells and templates. A text that cannot stand in a command line (";", a
// control character, a character the link's Latin-1 cannot carry: CommandText) would end the
// item, or the line, and smuggle a command of its own into the analyser; one that begins with ":"
// or "*" is a command header, not an item. Such texts are never sent.
namespace ItemSetupCommand {

// ":NUMERIC:NORMAL:NUMBER n;:NUMERIC:NORMAL:" then "ITEMk <text>;" for k = 1..n, then CR LF.
QString build(const QStringList& functions);

// Why the function text cannot stand in a set-up command, a null text when it can.
QString unsendableReason(const QString& function);
bool isSendable(const QString& function);

// The index of the first text of the list that cannot be sent, -1 when all can.
int firstUnsendable(const QStringList& functions);

// The warning that a function text was refused: what it holds.
QString refusalText(const QString& function);

}
