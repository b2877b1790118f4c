/*
 * Drives the chart of a fast page through the QCustomPlot inside the panel's plotQh, where keys
 * are sample counts and the first row's bottom axis is the visible window. Browsing runs from
 * onXRangeChanged through a quiet-time timer to the range cache, which supplies rows at once or
 * leads to the loadRange signal, answered through showLoaded. A run instead appends blocks with
 * appendLive, and followRun then moves, trims and fits the view. The band, zoomWindowOn, the tab
 * area and the two export actions change together in toggleZoomWindow.
 */
#include "ui/test/fast/FastChartView.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "ui/test/fast/FastPanel.h"
#include "ui/test/shared/panel/BandTables.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/shared/panel/TestPageDrop.h"
#include "ui/test/shared/panel/ZoomWindow.h"
#include "toolkit/plot/PlotPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDateTime>
#include <QDebug>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>


FastChartView::FastChartView(QWidget* page, TestPageDrop* panel, FastPanel* twin, const Traits& traits)
    : QObject(page)
    , m_page(page)
    , m_panel(panel)
    , m_twin(twin)
    , m_traits(traits)
    , rangeCache(traits.loaderRowBound, traits.cachedRanges)
{
    rangeChangeTimer.setSingleShot(true);
    rangeChangeTimer.setInterval(150);
    connect(&rangeChangeTimer, &QTimer::timeout, this, &FastChartView::onRangeChangeTimeout);
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(40);
    // Queued replots are merged by QCustomPlot, so several changes in one pass of the event loop
    // cost one redraw.
    connect(&m_redraw, &QTimer::timeout, this, [this] { plot()->replot(QCustomPlot::rpQueuedReplot); });
}

QCPHighChart* FastChartView::chart() const
{
    return m_panel->plotQh;
}

QCustomPlot* FastChartView::plot() const
{
    return m_panel->plotQh->plot();
}

QCPHighSelectRange* FastChartView::band() const
{
    return m_panel->plotQh->selectRange();
}

QCPAxis* FastChartView::keyAxis() const
{
    QCPAxisRect* first = plot()->axisRect(0);
    return first ? first->axis(QCPAxis::atBottom) : nullptr;
}

bool FastChartView::hasPoints() const
{
    // Graph 0 stands for the whole chart here: points on later graphs alone do not count.
    return plot()->graphCount() > 0 && !plot()->graph(0)->data()->isEmpty();
}

// ---- Paging and zooming ----

