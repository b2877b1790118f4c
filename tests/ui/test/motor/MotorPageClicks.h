#pragma once

#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

// What the motor page tests do as a user: a click on the tool bar's button of an action, and the
// boxes seen so far as "title|text".
namespace MotorPageClicks {

inline void clickTool(QWidget* page, const QString& name)
{
    QAction* a = page->findChild<QAction*>(name);
    QVERIFY2(a, qPrintable(name));
    for (QToolBar* bar : page->findChildren<QToolBar*>()) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(name + QStringLiteral(" has no button")));
}

inline QStringList seen(const MessageBoxCatcher& boxes)
{
    QStringList all;
    for (int i = 0; i < boxes.texts.size(); ++i)
        all << boxes.titles.at(i) + QLatin1Char('|') + boxes.texts.at(i);
    return all;
}

}
