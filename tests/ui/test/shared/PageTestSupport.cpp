/*
 * Drives a page by the object names of its actions and widgets, as a user would by mouse and file
 * dialog. trigger() and clickTool() check with QVERIFY2 and QFAIL, which on failure leave only the
 * helper: the calling test runs on with the failure recorded.
 */
#include "tests/ui/test/shared/PageTestSupport.h"

#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QtTest>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace PageTestSupport {

void trigger(QWidget* page, const QString& name)
{
    QAction* a = page->findChild<QAction*>(name);
    QVERIFY2(a, qPrintable(name));
    QVERIFY2(a->isEnabled() || !a->isVisible(), qPrintable(name + QStringLiteral(" is disabled")));
    a->trigger();
}

void clickTool(QWidget* page, const QString& name)
{
    QAction* a = page->findChild<QAction*>(name);
    QVERIFY2(a, qPrintable(name));
    // The action can sit on any of the page's tool bars; widgetForAction() gives null for a bar
    // without it.
    for (QToolBar* bar : page->findChildren<QToolBar*>()) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(name + QStringLiteral(" has no button")));
}

void doubleClickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // visualItemRect() is in viewport coordinates, so the events go to the viewport, not to the
    // tree.
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &twice);
}

// Looks at the page right after the trigger without waiting, so the connection must be made before
// trigger() returns.
bool connectPage(QWidget* page)
{
    trigger(page, QStringLiteral("Connect"));
    return page->findChild<QAction*>(QStringLiteral("Connect"))->text() == QLatin1String("Connected")
        && page->findChild<QAction*>(QStringLiteral("Start"))->isEnabled();
}

bool capture(QWidget* page, int seconds)
{
    page->findChild<QSpinBox*>(QStringLiteral("timingSpin"))->setValue(seconds);
    trigger(page, QStringLiteral("Start"));
    QAction* start = page->findChild<QAction*>(QStringLiteral("Start"));
    QAction* stop = page->findChild<QAction*>(QStringLiteral("Stop"));
    // Stop is enabled while the capture runs; the Start action counts down meanwhile.
    if (!QTest::qWaitFor([stop] { return stop->isEnabled(); }, 5000))
        return false;
    // Waiting first for Stop to be enabled keeps this from being true before the capture has
    // begun. A capture of 3 seconds gets 8000 ms to end.
    const auto ended = [start, stop] { return !stop->isEnabled() && start->text() == QLatin1String("Start"); };
    return QTest::qWaitFor(ended, (seconds + 5) * 1000);
}

void answerFileDialog(const QString& path)
{
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user would: the dialog's view may not list the file yet.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        else
            dialog->selectFile(path);
        // Queued, so the dialog is accepted only after this callback has returned to the event
        // loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

void linkRuntimeResources()
{
    if (!QFileInfo::exists(QStringLiteral("res")))
        QFile::link(TestPaths::runtimeDir() + QStringLiteral("/res"), QStringLiteral("res"));
}

}
