/*
 * Keeps the curves of a test page's stacked chart in step with the page's tree: ticking an item
 * shows, hides or adds its curve, and recolouring it repaints the curve. The link between the two
 * is the item's whatsThis text, whose fields are curve number, colour and 1-based graph number,
 * separated by single spaces. New curves pass through addGraph, which appends a row, computes the
 * points of derived curves and finishes with scaling and scrolling. The first curve also ties the
 * time strip to the chart, after which zooming through the strip moves both. Tables and labels of
 * the selected band are left to BandTables.
 */
#include "ui/test/shared/panel/TestPageCurveList.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "ui/test/shared/panel/BandTables.h"
#include "ui/test/shared/session/DerivedCurve.h"
#include "ui/test/shared/panel/TestPageDrop.h"
#include "ui/test/shared/panel/ZoomWindow.h"

#include <QAction>
#include <QColorDialog>
#include <QDebug>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <cstdlib>
#include <limits>

namespace {
constexpr double kMsPerKey = 0.078125;
// Curve numbers above this are derived curves, computed from the graphs at the front of the chart.
constexpr int kChannelCount = 12;
constexpr int kChannelItemType = 2;
}

QPointF TestPageCurveList::startAt(const QCPGraph* graph, double key)
{
    return BandTables::startAt(graph, key);
}

void TestPageCurveList::setCell(QTableWidget* table, int row, int column, const QString& text)
{
    BandTables::setCell(table, row, column, text);
}

// Built anew for each call, so nothing is remembered in it between two calls.
BandTables TestPageCurveList::bandTables(QTableWidget* second) const
{
    return BandTables(m_panel, second, kChannelCount, kMsPerKey);
}

void TestPageCurveList::placeBandLabels(double a, double b, bool withTexts)
{
    bandTables().placeLabels(a, b, withTexts);
}

TestPageCurveList::TestPageCurveList(QWidget* page, QTreeWidget* tree, TestPageDrop* panel)
    : QObject(page)
    , m_page(page)
    , m_tree(tree)
    , m_panel(panel)
{
}

QCPHighSelectRange* TestPageCurveList::band() const
{
    return m_panel->plotQh->selectRange();
}

// Alpha is forced to ff, which keeps the text at eight hex digits: red gives "ffff0000".
// parseSource reads the same form back.
QString TestPageCurveList::colourText(const QColor& colour)
{
    return QString::number(colour.rgb() | 0xff000000u, 16);
}

// Expects the name, two spaces, the number and the colour. The split keeps the empty field between
// the two spaces, so "A  13 ffff0000" gives "A", "", "13", "ffff0000", with number and colour at 2
// and 3. A name must therefore contain no space. A missing or unreadable number becomes 0, and
// such a colour becomes black.
TestPageCurveList::Source TestPageCurveList::parseSource(const QString& source)
{
    Source s;
    s.parts = source.split(QLatin1Char(' '));
    s.name = s.parts.value(0);
    bool ok = false;
    s.number = s.parts.value(2).toInt(&ok);
    if (!ok)
        s.number = 0;
    const qulonglong rgb = s.parts.value(3).toULongLong(&ok, 16);
    s.colour = QColor(QRgb(ok && rgb <= 0xffffffffull ? rgb : 0));
    return s;
}

bool TestPageCurveList::hasCurveNamed(const QString& name) const
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    for (int i = 0; i < plot->graphCount(); ++i) {
        if (plot->graph(i)->name() == name)
            return true;
    }
    return false;
}

void TestPageCurveList::styleCurve(QCPGraph* graph, const QString& name, const QColor& colour)
{
    // The pen is fetched, altered and set back, so its other properties stay as they were; blue
    // marks the curve while it is selected.
    QPen decorator = graph->selectionDecorator()->pen();
    decorator.setWidth(1);
    decorator.setColor(Qt::blue);
    graph->selectionDecorator()->setPen(decorator);
    graph->setPen(QPen(colour));
    graph->setName(name);
}

QCPGraph* TestPageCurveList::addChannelCurve(QTreeWidgetItem* item, int row)
{
    QCPGraph* graph = m_panel->plotQh->addGraph(row);
    styleCurve(graph, item->text(0), item->foreground(0).color());
    return graph;
}

