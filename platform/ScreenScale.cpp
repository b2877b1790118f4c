#include "platform/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

QString screenScaleFactorText(const QList<int>& physicalHeights)
{
    QStringList factors;
    for (int h : physicalHeights) {
        const double factor = h > 1080 ? h / 1080.0 : 1.0;
        factors.append(QString::number(factor, 'f', 1));
    }
    return factors.join(QLatin1Char(';'));
}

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
