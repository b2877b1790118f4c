/*
 * Assembles the motor panel from the base panel's building steps and adds the comparison plot and
 * the strip's cursor items. After construction it mostly forwards: its slots and overrides pass
 * this panel, plotM or m_strip to MotorChart's functions. The shared state is m_strip, which the
 * cursor references in the header write straight into.
 */
#include "ui/test/motor/MotorDrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

MotorDrop::MotorDrop(const char* context, Qt::Orientations compareZoom, QWidget* parent)
    : ChartPanel(parent)
{
    buildChartPane(Qt::Alignment());
    buildStripRow();
    buildTabs(true);
    tabpg->setTabText(1, QCoreApplication::translate(context, "Curve comparison"));
    gridLayout->addWidget(delALL, 1, 2);
    connect(delALL, &QPushButton::clicked, delALL, [this] { onDeleteAllCurves(); });
    plotM = new QCustomPlot(tab_2);
    placeComparisonPlot(plotM, 0);
    stackPanes();
    // The sizes act as a ratio: 800 pixels are split into about 600 and 200.
    splitter->setSizes({30000, 10000});
    splitter2->setSizes({30000, 10000});
    splitter2->setChildrenCollapsible(false);
    ABdata->hide();

    m_chart.setUp(*this, plotM, m_strip);
    plotM->axisRect(0)->setRangeZoom(compareZoom);
    // cursorText and cursorLine are references into m_strip, so these two assignments are what
    // gives showReadout its label and line.
    cursorText = new QCPItemText(widget_axis);
    cursorLine = new QCPItemLine(widget_axis);

    QCustomPlot* chart = plotQh->plot();
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    // Connections by signature text are checked at run time: a renamed slot still compiles, but
    // its connection fails.
    connect(chart, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(contextMenuRequest(QPoint)));
    connect(chart, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEvent(QMouseEvent*)));
    connect(widget_axis, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEventA(QMouseEvent*)));
    connectDoubleClicks();
    connect(plotM, SIGNAL(selectionChangedByUser()), this, SLOT(selectionChangedByUser()));
    connectStripSwitches();
}

MotorDrop::~MotorDrop() = default;

void MotorDrop::onDeleteAllCurves()
{
    MotorChart::deleteAllCurves(plotM);
}

void MotorDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

void MotorDrop::addCompare()
{
    addToComparisonArea(false);
}

void MotorDrop::addCompareR()
{
    addToComparisonArea(true);
}

void MotorDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, m_strip, event);
}

void MotorDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void MotorDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, m_strip, key);
}
