#include "ui/test/fast/FastChartView.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "ui/test/fast/FastPanel.h"
#include "ui/test/fft/TestPageCurveList.h"
#include "ui/test/fft/TestPageDrop.h"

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

namespace {

// The point before key (the last one below it, or the first point); the point past key (the one
// after the first point above it), kept inside the data.
QCPGraphDataContainer::const_iterator before(const QCPGraph* graph, double key)
{
    return graph->data()->findBegin(key, true);
}

QCPGraphDataContainer::const_iterator past(const QCPGraph* graph, double key)
{
    auto it = graph->data()->findEnd(key, true);
    if (it == graph->data()->constEnd() && it != graph->data()->constBegin())
        --it;
    return it;
}

void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->setItem(row, column, new QTableWidgetItem(text));
}

QString f3(double v)
{
    return QString::number(v, 'f', 3);
}

} // namespace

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
    return plot()->graphCount() > 0 && !plot()->graph(0)->data()->isEmpty();
}

QString FastChartView::ms1(double keys) const
{
    return QString::number(keys * m_traits.msPerKey, 'f', 1) + QStringLiteral("ms");
}

QString FastChartView::ms3(double keys) const
{
    return f3(keys * m_traits.msPerKey);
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
    key->setRange(lower - width, lower);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void FastChartView::viewNext(double width, quint64 count)
{
    QCPAxis* key = keyAxis();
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
        value->setRange(r.lower - 0.02 * s, r.upper + 0.02 * s);
    }
    plot()->replot(m_traits.fitReplotsAtOnce ? QCustomPlot::rpRefreshHint : QCustomPlot::rpQueuedReplot);
}

// ---- Band and tables ----

void FastChartView::setBandItemsVisible(bool visible)
{
    QCPHighSelectRange* range = band();
    const QList<QCPAbstractItem*> items = {range->startLabel, range->endLabel, range->widthLabel,
                                           range->startLine,  range->endLine,  range->bracketLine};
    for (QCPAbstractItem* item : items) {
        if (item)
            item->setVisible(visible);
    }
}

