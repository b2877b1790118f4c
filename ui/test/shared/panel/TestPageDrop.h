#pragma once

#include <QPointer>

#include "ui/test/shared/panel/ChartPanel.h"

class QWheelEvent;

// The plot panel of the test pages that capture over their own link (FFT test, fast sampling, dip
// extraction), on the panel form all pages share: one value table "tablegrid" in "Data", a plain
// comparison plot "plotM" whose pointer shows the first curve's value, the wheel that zooms the
// comparison plot's time alone, and the read-out and marks in single precision, as this family has
// always drawn them. Keys are sample numbers at 12800 per second. Each page derives its own panel
// and adds what differs (second table, strip controls).
class TestPageDrop : public ChartPanel
{
    Q_OBJECT

public:
    explicit TestPageDrop(QWidget* parent = nullptr);
    ~TestPageDrop() override;

    // Comparison areas: selected chart curves onto a new left (right) axis of plotM, sharing data.
    void addCompare();
    void addCompareR();
    // Removes plotM's curves, its extra axes and its items.
    void clearCompare();
    // Removes every item of the strip (marks and read-out).
    void clearAllMarks() { clearStripMarks(); }
    // T0/T1/T2 marks with their spans on a plot that holds curves; keys in samples, 0 hides a mark.
    void createZoomMarkItems(QCustomPlot* plot) { createMarks(plot); }
    void updateZoomMarks(QCustomPlot* plot, double t0, double t1, double t2) { placeMarks(plot, t0, t1, t2); }
    // "Export out curve": the chart as a 1920 x 1080 picture named by the date and time in the
    // output folder; a message box tells where, or that it failed. The path, empty on failure.
    QString exportChartPicture();

    // The comparison plot beside the shared form; the page reads and drives it directly.
    QCustomPlot* plotM = nullptr;

    // Items belong to their plots; these only point at them.
    QPointer<QCPItemText>& readoutLabel = m_strip.label;
    QPointer<QCPItemLine>& readoutArrow = m_strip.line;
    QCPAbstractItem*& currentMark = m_strip.markWithMenu;
    bool axisLocked = false;
    bool& dragT0 = m_zoomMarks.held[0];
    bool& dragT1 = m_zoomMarks.held[1];
    bool& dragT2 = m_zoomMarks.held[2];
    QPointer<QCPItemLine>& lineT0 = m_zoomMarks.ticks[0];
    QPointer<QCPItemLine>& lineT1 = m_zoomMarks.ticks[1];
    QPointer<QCPItemLine>& lineT2 = m_zoomMarks.ticks[2];
    QPointer<QCPItemText>& labelT0 = m_zoomMarks.labels[0];
    QPointer<QCPItemText>& labelT1 = m_zoomMarks.labels[1];
    QPointer<QCPItemText>& labelT2 = m_zoomMarks.labels[2];
    QPointer<QCPItemText>& spanT01 = m_zoomMarks.spans[0];
    QPointer<QCPItemText>& spanT12 = m_zoomMarks.spans[1];
    QPointer<QCPItemLine>& arrowT01 = m_zoomMarks.arrows[0];
    QPointer<QCPItemLine>& arrowT12 = m_zoomMarks.arrows[1];

public slots:
    // The panels of the other pages answer these in their own way.
    void selectionChangedByUser() override;
    void myMoveEvent(QMouseEvent* event) override;
    // The value of the first comparison curve under the pointer as a tool tip.
    void mouse_Move(QMouseEvent* event) override;

public:
    // What a derived panel takes of the FFT page's own parts: the read-out items made at
    // construction, the T0/T1/T2 marks of the comparison plot, and its pointer and wheel handling.
    struct Parts
    {
        bool readout = true;
        bool zoomMarks = true;
        bool comparisonPointer = true;
    };

protected:
    TestPageDrop(QWidget* parent, const Parts& parts);

    // Copies the selected chart curves into plotM, all onto one new left (right) axis, or each
    // onto an axis of its own; the tab area shows its "Zoom" tab.
    void addSelectedToComparison(bool rightAxis, bool axisPerCurve = false);

    QCustomPlot* comparisonPlot() const override;
    void addToComparisonArea(bool rightAxis) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

    // Shows the time under the pointer at key on the strip.
    void showReadout(double key) override;
    // The dip-extraction panel shows the read-out without its arrow.
    bool readoutWithArrow = true;

private:
    void buildForm();
    void buildStrip();
    void initChartPlot();
    void initComparePlot();
    void initStrip();
    void connectPlots(bool comparisonPointer);

    void makeStyledReadout();
    void onComparisonWheel(QWheelEvent* event);
};
