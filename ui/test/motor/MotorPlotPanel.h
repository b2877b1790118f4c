#pragma once

#include "ui/test/motor/MotorChart.h"
#include "ui/test/shared/panel/ChartPanel.h"

// What every motor plot panel is, on the panel form all test pages share: the stacked chart
// "plotQh" of the recorded channels, the time strip "widget_axis" under it with its "scale" and
// "Cursor" switches and the cursor's read-out, and the tabs "Data" (the page's data table
// "tablegrid" beside the band's read-out "ABdata") and "Curve comparison" ("plotM" with "Delete
// curve"). The motor panels' plot set-up lives in MotorChart. Each page's panel class derives
// from it and names its parts as its page knows them.
class MotorPlotPanel : public ChartPanel
{
    Q_OBJECT

public:
    ~MotorPlotPanel() override;

    QCustomPlot* plotM = nullptr;

public slots:
    void selectionChangedByUser() override;
    void myMoveEvent(QMouseEvent* event) override;

protected:
    explicit MotorPlotPanel(QWidget* parent);

    QCustomPlot* comparisonPlot() const override { return plotM; }
    void addToComparisonArea(bool rightAxis) override;
    void showReadout(double key) override;

private:
    void onDeleteAllCurves();

    MotorChart m_chart;
};