void FastChartView::toggleZoomWindow()
{
    if (!hasPoints())
        return;
    QCPHighSelectRange* range = band();
    zoomWindowOn = !range->visible();
    const int b = chart()->width() / 5;
    range->setPixelRange(1.5 * b, 3 * b);
    if (zoomWindowOn) {
        rangDis(true, range->leftKey, range->rightKey);
        if (m_traits.bandShowsTables) {
            m_panel->tabpg->show();
            m_panel->tabpg->setCurrentIndex(0);
        }
    } else if (m_panel->plotM->graphCount() == 0) {
        m_panel->tabpg->hide();
    }
    range->setVisible(zoomWindowOn);
    setBandItemsVisible(zoomWindowOn);
    if (exportDataAction)
        exportDataAction->setVisible(zoomWindowOn);
    if (exportCurveAction)
        exportCurveAction->setVisible(!zoomWindowOn);
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

// Row 0 of both tables and the band's labels for the keys a and b.
void FastChartView::fillTime(double a, double b, bool labelTexts)
{
    QCPHighSelectRange* range = band();
    if (range->startLabel) {
        if (labelTexts)
            range->startLabel->setText(ms1(a));
        range->startLabel->position->setCoords(a, 18);
    }
    if (range->endLabel) {
        if (labelTexts)
            range->endLabel->setText(ms1(b));
        range->endLabel->position->setCoords(b, 18);
    }
    if (range->widthLabel) {
        range->widthLabel->setText(ms1(b - a));
        range->widthLabel->position->setCoords((a + b) / 2, 10);
    }
    for (QTableWidget* table : {m_panel->tablegrid, m_twin->ABdata}) {
        setCell(table, 0, 1, ms3(a));
        setCell(table, 0, 2, ms3(b));
        setCell(table, 0, 3, ms3(b - a));
    }
}

void FastChartView::fillValues(int row, int graph, double beforeKey, double pastKey, bool tablegrid)
{
    QTableWidget* table = tablegrid ? m_panel->tablegrid : m_twin->ABdata;
    QCPGraph* g = plot()->graph(graph);
    const double from = before(g, beforeKey)->value;
    const double to = past(g, pastKey)->value;
    setCell(table, row, 1, f3(from));
    setCell(table, row, 2, f3(to));
    setCell(table, row, 3, f3(to - from));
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
    for (QTableWidget* table : {m_panel->tablegrid, m_twin->ABdata}) {
        table->clearContents();
        table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    if (!hasPoints())
        return;
    QCPGraph* first = plot()->graph(0);
    fillTime(before(first, lower)->key, before(first, upper)->key, false);

    const auto addRow = [this, lower, upper](QTableWidget* table, bool tablegrid, int graph) {
        const int row = table->rowCount();
        table->insertRow(row);
        QCPGraph* g = plot()->graph(graph);
        auto* name = new QTableWidgetItem(g->name());
        name->setForeground(QBrush(g->pen().color()));
        table->setItem(row, 0, name);
        if (!g->data()->isEmpty())
            fillValues(row, graph, lower, upper, tablegrid);
    };
    for (int i = 0; i < m_traits.channelGraphs && i < plot()->graphCount(); ++i)
        addRow(m_panel->tablegrid, true, i);
    for (int i = 12; i < plot()->graphCount(); ++i) {
        QCPGraph* g = plot()->graph(i);
        if (g->visible() && !g->data()->isEmpty())
            addRow(m_twin->ABdata, false, i);
    }
}

void FastChartView::reSizer()
{
    for (QTableWidget* table : {m_panel->tablegrid, m_twin->ABdata}) {
        if (table->rowCount() == 0)
            table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    QCPHighSelectRange* range = band();
    if (hasPoints()) {
        QCPGraph* first = plot()->graph(0);
        fillTime(before(first, range->leftKey)->key, before(first, range->rightKey)->key, true);
        // Rows made by the last rangDis only: a curve shown since has no row yet.
        for (int i = 0; i < m_traits.channelGraphs && i < plot()->graphCount()
                        && i + 1 < m_panel->tablegrid->rowCount();
             ++i) {
            if (!plot()->graph(i)->data()->isEmpty())
                fillValues(i + 1, i, range->leftKey, range->rightKey - 2, true);
        }
        int row = 1;
        for (int i = 12; i < plot()->graphCount() && row < m_twin->ABdata->rowCount(); ++i) {
            QCPGraph* g = plot()->graph(i);
            if (g->visible() && !g->data()->isEmpty())
                fillValues(row++, i, range->leftKey, range->rightKey - 2, false);
        }
    }
    QCustomPlot* zoom = m_panel->plotM;
    if (zoom->graphCount() > 0) {
        zoom->xAxis->setRange(range->leftKey, range->rightKey);
        zoom->replot(QCustomPlot::rpQueuedReplot);
    }
}

void FastChartView::clearView()
{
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

bool FastChartView::exportCurveImage(QString* path)
{
    const QString file = OutputDirectory::instance().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png"));
    if (path)
        *path = file;
    return plot()->savePng(file, 1920, 1080, 1.0, 50, 96);
}

// ---- Curves ----

int FastChartView::addGraph(const QString& descriptor)
{
    const QStringList parts = descriptor.split(QLatin1Char(' '));
    if (parts.size() < 4)
        return -1;
    const QString name = parts.at(0);
    for (int i = 0; i < plot()->graphCount(); ++i) {
        if (plot()->graph(i)->name() == name)
            return -1;
    }
    bool ok = false;
    const qulonglong rgb = parts.at(3).toULongLong(&ok, 16);
    const QColor colour = QColor(QRgb(ok && rgb <= 0xffffffffull ? rgb : 0) | 0xff000000u);

    chart()->insertRow(chart()->rowCount(), true);
    const int index = plot()->graphCount() - 1;
    QCPGraph* graph = plot()->graph(index);
    graph->setAdaptiveSampling(true);
    graph->setAntialiased(false);
    graph->setAntialiasedFill(false);
    graph->setAntialiasedScatters(false);
    QPen decorator = graph->selectionDecorator()->pen();
    decorator.setWidth(1);
    decorator.setColor(Qt::blue);
    graph->selectionDecorator()->setPen(decorator);
    graph->setPen(QPen(colour));
    graph->setName(name);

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
    if (colour.isValid())
        TestPageCurveList::applyColour(item, colour, m_panel);
}

// ---- Browsing ----

void FastChartView::onXRangeChanged(bool browsing)
{
    if (!browsing || !hasPoints())
        return;
    rangeChangeTimer.start();
    qDebug() << "rangeChangeTimer->start()";
}

void FastChartView::onRangeChangeTimeout()
{
    QCPAxis* key = keyAxis();
    if (!key)
        return;
    const RangeCache::Decision d = rangeCache.onRangeChange(key->range().lower, key->range().upper);
    if (d.cached) {
        for (int c = 0; c < d.cached->yData.size() && c < m_traits.loadedGraphs; ++c)
            setGraphData(c, d.cached->xData, d.cached->yData.at(c), true);
        fitValueAxes();
    }
    if (d.load)
        emit loadRange(d.lower, d.upper);
}

void FastChartView::showLoaded(double lower, double upper, const QList<double>& xData,
                               const QList<QList<double>>& yData)
{
    rangeCache.onDataLoaded(lower, upper, xData, yData);
    for (int c = 0; c < yData.size() && c < m_traits.loadedGraphs; ++c)
        setGraphData(c, xData, yData.at(c), false);
}

// ---- Data ----

void FastChartView::appendPoints(int firstGraph, const QList<double>& keys, const QList<QList<double>>& values)
{
    for (int c = 0; c < values.size() && firstGraph + c < plot()->graphCount(); ++c)
        plot()->graph(firstGraph + c)->addData(keys, values.at(c), true);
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
