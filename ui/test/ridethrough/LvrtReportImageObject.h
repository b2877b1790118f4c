#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QTextObjectInterface>

// Draws a report image inside a QTextDocument: characters of object type 7999 carry the image
// index (UserProperty + 1), width (+ 2) and height (+ 3) in their format.
class LvrtReportImageObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = 7999;

    explicit LvrtReportImageObject(QObject* parent = nullptr) : QObject(parent) {}

    const QList<QImage>* images = nullptr;

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};
