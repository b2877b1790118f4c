/*
 * Converts an office file by running soffice headless as a child process. convert() finds the
 * program, has writeProfile() prepare a profile folder under the output folder, starts the process
 * and checks that the result file is there. The profile must be written before the start, since
 * soffice takes its recalculation setting from it. Failures return an empty path with the reason
 * in *error, so error must point to a string.
 */
#include "tests/support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace LibreOffice {

namespace {

// Calc's "Recalculation on file load" for Excel 2007 and newer: 0 always, 1 never (the default).
bool writeProfile(const QString& profile, bool recalculate, QString* error)
{
    if (!QDir().mkpath(profile + QStringLiteral("/user"))) {
        *error = QStringLiteral("cannot make the profile folder %1").arg(profile);
        return false;
    }
    QFile settings(profile + QStringLiteral("/user/registrymodifications.xcu"));
    // A settings file already there is kept whatever recalculate says; this holds because
    // convert() uses a different folder for each setting.
    if (settings.exists())
        return true;
    if (!settings.open(QIODevice::WriteOnly)) {
        *error = settings.errorString();
        return false;
    }
    settings.write(QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                       "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                       "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
                       "oor:op=\"fuse\"><value>%1</value></prop></item>\n"
                       "</oor:items>\n")
                       .arg(recalculate ? 0 : 1)
                       .toUtf8());
    return true;
}

}

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QString convert(const QString& file, const QString& format, const QString& outputFolder, bool recalculate, QString* error)
{
    const QString soffice = program();
    if (soffice.isEmpty()) {
        *error = QStringLiteral("soffice is not installed");
        return {};
    }
    // The two settings get separate folders, so a profile written for cached values never serves a
    // recalculating run. The path is absolute because it is turned into a file URL below.
    const QString profile = QDir(outputFolder).absoluteFilePath(recalculate ? QStringLiteral(".lo-recalculate")
                                                                            : QStringLiteral(".lo-cached"));
    if (!writeProfile(profile, recalculate, error))
        return {};
    QDir().mkpath(outputFolder);
    // A table in UTF-8, each cell as Calc shows it (its number format applied).
    const QString filter = format == QLatin1String("csv")
        ? QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true")
        : format;
    QProcess lo;
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                       QStringLiteral("--outdir"), outputFolder, file});
    // A first start makes its profile: generous, to fail instead of hanging.
    const bool finished = lo.waitForFinished(180000);
    const QString output = QString::fromLocal8Bit(lo.readAll());
    // The result is named after the input without its last suffix: "a.b.xlsx" to "pdf" gives
    // "a.b.pdf". The suffix comes from format, since filter also carries options for csv.
    const QString result = QDir(outputFolder).absoluteFilePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
    // An exit code of 0 is not enough: the result file must exist too.
    if (!finished || lo.exitCode() != 0 || !QFileInfo::exists(result)) {
        if (!finished)
            lo.kill();
        *error = QStringLiteral("soffice did not convert %1 to %2: %3").arg(file, format, output);
        return {};
    }
    return result;
}

}
