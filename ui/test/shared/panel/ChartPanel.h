#pragma once

#include "ui/test/shared/panel/StripMarks.h"
#include "ui/test/shared/panel/ZoomMarks.h"

#include <QWidget>

class QCheckBox;
class QCPAbstractItem;
class QCPAxis;
class QCPAxisTicker;
class QCPHighChart;
class QCustomPlot;
class QGridLayout;
class QHBoxLayout;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
template <class T> class QSharedPointer;

// What the plot panels of all test pages share (ride-through, fault recorder, and the test-page
// panel of the FFT, fast and dip pages): the form (the stacked chart "plotQh" in a scroll area, the
// time strip "widget_axis" under it with its switches, the tabs "Data" with the value tables and
// "Zoom" for the comparison plot "plotM"), the drop of "Data/Source" curves passed on as
// seleGraph, the chart's menu that copies selected curves into the comparison area, the time
// read-out and marks on the strip, and the T0..T3 marks on the comparison plot with their dragging.
// Each page family's panel derives from it, says how its parts look, and adds its own.
class ChartPanel : public QWidget
{
    Q_OBJECT

public:
    ~ChartPanel() override;

    // "Y-Reset": the curves from graph channelGraphs on in rows of their own again, every row 150
    // pixels tall, or all rows sharing half the chart pane.
    void resetRows(int channelGraphs, bool halfPane);

    // The form; the pages read and drive these directly.
    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* layoutWidget1 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QCPHighChart* plotQh = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    QCustomPlot* widget_axis = nullptr;
    QWidget* btnSpacer = nullptr;
    QCheckBox* chkTick = nullptr;
    QCheckBox* chkTrack = nullptr;
    QTabWidget* tabpg = nullptr;
    QWidget* tab = nullptr;
    QSplitter* splitter2 = nullptr;
    QTableWidget* tablegrid = nullptr;
    QTableWidget* ABdata = nullptr;
    QWidget* tab_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* delALL = nullptr;

signals:
    void seleGraph(QString text);

public slots:
    // The chart's menu: "Add to Comparison Area" and its right-axis twin while curves are selected.
    virtual void contextMenuRequest(QPoint pos);
    virtual void selectionChangedByUser() = 0;
    virtual void myMoveEvent(QMouseEvent* event) = 0;
    // The pointer over the strip: the read-out at its key once the chart has curves.
    virtual void myMoveEventA(QMouseEvent* event);
    // A double click on the strip or the chart fixes a mark with the read-out's text on the strip;
    // a right click on a mark offers "Clear this mark" and "Clear all mark".
    virtual void mydbClicked(QMouseEvent* event, QCustomPlot* plot);
    virtual void mousePressItem(QCPAbstractItem* item, QMouseEvent* event);
    virtual void clsitem();
    // The mouse over the comparison plot drags the T0..T3 marks.
    virtual void mouse_Press(QMouseEvent* event);
    virtual void mouse_Move(QMouseEvent* event);
    virtual void mouse_Release(QMouseEvent* event);

protected:
    explicit ChartPanel(QWidget* parent);

    // The comparison plot of the panel (plotM of the derived panel).
    virtual QCustomPlot* comparisonPlot() const = 0;
    // The selected chart curves into the comparison plot, on a new left or right axis.
    virtual void addToComparisonArea(bool rightAxis) = 0;
    // The read-out on the strip at key.
    virtual void showReadout(double key) = 0;
    // A dragged mark of the comparison plot now lies at key.
    virtual void zoomMarkDragged(int mark, double key);

    // The T0..T3 marks on plot: made, and placed at their keys (t3 only where the panel has T3).
    void createMarks(QCustomPlot* plot);
    void placeMarks(QCustomPlot* plot, double t0, double t1, double t2, double t3 = 0.0);
    // Every item of the strip cleared, the read-out with them.
    void clearStripMarks();
    // The strip's switches: "scale" shows the time axis' ticks, "Cursor" the read-out.
    void connectStripSwitches();
    virtual void onTickCheckChanged(int state);
    virtual void onCursorCheckChanged(int state);
    // A double click on the chart or on the strip fixes a mark there.
    void connectDoubleClicks();
    void onChartDoubleClick(QMouseEvent* event);
    void onAxisDoubleClick(QMouseEvent* event);
    // A left press on the strip: the mark whose menu closed without a choice is let go.
    void onAxisLeftPress(QMouseEvent* event);

    // The form, in this order: the chart pane with the chart placed by chartAlignment; the strip row
    // under it (or the panel's own); the tabs ("Data" with tablegrid, and ABdata beside it when
    // asked for; "Zoom" with the grid for plotM and delALL); then the chart pane over the tabs.
    void buildChartPane(Qt::Alignment chartAlignment);
    void buildStripRow();
    void buildTabs(bool secondTable);
    // plot as "plotM" in the "Zoom" grid, its plot layout with top margin margins above.
    void placeComparisonPlot(QCustomPlot* plot, int topMargin);
    void stackPanes();

    // The strip's "Y-Reset" button and "Scroll" box at the given places.
    QPushButton* addResetButton(const QRect& geometry, const QString& objectName);
    QCheckBox* addScrollBox(const QRect& geometry, const QString& objectName);
    // The chart's look; with dragBothWays its first row drags and zooms in time and value.
    void styleChartPlot(bool dragBothWays);
    // ticker on axis, stepping by whole multiples of one unit, readably.
    static void setStepTicker(QCPAxis* axis, const QSharedPointer<QCPAxisTicker>& ticker);

    // The strip's "scale" switch: its time axis with or without ticks and grid.
    void showStripTicks(bool on);

    // How the chart's menu and a drag ask: the menu opens at the chart plot's point or at the
    // chart's; a drag entering is accepted as proposed or as such.
    bool menuAtChartPlot = true;
    bool acceptProposedDrag = false;
    // No drop over the lower left of the panel, where the first value table lies beside ABdata,
    // unless the panel takes drags anywhere.
    bool acceptDragsAnywhere = false;
    bool dropAllowedAt(const QPoint& pos) const;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The parts whose items the panels know by their own names.
    StripMarks m_strip;
    ZoomMarks m_zoomMarks;

private:
    bool m_markSignalsConnected = false;
};