void FastChartView::viewStart(double width)
{
    if (QCPAxis* key = keyAxis())
        key->setRange(0, width);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::viewPrevious(double width)
{
    QCPAxis* key = keyAxis();
    if (!key || key->range().lower <= 0)
        return;
    const double lower = key->range().lower;
    // The view can begin below 0: from 400 to 1400 with width 1000 it moves to -600 to 400, and
    // the next call then stops at the check above.
    key->setRange(lower - width, lower);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::viewNext(double width, quint64 count)
{
    QCPAxis* key = keyAxis();
    // Stops once the newest sample is in view. With 2500 samples and a view of 1000 to 2000, one
    // step gives 2000 to 3000 and the next call does nothing.
    if (!key || double(count) <= key->range().upper)
        return;
    const double upper = key->range().upper;
    key->setRange(upper, upper + width);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::showNewest(quint64 count, double width)
{
    QCPAxis* key = keyAxis();
    if (!key)
        return;
    const double newest = double(count);
    if (newest > width)
        key->setRange(newest - width, newest);
    else if (m_traits.newestFallback)
        key->setRange(qMax(0.0, newest - 55.0), newest);
    else
        return;
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::zoomXIn()
{
    QCPAxis* key = keyAxis();
    if (!key)
        return;
    const QCPRange r = key->range();
    // A tenth is cut from each end, so 0 to 1000 becomes 100 to 900 around the same centre.
    const double d = (r.upper - r.lower) * 0.1;
    key->setRange(r.lower + d, r.upper - d);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::zoomXOut()
{
    QCPAxis* key = keyAxis();
    if (!key)
        return;
    const QCPRange r = key->range();
    // The tenth is taken of the present span, so this does not exactly undo zoomXIn: 100 to 900
    // becomes 20 to 980, not 0 to 1000.
    const double d = (r.upper - r.lower) * 0.1;
    key->setRange(r.lower - d, r.upper + d);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::fitValueAxes()
{
    if (plot()->graphCount() == 0)
        return;
    for (QCPAxisRect* rect : plot()->axisRects()) {
        QCPAxis* value = rect->axis(QCPAxis::atRight);
        value->rescale(true);
        const QCPRange r = value->range();
        const double s = r.upper - r.lower;
        // The margin uses the span read before the change: 0 to 100 becomes -2 to 102. Since
        // rescale sets the range afresh, repeated fits do not add up margins.
        value->setRange(r.lower - 0.02 * s, r.upper + 0.02 * s);
    }
    plot()->replot(m_traits.fitReplotsAtOnce ? QCustomPlot::rpRefreshHint : QCustomPlot::rpQueuedReplot);
}

// ---- Band and tables ----

void FastChartView::toggleZoomWindow()
{
    // Applies to switching off as well: with graph 0 empty the band stays as it is, which is why
    // clearView calls this before it empties the curves.
    if (!hasPoints())
        return;
    QCPHighSelectRange* range = band();
    zoomWindowOn = !range->visible();
    // The band is placed before its leftKey and rightKey are read for the tables below.
    ZoomWindow::place(range, chart()->width());
    if (zoomWindowOn) {
        rangDis(true, range->leftKey, range->rightKey);
        if (m_traits.bandShowsTables) {
            m_panel->tabpg->show();
            m_panel->tabpg->setCurrentIndex(0);
        }
    } else if (m_panel->plotM->graphCount() == 0) {
        // The tab area stays open when the zoom plot still has curves to show.
        m_panel->tabpg->hide();
    }
    ZoomWindow::show(range, zoomWindowOn, exportDataAction, exportCurveAction);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::rangDis(bool show, double lower, double upper)
{
    if (!show)
        return;
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->graphCount() > 0) {
        zoom->xAxis->setRange(lower, upper);
        zoom->replot(QCustomPlot::rpQueuedReplot);
    }
    // The helper is made for one call and keeps no state here; the zoom plot above follows the
    // same keys as the tables.
    BandTables(m_panel, m_twin->ABdata, m_traits.channelGraphs, m_traits.msPerKey, recordedRow).rangDis(lower, upper);
}

void FastChartView::reSizer()
{
    BandTables(m_panel, m_twin->ABdata, m_traits.channelGraphs, m_traits.msPerKey, recordedRow).reSizer();
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->graphCount() > 0) {
        // While the band is dragged, the zoom plot takes its range from the band itself, so both
        // show the same section.
        zoom->xAxis->setRange(band()->leftKey, band()->rightKey);
        zoom->replot(QCustomPlot::rpQueuedReplot);
    }
}

void FastChartView::clearView()
{
    // This must precede the clearing loop: toggleZoomWindow returns early without points, and the
    // band and its export action would stay on.
    if (band()->visible() && plot()->graphCount() > 0)
        toggleZoomWindow();
    for (int i = 0; i < plot()->graphCount(); ++i)
        plot()->graph(i)->data()->clear();
    QCPHighSelectRange* range = band();
    for (QCPAbstractItem* item : QList<QCPAbstractItem*>{range->startLabel, range->endLabel, range->widthLabel,
                                                         range->startLine, range->endLine, range->bracketLine}) {
        if (item)
            plot()->removeItem(item);
    }
    plot()->replot(QCustomPlot::rpQueuedReplot);
    m_panel->widget_axis->clearItems();
    m_panel->chkTrack->setChecked(true);
    m_panel->widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

bool FastChartView::exportCurveImage(QString* path, QString* reason)
{
    const QString file = OutputDirectory::instance().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png"));
    if (path)
        *path = file;
    return PlotPicture::savePng(plot(), file, reason);
}

// ---- Curves ----

int FastChartView::addGraph(const QString& descriptor)
{
    const QStringList parts = descriptor.split(QLatin1Char(' '));
    if (parts.size() < 4)
        return -1;
    const QString name = parts.at(0);
    // Names identify curves, so a second request for a shown channel returns -1 instead of adding
    // a row.
    for (int i = 0; i < plot()->graphCount(); ++i) {
        if (plot()->graph(i)->name() == name)
            return -1;
    }
    bool ok = false;
    const qulonglong rgb = parts.at(3).toULongLong(&ok, 16);
    // The colour is read as hexadecimal and made opaque: "ff0000" becomes 0xffff0000. Text that
    // does not parse, or a value above 32 bits, gives opaque black.
    const QColor colour = QColor(QRgb(ok && rgb <= 0xffffffffull ? rgb : 0) | 0xff000000u);

    chart()->insertRow(chart()->rowCount(), true);
    // Relies on insertRow having added the row's graph at the end of the plot's list; the returned
    // index is the one callers use for data.
    const int index = plot()->graphCount() - 1;
    QCPGraph* graph = plot()->graph(index);
    graph->setAdaptiveSampling(true);
    graph->setAntialiased(false);
    graph->setAntialiasedFill(false);
    graph->setAntialiasedScatters(false);
    TestPageCurveList::styleCurve(graph, name, colour);
    // The new row's bar in the channel column, with the curve's name.
    chart()->title()->refresh();

    // Only the first curve ties the axis strip to the chart and hands it the value range; later
    // curves find that link in place.
    if (index == 0) {
        TestPageCurveList::linkStripToChart(m_panel);
        graph->rescaleAxes(false);
        QCPAxisRect* first = plot()->axisRect(0);
        m_panel->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
    }
    return index;
}

void FastChartView::selectColor(QTreeWidgetItem* item, bool offerAlpha)
{
    if (!item)
        return;
    const QColor colour = QColorDialog::getColor(Qt::green, m_page, tr("Please select the curve color"),
                                                 offerAlpha ? QColorDialog::ShowAlphaChannel
                                                            : QColorDialog::ColorDialogOptions());
    // A cancelled dialog returns an invalid colour, which leaves the curve as it was.
    if (colour.isValid())
        TestPageCurveList::applyColour(item, colour, m_panel);
}

// ---- Browsing ----

void FastChartView::onXRangeChanged(bool browsing)
{
    if (!browsing || !hasPoints())
        return;
    // Starting a running timer begins its 150 ms again, so a series of zoom steps leads to one
    // cache decision, after the last step.
    rangeChangeTimer.start();
    qDebug() << "rangeChangeTimer->start()";
}

void FastChartView::onRangeChangeTimeout()
{
    QCPAxis* key = keyAxis();
    if (!key)
        return;
    // The axis is read now, not when the timer started, so the decision is for the view as it
    // finally stands. Its two parts are handled independently; a load is only asked for by signal.
    const RangeCache::Decision d = rangeCache.onRangeChange(key->range().lower, key->range().upper);
    if (d.cached)
        showCached(*d.cached);
    if (d.load)
        emit loadRange(d.lower, d.upper);
}

bool FastChartView::showCachedRange(double lower, double upper)
{
    const CacheEntry* entry = rangeCache.checkCacheAndLoad(lower, upper);
    if (entry)
        showCached(*entry);
    return entry != nullptr;
}

void FastChartView::showCached(const CacheEntry& entry)
{
    for (int c = 0; c < entry.yData.size() && c < m_traits.loadedGraphs; ++c)
        setGraphData(c, entry.xData, entry.yData.at(c), true);
    fitValueAxes();
}

void FastChartView::showLoaded(double lower, double upper, const QList<double>& xData,
                               const QList<QList<double>>& yData)
{
    // The cache learns of the range before the graphs are filled, and it receives all value lists,
    // even those beyond loadedGraphs.
    rangeCache.onDataLoaded(lower, upper, xData, yData);
    for (int c = 0; c < yData.size() && c < m_traits.loadedGraphs; ++c)
        setGraphData(c, xData, yData.at(c), false);
}

// ---- Data ----

void FastChartView::appendPoints(int firstGraph, const QList<double>& keys, const QList<QList<double>>& values)
{
    // Lists that would fall beyond the last graph are dropped, so a block may arrive before all
    // curves exist.
    for (int c = 0; c < values.size() && firstGraph + c < plot()->graphCount(); ++c)
        plot()->graph(firstGraph + c)->addData(keys, values.at(c), true);
}

void FastChartView::appendLive(int firstGraph, const QList<double>& keys, const QList<QList<double>>& values)
{
    appendPoints(firstGraph, keys, values);
    // Unlike the browsing timer, this one is not restarted while it runs; blocks arriving faster
    // than every 40 ms would otherwise put off the redraw again and again.
    if (!m_redraw.isActive())
        m_redraw.start();
}

void FastChartView::setGraphData(int graph, const QList<double>& keys, const QList<double>& values, bool sorted)
{
    if (graph >= 0 && graph < plot()->graphCount())
        plot()->graph(graph)->setData(keys, values, sorted);
}

void FastChartView::removePointsBefore(double key)
{
    for (int i = 0; i < plot()->graphCount(); ++i)
        plot()->graph(i)->data()->removeBefore(key);
}

void FastChartView::followRun(quint64 count, double width, bool storing)
{
    // This gate comes before everything below, so trimEvery and the fitAt counts take effect only
    // where they are also multiples of followEvery, as 3000 and 6000 are of 300. The count must
    // also land exactly on a multiple.
    if (count % m_traits.followEvery != 0)
        return;
    QCPAxisRect* first = plot()->axisRect(0);
    if (m_twin->chkScroll->isChecked() && first)
        first->axis(QCPAxis::atBottom)->setRange(double(count) - width, double(count));
    if (storing && count % m_traits.trimEvery == 0 && first) {
        // The whole run is read back from the store; the live curves need only the last widths.
        removePointsBefore(double(count) - m_traits.keptWidths * width);
        m_panel->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
        first->axis(QCPAxis::atLeft)->rescale(true);
    }
    // Independent of storing and of the scroll box: the early fits happen in every run that
    // reaches these counts.
    if (m_traits.fitAt.contains(count))
        fitValueAxes();
}
