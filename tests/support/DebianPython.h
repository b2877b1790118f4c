#pragma once

#include <QJsonValue>
#include <QStringList>

// Runs a script in Debian's own Python (/usr/bin/python3, which has the python3-* packages that
// scripts/deps installs, such as openpyxl) and reads the JSON it prints. An invalid value, with a
// warning holding the script's error output, when the script fails.
namespace DebianPython {

QJsonValue json(const QString& script, const QStringList& arguments = {});
// The script's standard output; empty on failure.
QByteArray run(const QString& script, const QStringList& arguments = {}, int timeoutMs = 120000);

}
