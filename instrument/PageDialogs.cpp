/*
 * Sends each box to the handler if one is set; otherwise shows it modally and returns the button
 * pressed.
 */
#include "instrument/PageDialogs.h"

namespace {
// Created at first use, so setHandler() does not depend on start-up order.
PageDialogs::Handler& currentHandler()
{
    static PageDialogs::Handler handler;
    return handler;
}
}

void PageDialogs::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

QMessageBox::StandardButton PageDialogs::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons)
{
    if (currentHandler())
        return currentHandler()(icon, title, text);
    QMessageBox box(icon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}
