#pragma once

#include <QPointer>
#include <QWidget>

class QCPHighChart;
class QCustomPlot;
class QCPAbstractItem;
class QCPItemLine;
class QCPItemText;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWheelEvent;

// The plot panel of the test pages that capture over their own link (FFT test, fast sampling, dip
// extraction): the stacked chart "plotQh" in a scroll area, the time strip "widget_axis" under it
// with the pointer read-out, and below a splitter the tabs "Data" (the value table "tablegrid")
// and "Zoom" (the comparison plot "plotM"). Curve items dropped on it in the "Data/Source" format
// come out as seleGraph; the page turns them into curves. Keys are sample numbers at 12800 per
// second. Each page derives its own panel and adds what differs (second table, strip controls).
class TestPageDrop : public QWidget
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
    void clearAllMarks();
    // T0/T1/T2 marks with their spans on a plot that holds curves; keys in samples, 0 hides a mark.
    void createZoomMarkItems(QCustomPlot* plot);
    void updateZoomMarks(QCustomPlot* plot, double t0, double t1, double t2);
    // "Export out curve": the chart as a 1920 x 1080 picture named by the date and time in the
    // output folder; a message box tells where, or that it failed. The path, empty on failure.
    QString exportChartPicture();

    // The form; the page reads and drives these directly.
    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* layoutWidget1 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QCPHighChart* plotQh = nullptr;
    QCustomPlot* widget_axis = nullptr;
    QPushButton* btnSpacer = nullptr;
    QCheckBox* chkTick = nullptr;
    QCheckBox* chkTrack = nullptr;
    QTabWidget* tabpg = nullptr;
    QTableWidget* tablegrid = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* delALL = nullptr;
    QCustomPlot* plotM = nullptr;

    // Items belong to their plots; these only point at them.
    QPointer<QCPItemText> readoutLabel;
    QPointer<QCPItemLine> readoutArrow;
    QCPAbstractItem* currentMark = nullptr;
    bool axisLocked = false;
    bool dragT0 = false;
    bool dragT1 = false;
    bool dragT2 = false;
    QPointer<QCPItemLine> lineT0;
    QPointer<QCPItemLine> lineT1;
    QPointer<QCPItemLine> lineT2;
    QPointer<QCPItemText> labelT0;
    QPointer<QCPItemText> labelT1;
    QPointer<QCPItemText> labelT2;
    QPointer<QCPItemText> spanT01;
    QPointer<QCPItemText> spanT12;
    QPointer<QCPItemLine> arrowT01;
    QPointer<QCPItemLine> arrowT12;

signals:
    void seleGraph(QString text);

public slots:
    // The panels of the other pages answer these in their own way.
    virtual void contextMenuRequest(QPoint pos);
    virtual void selectionChangedByUser();
    virtual void myMoveEvent(QMouseEvent* event);
    virtual void myMoveEventA(QMouseEvent* event);
    void mydbClicked(QMouseEvent* event, QCustomPlot* plot);
    void mousePressItem(QCPAbstractItem* item, QMouseEvent* event);
    void clsitem();
    void mouse_Press(QMouseEvent* event);
    void mouse_Move(QMouseEvent* event);
    void mouse_Release(QMouseEvent* event);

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

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Shows the time under the pointer at key on the strip.
    void showReadout(double key);
    // The dip-extraction panel shows the read-out without its arrow and keeps marks at key 0.
    bool readoutWithArrow = true;
    bool hideMarksAtZero = true;

private:
    void buildForm();
    void buildStrip();
    void buildTabs();
    void initChartPlot();
    void initComparePlot();
    void initStrip();
    void connectPlots(bool comparisonPointer);

    void makeStyledReadout();
    void onComparisonWheel(QWheelEvent* event);
    void onTickCheckChanged(int state);
    void onCursorCheckChanged(int state);
};
