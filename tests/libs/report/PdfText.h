#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Reads back what our reports put into a PDF written by Qt's PDF engine: per page, the texts
// (one line per text block, decoded through the fonts' ToUnicode maps) and the number of images.
// Just enough of PDF for Qt's own output; no general PDF reader.
class PdfText
{
public:
    struct Page
    {
        QStringList lines;
        int imageCount = 0;
        QString text() const { return lines.join(QLatin1Char('\n')); }
    };

    static QList<Page> read(const QByteArray& pdf, QString* error = nullptr);
    static QList<Page> readFile(const QString& path, QString* error = nullptr);
};
