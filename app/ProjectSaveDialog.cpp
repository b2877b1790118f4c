/*
 * Asks for a file to save to and returns its path with the project extension, or an empty string
 * when the user backs out.
 */
#include "app/ProjectSaveDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

QString ProjectSaveDialog::withExtension(const QString& name)
{
    const QString suffix = QLatin1Char('.') + QLatin1String(kExtension);
    // An empty name stays empty, so no selection never turns into a bare extension. Case is
    // ignored, so an upper-case extension is not doubled.
    if (name.isEmpty() || name.endsWith(suffix, Qt::CaseInsensitive))
        return name;
    return name + suffix;
}

QString ProjectSaveDialog::ask(const QString& caption)
{
    QFileDialog dialog(nullptr, caption, QString(), QCoreApplication::translate("MainWindow", "project file(*.mv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(kExtension));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    // The default suffix serves names without one; this also completes a name with another suffix,
    // such as "plan.txt".
    const QString path = withExtension(chosen);
    // The dialog asked about replacing the name it returned; a name completed here is another file.
    if (path != chosen && QFileInfo::exists(path)) {
        const auto answer = QMessageBox::warning(
            nullptr, caption,
            QCoreApplication::translate("MainWindow", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(path).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Closing the box counts as No, which is also the default button.
        if (answer != QMessageBox::Yes)
            return QString();
    }
    return path;
}
