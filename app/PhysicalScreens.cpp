#include "app/PhysicalScreens.h"

#include <QGuiApplication>
#include <QScreen>

QList<QRect> physicalScreenRects(int argc, char** argv)
{
    QList<QRect> rects;
    if (QCoreApplication::instance())
        return rects;
    int count = argc;
    QGuiApplication probe(count, argv);
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect g = screen->geometry();
        rects.append(QRect(qRound(g.x() * ratio), qRound(g.y() * ratio), qRound(g.width() * ratio),
                           qRound(g.height() * ratio)));
    }
    return rects;
}
