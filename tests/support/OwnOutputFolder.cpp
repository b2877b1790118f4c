// Every test program writes what the program writes "beside the program" (exports and pictures
// named by the time, to the second) into its own working folder: programs run side by side, and
// two of them exporting in the same second into the one folder of the test binaries would write
// over each other's files. A test that sets the output folder itself keeps its own.
#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

void useTheWorkingFolderForOutput()
{
    const QString file = qEnvironmentVariable("ZANTOR_SETTINGS_FILE");
    if (file.isEmpty())
        return;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.value(QStringLiteral("paths/output")).toString().trimmed().isEmpty())
        settings.setValue(QStringLiteral("paths/output"), QDir::currentPath());
}

}

Q_COREAPP_STARTUP_FUNCTION(useTheWorkingFolderForOutput)
