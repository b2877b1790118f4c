#include "ui/test/LVRT.h"

#include "ui/test/LvrtReportPage.h"

#include <QMenu>

// Each button also opens its menu where the menu last was, as the page always did.
void LVRT::showReportMenu()
{
    m_reportMenu->exec();
}

void LVRT::showDataMenu()
{
    m_dataMenu->exec();
}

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
