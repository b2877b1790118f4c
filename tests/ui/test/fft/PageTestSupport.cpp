/*
 * Lets tests get past modal file dialogs and find the program's resources. A dialog is answered by
 * a polling timer that is started beforehand and fires inside the dialog's own event loop.
 */
#include "tests/ui/test/fft/PageTestSupport.h"

#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace PageTestSupport {

void answerFileDialog(const QString& path)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped at the first dialog, so one call answers one dialog. Deletion is deferred
        // because this code runs from the timer's own signal.
        timer->stop();
        timer->deleteLater();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user would: the dialog's view may not list the file yet.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        else
            dialog->selectFile(path);
        // Queued, so this handler returns before the dialog starts to close.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start();
}

void linkRuntimeResources()
{
    // Both paths are relative to the working directory, and an existing "res" is left alone.
    if (!QFileInfo::exists(QStringLiteral("res")))
        QFile::link(TestPaths::runtimeDir() + QStringLiteral("/res"), QStringLiteral("res"));
}

}