QCPGraph* TestPageCurveList::appendRowCurve(ChartPanel* panel, const QString& name, const QColor& colour)
{
    QCPHighChart* chart = panel->plotQh;
    QCustomPlot* plot = chart->plot();
    chart->insertRow(chart->rowCount(), true);
    // Relies on insertRow having appended the new row's graph as the last one of the plot.
    QCPGraph* graph = plot->graph(plot->graphCount() - 1);
    styleCurve(graph, name, colour);
    chart->title()->refresh();

    const int rows = chart->rowCount();
    // Up to five rows share 87 % of the pane, so 800 pixels give a chart of 696. From six rows on
    // each gets 150 pixels, 900 for six, and the scroll area takes up the excess.
    if (rows <= 5)
        chart->setFixedHeight(int(0.87 * panel->layoutWidget1->height()));
    else
        chart->setFixedHeight(rows * 150);
    return graph;
}

QCPGraph* TestPageCurveList::appendCurveRow(const QString& name, const QColor& colour)
{
    addedCurves << name;
    return appendRowCurve(m_panel, name, colour);
}

// The links are made before the rescale, so a change it makes to the chart's time axis already
// reaches the strip. The value range is copied after it, to take over the fitted one.
void TestPageCurveList::linkFirstCurve(ChartPanel* panel)
{
    QCustomPlot* plot = panel->plotQh->plot();
    linkStripToChart(panel);
    plot->graph(0)->rescaleAxes(false);
    QCPAxisRect* first = plot->axisRect(0);
    panel->widget_axis->yAxis2->setRange(first->axis(QCPAxis::atRight)->range());
}

void TestPageCurveList::finishAddedCurve(QCPGraph* graph)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    // Linking happens for the first curve alone; doing it for later ones would connect the same
    // two axes again.
    if (plot->graphCount() == 1)
        linkFirstCurve(m_panel);
    graph->rescaleAxes(false);
    plot->replot(QCustomPlot::rpRefreshHint);
    QScrollBar* bar = m_panel->scrollArea->verticalScrollBar();
    // The new row is the lowest one, so the view scrolls down to it.
    bar->setValue(bar->maximum());
}

// A name already in the chart is ignored. For numbers up to kChannelCount the curve is added
// without points; above that it is computed here, and the current tree item is ticked and given
// its graph number. Callers must therefore make the wanted item current first, as itemCheckChanged
// does.
void TestPageCurveList::addGraph(const QString& source)
{
    const Source s = parseSource(source);
    if (hasCurveNamed(s.name))
        return;
    QCPGraph* graph = appendCurveRow(s.name, s.colour);
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (s.number > kChannelCount) {
        addDerivedCurve(s.number, plot->graphCount() - 1);
        if (QTreeWidgetItem* current = m_tree->currentItem()) {
            current->setCheckState(0, Qt::Checked);
            // Writes number, colour and the graph's 1-based position. If this is the 13th graph,
            // "14 ffff0000" becomes "14 ffff0000 13", and the next tick change finds graph 12 by
            // index.
            current->setWhatsThis(0, s.parts.value(2) + QLatin1Char(' ') + s.parts.value(3) + QLatin1Char(' ')
                                         + QString::number(plot->graphCount()));
        }
        qDebug() << source;
    }
    finishAddedCurve(graph);
}

// Zooming either the strip or the chart moves both; the links go with row 0's axes.
void TestPageCurveList::linkStripToChart(ChartPanel* panel)
{
    QCustomPlot* strip = panel->widget_axis;
    QCustomPlot* plot = panel->plotQh->plot();
    QCPAxis* stripKey = strip->axisRect(0)->axis(QCPAxis::atBottom);
    panel->plotQh->styleAxis(stripKey);
    QCPAxisRect* first = plot->axisRect(0);
    QCPAxis* chartKey = first->axis(QCPAxis::atBottom);
    QCPAxis* chartTop = first->axis(QCPAxis::atTop);
    // The two connections don't chase each other forever, because setRange emits nothing when the
    // range is unchanged. A zoom on the chart sets the strip, the strip's signal comes back to the
    // chart, and there just the top axis still has to follow. Each connection ends when either of
    // its two axes is destroyed.
    connect(chartKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), stripKey,
            [stripKey, strip](const QCPRange& range) {
                stripKey->setRange(range);
                strip->replot(QCustomPlot::rpQueuedReplot);
            });
    connect(stripKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), chartKey,
            [chartKey, chartTop, plot](const QCPRange& range) {
                chartKey->setRange(range);
                chartTop->setRange(range);
                plot->replot(QCustomPlot::rpQueuedReplot);
            });
}

