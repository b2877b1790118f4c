#pragma once

#include <QString>
#include <QStringList>

class MessageBoxCatcher;
class QWidget;

// How the motor page tests work a page: clicks on the tool-bar button of an action and on push
// buttons, found by object name, and the boxes the page opened as "title|text".
namespace MotorPageDriver {
void clickAction(QWidget* page, const QString& name);
void clickButton(QWidget* page, const QString& name);
QStringList seen(const MessageBoxCatcher& boxes);
}
