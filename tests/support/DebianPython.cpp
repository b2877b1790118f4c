/*
 * Hands the script to the interpreter with -c and blocks until it ends; json parses what run
 * returns.
 */
#include "tests/support/DebianPython.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace DebianPython {

QByteArray run(const QString& script, const QStringList& arguments, int timeoutMs)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    // A script that can't be started ends here too, as waitForFinished then returns false.
    if (!python.waitForFinished(timeoutMs) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning().noquote() << "python3 failed:" << python.readAllStandardError();
        return {};
    }
    return python.readAllStandardOutput();
}

QJsonValue json(const QString& script, const QStringList& arguments)
{
    const QByteArray out = run(script, arguments);
    // A script that succeeds but prints nothing also gives Undefined, without a warning.
    if (out.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << "python3 printed no JSON:" << out.left(500);
        return QJsonValue(QJsonValue::Undefined);
    }
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

}
