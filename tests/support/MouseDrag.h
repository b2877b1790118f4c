#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// A drag with the left button across a widget at height y, from x = fromX to toX. The events go
// straight to the widget, as the window would deliver them, so nothing depends on where the
// display's pointer happens to be: the pointer over fromX, pressed, moved in two steps, released.
inline void mouseDrag(QWidget* widget, int fromX, int toX, int y)
{
    auto send = [widget, y](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF local(x, y);
        QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseMove, fromX, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, fromX, Qt::LeftButton, Qt::LeftButton);
    // The part under the pointer is taken again at the first move of a drag, which a hand makes
    // within the pressed pixel.
    send(QEvent::MouseMove, fromX, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, (fromX + toX) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, toX, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, toX, Qt::LeftButton, Qt::NoButton);
}
