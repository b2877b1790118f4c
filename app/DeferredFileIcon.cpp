#include "app/DeferredFileIcon.h"

#include <QFileInfo>

QIcon DeferredFileIcon::make(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    // Taken as absolute now: the working directory may change before the icon is drawn.
    return QIcon(new DeferredFileIcon(QFileInfo(path).absoluteFilePath()));
}

DeferredFileIcon::DeferredFileIcon(const QString& path)
    : path(path)
    , icon(std::make_shared<QIcon>())
{
}

const QIcon& DeferredFileIcon::loaded()
{
    if (icon->isNull() && !path.isEmpty()) {
        *icon = QIcon(path);
        path.clear(); // read once, even when the file gives nothing
    }
    return *icon;
}

void DeferredFileIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredFileIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap DeferredFileIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

QPixmap DeferredFileIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return loaded().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredFileIcon::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return loaded().availableSizes(mode, state);
}

bool DeferredFileIcon::isNull()
{
    return loaded().isNull();
}

QString DeferredFileIcon::key() const
{
    return QStringLiteral("DeferredFileIcon");
}

QIconEngine* DeferredFileIcon::clone() const
{
    return new DeferredFileIcon(*this);
}
