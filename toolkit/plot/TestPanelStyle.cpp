#include "toolkit/plot/TestPanelStyle.h"

#include "toolkit/plot/QCPHighChart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

namespace TestPanelStyle {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("TestPanelStyle", text);
}
}

QColor background()
{
    return QColor(48, 47, 47);
}

QColor axisGrey()
{
    return QColor(170, 170, 170);
}

void styleChart(QCustomPlot* plot)
{
    plot->clearItems();
    plot->setBackground(QBrush(background()));
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                          | QCP::iSelectLegend);
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setAntialiasedElements(QCP::aeNone);
}

void styleComparisonPlot(QCustomPlot* plot, QCP::Interactions interactions)
{
    plot->clearItems();
    plot->setBackground(QBrush(background()));
    plot->setInteractions(interactions);
    plot->xAxis->setRange(-8, 8);
    plot->yAxis->setRange(-100, 100);
    plot->axisRect(0)->setupFullAxesBox(false);
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->setAntialiasedElements(QCP::aeNone);
    QFont tickFont;
    tickFont.setStyleStrategy(QFont::NoAntialias);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(QPen(axisGrey()));
        axis->setTickPen(QPen(axisGrey()));
        axis->setSubTickPen(QPen(axisGrey()));
        axis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
        axis->setTickLabelColor(axisGrey());
        axis->setTickLabelFont(tickFont);
    }
    plot->axisRect(0)->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect(0)->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    plot->legend->setVisible(false);
    QFont legendFont;
    legendFont.setPointSize(9);
    plot->legend->setFont(legendFont);
    plot->legend->setBrush(QBrush(QColor(48, 47, 47, 200)));
    plot->legend->setBorderPen(QPen(axisGrey()));
    plot->axisRect(0)->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    plot->xAxis2->setVisible(false);
    plot->yAxis2->setVisible(false);
    plot->rescaleAxes(true);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void styleTimeStrip(QCustomPlot* strip, QCPHighChart* chart)
{
    strip->setBackground(QBrush(background()));
    strip->plotLayout()->setMargins(QMargins(136, 0, 0, 0));
    QCPAxisRect* rect = strip->axisRect(0);
    rect->setMinimumMargins(QMargins(0, 0, 0, 0));
    rect->axis(QCPAxis::atLeft)->setVisible(false);
    rect->axis(QCPAxis::atRight)->setVisible(true);
    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    chart->styleAxis(bottom);
    strip->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    strip->setPlottingHints(QCP::phImmediateRefresh);
    strip->setNoAntialiasingOnDrag(true);
    bottom->setBasePen(QPen(axisGrey()));
    bottom->setTickPen(QPen(axisGrey()));
    bottom->setSubTickPen(QPen(axisGrey()));
    bottom->setTickLabelColor(axisGrey());

    QCPAxis* right = rect->axis(QCPAxis::atRight);
    right->setTickLabelColor(Qt::transparent);
    right->setSubTicks(false);
    right->setBasePen(Qt::NoPen);
    right->setTickPen(Qt::NoPen);

    for (int row = chart->rowCount() - 1; row >= 0; --row)
        chart->removeRow(row);
}

void addStripSwitches(QCustomPlot* strip, QCheckBox*& tick, QCheckBox*& track)
{
    tick = new QCheckBox(tr("scale"), strip);
    tick->setObjectName("chkTick");
    tick->setGeometry(70, 12, 51, 21);
    tick->setChecked(true);
    tick->hide();
    track = new QCheckBox(tr("Cursor"), strip);
    track->setObjectName("chkTrack");
    track->setGeometry(10, 12, 51, 21);
    track->setChecked(true);
    track->setStyleSheet("color:#00ff00;  font-size: 12px;  font-weight:bold;");
    track->setToolTip(tr("Double-click on the graph with the mouse to fix the cursor as an X-axis label."));
    track->setToolTipDuration(1000);
    track->hide();
}

QPushButton* makeDeleteCurveButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("delALL");
    button->setIcon(QIcon("./res/icon/widget/delete.png"));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(10, 10);
    button->setMaximumSize(18, 12);
    button->setToolTip(tr("Delete curve"));
    return button;
}

}
