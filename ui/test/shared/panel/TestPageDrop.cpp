/*
 * Builds a test page's plot panel and handles the pointer over it. The constructor sets style
 * options, creates the widgets, styles the three plots and connects their signals last. Pointer
 * movement over the chart rows is turned into a sample key and shown as a time on the strip below.
 * Selected chart curves can be copied to the comparison plot, where the selection decides which
 * axes dragging and the wheel act on. The flag axisLocked carries that decision from the selection
 * handler to the wheel handler.
 */
#include "ui/test/shared/panel/TestPageDrop.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/MyTickerTTF.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "ui/test/shared/panel/ComparisonArea.h"
#include "toolkit/plot/PlotPicture.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {
// Passed to the comparison plot's styling. Selectable plottables and axes matter there because
// selectionChangedByUser picks the axis to drag and zoom from what the user selected.
const QCP::Interactions kChartInteractions =
    QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend;
}

// Takes all the optional parts, since each flag in Parts defaults to true.
TestPageDrop::TestPageDrop(QWidget* parent)
    : TestPageDrop(parent, Parts())
{
}

// A derived panel switches parts off through the flags. The order of the body matters: buildForm
// creates plotM and widget_axis, which the init calls, the read-out items and connectPlots then
// use.
TestPageDrop::TestPageDrop(QWidget* parent, const Parts& parts)
    : ChartPanel(parent)
{
    menuAtChartPlot = false;
    acceptProposedDrag = true;
    m_strip.style.alignment = Qt::AlignLeft | Qt::AlignCenter;
    m_strip.style.singlePrecision = true;
    ZoomMarks::Style& marks = m_zoomMarks.style;
    marks.markFont = QFont("Arial", 8, 0);
    marks.spanFont = QFont("Arial", 8, 1);
    marks.firstAlignment = Qt::AlignCenter | Qt::AlignRight;
    marks.alignment = Qt::AlignCenter | Qt::AlignTop;
    marks.byKind = true;
    marks.onceWithCurves = true;
    marks.hideAtZero = true;
    buildForm();
    initChartPlot();
    initComparePlot();
    initStrip();
    if (parts.zoomMarks)
        createZoomMarkItems(plotM);
    // Until the strip's items are first cleared the read-out keeps the library's default look.
    if (parts.readout) {
        readoutLabel = new QCPItemText(widget_axis);
        readoutArrow = new QCPItemLine(widget_axis);
    }
    // With this policy Qt emits customContextMenuRequested on a right click instead of calling the
    // plot's own context menu handler.
    plotQh->plot()->setContextMenuPolicy(Qt::CustomContextMenu);
    connectPlots(parts.comparisonPointer);
}

TestPageDrop::~TestPageDrop() = default;

void TestPageDrop::buildForm()
{
    buildChartPane(Qt::Alignment());
    scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    buildStrip();
    buildTabs(false);
    gridLayout->addWidget(delALL, 1, 2);
    plotM = new QCustomPlot(tab_2);
    placeComparisonPlot(plotM, 0);
    stackPanes();
}

// Puts the strip and a fixed 7-pixel spacer side by side in one row of verticalLayout. The strip
// stretches in width but is never less than 50 pixels high. The spacer is disabled and only takes
// up room at the right.
void TestPageDrop::buildStrip()
{
    horizontalLayout_15 = new QHBoxLayout;
    horizontalLayout_15->setObjectName("horizontalLayout_15");
    horizontalLayout_15->setSpacing(0);
    widget_axis = new QCustomPlot(layoutWidget1);
    widget_axis->setObjectName("widget_axis");
    widget_axis->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    widget_axis->setMinimumSize(0, 50);
    horizontalLayout_15->addWidget(widget_axis);
    btnSpacer = new QWidget(layoutWidget1);
    btnSpacer->setObjectName("btnSpacer");
    btnSpacer->setEnabled(false);
    btnSpacer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    btnSpacer->setFixedWidth(7);
    horizontalLayout_15->addWidget(btnSpacer);
    verticalLayout->addLayout(horizontalLayout_15);

    TestPanelStyle::addStripSwitches(widget_axis, chkTick, chkTrack);
}

void TestPageDrop::initChartPlot()
{
    styleChartPlot(false);
}

