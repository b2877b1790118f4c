#pragma once

#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include <QPushButton>
#include <QWidget>
#include <QtTest>

// What the motor page tests do as a user: a click on the tool bar's button of an action or on a
// push button, and the boxes seen so far as "title|text".
namespace MotorPageClicks {

inline void clickTool(QWidget* page, const QString& name)
{
    PageTestSupport::clickTool(page, name);
}

inline void clickButton(QWidget* page, const QString& name)
{
    auto* button = page->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList seen(const MessageBoxCatcher& boxes)
{
    QStringList all;
    for (int i = 0; i < boxes.texts.size(); ++i)
        all << boxes.titles.at(i) + QLatin1Char('|') + boxes.texts.at(i);
    return all;
}

}
