/*
 * Turns plots and the pictures inside a report into data that can travel without the program. The
 * HTML path serialises the document, then swaps the name of each picture for a PNG data URI, and
 * the clipboard copy builds on it. The picture path paints the whole document into a pixmap
 * instead.
 */
#include "viewers/ReportPictures.h"

#include "editors/shared/EmbeddedImage.h"
#include "toolkit/plot/PlotPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <qcustomplot.h>

QString plotToDataUrl(QCustomPlot* plot, int width, int height)
{
    return EmbeddedImage::toPngDataUri(PlotPicture::toPixmap(plot, width, height).toImage());
}

QString htmlWithEmbeddedImages(QTextEdit* editor)
{
    QTextDocument* document = editor->document();
    QString html = document->toHtml();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
            const QImage image = resource.canConvert<QImage>() ? resource.value<QImage>() : QImage();
            // Every occurrence of the name is replaced at once, so a picture used twice is
            // embedded in both places on the first pass. A picture that does not load keeps its
            // name.
            if (!image.isNull())
                html.replace(name, EmbeddedImage::toPngDataUri(image));
        }
    }
    return html;
}

void copyReportToClipboard(QTextEdit* editor)
{
    auto* mime = new QMimeData;
    mime->setHtml(htmlWithEmbeddedImages(editor));
    mime->setText(editor->toPlainText());
    // The clipboard takes ownership of mime, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void copyReportAsPicture(QTextEdit* editor)
{
    const QSizeF size = editor->document()->size();
    QPixmap picture(qRound(size.width()), qRound(size.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    editor->document()->drawContents(&painter);
    // The painter has to let go of the pixmap before it is handed on.
    painter.end();
    QApplication::clipboard()->setPixmap(picture);
}
