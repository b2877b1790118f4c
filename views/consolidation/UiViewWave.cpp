/*
 * Stacks curves borrowed from the instrument pages' charts as rows, one graph to a row, above or
 * beside a separate time-axis strip. A drop on the canvas arrives as text in addGraph, which looks
 * up the page and its graph and appends a row fed by the same data container. The time zoom tools
 * change only the strip's axis; row 0 follows through the coupling made for the first curve. The
 * refresh timer runs between showEvent and hideEvent. The time band, opened by toggleZoomWindow
 * and closed by it or by clearCurves, decides which export action is offered and gives the CSV
 * export its limits.
 */
#include "views/consolidation/UiViewWave.h"

#include "app/services/OutputDirectory.h"
#include "instrument/UiEquipWave.h"
#include "instrument/UiEquipment.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"
#include "views/ViewWindowLayout.h"
#include "views/consolidation/ConsolidationCsv.h"
#include "views/consolidation/UiViewDrop.h"
#include "toolkit/plot/PlotPicture.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

namespace {
// The band's labels and lines, those made so far.
QList<QCPAbstractItem*> bandItems(const QCPHighSelectRange* band)
{
    QList<QCPAbstractItem*> items;
    // The items have different types, so each pointer is cast to the common base to fit one list.
    // A null pointer means that the item does not exist at present, and it is left out, so callers
    // can use the result without checking.
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(band->startLabel.data()),
                                  static_cast<QCPAbstractItem*>(band->endLabel.data()),
                                  static_cast<QCPAbstractItem*>(band->startLine.data()),
                                  static_cast<QCPAbstractItem*>(band->endLine.data()),
                                  static_cast<QCPAbstractItem*>(band->bracketLine.data()),
                                  static_cast<QCPAbstractItem*>(band->widthLabel.data())})
        if (item)
            items << item;
    return items;
}

// The name is the prefix, the local time to the second and the suffix. The day has no leading
// zero: on the 5th it is written as 5.
QString stampedPath(const QString& prefix, const char* suffix)
{
    return OutputDirectory::instance().filePath(
        prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QLatin1String(suffix));
}
}

UiViewWave::UiViewWave(QWidget* parent)
    : QWidget(parent)
    , treeWidget(new DragTreeWidget(this))
    , canvas(new UiViewDrop(this))
{
    setWindowTitle(tr("Consolidation View"));
    QToolBar* bar = ViewWindowLayout::build(this, canvas, treeWidget);

    bar->addWidget(new QLabel(tr("Waveform"), bar));
    bar->addSeparator();
    connect(bar->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Clear curve")), &QAction::triggered, this,
            &UiViewWave::clearCurves);
    bar->addSeparator();
    // The tips are only marked for translation in this table; the text is looked up by tr() in the
    // loop below. A new tool needs just a row here with a slot that takes no arguments.
    const struct {
        const char* icon;
        const char* tip;
        void (UiViewWave::*op)();
    } tools[] = {{"zoom-in-x", QT_TR_NOOP("X-zoom in"), &UiViewWave::zoomKeyIn},
                 {"zoom-out-x", QT_TR_NOOP("X-zoom out"), &UiViewWave::zoomKeyOut},
                 {"zoom-out-y", QT_TR_NOOP("Y-zoom out"), &UiViewWave::growChart},
                 {"zoom-in-y", QT_TR_NOOP("Y-zoom in"), &UiViewWave::shrinkChart},
                 {"zoom-fit-height", QT_TR_NOOP("Y-adaptive"), &UiViewWave::fitValueAxes}};
    for (const auto& tool : tools) {
        QAction* action = bar->addAction(QIcon::fromTheme(QString::fromLatin1(tool.icon)), QString());
        action->setToolTip(tr(tool.tip));
        connect(action, &QAction::triggered, this, tool.op);
    }
    bar->addSeparator();
    connect(bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-select-x")), tr("Zoom window")), &QAction::triggered, this,
            &UiViewWave::toggleZoomWindow);
    exportDataAction = bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export out data"));
    // Hidden until the band is open, because the export takes its time limits from the band.
    // toggleZoomWindow swaps this action with the picture export.
    exportDataAction->setVisible(false);
    connect(exportDataAction, &QAction::triggered, this, &UiViewWave::exportDataCsv);
    bar->addSeparator();
    exportCurveAction = bar->addAction(QIcon::fromTheme(QStringLiteral("image-x-generic")), tr("Export out curve"));
    connect(exportCurveAction, &QAction::triggered, this, &UiViewWave::exportCurvePng);

    treeWidget->setHeaderLabel(tr("Drag and drop parameters into waveform area."));
    LabelBoxHeaderView::fitTreeWidth(treeWidget, 260);
    treeWidget->setDragDropMode(QAbstractItemView::NoDragDrop);

    band = canvas->plotQh->selectRange();
    connect(canvas, &UiViewDrop::seleGraph, this, &UiViewWave::addGraph);
    // Only the interval is set here; the timer starts when the window is shown.
    refreshTimer.setInterval(1000);
    connect(&refreshTimer, &QTimer::timeout, this, &UiViewWave::refreshData);
}

