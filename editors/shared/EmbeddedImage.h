#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Pictures that travel inside the editors' documents: PNG bytes in standard Base64, in the
// spreadsheet's image records and the word pad's data URIs. A document's pictures are only ever
// decoded from its embedded bytes; a file is read only when the user picks it (readFile).
namespace EmbeddedImage {

// The largest picture we decode (bytes of the encoded file, and pixels of the result).
constexpr qsizetype maxEncodedBytes = 64 * 1024 * 1024;
constexpr qint64 maxPixels = 64LL * 1024 * 1024;

// The picture saved with the PNG writer at default quality; empty when it cannot be encoded.
QByteArray toPng(const QImage& image);
// toPng in standard Base64 with "=" padding.
QByteArray toPngBase64(const QImage& image);
// "data:image/png;base64," and the Base64 text of the picture's PNG file.
QString toPngDataUri(const QImage& image);

// A picture from encoded bytes (any format Qt reads, or only the one named); a null image when the
// bytes are empty, too large, declare more than pixelLimit pixels or do not decode.
QImage fromBytes(const QByteArray& bytes, const char* format = nullptr, qint64 pixelLimit = maxPixels);
// fromBytes of Base64 text.
QImage fromBase64(const QByteArray& base64, const char* format = nullptr);
// The picture of a "data:image/...;base64," URI; a null image for every other text.
QImage fromDataUri(const QString& uri);
// The pixels the picture of a "data:image/...;base64," URI says it has, read from its header
// without decoding it; -1 when it says none.
qint64 declaredPixels(const QString& uri);
// True for a "data:" URI (the only kind of image name the editors resolve by itself).
bool isDataUri(const QString& name);
// The picture file the user chose to insert; a null image when it is unreadable or too large.
QImage readFile(const QString& fileName);

}
