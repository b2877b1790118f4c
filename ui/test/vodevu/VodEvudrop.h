#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class LvrtStoreThread;
class QCheckBox;
class QCPAbstractItem;
class QCPCompareZoomPlot;
class QCPGraphData;
class QCPHighChart;
class QCPItemLine;
class QCPItemText;
class QCustomPlot;
class QGridLayout;
class QHBoxLayout;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class XyTraceLine;
class XyTracer;
template <class DataType> class QCPDataContainer;

// The fault recorder's plot panel: the stacked chart of the recording in a scroll area, the time
// strip under it (common time axis, the time read-out under the pointer, the user's time marks), and
// tabs with the value tables at the zoom window's edges ("Data") and the comparison plot ("Zoom")
// with the T0/T1/T2 analysis cursors. Curves dragged from the page's curve tree are handed to the
// page (seleGraph); the comparison curves read the recording through the store's view.
//
// Keys on all three plots are sample indexes at 12800 samples/s (k x 0.078125 ms).
class VodEvudrop : public QWidget
{
    Q_OBJECT
public:
    explicit VodEvudrop(QWidget* parent = nullptr);
    ~VodEvudrop() override;

    // Comparison plot and chart helpers.
    void clearComparison();
    void clearTracers();
    void clearMarks();
    // The event start and end lines of a located event on the chart.
    void markEvent(double startKey, double endKey);

    // Cursors and read-outs.
    void createAnalysisCursors(QCustomPlot* plot);
    void placeAnalysisCursors(QCustomPlot* plot, double t0, double t1, double t2);
    void updateTracker(bool force);
    void updateCursorReadout(double key);
    void clearAllMarks();
    QString readoutTextValue() const;
    int timeMarkCount() const;

    // Comparison curves.
    void addSelectedToComparison();
    void addSelectedToComparisonRight();
    QSharedPointer<QCPDataContainer<QCPGraphData>> buildComparisonData(int series, qint64 from, qint64 to);
    void refreshComparisonLod();

    // Styling (constructor).
    void initMainPlot();
    void initComparePlot();
    void initTimeStrip();

    // Widgets.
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
    QPushButton* btnSpacer = nullptr;
    QCheckBox* chkTick = nullptr;
    QCheckBox* chkTrack = nullptr;
    QCheckBox* chkScroll = nullptr;
    QPushButton* btnReset = nullptr;
    QTabWidget* tabpg = nullptr;
    QWidget* tab = nullptr;
    QSplitter* splitter2 = nullptr;
    QTableWidget* tablegrid = nullptr;
    QTableWidget* ABdata = nullptr;
    QWidget* tab_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* delALL = nullptr;
    QCPCompareZoomPlot* plotM = nullptr;

    // The page's store thread: the comparison curves read the recording through its view.
    LvrtStoreThread* storeThread = nullptr;

    QPointer<QCPItemText> readoutText;
    QPointer<QCPItemLine> readoutLine;
    QPointer<QCPItemLine> t0Line;
    QPointer<QCPItemLine> t2Line;
    QPointer<QCPItemLine> t1Line;
    XyTraceLine* trackerLine = nullptr;
    QCPAbstractItem* selectedMark = nullptr;
    QTimer* lodTimer = nullptr;
    bool dragT0 = false;
    bool dragT2 = false;
    bool dragT1 = false;
    QPointer<QCPItemText> t0Label;
    QPointer<QCPItemText> t2Label;
    QPointer<QCPItemText> t1Label;
    QPointer<QCPItemText> t1t0Label;
    QPointer<QCPItemText> t2t1Label;
    QPointer<QCPItemLine> t0t1Arrow;
    QPointer<QCPItemLine> t1t2Arrow;
    QList<XyTracer*> tracers;
    int mouseX = 0;
    int mouseY = 0;
    bool mouseSeen = false;
    QList<QPointer<QCPItemLine>> eventMarks;

signals:
    void seleGraph(QString text);

public slots:
    void contextMenuRequest(QPoint pos);
    void selectionChangedByUser();
    void myMoveEvent(QMouseEvent* event);
    void myMoveEventA(QMouseEvent* event);
    void mydbClicked(QMouseEvent* event, QCustomPlot* plot);
    void mousePressItem(QCPAbstractItem* item, QMouseEvent* event);
    void clsitem();
    void mouse_Press(QMouseEvent* event);
    void mouse_Move(QMouseEvent* event);
    void mouse_Release(QMouseEvent* event);
    void on_btnReallocate_clicked();
    void GraphMoved();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWidgets();
    void connectPlots();
    void addSelected(bool rightAxis);
    void writeIntervalLabels();
    bool m_markSignalsConnected = false;
};
