/*
 * Answers the template report's questions through slots whose reference arguments carry the
 * answers back. buildQtRpt connects a report and builds the records; the report then asks for the
 * count, the values and the pictures by record number and name. For a picture the builder borrows
 * the page's live plot, moves it to the record's window, renders it and puts the view back. The
 * main picture and the time strip must use the same window, while the zoom picture takes a wider
 * margin.
 */
#include "ui/test/ridethrough/LvrtReportBuilder.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"

#include <algorithm>

#include "libs/report/DataSetInfo.h"
#include "libs/report/QtRPT.h"
#include "libs/report/RptFieldObject.h"
#include "toolkit/plot/renderPlotWithLabels.h"
#include "ui/test/ridethrough/LvrtReportSource.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

#include <qcustomplot.h>
#include <spdlog/spdlog.h>

namespace {

constexpr int kImageScale = 5;
constexpr double kImageFontFactor = 0.5;

// The space added on either side of an event: a share of its span, but at least 2560. With factor
// 0.4 a span of 10000 gives 4000, while 5000 would give 2000 and is raised to 2560. Zero or
// negative spans also get 2560.
double marginFor(double span, double factor)
{
    return span > 1.0 ? qMax(2560.0, factor * span) : 2560.0;
}

} // namespace

LvrtReportBuilder::LvrtReportBuilder(QObject* parent)
    : QObject(parent)
{
}

// Call it once per report object: a second call would connect the slots again and answer every
// question twice. The string-based connections are matched by signature at run time, so a changed
// slot signature fails only when this runs.
bool LvrtReportBuilder::buildQtRpt(QtRPT* report, const LvrtReportSource& source, const QString& templatePath)
{
    report->setResolution(QPrinter::HighResolution);
    connect(report, SIGNAL(setValue(const int, const QString, QVariant&, const int)), this,
            SLOT(setValue(const int, const QString, QVariant&, const int)));
    connect(report, SIGNAL(setDSInfo(DataSetInfo&)), this, SLOT(setDSInfo(DataSetInfo&)));
    connect(report, SIGNAL(setField(RptFieldObject&)), this, SLOT(setField(RptFieldObject&)));
    connect(report, SIGNAL(setValueImage(const int, const QString, QImage&, const int)), this,
            SLOT(setValueImage(const int, const QString, QImage&, const int)));

    // The connections and records are ready before the template loads, so a question raised during
    // loading can already be answered.
    m_records.build(source);

    const bool loaded = report->loadReport(templatePath);
    if (!loaded)
        spdlog::debug("Failed to load report template!");
    return loaded;
}

void LvrtReportBuilder::setValue(const int recNo, const QString paramName, QVariant& paramValue, const int reportPage)
{
    Q_UNUSED(reportPage);
    paramValue = m_records.value(recNo, paramName);
}

void LvrtReportBuilder::setDSInfo(DataSetInfo& dsInfo)
{
    dsInfo.recordCount = m_records.count();
}

void LvrtReportBuilder::setField(RptFieldObject& fieldObject)
{
    const QRect& r = fieldObject.rect;
    // QRect's right() is left + width - 1, hence the + 1: left 10 and width 200 give right 209 and
    // a size of 200 again.
    const QSize size(r.right() - r.left() + 1, r.bottom() - r.top() + 1);
    spdlog::debug("Field: {} Size: {} x {}", fieldObject.name.toStdString(), size.width(), size.height());
    // A later report of the same field name replaces the earlier size.
    m_rptFieldSizes.insert(fieldObject.name, size);
}

QSize LvrtReportBuilder::defaultImageSize(const QString& name)
{
    if (name == QLatin1String("plot_main"))
        return QSize(800, 500);
    if (name == QLatin1String("plot_axis"))
        return QSize(800, 50);
    if (name == QLatin1String("plot_zoom"))
        return QSize(800, 300);
    // The invalid size for other names is never rendered, as setValueImage returns before drawing
    // them.
    return QSize();
}

QSize LvrtReportBuilder::imageSize(const QString& name) const
{
    // A size reported by the template wins over the default.
    return m_rptFieldSizes.value(name, defaultImageSize(name));
}

QImage LvrtReportBuilder::render(QCustomPlot* plot, const QSize& size) const
{
    // White is set only for the picture. Afterwards the background becomes transparent whatever it
    // was before, so a plot passed here should normally have a transparent one.
    plot->setBackground(QBrush(QColor(0xff, 0xff, 0xff)));
    const QImage image = renderPlotWithLabels(plot, size, kImageScale, kImageFontFactor).toImage();
    plot->setBackground(QBrush(Qt::transparent));
    return image;
}

// Returns false for a record number out of range and then leaves marks and viewEnd unwritten, so
// callers must check the result before using them.
bool LvrtReportBuilder::normalizedMarks(int recNo, double marks[4], double* viewEnd) const
{
    if (recNo < 0 || recNo >= m_records.count())
        return false;
    const LvrtRptSummary& s = m_records.summaries[recNo];
    normalizeEventTimes(s.t0, s.t1, s.t2, s.t3, marks[0], marks[1], marks[2], marks[3]);
    // An incomplete event is shown up to where its record ends, as its export takes it.
    if (viewEnd)
        *viewEnd = std::max(marks[3], LvrtEvent::recordEnd(s.t0, s.t1, s.t2, s.t3));
    return true;
}

