/*
 * Runs one report action from the check for test data to the printed or saved result. It wraps the
 * panel's plots and mark functions in an LvrtReportPlots, gives that to the page's builder, and
 * lets the builder connect and load a new QtRPT. The pictures are made later, when the report asks
 * the builder for them, so the plots must be set before printing starts. Missing data, a cancelled
 * dialog or a template that does not load ends the run early.
 */
#include "ui/test/ridethrough/LvrtReportActions.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/QtRPT.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/LvrtReportBuilder.h"
#include "ui/test/ridethrough/LvrtReportSource.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <qcustomplot.h>

namespace {

// The name under which the builder is stored and found again on the page; both uses must agree, or
// each run would make a new builder.
const char* const kBuilderName = "lvrtReportBuilder";

LvrtReportBuilder* builderOf(QWidget* page)
{
    // Only direct children are searched, so a builder belonging to a widget nested in the page is
    // not taken by mistake.
    auto* builder = page->findChild<LvrtReportBuilder*>(QLatin1String(kBuilderName), Qt::FindDirectChildrenOnly);
    if (!builder) {
        builder = new LvrtReportBuilder(page);
        builder->setObjectName(QLatin1String(kBuilderName));
    }
    return builder;
}

// Gathers the plots and callbacks the builder works with. The lambdas hold plain pointers to the
// drop and its chart, and the builder keeps them until the next setPlots, so both objects must be
// alive whenever a report asks for a picture.
LvrtReportPlots plotsOf(RideThroughDrop* drop, const std::function<void()>& redraw, const double* selectedMarks)
{
    LvrtReportPlots plots;
    QCPHighChart* chart = drop->plotQh;
    plots.mainPlot = chart ? chart->plot() : nullptr;
    plots.axisPlot = drop->widget_axis;
    plots.zoomPlot = drop->plotM;
    // The chart may be null, and its select range is looked up at call time, so a range made later
    // is found too.
    plots.hideSelectRange = [chart] {
        if (chart && chart->selectRange())
            chart->selectRange()->setVisible(false);
    };
    plots.hasEventMarks = [drop] { return drop->hasEventMarks(); };
    plots.eventMarkKey = [drop](int i) { return drop->eventMarkKey(i); };
    plots.setEventMarks = [drop](double t0, double t1, double t2, double t3) { drop->setEventMarks(t0, t1, t2, t3); };
    plots.clearEventMarks = [drop] { drop->clearEventMarks(); };
    plots.createZoomMarkItems = [drop](QCustomPlot* plot) { drop->createZoomMarkItems(plot); };
    plots.updateZoomMarks = [drop](QCustomPlot* plot, double t0, double t1, double t2, double t3) {
        drop->updateZoomMarks(plot, t0, t1, t2, t3);
    };
    plots.redrawFromRecording = redraw;
    // The marks are copied into the closure, so the caller's array need not outlive this call.
    // With no event selected the callback fills in zeros and returns false.
    double marks[4] = {0, 0, 0, 0};
    const bool selected = selectedMarks != nullptr;
    if (selected)
        std::copy(selectedMarks, selectedMarks + 4, marks);
    plots.selectedEventMarks = [selected, marks](double out[4]) {
        std::copy(marks, marks + 4, out);
        return selected;
    };
    return plots;
}

} // namespace

namespace LvrtReportActions {

void run(QWidget* page, RideThroughDrop* drop, LvrtReportOutput output, const LvrtReportSource& source,
         const std::function<void()>& redrawFromRecording, const double* selectedEventMarks)
{
    // Tests each pointer before it is followed; a plot without graphs counts as no test data.
    const bool hasTestData = drop && drop->plotQh && drop->plotQh->plot() && drop->plotQh->plot()->graphCount() > 0;
    if (!hasTestData) {
        QMessageBox::warning(page, QCoreApplication::translate("LVRT", "Notice"), QCoreApplication::translate("LVRT", "Please finish a test before generating a report"),
                             QMessageBox::Ok);
        return;
    }

    QString path;
    // The print view writes no file, so it skips the dialog and the path stays empty.
    if (output != LvrtReportOutput::PrintView) {
        const bool pdf = output == LvrtReportOutput::Pdf;
        path = QFileDialog::getSaveFileName(page, QCoreApplication::translate("LVRT", "Save File"),
                                            OutputDirectory::instance().filePath(pdf ? QStringLiteral("report.pdf")
                                                                                     : QStringLiteral("report.html")),
                                            pdf ? QStringLiteral("*.pdf") : QStringLiteral("*.html"));
        // An empty path means the user cancelled; leaving here means no report object is made.
        if (path.isEmpty())
            return;
    }

    LvrtReportBuilder* builder = builderOf(page);
    builder->setPlots(plotsOf(drop, redrawFromRecording, selectedEventMarks));
    // The report object belongs to the page and stays until the page goes.
    auto* report = new QtRPT(page);
    if (!builder->buildQtRpt(report, source, source.templatePath)) {
        // Without its template there is no report: the user is told which file is missing.
        QMessageBox::warning(page, QCoreApplication::translate("LVRT", "Notice"),
                             QCoreApplication::translate("LVRT", "The report template cannot be loaded:\n%1").arg(QFileInfo(source.templatePath).absoluteFilePath()),
                             QMessageBox::Ok);
        return;
    }
    // Starts true because the print view reports no result; only the PDF and HTML branches can
    // turn it false and bring up the error message.
    bool written = true;
    switch (output) {
    case LvrtReportOutput::PrintView: report->printExec(true, false, QString()); break;
    case LvrtReportOutput::Pdf: written = report->printPDF(path, true); break;
    case LvrtReportOutput::Html: written = report->printHTML(path, true); break;
    }
    if (!written)
        QMessageBox::warning(page, QCoreApplication::translate("LVRT", "Error"), report->errorString(), QMessageBox::Ok);
}

} // namespace LvrtReportActions
