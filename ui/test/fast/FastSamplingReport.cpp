// The fast-sampling page's dip report: the printed report that a print preview or a PDF printer
// asks the page for. No control of the page opens one.
#include "ui/test/fast/FastSampling.h"

#include "toolkit/plot/ChartReportPrinter.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastSamplingdrop.h"
#include "ui/test/shared/report/DipReport.h"

QString FastSampling::dipReportHtml() const
{
    return DipReport("FastSampling").pageHtml(dip, curveTree, chart->plotQh->plot());
}

void FastSampling::printPreview(QPrinter* printer)
{
    ChartReportPrinter::print(printer, tr("FastSampling Report"), chart->plotQh, chart->plotM, dipReportHtml());
}
