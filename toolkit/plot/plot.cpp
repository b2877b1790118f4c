/*
 * Runs a page with a stacked chart and a separate strip that draws the chart's time axis. Mouse
 * moves store the cursor position and, close to a real sample, lead to updateTracers, which places
 * the read-outs, the cursor line and the time label there. These cursor objects are made on
 * demand; clearTracers drops those on the chart before rows are rebuilt and after a CSV load,
 * because they depend on the chart's axes and graphs. Keys loaded from a CSV are seconds since the
 * epoch, and NaN values mark breaks in a curve.
 */
#include "toolkit/plot/plot.h"

#include "toolkit/plot/PlotSecTicker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/ChannelBar.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "toolkit/plot/PlotPageForm.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Upper limit on the number of steps that typicalStep collects, so a long file is not read to its
// end just for the median.
constexpr int kTypicalStepSamples = 512;
constexpr int kResetRowHeight = 130;
// Must match the first CSV column, including the colon before the milliseconds; loadCsv takes its
// starting key from it.
const char* const kCsvTimeFormat = "yyyy-MM-dd hh:mm:ss:zzz";

// The legend is expected as the first inset element of the row. The result is null when the row is
// null, has no inset element or holds another kind of element there.
QCPLegend* rowLegend(QCPAxisRect* rect)
{
    if (!rect || rect->insetLayout()->elementCount() == 0)
        return nullptr;
    return qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0));
}
}

plot::plot(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::plot)
{
    ui->setupUi(this);
    ui->btnSpacer->setMaximumWidth(7);
    initChart(ui->plotQh);
    initAxisWidget();
    ui->chkLegend->hide();
    ui->btnReallocate->setStyleSheet(
        "color:#00ccff;font-size:12px;font-weight:normal;text-align: left; padding-left: 3px;"
        "padding-right: 0px;min-height: 23px;max-width: 50px;");
    QCustomPlot* chart = ui->plotQh->plot();
    connect(chart, &QCustomPlot::selectionChangedByUser, this, &plot::selectionChangedByUser);
    connect(chart, &QCustomPlot::mouseMove, this, &plot::myMoveEvent);
}

plot::~plot()
{
    // Tracers remove their items from the chart, which must still exist then.
    clearTracers();
    delete ui;
}

