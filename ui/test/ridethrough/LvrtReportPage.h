#pragma once

#include "ui/test/ridethrough/LvrtReportActions.h"

class RideThroughPage;
struct LvrtReportSource;

// A ride-through page's side of its template report: what the report reads of the page, and the report
// menu's actions run on the page.
namespace LvrtReportPage {
// Events, conditions, ticked events passing the filter, the page's marks and parameters, and the
// page's recording.
LvrtReportSource sourceOf(RideThroughPage* page);
// "PrintView", "PDF" or "HTML" of the page's report menu.
void run(RideThroughPage* page, LvrtReportOutput output);
}
