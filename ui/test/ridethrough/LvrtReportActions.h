#pragma once

#include <functional>

class RideThroughDrop;
class QWidget;
struct LvrtReportSource;

enum class LvrtReportOutput { PrintView, Pdf, Html };

// The "PrintView", "PDF" and "HTML" actions of the LVRT page's report menu. Each checks that the
// page has test data, asks for the file where one is written, makes a new report object owned by
// the page and prints it through the page's report builder (a child of the page, created on
// first use, so field sizes reported once are kept for the page's life).
//
// redrawFromRecording stops the page's pending redraw and redraws the chart from the recording;
// selectedEventMarks is the selected event's marks, or null when no event is selected.
namespace LvrtReportActions {
void run(QWidget* page, RideThroughDrop* drop, LvrtReportOutput output, const LvrtReportSource& source,
         const std::function<void()>& redrawFromRecording, const double* selectedEventMarks);
}