// Source channels are looked up by graph index, so the channel curves must be the first graphs, in
// channel order, with one point per key from firstKey on.
void TestPageCurveList::addDerivedCurve(int curveNumber, int graphIndex)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    QCPGraph* target = plot->graph(graphIndex);
    const int window = DerivedCurve::windowLength(refFrequency);
    const qint64 first = qint64(firstKey);
    const qint64 count = qint64(sampleCount) - first;
    const auto value = [plot, first](int channel, qint64 key) {
        QCPGraph* source = channel < plot->graphCount() ? plot->graph(channel) : nullptr;
        // A channel that is absent or has no points answers NaN rather than a made-up zero.
        if (!source || source->data()->isEmpty())
            return std::numeric_limits<double>::quiet_NaN();
        const qint64 last = source->data()->size() - 1;
        // Keys outside the source take its nearest end point. With first = 100 and 50 points, key
        // 98 reads index 0 and key 200 reads index 49.
        const int index = int(qBound(qint64(0), key - first, last));
        return source->data()->at(index)->value;
    };
    const QList<double> values = DerivedCurve::compute(curveNumber, value, first, count, window);
    QList<double> keys(values.size());
    for (int i = 0; i < keys.size(); ++i)
        keys[i] = double(first + i);
    // true states that the keys are sorted, which holds because they count up from first.
    target->addData(keys, values, true);
}

