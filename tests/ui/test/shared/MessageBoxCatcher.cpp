/*
 * A 30 ms timer, running even inside a modal box's event loop, notes title and text of each
 * visible message box and closes it.
 */
#include "MessageBoxCatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

MessageBoxCatcher::MessageBoxCatcher(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &MessageBoxCatcher::sweep);
    m_timer->start(30);
}

MessageBoxCatcher::~MessageBoxCatcher()
{
    sweep();
}

void MessageBoxCatcher::sweep()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || box->property("caught").toBool())
            continue;
        box->setProperty("caught", true);
        titles << box->windowTitle();
        texts << box->text();
        // Ends the box with the result OK without clicking any of its buttons.
        box->done(QMessageBox::Ok);
    }
}
