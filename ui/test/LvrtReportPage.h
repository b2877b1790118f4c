#pragma once

#include "ui/test/LvrtReportActions.h"

class LVRT;
struct LvrtReportSource;

// The LVRT page's side of its template report: what the report reads of the page, and the report
// menu's actions run on the page.
namespace LvrtReportPage {
// Events, conditions, ticked events passing the filter, the page's marks and parameters, and the
// page's recording.
LvrtReportSource sourceOf(LVRT* page);
// "PrintView", "PDF" or "HTML" of the page's report menu.
void run(LVRT* page, LvrtReportOutput output);
}
