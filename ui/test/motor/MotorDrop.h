#pragma once

#include "ui/test/motor/MotorChart.h"
#include "ui/test/shared/panel/ChartPanel.h"

#include <QPointer>

class QCPItemLine;
class QCPItemText;

// What the plot panels of the five motor test pages are, written once, on the panel form all test
// pages share: the stacked chart "plotQh" of the recorded channels, the time strip "widget_axis"
// under it with its "scale" and "Cursor" switches and the cursor's read-out, and the tabs "Data"
// (the page's data table "tablegrid" beside the band's read-out "ABdata") and "Curve comparison"
// ("plotM" with "Delete curve"). What the motor panels do with their plots lives in MotorChart. A panel class
// names itself (the context of its texts) and says how its comparison plot zooms.
class MotorDrop : public ChartPanel
{
    Q_OBJECT

public:
    ~MotorDrop() override;

    QCustomPlot* plotM = nullptr;
    // The strip's cursor read-out and line, and the mark whose menu is open; items belong to the
    // strip.
    QPointer<QCPItemText>& cursorText = m_strip.label;
    QPointer<QCPItemLine>& cursorLine = m_strip.line;
    QCPAbstractItem*& selectedMark = m_strip.markWithMenu;

public slots:
    void selectionChangedByUser() override;
    void addCompare();
    void addCompareR();
    void myMoveEvent(QMouseEvent* event) override;

protected:
    // context: the panel class's name, which translates its texts; compareZoom: the orientations
    // in which the mouse wheel zooms the comparison plot (dragging moves it both ways).
    MotorDrop(const char* context, Qt::Orientations compareZoom, QWidget* parent);

    QCustomPlot* comparisonPlot() const override { return plotM; }
    void addToComparisonArea(bool rightAxis) override;
    void showReadout(double key) override;

private:
    void onDeleteAllCurves();

    MotorChart m_chart;
};
