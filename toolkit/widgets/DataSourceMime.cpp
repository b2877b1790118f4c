/*
 * Turns a tree item into the byte payload of a drag and back; encode() and decode() must stay
 * mirror images.
 */
#include "toolkit/widgets/DataSourceMime.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QTreeWidgetItem>

namespace DataSourceMime {

QString sourceText(const QTreeWidgetItem* item)
{
    return item->text(0) + QLatin1Char(' ') + item->text(1) + QLatin1Char(' ') + item->whatsThis(0);
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

QString decode(const QByteArray& bytes)
{
    // Empty or truncated bytes raise no error here and simply yield an empty string.
    QDataStream in(bytes);
    QString text;
    in >> text;
    return text;
}

QMimeData* mimeDataFor(const QTreeWidgetItem* item)
{
    auto* mime = new QMimeData;
    mime->setData(kMimeType, encode(sourceText(item)));
    return mime;
}

}