void TestPageDrop::initComparePlot()
{
    TestPanelStyle::styleComparisonPlot(plotM, kChartInteractions);
}

// The shared strip styling runs first, so the margins, the three-decimal right axis and the bottom
// ticker set afterwards are the ones that hold.
void TestPageDrop::initStrip()
{
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
    widget_axis->plotLayout()->setMinimumMargins(QMargins(0, 0, 0, 0));
    QCPAxis* right = widget_axis->axisRect(0)->axis(QCPAxis::atRight);
    right->setNumberFormat("f");
    right->setNumberPrecision(3);
    setStepTicker(widget_axis->axisRect(0)->axis(QCPAxis::atBottom), QSharedPointer<MyTickerTTF>::create());
}

// The string-based connects look slots up by signature at run time, so renaming a slot or changing
// its parameters still compiles but breaks the link. The wheel handler is no slot and is connected
// by pointer.
void TestPageDrop::connectPlots(bool comparisonPointer)
{
    connect(plotQh->plot(), SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEvent(QMouseEvent*)));
    connect(widget_axis, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEventA(QMouseEvent*)));
    if (comparisonPointer) {
        connect(plotM, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(mouse_Move(QMouseEvent*)));
        connect(plotM, &QCustomPlot::mouseWheel, this, &TestPageDrop::onComparisonWheel);
    }
    connect(plotM, SIGNAL(selectionChangedByUser()), this, SLOT(selectionChangedByUser()));
    connectStripSwitches();
    connect(delALL, &QPushButton::clicked, this, &TestPageDrop::clearCompare);
}

QCustomPlot* TestPageDrop::comparisonPlot() const
{
    return plotM;
}

void TestPageDrop::addToComparisonArea(bool rightAxis)
{
    addSelectedToComparison(rightAxis);
}

// The FFT page's panel takes a drag wherever it is; the other pages' panels say where.
void TestPageDrop::dragMoveEvent(QDragMoveEvent*)
{
}

// The name is made from local time, and the day has no leading zero: the fifth of a month ends the
// date part in 5, not 05. The message boxes are modal, so the caller gets the path only after the
// user has closed the box.
QString TestPageDrop::exportChartPicture()
{
    const QString path = OutputDirectory::instance().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png"));
    QString reason;
    if (PlotPicture::savePng(plotQh->plot(), path, &reason)) {
        QMessageBox::information(nullptr, tr("Export out curve"), path + tr(" Export succeeded!"));
        return path;
    }
    QMessageBox::warning(nullptr, tr("Export out curve"), path + tr(" Export failed!") + QLatin1Char('\n') + reason);
    return QString();
}

// The time read-out that follows the pointer along the strip under the chart.
namespace {
// This QColor constructor ignores alpha, so the six hex digits give an opaque orange.
const QColor kReadoutColour(0xffaa00);
}

// Makes only what is absent. The members are QPointers, which turn null when the strip's items are
// deleted, so the next pointer move after a clear creates the read-out afresh.
void TestPageDrop::makeStyledReadout()
{
    if (!readoutLabel) {
        readoutLabel = m_strip.makeText(widget_axis, kReadoutColour);
        readoutLabel->setText(QString());
    }
    if (!readoutArrow && readoutWithArrow)
        readoutArrow = m_strip.makeArrow(widget_axis);
}

void TestPageDrop::showReadout(double key)
{
    makeStyledReadout();
    // Only the position goes through single precision; the text uses the full key. A float holds
    // whole numbers exactly up to 16777216, about 1311 s at 12800 samples per second, so key
    // 16777217 is drawn at 16777216.
    const double at = double(float(key));
    readoutLabel->position->setCoords(at, 1);
    readoutLabel->setText(m_strip.seconds(key));
    if (readoutArrow) {
        readoutArrow->end->setParentAnchor(readoutLabel->top);
        readoutArrow->start->setCoords(at, widget_axis->yAxis->range().upper);
    }
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

// The key is read from row 0's axis whichever row the pointer is over, so only the horizontal
// position counts.
void TestPageDrop::myMoveEvent(QMouseEvent* event)
{
    // Only once the twelve channel curves of a capture are there.
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11 || !plot->graph(0) || plotQh->rowCount() == 0)
        return;
    QCPAxis* key = plot->axisRect(0)->axis(plotQh->keyAxisType());
    showReadout(key->pixelToCoord(std::round(event->position().x())));
}