void LvrtReportBuilder::setValueImage(const int recNo, const QString paramName, QImage& paramValue,
                                      const int reportPage)
{
    Q_UNUSED(reportPage);
    spdlog::debug("paramName: {}", paramName.toStdString());
    const QSize size = imageSize(paramName);
    if (paramName == QLatin1String("plot_main")) {
        renderMain(recNo, paramValue, size);
    } else if (paramName == QLatin1String("plot_axis")) {
        renderAxis(recNo, paramValue, size);
    } else if (paramName == QLatin1String("plot_zoom")) {
        renderZoom(recNo, paramValue, size);
    } else {
        // An unknown name leaves the image as the report passed it.
        return;
    }
    spdlog::debug("Exported: {} Size: {} x {}", paramName.toStdString(), size.width(), size.height());
}

void LvrtReportBuilder::renderMain(int recNo, QImage& image, const QSize& size)
{
    QCustomPlot* plot = m_plots.mainPlot;
    if (!plot)
        return;

    // Each axis rect's bottom axis is saved with its own range, since they are all moved to one
    // common window below.
    QList<QPair<QCPAxis*, QCPRange>> ranges;
    for (QCPAxisRect* rect : plot->axisRects())
        if (QCPAxis* axis = rect->axis(QCPAxis::atBottom))
            ranges.append({axis, axis->range()});
    // The user's marks are read before setEventMarks overwrites them; hadMarks later decides
    // between setting them back and clearing.
    const bool hadMarks = m_plots.hasEventMarks && m_plots.hasEventMarks();
    double keys[4] = {0, 0, 0, 0};
    if (hadMarks && m_plots.eventMarkKey)
        for (int i = 0; i < 4; ++i)
            keys[i] = m_plots.eventMarkKey(i);

    double a[4];
    double end = 0.0;
    if (normalizedMarks(recNo, a, &end)) {
        if (m_plots.setEventMarks)
            m_plots.setEventMarks(a[0], a[1], a[2], a[3]);
        // For marks starting at 1000 and a view ending at 11000 the margin is 4000, so the window
        // runs from -3000 to 15000.
        const double m = marginFor(end - a[0], 0.4);
        for (const auto& r : ranges)
            r.first->setRange(a[0] - m, end + m);
        // Comes after the ranges are set, so that the redraw works on the record's window and not
        // on the user's.
        if (m_plots.redrawFromRecording)
            m_plots.redrawFromRecording();
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }

    // Hidden to keep the selection band out of the picture; it is not shown again afterwards.
    if (m_plots.hideSelectRange)
        m_plots.hideSelectRange();
    image = render(plot, size);

    // Without earlier marks the record's marks are removed, so none stay behind on the page's
    // chart.
    if (hadMarks) {
        if (m_plots.setEventMarks)
            m_plots.setEventMarks(keys[0], keys[1], keys[2], keys[3]);
    } else if (m_plots.clearEventMarks) {
        m_plots.clearEventMarks();
    }
    // Ranges go back before the redraw, so the curves are filled for the user's view again.
    for (const auto& r : ranges)
        r.first->setRange(r.second);
    if (m_plots.redrawFromRecording)
        m_plots.redrawFromRecording();
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

void LvrtReportBuilder::renderAxis(int recNo, QImage& image, const QSize& size)
{
    QCustomPlot* plot = m_plots.axisPlot;
    if (!plot)
        return;
    // The strip labels the window the main picture plots, not the chart's view.
    const QCPRange range = plot->xAxis->range();
    double a[4];
    double end = 0.0;
    const bool changed = normalizedMarks(recNo, a, &end);
    if (changed) {
        // The factor must stay equal to the one in renderMain, or the strip's labels would no
        // longer line up with the main picture.
        const double m = marginFor(end - a[0], 0.4);
        plot->xAxis->setRange(a[0] - m, end + m);
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    image = render(plot, size);
    // With no valid record the range was never moved, so there is nothing to put back.
    if (changed) {
        plot->xAxis->setRange(range);
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
}

void LvrtReportBuilder::renderZoom(int recNo, QImage& image, const QSize& size)
{
    QCustomPlot* plot = m_plots.zoomPlot;
    if (!plot)
        return;
    const QCPRange range = plot->xAxis->range();
    // Fetched before the marks are replaced, because the zoom plot's items are deleted below and
    // cannot be read back.
    double selected[4] = {0, 0, 0, 0};
    const bool eventSelected = m_plots.selectedEventMarks && m_plots.selectedEventMarks(selected);

    double a[4];
    double end = 0.0;
    const bool changed = normalizedMarks(recNo, a, &end);
    if (changed) {
        // clearItems deletes every item of the plot, so the mark items have to be created again
        // before they can be placed.
        if (plot->itemCount() > 0)
            plot->clearItems();
        if (m_plots.createZoomMarkItems)
            m_plots.createZoomMarkItems(plot);
        if (m_plots.updateZoomMarks)
            m_plots.updateZoomMarks(plot, a[0], a[1], a[2], a[3]);
        // Half the span here: a span of 10000 gets 5000 on each side.
        const double m = marginFor(end - a[0], 0.5);
        plot->xAxis->setRange(a[0] - m, end + m);
    }

    image = render(plot, size);

    if (changed) {
        if (plot->itemCount() > 0)
            plot->clearItems();
        if (m_plots.createZoomMarkItems)
            m_plots.createZoomMarkItems(plot);
        // The fresh items are placed on the selected event; with none selected they stay as
        // createZoomMarkItems left them.
        if (eventSelected && m_plots.updateZoomMarks)
            m_plots.updateZoomMarks(plot, selected[0], selected[1], selected[2], selected[3]);
        plot->xAxis->setRange(range);
        plot->replot();
    }
}
