/*
 * Composes a report in a text document that is never shown, with the title, the chart, an optional
 * zoomed plot and the caller's HTML, and prints it on one page format. preview() opens a dialog
 * that asks its receiver for the pages whenever it needs them.
 */
#include "toolkit/plot/ChartReportPrinter.h"

#include "toolkit/plot/QCPDocumentObject.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ChartReportPrinter {

void print(QPrinter* printer, const QString& title, QCPHighChart* chart, QCustomPlot* zoomPlot, const QString& html)
{
    if (!printer || !chart)
        return;
    QTextEdit edit;
    QTextDocument* document = edit.document();
    // Plots are embedded as text objects, and this handler draws them.
    document->documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, new QCPDocumentObject(&edit));
    QTextCursor cursor(document);

    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(13);
    titleFormat.setFontWeight(QFont::Normal);
    titleFormat.setForeground(QBrush(Qt::black, Qt::SolidPattern));
    cursor.insertText(title, titleFormat);
    cursor.insertBlock();

    QCPHighSelectRange* band = chart->selectRange();
    const bool bandShown = band && band->visible();
    // The selection band must not appear on paper; its former visibility is restored after
    // printing.
    if (band)
        band->setVisible(false);
    QCustomPlot* plot = chart->plot();
    plot->setBackground(Qt::transparent);
    if (zoomPlot)
        zoomPlot->setBackground(Qt::transparent);

    // Each embedded plot occupies one such character, whose format carries the plot and its size.
    const QString object(QChar::ObjectReplacementCharacter);
    // Four or more rows get a taller picture.
    const int chartHeight = chart->rowCount() < 4 ? 360 : 430;
    cursor.insertText(object, QCPDocumentObject::makePlotFormat(plot, 600, chartHeight));
    cursor.insertBlock();
    if (zoomPlot && zoomPlot->graphCount() >= 1) {
        cursor.insertText(object, QCPDocumentObject::makePlotFormat(zoomPlot, 600, 200));
        cursor.insertBlock();
    }
    cursor.insertHtml(html);

    const QPageLayout layout(QPageSize(QPageSize::A2), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1),
                             QPageLayout::Millimeter);
    printer->setPageLayout(layout);
    // Read after the layout is set, as the rectangle depends on it; the document then breaks its
    // pages at this size.
    const QRect paint = printer->pageLayout().paintRectPixels(printer->resolution());
    document->setPageSize(QSizeF(paint.width(), paint.height()));
    document->print(printer);

    if (band)
        band->setVisible(bandShown);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void preview(QObject* receiver)
{
    QPrintPreviewDialog dialog;
    // Connected by name, so the receiver needs a slot with exactly this signature; a mismatch
    // shows only at run time.
    QObject::connect(&dialog, SIGNAL(paintRequested(QPrinter*)), receiver, SLOT(printPreview(QPrinter*)));
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMinMaxButtonsHint);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

}
