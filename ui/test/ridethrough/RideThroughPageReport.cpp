// The report menu of a ride-through page: the template report "rpt/<page>.xml" as print preview,
// PDF or HTML.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "ui/test/ridethrough/LvrtReportPage.h"

void RideThroughPage::onPrintViewTriggered()
{
    LvrtReportPage::run(this, LvrtReportOutput::PrintView);
}

void RideThroughPage::onReportPdfTriggered()
{
    LvrtReportPage::run(this, LvrtReportOutput::Pdf);
}

void RideThroughPage::onReportHtmlTriggered()
{
    LvrtReportPage::run(this, LvrtReportOutput::Html);
}

void RideThroughPage::onEventSummaryClicked()
{
    showEventSummary();
}
