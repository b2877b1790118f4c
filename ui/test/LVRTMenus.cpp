/*
 * Runs the report page for the triggered menu action, as print view, PDF or HTML output.
 */
#include "ui/test/LVRT.h"

#include "ui/test/LvrtReportPage.h"


void LVRT::onPrintViewTriggered()
{
    LvrtReportPage::run(this, LvrtReportOutput::PrintView);
}

void LVRT::onReportPdfTriggered()
{
    LvrtReportPage::run(this, LvrtReportOutput::Pdf);
}

void LVRT::onReportHtmlTriggered()
{
    LvrtReportPage::run(this, LvrtReportOutput::Html);
}
