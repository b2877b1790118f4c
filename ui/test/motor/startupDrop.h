#pragma once

#include "ui/test/motor/MotorChart.h"
#include "ui/test/shared/panel/ChartPanel.h"

#include <QPointer>

class QCPItemLine;
class QCPItemText;
class QTableView;

// The plot panel of the Startup page: the motor panel as the transient page has it, its cursor
// read-out and the mark whose menu is open (or was opened and not yet let go) also under the
// Startup page's names. Its form and what it does with its plots are its MotorChart's.
class startupDrop : public ChartPanel
{
    Q_OBJECT
    friend class MotorChart;

public:
    explicit startupDrop(QWidget* parent = nullptr);

    QCustomPlot* plotM = nullptr;
    // The data table: a view of the page's packed table, whose model the page sets; it takes the
    // place of the form's table of items.
    QTableView* tablegrid = nullptr;
    // The strip's cursor read-out and line, and the mark whose menu is open; items belong to the
    // strip.
    QPointer<QCPItemText>& cursorText = m_strip.label;
    QPointer<QCPItemLine>& cursorLine = m_strip.line;
    QCPAbstractItem*& selectedMark = m_strip.markWithMenu;
    QPointer<QCPItemText>& cursorLabel = cursorText;
    QCPAbstractItem*& pendingMark = selectedMark;

    // The panel's handlers under the Startup page's names: "Delete curve" empties the comparison
    // plot, "Clear all mark" removes the strip's marks and cursor, a left press on the strip lets
    // go of a mark whose menu closed, and the "scale" and "Cursor" switches.
    void deleteComparison();
    void clearAllMarks();
    void onAxisStripPress(QMouseEvent* event);
    void onScaleCheckChanged(int state);
    void onCursorCheckChanged(int state) override;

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
    MotorChart m_chart;
};
