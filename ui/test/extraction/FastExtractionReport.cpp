// The dip report of the dip-extraction page: the print preview, the PDF and the ".doc" file.
#include "ui/test/extraction/FastExtraction.h"

#include "toolkit/plot/ChartReportPrinter.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/shared/report/DipReport.h"
#include "ui/test/shared/report/DipReportFiles.h"

// Built afresh from the current dip, tree and chart on each call, so print, PDF and document do
// not share a stored copy.
QString FastExtraction::dipReportHtml() const
{
    return DipReport("FastExtraction").pageHtml(dip, curveTree, m_panel->plotQh->plot());
}

// Draws the report, both plots and the dip's page, on whichever printer it is given.
void FastExtraction::printPreview(QPrinter* printer)
{
    ChartReportPrinter::print(printer, tr("FastExtraction Report"), m_panel->plotQh, m_panel->plotM, dipReportHtml());
}

void FastExtraction::onPrintTriggered()
{
    ChartReportPrinter::preview(this);
}

void FastExtraction::onReportPdfTriggered()
{
    // The PDF goes through printPreview(), so a change there changes both outputs.
    DipReportFiles::savePdf(this, [this](QPrinter* printer) { printPreview(printer); });
}

void FastExtraction::onReportWordTriggered()
{
    // Hands over the page's HTML alone, without the plot widgets.
    DipReportFiles::saveDoc(this, dipReportHtml());
}
