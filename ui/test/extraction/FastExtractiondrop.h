#pragma once

#include "ui/test/shared/panel/TestPageDrop.h"

#include <QList>
#include <QPointer>

class XyTraceLine;
class XyTracer;

// The plot panel of the dip-extraction page: the test pages' panel (chart "plotQh", time strip
// "widget_axis", comparison plot "plotM" in the "Zoom" tab) with what this page adds. Curves from
// index 12 on (the derived curves) lie in rows of their own from row 2 down, each row as high as
// its "height" property says; "Y-Reset" lays them out anew. The "Data" tab holds the time table
// "tablegrid" beside "ABdata", one row per shown derived curve. A vertical trace line with a
// value tracer per derived curve follows the pointer over the chart; the read-out on the strip has
// no arrow; the T0/T1/T2 marks of the comparison plot can be dragged and stay shown at key 0.
class FastExtractiondrop : public TestPageDrop
{
    Q_OBJECT

public:
    explicit FastExtractiondrop(QWidget* parent = nullptr);
    ~FastExtractiondrop() override;

    QPushButton* btnReallocate = nullptr;
    // Read by the page: while checked the chart follows the newest samples.
    QCheckBox* chkScroll = nullptr;

    XyTraceLine* traceLine = nullptr;
    bool tracersEnabled = true;
    QList<XyTracer*> tracers;
    int lastMouseX = 0;
    int lastMouseY = 0;

    // Removes the trace line and the tracers from the chart.
    void clearTracers();
    // Puts the trace line and the tracers at the pointer's last key; a live call (after a stream
    // frame) does so only while the pointer is at the chart's left edge.
    void updateTracers(bool live);
    // Rows from 2 down: a row with a shown curve is shown at its "height" (at least 50 pixels), a
    // row without is hidden; the chart takes the sum of the shown rows' heights.
    void layoutCurveRows();

public slots:
    void selectionChangedByUser() override;
    void selectionChangedByUserQh();
    void myMoveEvent(QMouseEvent* event) override;
    void mouse_Move(QMouseEvent* event) override;
    void on_btnReallocate_clicked();
    void GraphMoved();

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    // "Cursor" here switches the read-out and the strip's ticks together.
    void onCursorCheckChanged(int state) override;

private:
    void reshapeForm();
    void styleStripAndPlots();
    void addStripButtons();
    void connectPanel();
};
