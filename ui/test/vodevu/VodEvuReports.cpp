// Reports of the last analysis: the template report "rpt/VodEvu.xml" (preview, PDF, HTML, .xls) with
// the values at the time points and pictures of the plots, and a print preview with the chart
// pictures and an HTML result table.
#include "ui/test/vodevu/VodEvu.h"

#include "app/services/OutputDirectory.h"
#include "libs/report/DataSetInfo.h"
#include "libs/report/QtRPT.h"
#include "libs/report/RptFieldObject.h"
#include "store/RecordingLayout.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPDocumentObject.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/renderPlotWithLabels.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

#include <cmath>

namespace {

// Graph index as the chart counts it, from 0.
constexpr int ReactiveGraph = 30;  // Iq1

// Turns a sample key into milliseconds: 64 keys are 5 ms, so key 1280 gives 100.0 ms.
double ms(double key)
{
    return key * 5.0 / 64.0;
}

// As the result table reads a curve: the point at the key, or the last one before it.
double valueAt(QCPGraph* graph, double key)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty())
        return 0.0;
    // findEnd gives the first point past the key, so one step back is the point at or before it.
    // With points at 0, 10 and 20, key 15 gives the one at 10 and key 20 the last. If no point
    // lies before the key, there is no step back and the first point counts.
    auto it = data->findEnd(std::max(0.0, key), false);
    if (it != data->constBegin())
        --it;
    return it->value;
}

} // namespace

// Averages Iq1 over the samples from t1 to t2. Marks that are not strictly ascending, or a chart
// without that graph, give 0, which the reports print like a measured value.
double VodEvu::meanReactiveCurrent() const
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (!(t0 < t1 && t1 < t2) || plot->graphCount() <= ReactiveGraph)
        return 0.0;
    // Both ends are rounded down: t1 = 100.7 and t2 = 103.2 average the four samples 100, 101, 102
    // and 103.
    const qint64 first = qint64(std::floor(t1));
    const qint64 last = qint64(std::floor(t2));  // inclusive: every sample key from t1 to t2
    // The recording's Iq1 rows, read at once; a loaded table's chart points.
    RecordingView* view = m_session ? m_session->view() : nullptr;
    QList<float> rows;
    // The recording is used only if it reaches past the last sample; readRows takes an exclusive
    // end, hence last + 1. A failed read falls through to the chart's points below.
    if (!chartFromCsv && view && last < qint64(view->sampleCount())
        && view->readRows(RecordingView::RmsRows, first, last + 1, rows)) {
        double sum = 0.0;
        // The rows lie one after another in a flat list. Graph numbers count the raw columns
        // first, so the raw row width is taken off graph 30 to get its column within an RMS row.
        for (qint64 k = 0; k <= last - first; ++k)
            sum += rows.at(k * RecordingLayout::kRmsRowWidth + ReactiveGraph - RecordingLayout::kRawRowWidth);
        return sum / double(last - first + 1);
    }
    QCPGraph* iq = plot->graph(ReactiveGraph);
    // One step per sample key, not per chart point, so a point followed by a gap counts for each
    // key it covers and the mean stays weighted by time.
    double sum = 0.0;
    qint64 count = 0;
    for (qint64 k = first; k <= last; ++k, ++count)
        sum += valueAt(iq, double(k));
    return count > 0 ? sum / double(count) : 0.0;
}

// Prepares a report for printing or export: connects the value callbacks, samples the curves at
// t0, t1 and t2 into one row, and loads the template. False means the template did not load and
// the caller must not print.
bool VodEvu::buildQtRpt(QtRPT* report)
{
    report->setResolution(QPrinter::HighResolution);
    // The callbacks answer through reference arguments, so they have to run inside the emitting
    // call; a queued connection would deliver the value too late. They are connected before the
    // template is loaded.
    connect(report, &QtRPT::setValue, this, &VodEvu::setValue, Qt::DirectConnection);
    connect(report, &QtRPT::setDSInfo, this, &VodEvu::setDSInfo, Qt::DirectConnection);
    connect(report, &QtRPT::setField, this, &VodEvu::setField, Qt::DirectConnection);
    connect(report, &QtRPT::setValueImage, this, &VodEvu::setValueImage, Qt::DirectConnection);

    // The page owns the rows of the last report and replaces them here. The list holds a single
    // row afterwards, so record 0 is the one that has values.
    qDeleteAll(reportRows);
    reportRows.clear();
    auto* row = new VodEvuReportRow;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    const double at[3] = {t0, t1, t2};
    // Columns of a row's element: 4 x quantity (U, I, Urms, Irms, P, Iq) + time point.
    for (int n = 1; n <= 6; ++n) {
        // Each pair is quantity and graph. Element 1 reads graphs 12, 13, 24 and 30, element 6
        // reads 22, 23, 29 and 35. Quantities 0 and 1, the plain U and I, are not filled here.
        const struct { int quantity; int graph; } sources[4] = {
            {2, 10 + 2 * n}, {3, 11 + 2 * n}, {4, 23 + n}, {5, 29 + n}};
        for (const auto& s : sources) {
            // A chart with fewer graphs leaves the slot as the new row had it.
            if (s.graph >= plot->graphCount())
                continue;
            for (int k = 0; k < 3; ++k)
                row->values[n - 1][4 * s.quantity + k] = curveValueAt(s.graph, at[k]);
        }
    }
    reportRows.append(row);
    // The path is relative, so the template is looked up from the working directory.
    if (!report->loadReport(QStringLiteral("rpt/VodEvu.xml"))) {
        qDebug() << "Failed to load report template!";
        return false;
    }
    return true;
}