void UiViewWave::addPage(UiEquipment* page)
{
    pages.append(page);
}

UiEquipment* UiViewWave::page(int index) const
{
    // addPage only appends and a closed page leaves a null entry behind, so the later indices keep
    // their meaning. The cast turns such an entry into null as well, so callers must expect null
    // for a bad index and for a closed page.
    if (index < 0 || index >= pages.size())
        return nullptr;
    return qobject_cast<UiEquipment*>(pages.at(index).data());
}

// The curves come from the pages' charts: redrawn while the window is shown, not while hidden.
void UiViewWave::showEvent(QShowEvent* event)
{
    refreshTimer.start();
    QWidget::showEvent(event);
}

void UiViewWave::hideEvent(QHideEvent* event)
{
    refreshTimer.stop();
    QWidget::hideEvent(event);
}

void UiViewWave::addGraph(QString text)
{
    // The text holds two name parts, the page index and the graph index, parted by blanks. "U-1 A
    // 2 0" loses its hyphen, is named "U1-A" and means graph 0 of page 2. value() gives an empty
    // string for a missing field, so the fields can be read before their number is checked.
    const QStringList fields = text.remove(QLatin1Char('-')).split(QLatin1Char(' '));
    const QString name = fields.value(0) + QLatin1Char('-') + fields.value(1);
    UiEquipment* source = page(fields.value(2).toInt());
    QCustomPlot* sourcePlot = source && source->m_wave ? source->m_wave->chartPlot() : nullptr;
    const int n = fields.value(3).toInt();
    // Everything is checked before a row is inserted, so a refused drop leaves the chart as it
    // was.
    if (fields.size() < 4 || !sourcePlot || n < 0 || n >= sourcePlot->graphCount())
        return;
    QCPGraph* from = sourcePlot->graph(n);

    QCPHighChart* chart = canvas->plotQh;
    QCustomPlot* plot = chart->plot();
    // Read before the row is inserted, since the new row brings its own graph and the count would
    // no longer be zero.
    const bool first = plot->graphCount() == 0;
    chart->insertRow(chart->rowCount(), true);
    QCPGraph* graph = chart->graph(chart->rowCount() - 1, 0);
    graph->selectionDecorator()->setPen(QPen(Qt::blue, 1));
    graph->setPen(from->pen());
    graph->setName(name);
    // This hands over the shared pointer to the container, so samples added to it by the source
    // show up here, and the container outlives the source graph. The pen above is only copied
    // once.
    graph->setData(from->data());
    chart->title()->refresh();
    // Up to five rows share nine tenths of the canvas height. From the sixth on each row counts
    // for 150 pixels, so six rows make 900 and the chart may outgrow the canvas. A height set with
    // the Y tools is replaced here.
    if (chart->rowCount() < 6)
        chart->setFixedHeight(int(0.9 * canvas->height()));
    else
        chart->setFixedHeight(150 * chart->rowCount());

    if (first) {
        chart->styleAxis(canvas->widget_axis->xAxis);
        // Must come before rescaleAxes below, so that the time range found for the first curve
        // also reaches the strip.
        coupleTimeAxes();
        canvas->widget_axis->yAxis2->setRange(plot->axisRect(0)->axis(QCPAxis::atRight)->range());
        graph->setName(graph->name() + tr("(base)"));
        graph->rescaleAxes();
    }
    plot->axisRect(chart->rowCount() - 1)->axis(QCPAxis::atBottom)->setTicker(canvas->timeTicker);
    // With true the ranges can only grow, so what the axes already show stays in view.
    graph->rescaleAxes(true);
    plot->replot(QCustomPlot::rpRefreshHint);
    canvas->btnSpacer->setMaximumWidth(canvas->scrollArea->verticalScrollBar()->isVisible() ? 7 : 1);
}

