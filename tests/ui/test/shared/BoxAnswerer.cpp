/*
 * A 20 ms timer, which also fires inside a modal box's own event loop, finds visible message
 * boxes, notes title and text at the same index of both lists, and presses a button.
 */
#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

BoxAnswerer::BoxAnswerer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &BoxAnswerer::sweep);
    m_timer->start(20);
}

QString BoxAnswerer::lastText(const QString& title) const
{
    for (qsizetype i = titles.size() - 1; i >= 0; --i)
        if (titles.at(i) == title)
            return texts.at(i);
    return QString();
}

void BoxAnswerer::clear()
{
    titles.clear();
    texts.clear();
}

BoxAnswerer::~BoxAnswerer()
{
    sweep();
}

void BoxAnswerer::sweep()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || box->property("answered").toBool())
            continue;
        // Marked before the click, so that a later sweep does not note the same box twice.
        box->setProperty("answered", true);
        titles << box->windowTitle();
        texts << box->text();
        // A Yes button marks a question. If the box lacks the chosen answer, OK is tried next,
        // then the first button.
        QAbstractButton* button = box->button(QMessageBox::Yes) ? box->button(questionAnswer) : nullptr;
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->done(0);
    }
}