// Answers the report's request for a named value. The names tested here come from the page's
// analysis, times in milliseconds; other names are passed to the row. A record outside the list
// yields 0, and paramValue is written in each case.
void VodEvu::setValue(const int recNo, const QString paramName, QVariant& paramValue, const int)
{
    double value = 0.0;
    if (recNo >= 0 && recNo < reportRows.size()) {
        if (paramName == QLatin1String("t0"))
            value = ms(t0);
        else if (paramName == QLatin1String("t1"))
            value = ms(t1);
        else if (paramName == QLatin1String("t2"))
            value = ms(t2);
        else if (paramName == QLatin1String("t3"))
            value = ms(t3);
        else if (paramName == QLatin1String("V_dip"))
            value = dropTo;
        else if (paramName == QLatin1String("Iq_inj"))
            value = reactiveThreshold / 0.9;
        else if (paramName == QLatin1String("Ur"))
            value = ratedVoltage;
        else if (paramName == QLatin1String("Pr"))
            value = ratedPower;
        else if (paramName == QLatin1String("Fr"))
            value = refFrequency;
        else if (paramName == QLatin1String("Iq_eff"))
            value = meanReactiveCurrent();
        else {
            value = reportRows.at(recNo)->valueOf(paramName);
            qDebug() << paramName << " : " << value;
        }
    }
    paramValue = value;
}

// Notes the size of each field under its name, so that setValueImage can render a picture that
// fits the template. Both edges count: left 10 and right 109 make a width of 100.
void VodEvu::setField(RptFieldObject& fieldObject)
{
    const QSize size(fieldObject.rect.right() - fieldObject.rect.left() + 1,
                     fieldObject.rect.bottom() - fieldObject.rect.top() + 1);
    qDebug() << "Field:" << fieldObject.name << "Size:" << size.width() << "x" << size.height();
    reportLookup[fieldObject.name] = size;
}

// Connected in buildQtRpt but empty, so the data set description passes through unchanged.
void VodEvu::setDSInfo(DataSetInfo&)
{
}

// Renders one of three plots by its name in the template. An unknown name leaves paramValue as it
// came.
void VodEvu::setValueImage(const int, const QString paramName, QImage& paramValue, const int)
{
    qDebug() << "paramName:" << paramName;
    const struct { const char* name; QCustomPlot* plot; QSize size; } images[3] = {
        {"plot_main", plotPanel->plotQh->plot(), QSize(800, 500)},
        {"plot_axis", plotPanel->widget_axis, QSize(800, 50)},
        {"plot_zoom", plotPanel->plotM, QSize(800, 300)}};
    for (const auto& image : images) {
        if (paramName != QLatin1String(image.name))
            continue;
        // The plots are transparent on screen; the picture gets a white ground, and the
        // transparent one is put back and redrawn right after rendering.
        image.plot->setBackground(QBrush(Qt::white));
        if (image.plot == plotPanel->plotQh->plot())
            plotPanel->plotQh->setSelectRangeVisible(false);
        // The size comes from setField if the report passed that field; otherwise the default in
        // the table above is used.
        const QSize size = reportLookup.value(paramName, image.size);
        paramValue = renderPlotWithLabels(image.plot, size, 5, 0.5).toImage();
        image.plot->setBackground(QBrush(Qt::transparent));
        image.plot->replot(QCustomPlot::rpImmediateRefresh);
        qDebug() << "Exported:" << paramName << "Size:" << size;
        return;
    }
}

