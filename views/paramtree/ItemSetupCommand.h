#pragma once

#include <QString>
#include <QStringList>

// The numeric item set-up sent to an analyser, built from function texts that come from parameter
// files, dialogs and templates. A text holding ";", CR or LF would end the item, or the line, and
// smuggle a command of its own into the analyser: such texts are never sent. The test is the one
// every command value of the program passes (CommandText).
namespace ItemSetupCommand {

// ":NUMERIC:NORMAL:NUMBER n;:NUMERIC:NORMAL:" then "ITEMk <text>;" for k = 1..n, then CR LF.
QString build(const QStringList& functions);

// Whether the function text can stand in a set-up command.
bool isSendable(const QString& function);

// The index of the first text of the list that cannot be sent, -1 when all can.
int firstUnsendable(const QStringList& functions);

// The warning that a function text was refused.
QString refusalText(const QString& function);

}
