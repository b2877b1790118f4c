// The FFT test page's report: a title, the chart, the spectrum and the report table, laid out on
// whatever printer it is given (the preview's, or a PDF file's).
#include "ui/test/fft/fftTest.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/PrintedPdf.h"
#include "toolkit/plot/ChartReportPrinter.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QFileDialog>
#include <QPrinter>

QString fftTest::reportHtml() const
{
    QString html = QStringLiteral("<table width='100%' border='0' bordercolor='#666666' align='center' "
                                  "frame='border' cellspacing='0' cellpadding='1' rules='all' "
                                  "style='font-size:10pt;'>");
    // Each entry becomes one full-width row, in list order; an empty list gives a table without
    // rows.
    for (const QString& line : reportLines)
        html += QStringLiteral("<tr><td width=100%>") + line + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table>");
    return html;
}

// The table is built anew on each call, so the output shows reportLines and both plots as they
// stand at that moment. onPdfTriggered draws through here too, so a change of layout also changes
// the PDF.
void fftTest::printPreview(QPrinter* printer)
{
    ChartReportPrinter::print(printer, tr("fftTest Report"), m_panel->plotQh, m_panel->plotM, reportHtml());
}

void fftTest::onPrintTriggered()
{
    ChartReportPrinter::preview(this);
}

void fftTest::onPdfTriggered()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                      OutputDirectory::instance().filePath(QStringLiteral("report.pdf")),
                                                      QStringLiteral("*.pdf"));
    // A cancelled dialog gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    // The writer supplies the printer by reference, while printPreview takes a pointer, hence the
    // small wrapper.
    PrintedPdf::writeAndOpen(this, path, [this](QPrinter& printer) { printPreview(&printer); });
}
