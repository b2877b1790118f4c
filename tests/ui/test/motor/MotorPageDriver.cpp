/*
 * Works a page through simulated mouse clicks instead of triggering actions directly; a failed
 * lookup fails the test but returns only from the helper, so the caller runs on.
 */
#include "tests/ui/test/motor/MotorPageDriver.h"

#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

void MotorPageDriver::clickAction(QWidget* page, const QString& name)
{
    auto* action = page->findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    for (QToolBar* bar : page->findChildren<QToolBar*>()) {
        // Null for a bar that doesn't hold the action, so the search goes on to the next one.
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(name + QStringLiteral(" has no button")));
}

void MotorPageDriver::clickButton(QWidget* page, const QString& name)
{
    auto* button = page->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList MotorPageDriver::seen(const MessageBoxCatcher& boxes)
{
    QStringList all;
    // Pairs the two lists by index, so titles needs an entry for each text.
    for (int i = 0; i < boxes.texts.size(); ++i)
        all << boxes.titles.at(i) + QLatin1Char('|') + boxes.texts.at(i);
    return all;
}