// The comparison plot "plotM": curves copied from the chart onto axes of their own, the choice of
// the axis that dragging and the wheel act on, and the value tooltip.
void TestPageDrop::addCompare()
{
    addSelectedToComparison(false);
}

void TestPageDrop::addCompareR()
{
    addSelectedToComparison(true);
}

// The copied curves would go unseen if the tab area were hidden or showed another tab, so both are
// set after copying.
void TestPageDrop::addSelectedToComparison(bool rightAxis, bool axisPerCurve)
{
    ComparisonArea::Options options;
    options.axisPerCurve = axisPerCurve;
    options.axisUpFront = true;
    ComparisonArea::addSelected(plotQh->plot(), plotM, rightAxis, options);
    tabpg->setVisible(true);
    tabpg->setCurrentIndex(1);
}

void TestPageDrop::clearCompare()
{
    ComparisonArea::clear(plotM, true);
    // A spectrum drawn here named the x axis in Hz; comparison curves share it in samples.
    plotM->xAxis->setLabel(QString());
    plotM->replot(QCustomPlot::rpRefreshHint);
}

// Walks the curves in order and stops at the first one whose value axis or whose own data is
// selected. That axis alone is then dragged vertically and zoomed, and time zoom is off. With
// nothing selected, dragging moves both main axes and the wheel zooms time.
void TestPageDrop::selectionChangedByUser()
{
    axisLocked = false;
    QCPAxisRect* rect = plotM->axisRect(0);
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        QCPAxis* value = graph->valueAxis();
        if (value->selectedParts() != QCPAxis::spNone) {
            rect->setRangeDragAxes(plotM->xAxis, value);
            rect->setRangeZoomAxes(nullptr, value);
            axisLocked = true;
            return;
        }
        // A selected curve hands its selection to its value axis, so the next call finds the axis
        // in the test above. Selecting curve 2, for instance, ends with curve 2 unselected and its
        // axis highlighted.
        if (!graph->selection().isEmpty()) {
            graph->setSelection(QCPDataSelection());
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(plotM->xAxis, value);
            rect->setRangeZoomAxes(nullptr, value);
            axisLocked = true;
            return;
        }
    }
    rect->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
    rect->setRangeZoomAxes(plotM->xAxis, nullptr);
}

// QCustomPlot emits mouseWheel before it passes the event on to the axis rects, so the axes chosen
// here already apply to the same wheel step.
void TestPageDrop::onComparisonWheel(QWheelEvent* event)
{
    // An axis picked by selection keeps the wheel to itself, even with Ctrl held.
    if (axisLocked)
        return;
    QCPAxisRect* rect = plotM->axisRect(0);
    if (event->modifiers() & Qt::ControlModifier) {
        rect->setRangeDragAxes(rect->axes());
        rect->setRangeZoomAxes(rect->axes());
    } else {
        // Without Ctrl the wheel zooms time only.
        rect->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
        rect->setRangeZoomAxes(plotM->xAxis, nullptr);
    }
}

void TestPageDrop::mouse_Move(QMouseEvent* event)
{
    if (plotM->graphCount() == 0)
        return;
    try {
        const double key = plotM->xAxis->pixelToCoord(std::round(event->position().x()));
        QCPGraph* graph = plotM->graph(0);
        // Without range expansion this finds the first point at or after the key, not the nearest
        // one. With points at 10 and 11, a pointer at 10.2 shows point 11.
        auto it = graph->data()->findBegin(key, false);
        // Right of the last point there is nothing to show.
        if (it == graph->data()->constEnd())
            return;
        const QString tip = QStringLiteral("x: ") + QString::number(it->key, 'f', 3) + QStringLiteral("\n")
                            + QStringLiteral("y: ") + QString::number(it->value, 'f', 3);
        // The tool tip needs screen coordinates, so it takes the global cursor position instead of
        // the event's position inside the plot. It stays for up to 10000 ms.
        QToolTip::showText(QCursor::pos(), tip, plotM, QRect(100, 100, 200, 200), 10000);
        plotM->replot(QCustomPlot::rpQueuedReplot);
    } catch (const std::exception&) {
        qDebug() << "Merr";
    }
}
