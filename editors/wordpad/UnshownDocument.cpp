#include "editors/wordpad/UnshownDocument.h"

#include <QImage>

QVariant UnshownDocument::loadResource(int type, const QUrl&)
{
    // An empty value, not none: for none the document would read the name as a file itself.
    if (type != QTextDocument::ImageResource)
        return QString();
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    return pixel;
}
