/*
 * Converts pictures to PNG bytes, Base64 and data URIs, and back. Encoding stacks toPng,
 * toPngBase64 and toPngDataUri; decoding runs the other way, from fromDataUri through fromBase64
 * to fromBytes, where the byte and pixel limits are applied. A refused or unreadable picture comes
 * back as a null image, with no reason given.
 */
#include "editors/shared/EmbeddedImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace EmbeddedImage {

QByteArray toPng(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave part of a file in the buffer, so the bytes are dropped.
    if (!image.save(&buffer, "PNG"))
        bytes.clear();
    return bytes;
}

QByteArray toPngBase64(const QImage& image)
{
    return toPng(image).toBase64();
}

QString toPngDataUri(const QImage& image)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(toPngBase64(image));
}

QImage fromBytes(const QByteArray& bytes, const char* format, qint64 pixelLimit)
{
    // A caller can only tighten the limit, never raise it above maxPixels.
    const qint64 limit = qMin(pixelLimit, maxPixels);
    if (bytes.isEmpty() || bytes.size() > maxEncodedBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A small file may declare a huge picture: refuse it before its pixels are allocated.
    const QSize size = reader.size();
    // Widened to 64 bits first, as the product of two ints can overflow.
    if (size.isValid() && qint64(size.width()) * size.height() > limit)
        return {};
    // Some formats give no size before decoding, so the result is measured again.
    QImage image = reader.read();
    if (!image.isNull() && qint64(image.width()) * image.height() > limit)
        return {};
    return image;
}

QImage readFile(const QString& fileName)
{
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}

QImage fromBase64(const QByteArray& base64, const char* format)
{
    // Checked before decoding: 67108864 bytes need 22369622 groups of 4 characters, 89478488,
    // which is exactly this bound.
    if (base64.size() > maxEncodedBytes / 3 * 4 + 4)
        return {};
    return fromBytes(QByteArray::fromBase64(base64), format);
}

bool isDataUri(const QString& name)
{
    return name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

namespace {

// The Base64 text of a picture's data URI; empty for every other text.
QByteArray dataUriBase64(const QString& uri)
{
    if (!uri.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive))
        return {};
    const qsizetype comma = uri.indexOf(QLatin1Char(','));
    // In "data:image/png;base64,AAAA" the comma is at 21, and the 21 characters before it must end
    // in ";base64".
    if (comma < 0 || !uri.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return {};
    return QStringView(uri).mid(comma + 1).toLatin1();
}

}

QImage fromDataUri(const QString& uri)
{
    const QByteArray base64 = dataUriBase64(uri);
    return base64.isEmpty() ? QImage() : fromBase64(base64);
}

qint64 declaredPixels(const QString& uri)
{
    const QByteArray base64 = dataUriBase64(uri);
    if (base64.isEmpty() || base64.size() > maxEncodedBytes / 3 * 4 + 4)
        return -1;
    QBuffer buffer;
    buffer.setData(QByteArray::fromBase64(base64));
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    return size.isValid() ? qint64(size.width()) * size.height() : -1;
}

}
