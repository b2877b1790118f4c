/*
 * Builds the command line that tells an analyser which values to report, and finds function texts
 * that must not go into it. The checks all rest on unsendableReason; build does none itself, so
 * its callers have to screen the list first.
 */
#include "views/paramtree/ItemSetupCommand.h"

#include "settings/engine/CommandText.h"

#include <QCoreApplication>

QString ItemSetupCommand::build(const QStringList& functions)
{
    // For "U,1" and "I,1" the line is ":NUMERIC:NORMAL:NUMBER 2;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2
    // I,1;" plus CR LF.
    QString command = QStringLiteral(":NUMERIC:NORMAL:NUMBER %0").arg(functions.size());
    command += QStringLiteral(";:NUMERIC:NORMAL:");
    for (int k = 0; k < functions.size(); ++k)
        command += QStringLiteral("ITEM%0 ").arg(k + 1) + functions.at(k) + QLatin1Char(';');
    return command + QStringLiteral("\r\n");
}

QString ItemSetupCommand::unsendableReason(const QString& function)
{
    const QString unsafe = CommandText::unsafeReason(function);
    if (!unsafe.isNull())
        return unsafe;
    // Trimmed first, so that leading blanks do not hide the ":" or "*". A null result means
    // sendable.
    const QString item = function.trimmed();
    if (item.startsWith(QLatin1Char(':')) || item.startsWith(QLatin1Char('*')))
        return QCoreApplication::translate("ItemSetupCommand", "a leading \"%1\", which starts a command of its own")
            .arg(item.at(0));
    return QString();
}

bool ItemSetupCommand::isSendable(const QString& function)
{
    return unsendableReason(function).isNull();
}

int ItemSetupCommand::firstUnsendable(const QStringList& functions)
{
    for (int i = 0; i < functions.size(); ++i)
        if (!isSendable(functions.at(i)))
            return i;
    // An empty list gives -1 too.
    return -1;
}

QString ItemSetupCommand::refusalText(const QString& function)
{
    // Both texts are filled in by one arg call, so a "%2" inside the function text is not
    // replaced.
    return QCoreApplication::translate("ItemSetupCommand", "The SCPI text \"%1\" holds %2 and cannot be sent to the analyser.")
        .arg(CommandText::shown(function), unsendableReason(function));
}