namespace {

// The order matters: runFileReport uses the value as an index into its name and filter arrays.
enum class ReportFile { Pdf, Html, Excel };

} // namespace

// Shared path of the three file exports: needs a chart with graphs, asks for a target, builds the
// report and writes it. A cancelled dialog ends it before a report object is made.
static void runFileReport(VodEvu* page, ReportFile kind)
{
    if (page->plotPanel->plotQh->plot()->graphCount() == 0) {
        QMessageBox::warning(page, VodEvu::tr("Notice"), VodEvu::tr("Please finish a test before generating a report"));
        return;
    }
    const char* names[3] = {"report.pdf", "report.html", "report.xls"};
    const char* filters[3] = {"*.pdf", "*.html", "*.xls"};
    const int k = int(kind);
    const QString proposal = OutputDirectory::instance().filePath(QLatin1String(names[k]));
    const QString file = QFileDialog::getSaveFileName(page, VodEvu::tr("Save File"), proposal, QLatin1String(filters[k]));
    if (file.isEmpty())
        return;
    auto* report = new QtRPT(page);
    if (!page->buildQtRpt(report))
        return;
    // Html and Excel both take the HTML writer, so the .xls file holds HTML and differs from the
    // other by its name.
    if (kind == ReportFile::Pdf)
        report->printPDF(file, true);
    else
        report->printHTML(file, true);
}

void VodEvu::onPrintViewTriggered()
{
    if (plotPanel->plotQh->plot()->graphCount() == 0) {
        QMessageBox::warning(this, tr("Notice"), tr("Please finish a test before generating a report"));
        return;
    }
    auto* report = new QtRPT(this);
    if (!buildQtRpt(report))
        return;
    report->printExec(true, false, QString());
}

void VodEvu::onReportPdfTriggered()
{
    runFileReport(this, ReportFile::Pdf);
}

void VodEvu::onReportHtmlTriggered()
{
    runFileReport(this, ReportFile::Html);
}

void VodEvu::onReportExcelTriggered()
{
    runFileReport(this, ReportFile::Excel);
}

