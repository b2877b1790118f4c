#include "instrument/RecallWavePlot.h"

#include <QCheckBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

RecallWavePlot::RecallWavePlot(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    chkTick = new QCheckBox(tr("scale"), this);
    layout->addWidget(chkTick);
    auto* split = new QSplitter(Qt::Vertical, this);
    auto* plots = new QWidget(split);
    auto* plotLayout = new QVBoxLayout(plots);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    customPlot = new QCustomPlot(plots);
    customPlot->setMinimumHeight(200);
    customPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    widget_axis = new QCustomPlot(plots);
    widget_axis->setFixedHeight(30);
    widget_axis->yAxis->setVisible(false);
    plotLayout->addWidget(customPlot, 1);
    plotLayout->addWidget(widget_axis);
    tableWidget = new QTableWidget(split);
    split->addWidget(plots);
    split->addWidget(tableWidget);
    layout->addWidget(split, 1);
}

void RecallWavePlot::addMark(double key, const QString& text)
{
    auto* label = new QCPItemText(customPlot);
    label->setLayer(QStringLiteral("axes"));
    label->setFont(QFont(QStringLiteral("Arial"), 10));
    label->setText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(key, 0.02);
    auto* line = new QCPItemLine(customPlot);
    line->setLayer(QStringLiteral("axes"));
    line->start->setTypeX(QCPItemPosition::ptPlotCoords);
    line->start->setTypeY(QCPItemPosition::ptAxisRectRatio);
    line->start->setCoords(key, 0.02);
    line->end->setTypeX(QCPItemPosition::ptPlotCoords);
    line->end->setTypeY(QCPItemPosition::ptAxisRectRatio);
    line->end->setCoords(key, 1.0);
    customPlot->replot();
}
