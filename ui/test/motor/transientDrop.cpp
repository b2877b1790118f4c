#include "ui/test/motor/transientDrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

transientDrop::transientDrop(QWidget* parent)
    : ChartPanel(parent)
{
    buildChartPane(Qt::Alignment());
    buildStripRow();
    buildTabs(true);
    tabpg->setTabText(1, tr("Curve comparison"));
    gridLayout->addWidget(delALL, 1, 2);
    connect(delALL, &QPushButton::clicked, delALL, [this] { onDeleteAllCurves(); });
    plotM = new QCustomPlot(tab_2);
    placeComparisonPlot(plotM, 0);
    stackPanes();
    splitter->setSizes({30000, 10000});
    splitter2->setSizes({30000, 10000});
    splitter2->setChildrenCollapsible(false);
    ABdata->hide();

    m_chart.setUp(*this, plotM, m_strip);
    cursorText = new QCPItemText(widget_axis);
    cursorLine = new QCPItemLine(widget_axis);

    QCustomPlot* chart = plotQh->plot();
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(contextMenuRequest(QPoint)));
    connect(chart, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEvent(QMouseEvent*)));
    connect(widget_axis, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(myMoveEventA(QMouseEvent*)));
    connectDoubleClicks();
    connect(plotM, SIGNAL(selectionChangedByUser()), this, SLOT(selectionChangedByUser()));
    connectStripSwitches();
}

transientDrop::~transientDrop() = default;

void transientDrop::onDeleteAllCurves()
{
    MotorChart::deleteAllCurves(plotM);
}

void transientDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

void transientDrop::addCompare()
{
    addToComparisonArea(false);
}

void transientDrop::addCompareR()
{
    addToComparisonArea(true);
}

void transientDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, m_strip, event);
}

void transientDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void transientDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, m_strip, key);
}
