#include "ui/test/vodevu/VodEvudrop.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/plot/VodEvuSecTicker.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "ui/test/shared/panel/ComparisonArea.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

VodEvudrop::VodEvudrop(QWidget* parent)
    : ChartPanel(parent)
{
    m_strip.style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Items belong to their plot; a mark only knows its line (a QObject parent would delete it twice).
    m_strip.style.lineIsChild = false;
    ZoomMarks::Style& marks = m_zoomMarks.style;
    // The cursors' texts are drawn thin.
    marks.markFont = QFont(QStringLiteral("Arial"), 8);
    marks.markFont.setWeight(QFont::Weight(1));
    marks.spanFont = marks.markFont;
    marks.firstAlignment = Qt::AlignVCenter | Qt::AlignRight;
    marks.alignment = Qt::AlignHCenter | Qt::AlignTop;
    marks.byKind = true;
    marks.blankTexts = false;
    buildWidgets();
    initMainPlot();
    initComparePlot();
    initTimeStrip();
    updateCursorReadout(0.0);
    if (readoutText)
        readoutText->setText(QString());
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots();
}

VodEvudrop::~VodEvudrop()
{
    qDeleteAll(tracers);
    delete trackerLine;
}

void VodEvudrop::buildWidgets()
{
    buildChartPane(Qt::AlignTop);
    plotQh->plot()->plotLayout()->setMargins(QMargins(0, 0, 0, 0));
    buildStripRow();
    btnReset = addResetButton(QRect(0, 22, 60, 22), tr("Reset"));
    chkScroll = addScrollBox(QRect(0, 0, 60, 20), QStringLiteral("chkScroll"));
    buildTabs(true);
    gridLayout->addWidget(delALL, 1, 2);
    plotM = new QCPCompareZoomPlot(tab_2);
    placeComparisonPlot(plotM, 20);
    stackPanes();
}

void VodEvudrop::initMainPlot()
{
    styleChartPlot(true);
}

void VodEvudrop::initComparePlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend);
    plotM->xAxis->setRange(-8, 8);
    plotM->yAxis->setRange(-100, 100);
    plotM->yAxis->setVisible(false);
    setStepTicker(plotM->xAxis, QSharedPointer<VodEvuSecTicker>::create());
    plotM->replot(QCustomPlot::rpRefreshHint);
    lodTimer = new QTimer(this);
    lodTimer->setSingleShot(true);
}

void VodEvudrop::initTimeStrip()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
    widget_axis->plotLayout()->setMargins(QMargins(136, 0, 0, 0));
}

void VodEvudrop::connectPlots()
{
    QCustomPlot* chart = plotQh->plot();
    connect(chart, &QCustomPlot::customContextMenuRequested, this, &VodEvudrop::contextMenuRequest);
    connect(chart, &QCustomPlot::mouseMove, this, &VodEvudrop::myMoveEvent);
    connect(widget_axis, &QCustomPlot::mouseMove, this, &VodEvudrop::myMoveEventA);
    connectDoubleClicks();
    connect(plotM, &QCustomPlot::mousePress, this, &VodEvudrop::mouse_Press);
    connect(plotM, &QCustomPlot::mouseMove, this, &VodEvudrop::mouse_Move);
    connect(plotM, &QCustomPlot::mouseRelease, this, &VodEvudrop::mouse_Release);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &VodEvudrop::selectionChangedByUser);
    connect(plotM->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] { lodTimer->start(120); });
    connect(lodTimer, &QTimer::timeout, this, &VodEvudrop::refreshComparisonLod);
    connectStripSwitches();
    connect(btnReset, &QPushButton::clicked, this, &VodEvudrop::on_btnReallocate_clicked);
    connect(delALL, &QPushButton::clicked, this, &VodEvudrop::clearComparison);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &VodEvudrop::GraphMoved);
}

QCustomPlot* VodEvudrop::comparisonPlot() const
{
    return plotM;
}

void VodEvudrop::addToComparisonArea(bool rightAxis)
{
    addSelected(rightAxis);
}

void VodEvudrop::selectionChangedByUser()
{
    QCustomPlot* plot = plotM;
    QCPAxisRect* rect = plot->axisRect(0);
    if (!rect)
        return;
    const QList<QCPAxis*> rights = rect->axes(QCPAxis::atRight);
    for (int i = 0; i + 1 < rights.size() && i < plot->graphCount(); ++i) {
        QCPAxis* axis = rights.at(i);
        QCPGraph* graph = plot->graph(i);
        const bool axisPicked = axis->selectedParts().testFlag(QCPAxis::spAxis)
                                || axis->selectedParts().testFlag(QCPAxis::spTickLabels);
        if (!axisPicked && graph->selection().isEmpty())
            continue;
        axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
        graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
        rect->setRangeZoomAxes(plot->xAxis, axis);
        rect->setRangeDragAxes(plot->xAxis, axis);
        return;
    }
    rect->setRangeZoomAxes(rect->axes());
    rect->setRangeDragAxes(rect->axes());
}

void VodEvudrop::GraphMoved()
{
    ChartRows::relayout(plotQh);
}

// Y-Reset: rows 0 and 1 keep the twelve waveforms, every further graph gets a row of its own,
// each shown row 150 px tall.
void VodEvudrop::on_btnReallocate_clicked()
{
    resetRows(12, false);
}

void VodEvudrop::clearComparison()
{
    plotM->resetActivePlottable();
    ComparisonArea::clear(plotM, false);
    plotM->replot(QCustomPlot::rpRefreshHint);
}

void VodEvudrop::clearTracers()
{
    delete trackerLine;
    trackerLine = nullptr;
    qDeleteAll(tracers);
    tracers.clear();
}

void VodEvudrop::clearMarks()
{
    QCustomPlot* plot = plotQh->plot();
    for (const QPointer<QCPItemLine>& line : eventMarks)
        if (line)
            plot->removeItem(line.data());
    eventMarks.clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::markEvent(double startKey, double endKey)
{
    clearMarks();
    QCustomPlot* plot = plotQh->plot();
    for (double key : {qMin(startKey, endKey), qMax(startKey, endKey)}) {
        auto* line = new QCPItemLine(plot);
        line->setSelectable(false);
        if (plot->layer(QStringLiteral("overlay")))
            line->setLayer(QStringLiteral("overlay"));
        line->setPen(QPen(QColor(255, 190, 60), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        line->setHead(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
        line->setTail(QCPLineEnding(QCPLineEnding::esNone, 8, 10));
        for (QCPItemPosition* p : {line->start, line->end}) {
            p->setTypeX(QCPItemPosition::ptPlotCoords);
            p->setTypeY(QCPItemPosition::ptAbsolute);
        }
        line->start->setCoords(key, 0);
        line->end->setCoords(key, plotQh->height());
        eventMarks.append(line);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}