void TestPageCurveList::itemCheckChanged(QTreeWidgetItem* item, int column)
{
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    // Ignored while the page isn't idle and until the channel curves are there, since derived
    // curves read from them.
    if (!idle || column != 0 || !item || plot->graphCount() < kChannelCount || item->type() != kChannelItemType)
        return;
    const bool checked = item->checkState(0) != Qt::Unchecked;
    bool ok = false;
    int graphNumber = item->whatsThis(0).split(QLatin1Char(' ')).value(2).toInt(&ok);
    if (!ok)
        graphNumber = 0;
    // A number within the chart means that the graph exists and just changes visibility. A larger
    // one asks for a new curve when ticked, and 0 (no number) does neither.
    if (graphNumber >= 1 && graphNumber <= plot->graphCount()) {
        plot->graph(graphNumber - 1)->setVisible(checked);
        chart->title()->refresh();
        plot->replot(QCustomPlot::rpQueuedReplot);
    } else if (graphNumber > plot->graphCount() && checked) {
        // addGraph writes the new graph number to the current item, so this must come first.
        m_tree->setCurrentItem(item);
        addGraph(item->text(0) + QStringLiteral("  ") + item->whatsThis(0));
    }
    // A row is shown as long as one of its graphs is visible; hiding the last one hides its axes
    // and its title as well. The queued replots are merged into one.
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        bool anyVisible = false;
        for (QCPGraph* graph : rect->graphs())
            anyVisible = anyVisible || graph->visible();
        rect->setVisible(anyVisible);
        chart->title()->setRowVisible(row, anyVisible);
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TestPageCurveList::selectColor(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QColor colour =
        QColorDialog::getColor(Qt::green, m_page, tr("Please select the curve color"), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour and changes nothing.
    if (colour.isValid())
        applyColour(item, colour, m_panel);
}

// The tree item is recoloured in any case. The stored colour needs at least two fields in
// whatsThis, and the curve's pen also needs a valid graph number in the third.
void TestPageCurveList::applyColour(QTreeWidgetItem* item, const QColor& colour, ChartPanel* panel)
{
    item->setForeground(0, QBrush(colour));
    QStringList fields = item->whatsThis(0).split(QLatin1Char(' '));
    if (fields.size() < 2)
        return;
    fields[1] = colourText(colour);
    item->setWhatsThis(0, fields.join(QLatin1Char(' ')));
    QCustomPlot* plot = panel->plotQh->plot();
    const int graphNumber = fields.value(2).toInt();
    if (graphNumber >= 1 && graphNumber <= plot->graphCount()) {
        plot->graph(graphNumber - 1)->setPen(QPen(colour));
        panel->plotQh->title()->refresh();
    }
}

// A random, fully saturated hue. The test is true for 240 to 269, the blues close to the colour of
// selected curves, and those are drawn again from 295 to 359: 250 % 240 is 10, so 250 is replaced.
// The second condition spares the reds from 0 to 29, which would pass the first.
QColor TestPageCurveList::channelColour()
{
    int hue = std::rand() % 360;
    if (hue % 240 <= 29 && hue > 30)
        hue = std::rand() % 65 + 295;
    return QColor::fromHsv(hue, 255, 255, 255);
}

void TestPageCurveList::writeTimeRow(QTableWidget* table, double a, double b) const
{
    bandTables().writeTimeRow(table, a, b);
}

void TestPageCurveList::styleTopAxis(QCPAxis* top)
{
    TestPanelStyle::showGreyAxis(top);
    top->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    QFont tickFont = top->tickLabelFont();
    tickFont.setStyleStrategy(QFont::NoAntialias);
    top->setTickLabelFont(tickFont);
}

void TestPageCurveList::rangDis(bool on, double lower, double upper)
{
    if (on)
        bandTables().rangDis(lower, upper);
}

void TestPageCurveList::writeValueRow(QTableWidget* table, int row, const QCPGraph* graph, double a, double b)
{
    BandTables::writeValueRow(table, row, graph, a, b);
}

void TestPageCurveList::reSizer()
{
    bandTables().reSizer();
}

void TestPageCurveList::toggleZoomWindow()
{
    QCPHighSelectRange* range = band();
    // Taken from the band itself, not from the old flag, so the two agree again after each toggle.
    bandVisible = !range->visible();
    ZoomWindow::place(range, m_panel->plotQh->width());
    ZoomWindow::show(range, bandVisible, exportDataAction, exportCurveAction);
    // The keys are read after the band has been placed and shown, so the tables match where it now
    // stands.
    if (bandVisible)
        rangDis(true, range->leftKey, range->rightKey);
    m_panel->plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
}

// The band needs at least one curve, but the sizes are brought up to date even on an empty chart.
void TestPageCurveList::zoomWindowAction()
{
    if (m_panel->plotQh->plot()->graphCount() >= 1)
        toggleZoomWindow();
    reSizer();
}

void TestPageCurveList::clearChart()
{
    QCPHighChart* chart = m_panel->plotQh;
    QCustomPlot* plot = chart->plot();
    // The band is switched off while the curves still exist, which also brings bandVisible and the
    // two export actions into line.
    if (band()->visible() && plot->graphCount() >= 1)
        toggleZoomWindow();
    // From the last row up, so the rows still to be removed keep their numbers.
    for (int row = chart->rowCount() - 1; row >= 0; --row)
        chart->removeRow(row);
    // The band's items go with the plot's; it makes new ones when next placed.
    plot->clearItems();
    plot->replot(QCustomPlot::rpQueuedReplot);
    m_panel->clearAllMarks();
}

// Moves both ends by factor times the width: 0.1 turns 0..1000 into 100..900, and -0.1 then gives
// 20..980, so widening doesn't exactly undo narrowing. Just the strip's axis is set; the chart
// follows through linkStripToChart.
void TestPageCurveList::scaleKeyRange(ChartPanel* panel, double factor)
{
    QCustomPlot* strip = panel->widget_axis;
    QCPAxis* key = strip->axisRect(0)->axis(QCPAxis::atBottom);
    const QCPRange range = key->range();
    const double step = factor * range.size();
    key->setRange(range.lower + step, range.upper - step);
    strip->replot(QCustomPlot::rpQueuedReplot);
}

void TestPageCurveList::narrowKeyRange()
{
    scaleKeyRange(m_panel, 0.1);
}

void TestPageCurveList::widenKeyRange()
{
    scaleKeyRange(m_panel, -0.1);
}

// Each row is scaled about the middle of its own range, so rows with different units keep their
// proportions: 0.1 turns -10..10 into -8..8.
void TestPageCurveList::scaleValueRanges(ChartPanel* panel, double factor)
{
    QCPHighChart* chart = panel->plotQh;
    for (int row = 0; row < chart->rowCount(); ++row) {
        QCPAxis* value = chart->plot()->axisRect(row)->axis(QCPAxis::atRight);
        const QCPRange range = value->range();
        const double step = factor * range.size();
        value->setRange(range.lower + step, range.upper - step);
    }
    chart->plot()->replot(QCustomPlot::rpQueuedReplot);
}

void TestPageCurveList::narrowValueRanges()
{
    scaleValueRanges(m_panel, 0.1);
}

void TestPageCurveList::widenValueRanges()
{
    scaleValueRanges(m_panel, -0.1);
}

void TestPageCurveList::fitValueRanges()
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->rescaleValueAxis(i > 0, true);
    // true leaves hidden curves out of the time range.
    plot->axisRect(0)->axis(QCPAxis::atBottom)->rescale(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}
