/*
 * Picks an entry of the page's report menu and answers a modal file dialog. The answer must be
 * queued first, because an open modal dialog blocks the caller while its event loop runs the
 * timer.
 */
#include "tests/ui/test/vodevu/VodEvuReportMenu.h"

#include "ui/test/vodevu/VodEvu.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

void VodEvuReportMenu::answerFileDialog(const QString& fileName)
{
    QTimer::singleShot(0, [fileName] {
        QFileDialog* dialog = nullptr;
        // On timeout the macro returns from the lambda only, before dialog is used.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

bool VodEvuReportMenu::trigger(VodEvu& page, const QString& entry)
{
    for (QAction* action : page.reportButton->menu()->actions()) {
        if (action->text() == entry) {
            action->trigger();
            return true;
        }
    }
    return false;
}
