#include "ui/test/extraction/FastExtractiondrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"

#include <QCheckBox>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

FastExtractiondrop::FastExtractiondrop(QWidget* parent)
    : TestPageDrop(parent)
{
    readoutWithArrow = false;
    m_zoomMarks.style.hideAtZero = false;
    m_zoomMarks.style.dragCursor = Qt::ClosedHandCursor;
    if (readoutArrow)
        widget_axis->removeItem(readoutArrow);
    readoutArrow = nullptr;
    reshapeForm();
    styleStripAndPlots();
    addStripButtons();
    connectPanel();
}

FastExtractiondrop::~FastExtractiondrop()
{
    // The tracers' items belong to the chart, which goes after this body.
    clearTracers();
}

void FastExtractiondrop::reshapeForm()
{
    for (QWidget* widget : {layoutWidget1, static_cast<QWidget*>(scrollArea), scrollAreaWidgetContents})
        widget->setContentsMargins(0, 0, 0, 0);
    btnSpacer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    btnSpacer->setMinimumSize(0, 0);
    btnSpacer->setMaximumSize(8, 1);

    // The "Data" tab holds the time table beside the table of the derived curves.
    QWidget* tab = tablegrid->parentWidget();
    QLayout* tabLayout = tab->layout();
    tabLayout->removeWidget(tablegrid);
    splitter2 = new QSplitter(Qt::Horizontal, tab);
    splitter2->setObjectName("splitter2");
    splitter2->setHandleWidth(1);
    tabLayout->addWidget(splitter2);
    splitter2->addWidget(tablegrid);
    ABdata = new QTableWidget(splitter2);
    ABdata->setObjectName("ABdata");
    ABdata->setColumnCount(4);
    for (int c = 0; c < 4; ++c)
        ABdata->setHorizontalHeaderItem(c, new QTableWidgetItem);
    ABdata->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    ABdata->setMinimumWidth(100);
    splitter2->addWidget(ABdata);
    splitter2->setSizes({50000, 50000});
    splitter2->setCollapsible(0, false);
    splitter2->setCollapsible(1, false);

    // The zoom marks' labels sit in the comparison plot's top band.
    plotM->setMinimumSize(500, 155);
    plotM->plotLayout()->setMargins(QMargins(0, 20, 0, 0));
    splitter->setSizes({60000, 10000});
}

void FastExtractiondrop::styleStripAndPlots()
{
    QCustomPlot* plot = plotQh->plot();
    plot->setNoAntialiasingOnDrag(true);
    plot->setPlottingHint(QCP::phFastPolylines, true);
    plot->setBufferDevicePixelRatio(1.0);
    // Every comparison curve gets an axis of its own.
    plotM->yAxis->setVisible(false);
    // The strip shows plain sample keys until the page gives it its time ticker.
    QCPAxisRect* strip = widget_axis->axisRect(0);
    strip->axis(QCPAxis::atBottom)->setTicker(QSharedPointer<QCPAxisTicker>::create());
    strip->axis(QCPAxis::atRight)->setNumberFormat("gbd");
    strip->axis(QCPAxis::atRight)->setNumberPrecision(6);
}

void FastExtractiondrop::addStripButtons()
{
    btnReallocate = new QPushButton(tr("Y-Reset"), widget_axis);
    btnReallocate->setObjectName("Reset");
    btnReallocate->setGeometry(10, 22, 70, 22);
    btnReallocate->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;text-align: left; "
                                 "padding-left: 3px;padding-right: 0px;min-height: 23px;max-width: 50px;");
    chkScroll = new QCheckBox(tr("Scroll"), widget_axis);
    chkScroll->setObjectName("chkScroll");
    chkScroll->setCheckable(true);
    chkScroll->setChecked(true);
    chkScroll->setGeometry(10, 0, 70, 20);
}

void FastExtractiondrop::connectPanel()
{
    QCustomPlot* plot = plotQh->plot();
    // The shared panel wired the pointer, the comparison plot and the "Cursor" switch its way.
    disconnect(plot, nullptr, this, nullptr);
    disconnect(widget_axis, nullptr, this, nullptr);
    disconnect(plotM, nullptr, this, nullptr);
    disconnect(chkTrack, nullptr, this, nullptr);
    connect(plot, &QCustomPlot::customContextMenuRequested, this, &FastExtractiondrop::contextMenuRequest);
    connect(plot, &QCustomPlot::mouseMove, this, &FastExtractiondrop::myMoveEvent);
    connect(widget_axis, &QCustomPlot::mouseMove, this, &FastExtractiondrop::myMoveEventA);
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &FastExtractiondrop::selectionChangedByUserQh);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &FastExtractiondrop::selectionChangedByUser);
    connect(chkTrack, &QCheckBox::stateChanged, this, &FastExtractiondrop::onCursorCheckChanged);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &FastExtractiondrop::GraphMoved);
    connect(btnReallocate, &QPushButton::clicked, this, &FastExtractiondrop::on_btnReallocate_clicked);
}

void FastExtractiondrop::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Nothing is dropped over the lower left of the panel (the time table).
    if (at.x() < ABdata->x() && at.y() > tabpg->y())
        event->ignore();
    else
        event->acceptProposedAction();
}

void FastExtractiondrop::onCursorCheckChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    if (readoutLabel)
        readoutLabel->setVisible(on);
    QCPAxis* bottom = widget_axis->axisRect(0)->axis(QCPAxis::atBottom);
    bottom->setTicks(on);
    bottom->grid()->setVisible(on);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    currentMark = nullptr;
}

void FastExtractiondrop::clearTracers()
{
    delete traceLine;
    traceLine = nullptr;
    qDeleteAll(tracers);
    tracers.clear();
}

void FastExtractiondrop::updateTracers(bool live)
{
    QCustomPlot* plot = plotQh->plot();
    if (plotQh->rowCount() == 0 || (live && lastMouseX > 5))
        return;
    const double x = plot->axisRect(0)->axis(QCPAxis::atBottom)->pixelToCoord(lastMouseX);
    if (!traceLine)
        traceLine = new XyTraceLine(plot, XyTraceLine::VerticalLine);
    traceLine->updatePosition(x, 1.0);
    if (tracersEnabled) {
        const int curves = plot->graphCount();
        while (tracers.size() < curves)
            tracers.append(new XyTracer(plot, XyTracer::DataTracer));
        for (int k = curves; k < tracers.size(); ++k)
            tracers.at(k)->setVisible(false);
        for (int k = 12; k < curves; ++k) {
            QCPGraph* graph = plot->graph(k);
            XyTracer* tracer = tracers.at(k);
            tracer->setPen(graph->pen());
            tracer->setBrush(Qt::NoBrush);
            tracer->setStyle(graph->pen(), Qt::black);
            tracer->updatePosition(x, 0.0, k);
            tracer->setVisible(graph->visible());
        }
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}