void plot::initChart(QCPHighChart* chart)
{
    QCustomPlot* p = chart->plot();
    p->clearItems();
    p->setBackground(QBrush(QColor(48, 47, 47)));
    p->setInteractions(QCP::Interactions(59));
    p->setInteraction(QCP::iRangeDrag, true);
    p->setInteraction(QCP::iRangeZoom, true);
    p->setInteraction(QCP::iSelectPlottables, true);
    p->setInteraction(QCP::iSelectLegend, true);
    p->setAntialiasedElements(QCP::aeAll);
    if (QCPAxisRect* rect = p->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
}

void plot::initAxisWidget()
{
    QCustomPlot* strip = ui->widget_axis;
    strip->setBackground(QBrush(QColor(48, 47, 47)));
    strip->plotLayout()->setMargins(QMargins(136, 0, 0, 0));
    strip->plotLayout()->setMinimumMargins(QMargins(0, 0, 0, 0));
    strip->yAxis->setVisible(false);
    strip->yAxis2->setVisible(true);
    strip->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    strip->setPlottingHints(QCP::phImmediateRefresh);
    strip->setNoAntialiasingOnDrag(true);

    const QColor grey(170, 170, 170);
    strip->xAxis->setBasePen(QPen(grey));
    strip->xAxis->setTickPen(QPen(grey));
    strip->xAxis->setSubTickPen(QPen(grey));
    strip->xAxis->setTickLabelColor(grey);

    // The right axis takes up the width of the chart's value axes without showing anything, so
    // the strip's time axis lines up with the rows above it.
    strip->yAxis2->setTickLabelColor(Qt::transparent);
    strip->yAxis2->setSubTicks(false);
    strip->yAxis2->setBasePen(Qt::NoPen);
    strip->yAxis2->setTickPen(Qt::NoPen);
    // Transparent labels still take up width. The format therefore matches the one
    // on_btnReallocate_clicked gives the rows' right axes, and autoScaleY and loadCsv copy the
    // value range across as well.
    strip->yAxis2->setNumberFormat("f");
    strip->yAxis2->setNumberPrecision(3);
}

void plot::myMoveEvent(QMouseEvent* event)
{
    // Stored before the checks below, so later calls to updateTracers use this position even when
    // this move does not update the read-outs.
    m_mousePos = event->position().toPoint();
    QCustomPlot* chart = ui->plotQh->plot();
    if (!chart->xAxis || chart->graphCount() == 0)
        return;
    const double k = chart->xAxis->pixelToCoord(m_mousePos.x());
    const auto data = chart->graph(0)->data();
    if (data->isEmpty())
        return;
    // This finds the first sample at or after the cursor's key. The read-outs move only if it is a
    // real value at most 0.1 away: with a sample at 10.05 a cursor at 10.00 passes and one at 9.90
    // does not. NaN samples are the breaks that loadCsv inserts.
    const auto it = data->findBegin(k, false);
    if (it == data->constEnd() || std::isnan(it->value) || std::abs(it->key - k) > 0.1)
        return;
    updateTracers(false);
}

void plot::updateTracers(bool refresh)
{
    // The data path asks for a refresh only until the user has moved the mouse into the chart.
    if (refresh && m_mousePos.x() > 5)
        return;
    QCustomPlot* chart = ui->plotQh->plot();
    if (!chart->xAxis || !chart->yAxis || chart->axisRectCount() == 0)
        return;

    // Row 0 is the fallback for a cursor between two rows or outside them all.
    QCPAxisRect* row = chart->axisRect(0);
    for (QCPAxisRect* rect : chart->axisRects()) {
        if (rect->top() < m_mousePos.y() && m_mousePos.y() < rect->bottom()) {
            row = rect;
            break;
        }
    }
    const double a = chart->xAxis->pixelToCoord(m_mousePos.x());
    const double b = chart->yAxis->pixelToCoord(m_mousePos.y());
    // The same pixel height is read on two axes: b, on the chart's main value axis, places the
    // read-out, and c, on the right axis of the row under the mouse, is the number it shows.
    const double c = row->axis(QCPAxis::atRight)->pixelToCoord(m_mousePos.y());

    if (m_mousePos.x() > 0)
        showCursorTime(a);

    if (!m_valueTracer)
        m_valueTracer = new XyTracer(chart, XyTracer::ValueTracer, this);
    m_valueTracer->updatePosition(a, b, c);
    // Has to follow updatePosition, which makes a hidden read-out visible.
    m_valueTracer->setVisible(m_tracker);

    if (!m_cursorLine)
        m_cursorLine = new XyTraceLine(chart, XyTraceLine::VerticalLine, this);
    m_cursorLine->updatePosition(a, 1);
    if (m_cursorLine->verticalLine())
        m_cursorLine->verticalLine()->setVisible(m_tracker);
    if (m_cursorLine->horizontalLine())
        m_cursorLine->horizontalLine()->setVisible(m_tracker);
    if (m_cursorLine->label())
        m_cursorLine->label()->setVisible(false);

    if (m_tracker) {
        const int n = chart->graphCount();
        // There is one read-out per graph, and they are kept between calls. Missing ones are
        // added, and those beyond the graph count are hidden, not deleted, ready for when graphs
        // are added again.
        while (m_graphTracers.size() < n)
            m_graphTracers.append(new XyTracer(chart, XyTracer::DataTracer, this));
        for (int i = n; i < m_graphTracers.size(); ++i)
            m_graphTracers[i]->setVisible(false);
        for (int i = 0; i < n; ++i) {
            XyTracer* tracer = m_graphTracers[i];
            const QPen pen = chart->graph(i)->pen();
            tracer->setVisible(true);
            tracer->setPen(pen);
            tracer->setBrush(Qt::NoBrush);
            // Comes after setPen on purpose of its effect: the text and border keep the graph's
            // colour, but the arrow ends up light grey.
            tracer->setStyle(pen, QColor(0, 0, 0));
            tracer->updatePosition(a, 0, i);
        }
    }
    // Queued, so several requests before the event loop runs again end in a single replot.
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void plot::showCursorTime(double key)
{
    if (!ui || !ui->widget_axis)
        return;
    QCustomPlot* strip = ui->widget_axis;
    // Made on first use and owned by the strip. Unlike the chart's read-outs it stays in place
    // when clearTracers runs.
    if (!m_timeLabel) {
        m_timeLabel = new QCPItemText(strip);
        m_timeLabel->setLayer("axes");
        m_timeLabel->setClipToAxisRect(false);
        m_timeLabel->setPadding(QMargins(5, 1, 5, 1));
        m_timeLabel->setFont(QFont("Arial", 10));
        m_timeLabel->setColor(QColor(0xffaa00));
        // The label is placed by key on the strip's own time axis, so it sits under the cursor
        // only while strip and chart show the same key range.
        m_timeLabel->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_timeLabel->position->setTypeY(QCPItemPosition::ptAbsolute);
    }
    m_timeLabel->position->setCoords(key, 0);
    const QString text = tickLabelAt(key);
    m_timeLabel->setText(text);
    QCPAxisRect* rect = strip->axisRect();
    // In the last fifth of the strip the text is right-aligned so that it extends to the left of
    // the cursor. With the rect at 136 and 1000 pixels wide, this starts past pixel 936.
    if (rect && strip->xAxis->coordToPixel(key) > rect->left() + 0.8 * rect->width())
        m_timeLabel->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    else
        m_timeLabel->setPositionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_timeLabel->setVisible(m_tracker && !text.isEmpty());
    strip->replot(QCustomPlot::rpQueuedReplot);
}

QString plot::tickLabelAt(double key) const
{
    QCPHighChart* chart = ui->plotQh;
    if (chart->rowCount() < 1)
        return QString();
    QCPAxis* top = chart->plot()->axisRect(0)->axis(QCPAxis::atTop);
    if (!top)
        return QString();
    // A ticker is not a QObject, hence dynamic_cast. Any ticker of another type gives an empty
    // text, and showCursorTime then hides the label.
    auto* ticker = dynamic_cast<PlotSecTicker*>(top->ticker().data());
    if (!ticker)
        return QString();
    return ticker->getTickLabel(key, QLocale(), QLatin1Char('f'), 3);
}

void plot::selectionChangedByUser()
{
    QCustomPlot* chart = ui->plotQh->plot();
    for (QCPAxisRect* rect : chart->axisRects()) {
        // By default a row drags and zooms along time only. Selecting its right axis adds that
        // axis to dragging and makes zooming act on values alone.
        rect->setRangeDragAxes(chart->xAxis, nullptr);
        rect->setRangeZoomAxes(chart->xAxis, nullptr);
        QCPAxis* right = rect->axis(QCPAxis::atRight);
        if (right && (right->selectedParts() & (QCPAxis::spAxis | QCPAxis::spTickLabels))) {
            // Clicking the axis line or its numbers selects both, so the two are highlighted
            // together.
            right->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(chart->xAxis, right);
            rect->setRangeZoomAxes(nullptr, right);
            break;
        }
    }
}

void plot::on_chkLegend_stateChanged(int state)
{
    QCustomPlot* chart = ui->plotQh->plot();
    for (QCPAxisRect* rect : chart->axisRects()) {
        if (rect->insetLayout()->elementCount() > 0)
            rect->insetLayout()->elementAt(0)->setVisible(state != 0);
    }
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void plot::on_chkTracker_stateChanged(int state)
{
    m_tracker = state != 0;
    for (XyTracer* tracer : std::as_const(m_graphTracers))
        tracer->setVisible(m_tracker);
    if (m_cursorLine) {
        if (m_cursorLine->verticalLine())
            m_cursorLine->verticalLine()->setVisible(m_tracker);
        if (m_cursorLine->horizontalLine())
            m_cursorLine->horizontalLine()->setVisible(m_tracker);
        if (m_cursorLine->label())
            m_cursorLine->label()->setVisible(false);
    }
    if (m_valueTracer)
        m_valueTracer->setVisible(m_tracker);
    if (m_timeLabel)
        m_timeLabel->setVisible(m_tracker);
    ui->plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
}

void plot::on_chkAutoY_stateChanged(int state)
{
    m_autoY = state != 0;
    // Switching on scales once, straight away; switching off leaves the current ranges as they
    // are.
    if (m_autoY)
        autoScaleY();
}

void plot::autoScaleY()
{
    QCustomPlot* chart = ui->plotQh->plot();
    if (!chart || chart->graphCount() == 0)
        return;
    QSet<QCPAxis*> scaled;
    for (int i = 0; i < chart->graphCount(); ++i) {
        QCPGraph* graph = chart->graph(i);
        QCPAxis* axis = graph->valueAxis();
        if (!graph->visible() || !axis)
            continue;
        // The first graph on an axis sets its range and later ones may only widen it: values 0 to
        // 5 and -2 to 3 on one axis give -2 to 5. Only samples within the visible key range count.
        graph->rescaleValueAxis(scaled.contains(axis), true);
        scaled.insert(axis);
    }
    chart->replot(QCustomPlot::rpQueuedReplot);
    if (ui->widget_axis && chart->yAxis2) {
        ui->widget_axis->yAxis2->setRange(chart->yAxis2->range());
        ui->widget_axis->replot(QCustomPlot::rpQueuedReplot);
    }
}

void plot::on_btnReallocate_clicked()
{
    QCPHighChart* chart = ui->plotQh;
    QCPHighPlot* p = chart->plot();
    // The read-outs are tied to graphs and axes that are about to change, so they go first and
    // updateTracers makes new ones further down.
    clearTracers();
    QCPAxisRect* first = p->axisRect(0);
    if (!first)
        return;

    // Every graph goes to row 0 first, graph 0 included when a page left it elsewhere, so that
    // removing the other rows deletes no graph.
    for (int i = 0; i < p->graphCount(); ++i) {
        p->graph(i)->setKeyAxis(first->axis(QCPAxis::atBottom));
        p->graph(i)->setValueAxis(first->axis(QCPAxis::atRight));
    }

    if (ChannelBar* bar = chart->title()->bar(0)) {
        bar->setMinimumSize(135, 0);
        bar->setMaximumSize(135, chart->height());
    }
    // Lets row 0 fill the whole chart while it is the only row; the limit drops to 300 once the
    // others are back.
    first->setMaximumSize(QWIDGETSIZE_MAX, chart->height());

    // Rows below move up after each removal, so removing index 1 repeatedly leaves just row 0.
    while (chart->rowCount() > 1)
        chart->removeRow(1);

    // Graph j gets row j, and graph 0 stays in row 0. The row must exist before the graph is given
    // its axes.
    for (int j = 1; j < p->graphCount(); ++j) {
        chart->insertRow(j, false);
        QCPAxisRect* rect = p->axisRect(j);
        QCPGraph* graph = p->graph(j);
        graph->setKeyAxis(rect->axis(QCPAxis::atBottom));
        graph->setValueAxis(rect->axis(QCPAxis::atRight));
        graph->rescaleValueAxis();
        if (QCPLegend* legend = rowLegend(rect))
            legend->setVisible(false);
        graph->setSelection(QCPDataSelection());
        rect->axis(QCPAxis::atRight)->setNumberFormat("f");
        rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    }

    // All rows share the strip's ticker object, so their time ticks follow the same rule as the
    // strip's.
    const QSharedPointer<QCPAxisTicker> ticker = ui->widget_axis->xAxis->ticker();
    for (QCPAxisRect* rect : p->axisRects())
        rect->axis(chart->keyAxisType())->setTicker(ticker);

    updateTracers(false);

    first->setMaximumSize(QWIDGETSIZE_MAX, 300);
    first->setMinimumSize(0, 0);
    // The height follows the row count: four rows make 520 pixels.
    chart->setFixedHeight(chart->rowCount() * kResetRowHeight);
    chart->title()->refresh();
}

void plot::clearTracers()
{
    if (m_valueTracer) {
        // Hidden first, then deleted; the destructor takes the items off the chart. The pointer is
        // reset so that updateTracers creates a new object.
        m_valueTracer->setVisible(false);
        delete m_valueTracer;
        m_valueTracer = nullptr;
    }
    if (m_cursorLine) {
        if (m_cursorLine->verticalLine())
            m_cursorLine->verticalLine()->setVisible(false);
        if (m_cursorLine->horizontalLine())
            m_cursorLine->horizontalLine()->setVisible(false);
        if (m_cursorLine->label())
            m_cursorLine->label()->setVisible(false);
        delete m_cursorLine;
        m_cursorLine = nullptr;
    }
    for (XyTracer* tracer : std::as_const(m_graphTracers)) {
        tracer->setVisible(false);
        delete tracer;
    }
    m_graphTracers.clear();

    if (!ui || !ui->plotQh)
        return;
    QCustomPlot* chart = ui->plotQh->plot();
    // Runs backwards because each removal shifts the later indexes. It removes every item on the
    // "background" layer, whoever put it there.
    for (int i = chart->itemCount() - 1; i >= 0; --i) {
        QCPAbstractItem* item = chart->item(i);
        if (item->layer() && item->layer()->name() == QLatin1String("background"))
            chart->removeItem(item);
    }
    chart->replot(QCustomPlot::rpQueuedReplot);
}

// Returns the median of the positive steps in the second column, or 0 if the file cannot be opened
// or has none. A few long gaps do not shift a median: 0.1, 0.1 and 5 give 0.1, where the mean
// would be about 1.7.
double plot::typicalStep(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream in(&file);
    // Skips the header line.
    in.readLine();
    QVector<double> steps;
    while (!in.atEnd() && steps.size() < kTypicalStepSamples) {
        const QStringList fields = in.readLine().split(',', Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        bool ok = false;
        const double step = fields[1].toDouble(&ok);
        if (ok && step > 0)
            steps.append(step);
    }
    if (steps.isEmpty())
        return 0;
    std::sort(steps.begin(), steps.end());
    // With an even count this takes the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return steps[steps.size() / 2];
}

// Column 0 is the time, column 1 the step from the previous sample, and column c from 2 on belongs
// to graph c - 2. Samples are added to what the graphs already hold; nothing is cleared first.
void plot::loadCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QCustomPlot* chart = ui->plotQh->plot();
    QTextStream in(&file);
    // Empty fields are dropped here and in the data lines alike, so a data line with a blank cell
    // can count as shorter than the header and is then skipped.
    const int h = int(in.readLine().split(',', Qt::SkipEmptyParts).size());
    const double s = typicalStep(path);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Value columns beyond the chart's graphs have nowhere to go.
    const int columns = qMin(h, chart->graphCount() + 2);

    bool first = true;
    double key = 0;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(',', Qt::SkipEmptyParts);
        // A line shorter than the header (a cut-off last line, say) holds no complete sample.
        if (fields.size() < qMax(h, 2))
            continue;
        if (first) {
            // Only the first sample's timestamp is used, turned into seconds. Later keys are this
            // start plus the sum of the steps.
            key = QDateTime::fromString(fields[0], kCsvTimeFormat).toMSecsSinceEpoch() * 0.001;
            first = false;
        } else {
            const double w = fields[1].toDouble();
            // A step of more than three typical ones is a gap. With s = 0.1 and w = 5, a NaN goes
            // in 0.1 after the last sample, so no line is drawn across to the next one. If s is 0,
            // gaps are not looked for.
            if (s > 0 && w > 3 * s) {
                for (int g = 0; g + 2 < columns; ++g)
                    chart->graph(g)->addData(key + s, nan);
            }
            key += w;
        }
        for (int c = 2; c < columns; ++c)
            chart->graph(c - 2)->addData(key, fields[c].toDouble());
    }
    file.close();

    chart->rescaleAxes();
    if (chart->yAxis2)
        ui->widget_axis->yAxis2->setRange(chart->yAxis2->range());
    const double now = QDateTime::currentMSecsSinceEpoch() * 0.001;
    // The NaN at the current time ends the loaded curve, so samples added after that key are not
    // joined to the file's last one by a line.
    for (int g = 0; g < chart->graphCount(); ++g)
        chart->graph(g)->addData(now, nan);
    // The read-outs are rebuilt for the new data; false places them at the stored mouse position
    // even if the user has already moved into the chart.
    clearTracers();
    updateTracers(false);
}
