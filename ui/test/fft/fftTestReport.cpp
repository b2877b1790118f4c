// The FFT test page's report: a title, the chart, the spectrum and the report table, laid out on
// whatever printer it is given (the preview's, or a PDF file's).
#include "ui/test/fft/fftTest.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/DesktopFileOpener.h"
#include "toolkit/plot/QCPDocumentObject.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/fft/TestPageCurveList.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

QString fftTest::reportHtml() const
{
    QString html = QStringLiteral("<table width='100%' border='0' bordercolor='#666666' align='center' "
                                  "frame='border' cellspacing='0' cellpadding='1' rules='all' "
                                  "style='font-size:10pt;'>");
    for (const QString& line : reportLines)
        html += QStringLiteral("<tr><td width=100%>") + line + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table>");
    return html;
}

void fftTest::printPreview(QPrinter* printer)
{
    const QString html = reportHtml();
    QTextEdit edit;
    QTextDocument* document = edit.document();
    document->documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, new QCPDocumentObject(&edit));
    QTextCursor cursor(document);

    QTextCharFormat title;
    title.setFontPointSize(13);
    title.setFontWeight(QFont::Normal);
    title.setForeground(Qt::black);
    cursor.insertText(tr("fftTest Report"), title);
    cursor.insertBlock();

    QCustomPlot* chart = m_panel->plotQh->plot();
    selectBand()->setVisible(false);
    chart->setBackground(Qt::transparent);
    m_panel->plotM->setBackground(Qt::transparent);
    const QString object(QChar::ObjectReplacementCharacter);
    const int chartHeight = m_panel->plotQh->rowCount() > 3 ? 430 : 360;
    cursor.insertText(object, QCPDocumentObject::makePlotFormat(chart, 600, chartHeight));
    cursor.insertBlock();
    if (m_panel->plotM->graphCount() >= 1) {
        cursor.insertText(object, QCPDocumentObject::makePlotFormat(m_panel->plotM, 600, 200));
        cursor.insertBlock();
    }
    cursor.insertHtml(html);

    const QPageLayout layout(QPageSize(QPageSize::A2), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1),
                             QPageLayout::Millimeter);
    printer->setPageLayout(layout);
    document->setPageSize(printer->pageLayout().paintRectPixels(printer->resolution()).size());
    document->print(printer);

    if (m_curves->bandVisible)
        selectBand()->setVisible(true);
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void fftTest::onPrintTriggered()
{
    QPrintPreviewDialog preview;
    connect(&preview, SIGNAL(paintRequested(QPrinter*)), this, SLOT(printPreview(QPrinter*)));
    preview.setWindowFlags(preview.windowFlags() | Qt::WindowMinMaxButtonsHint);
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void fftTest::onPdfTriggered()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                      OutputDirectory::instance().filePath(QStringLiteral("report.pdf")),
                                                      QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printPreview(&printer);
    DesktopFileOpener::open(path);
}