// Builds the result table as one HTML string for printPreview: the time marks, the derived
// figures, then a row for each checked curve with its values at t0, t1 and t2. It changes nothing
// on the page.
QString VodEvu::buildReportHtml() const
{
    auto time = [](double key) { return QString::number(ms(key), 'f', 1); };
    const double mean = meanReactiveCurrent();
    QString html = QStringLiteral("<table width='100%' border='1' bordercolor='#666666' align='center' frame='border' "
                                  "cellspacing='0' cellpadding='1' rules='all' style='font-size:10pt;'>");
    html += QStringLiteral("<tr><td>") + tr("Occurrence time") + QStringLiteral(" (t0)</td><td>") + time(t0) + QStringLiteral("ms</td></tr>");
    html += QStringLiteral("<tr><td>") + tr("Continuous injection start time") + QStringLiteral(" (t1)</td><td>") + time(t1)
            + QStringLiteral("ms</td></tr>");
    html += QStringLiteral("<tr><td>") + tr("End time of continuous injection") + QStringLiteral(" (t2)</td><td>") + time(t2)
            + QStringLiteral("ms</td></tr>");
    // dropTo as a share of the rated voltage: 138 at a rating of 690 prints 20.00%. A rating of
    // zero would divide by zero, so it prints 0.00%.
    const double depth = ratedVoltage != 0.0 ? dropTo / ratedVoltage * 100.0 : 0.0;
    html += QStringLiteral("<tr><td>") + tr("Drop depth U1") + QStringLiteral("</td><td>") + QString::number(depth, 'f', 2)
            + QStringLiteral("%</td></tr>");
    html += QStringLiteral("<tr><td>") + tr("Reactive current injection Iq1") + QStringLiteral("</td><td>")
            + QString::number(mean, 'f', 1) + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td colspan='4'></td></tr>");
    // A mark out of order prints 0.0 rather than a negative time. With t0 = 1280 and t1 = 2048 the
    // 768 keys print as 60.0ms.
    html += QStringLiteral("<tr><td>") + tr("Dynamic response time") + QStringLiteral("</td><td>") + time(t1 > t0 ? t1 - t0 : 0.0)
            + QStringLiteral("ms</td><td>&lt;100ms </td></tr>");
    html += QStringLiteral("<tr><td>") + tr("Keep connected?") + QStringLiteral("</td><td>") + time(t2 > t0 ? t2 - t0 : 0.0)
            + QStringLiteral("ms</td><td>&gt;625ms</td></tr>");
    html += QStringLiteral("<tr><td>") + tr("Reactive current effective output?") + QStringLiteral("</td><td>Iq1=")
            + QString::number(mean, 'f', 1) + (mean >= reactiveThreshold ? QStringLiteral("≥") : QStringLiteral("&lt;"))
            + QStringLiteral("1.0p.u.</td><td>≥1.0p.u.</td></tr>");
    html += QStringLiteral("<tr align='center'><td> </td><td align='center'>t0</td><td align='center'>t1</td>"
                           "<td align='center'>t2</td></tr>");
    QCustomPlot* plot = plotPanel->plotQh->plot();
    int curves = 0;
    for (QTreeWidgetItemIterator it(channelTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        // The order of the tests counts: other item types do not advance the counter, while
        // unchecked curves do. The first twelve curves are thus passed over whatever their check
        // state.
        if (item->type() != 2 || ++curves <= 12 || item->checkState(0) == Qt::Unchecked)
            continue;
        // The third word of the item's whatsThis is the graph number counted from 1, so "a b 25"
        // means graph 24. Too few words, or a third word that is no number, give -1 and the item
        // is skipped.
        const QStringList parts = item->whatsThis(0).split(QLatin1Char(' '));
        const int graph = parts.size() > 2 ? parts.at(2).toInt() - 1 : -1;
        if (plot->graphCount() <= 12 || graph < 0 || graph >= plot->graphCount())
            continue;
        auto cell = [&](double key) {
            // A mark at 0 or below counts as not set and leaves its cell empty.
            return key > 0.0 ? QString::number(curveValueAt(graph, key), 'f', 3) : QString();
        };
        html += QStringLiteral("<tr><td>") + item->text(0) + QStringLiteral("</td><td>") + cell(t0) + QStringLiteral("</td><td>")
                + cell(t1) + QStringLiteral("</td><td>") + cell(t2) + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

void VodEvu::openPrintPreview()
{
    QPrintPreviewDialog dialog;
    // The dialog asks for the pages whenever it needs them, so printPreview has to build its
    // document from scratch each time.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &VodEvu::printPreview);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMinMaxButtonsHint);
    dialog.showMaximized();
    dialog.exec();
}

// Lays out title, chart picture, zoom picture and result table in the document of a hidden text
// edit and prints that to the given printer.
void VodEvu::printPreview(QPrinter* printer)
{
    const QString html = buildReportHtml();
    QTextEdit edit;
    edit.hide();
    // The handler draws the plots inside the text. It is a child of the local edit, so it lasts
    // through the printing and goes with it.
    auto* plots = new QCPDocumentObject(&edit);
    edit.document()->documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, plots);
    QTextCursor cursor = edit.textCursor();
    QTextCharFormat title;
    title.setFontPointSize(13);
    title.setFontWeight(400);
    title.setForeground(QBrush(Qt::black));
    cursor.insertText(tr("VodEvu Report"), title);
    cursor.insertBlock();
    QCPHighChart* chart = plotPanel->plotQh;
    // The selection range is hidden before the plot formats are made and shown again once the
    // document is printed.
    chart->setSelectRangeVisible(false);
    chart->plot()->setBackground(QBrush(Qt::transparent));
    plotPanel->plotM->setBackground(QBrush(Qt::transparent));
    // A chart of more than three rows gets a taller picture so the rows are not squeezed.
    const int height = chart->plot()->axisRectCount() > 3 ? 430 : 360;
    // A plot stands in the text as a single replacement character; its format tells the layout to
    // pass the drawing to the handler registered above.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), QCPDocumentObject::makePlotFormat(chart->plot(), 600, height));
    cursor.insertBlock();
    // An empty zoom plot is left out instead of printing a blank frame.
    if (plotPanel->plotM->graphCount() > 0) {
        cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                          QCPDocumentObject::makePlotFormat(plotPanel->plotM, 600, 200));
        cursor.insertBlock();
    }
    cursor.insertHtml(html);
    edit.setTextCursor(cursor);

    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::StandardMode);
    // Set before the paint rectangle is read, because that rectangle depends on paper size and
    // margins. The document's page then takes the same size in printer pixels, both edges counted.
    printer->setPageLayout(layout);
    const QRect paint = printer->pageLayout().paintRectPixels(printer->resolution());
    edit.document()->setPageSize(QSizeF(paint.right() - paint.left() + 1, paint.bottom() - paint.top() + 1));
    edit.document()->print(printer);
    chart->setSelectRangeVisible(true);
}
