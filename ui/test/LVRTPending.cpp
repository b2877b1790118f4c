// Entry points of the LVRT page whose features are not built yet: dip analysis and the event
// list, reports, exports and loading of recordings. The tool bar, the Events tab and the
// acquisition cycle call them; until the features arrive they do nothing.
#include "ui/test/LVRT.h"

#include <QTreeWidgetItem>

void LVRT::recalculate() {}


void LVRT::onPrintViewTriggered() {}
void LVRT::onReportPdfTriggered() {}
void LVRT::onReportHtmlTriggered() {}
void LVRT::onScanEventsClicked() {}
