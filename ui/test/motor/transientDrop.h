#pragma once

#include "ui/test/motor/MotorChart.h"
#include "ui/test/shared/panel/ChartPanel.h"

#include <QPointer>

class QCPItemLine;
class QCPItemText;

// The plot panel of the transient page, on the panel form all test pages share: the stacked chart
// "plotQh" of the recorded channels, the time strip "widget_axis" under it with its "scale" and
// "Cursor" switches and the cursor's read-out, and the tabs "Data" (the page's data table
// "tablegrid" beside the band's read-out "ABdata") and "Curve comparison" ("plotM" with "Delete
// curve"). What the motor panels do with their plots lives in MotorChart.
class transientDrop : public ChartPanel
{
    Q_OBJECT

public:
    explicit transientDrop(QWidget* parent = nullptr);
    ~transientDrop() override;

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
    QCustomPlot* comparisonPlot() const override { return plotM; }
    void addToComparisonArea(bool rightAxis) override;
    void showReadout(double key) override;

private:
    void onDeleteAllCurves();

    MotorChart m_chart;
};
