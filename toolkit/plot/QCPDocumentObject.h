#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QCustomPlot;

// Lets a QTextDocument hold a chart as a vector snapshot (QPicture) drawn inline and scaled to
// the space it gets, so reports stay independent of the chart widget after insertion.
class QCPDocumentObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    enum { PlotTextFormat = QTextFormat::UserObject + 3902 };
    enum { PicturePropertyId = 1, AreaPropertyId = 2 };

    explicit QCPDocumentObject(QObject* parent = nullptr);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

    static QTextCharFormat makePlotFormat(QCustomPlot* plot, int width = 0, int height = 0);
};