// Row 0's time axis and the strip's follow each other both ways; an unchanged range ends the chain.
void UiViewWave::coupleTimeAxes()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    QCustomPlot* strip = canvas->widget_axis;
    QCPAxis* rowKey = plot->axisRect(0)->axis(QCPAxis::atBottom);
    // The strip is the connection's context object here, and row 0's axis is in the one below. Qt
    // drops a connection when its sender or context is deleted, so neither lambda runs on a
    // deleted axis. Queued replots merge several range changes into one drawing.
    connect(rowKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), strip, [strip](const QCPRange& range) {
        strip->xAxis->setRange(range);
        strip->replot(QCustomPlot::rpQueuedReplot);
    });
    connect(strip->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), rowKey, [rowKey, plot](const QCPRange& range) {
        rowKey->setRange(range);
        plot->replot(QCustomPlot::rpQueuedReplot);
    });
}

void UiViewWave::refreshData()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    // An empty chart has no axis rect. Otherwise row 0's time axis is fitted to its data again,
    // and the coupling passes the new range to the strip.
    if (QCPAxisRect* first = plot->axisRect(0))
        first->axis(QCPAxis::atBottom)->rescale();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void UiViewWave::setBandVisible(bool visible)
{
    band->setVisible(visible);
    // Each item has a visible flag of its own, so they are switched one by one along with the
    // band.
    for (QCPAbstractItem* item : bandItems(band))
        item->setVisible(visible);
}

void UiViewWave::clearCurves()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    // Closing the band through the toggle also puts the export actions back. It must happen while
    // the graphs still exist, because the toggle does nothing on an empty plot.
    if (band->visible() && plot->graphCount() > 0)
        toggleZoomWindow();
    // The band's items stand on the rows' axes: they go with the rows and are made again when the
    // band opens next.
    for (QCPAbstractItem* item : bandItems(band))
        plot->removeItem(item);
    canvas->plotQh->removeAllRows();
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Takes the fraction of the present width off both ends; a negative one adds it. With 0.1 the
// range 0 to 100 becomes 10 to 90. Zooming out again with -0.1 works on the width of 80 and gives
// 2 to 98, so the two steps do not cancel exactly.
void UiViewWave::zoomKey(double fraction)
{
    QCPAxis* axis = canvas->widget_axis->xAxis;
    const QCPRange range = axis->range();
    const double step = fraction * (range.upper - range.lower);
    axis->setRange(range.lower + step, range.upper - step);
    canvas->widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void UiViewWave::zoomKeyIn()
{
    zoomKey(0.1);
}

void UiViewWave::zoomKeyOut()
{
    zoomKey(-0.1);
}

// Y zoom changes the chart's height, not the value ranges: 600 pixels grow to 660, and shrinking
// from there gives 594. The value axes are then fitted again.
void UiViewWave::scaleChart(double factor)
{
    canvas->plotQh->setFixedHeight(int(canvas->plotQh->height() * factor));
    fitValueAxes();
}

void UiViewWave::growChart()
{
    scaleChart(1.1);
}

void UiViewWave::shrinkChart()
{
    scaleChart(0.9);
}

void UiViewWave::fitValueAxes()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    // The first false lets the range shrink as well as grow; the second takes in all samples of
    // the curve, not only those in the visible time range.
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->rescaleValueAxis(false, false);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void UiViewWave::toggleZoomWindow()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    // The band is put on the middle fifth of the chart at each toggle: at a width of 1000 pixels
    // it spans 400 to 600. A band moved earlier does not keep its place.
    const int w = canvas->plotQh->width() / 5;
    band->setPixelRange(2 * w, 3 * w);
    // The new state comes from the band itself, and exactly one of the two export actions is shown
    // for it.
    zoomShown = !band->visible();
    setBandVisible(zoomShown);
    exportDataAction->setVisible(zoomShown);
    exportCurveAction->setVisible(!zoomShown);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void UiViewWave::exportCurvePng()
{
    const QString path = stampedPath(QString(), ".png");
    QString reason;
    if (!PlotPicture::savePng(canvas->plotQh->plot(), path, &reason)) {
        QMessageBox::warning(this, tr("Export out curve"), path + tr(" could not be written.") + QLatin1Char('\n') + reason);
        return;
    }
    QMessageBox::information(this, tr("Export out curve"), path + tr(" Export succeeded!"));
}

void UiViewWave::exportDataCsv()
{
    const QString path = stampedPath(QStringLiteral("Combined "), ".csv");
    QList<QCPGraph*> graphs;
    QCustomPlot* plot = canvas->plotQh->plot();
    for (int i = 0; i < plot->graphCount(); ++i)
        graphs << plot->graph(i);
    QString error;
    // The graphs go in plot order, and the band's two keys bound the time written. On failure the
    // writer's own text is shown.
    if (!ConsolidationCsv::write(path, graphs, band->leftKey, band->rightKey, &error)) {
        QMessageBox::warning(this, tr("Export Csv"), error);
        return;
    }
    QMessageBox::information(this, tr("Export Csv"), path + tr(" Export succeeded!"));
}
