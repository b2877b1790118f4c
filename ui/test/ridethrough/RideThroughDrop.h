#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class QCPHighChart;
class QCPCompareZoomPlot;
class QCustomPlot;
class QCPAbstractItem;
class QCPAbstractPlottable;
class QCPItemLine;
class QCPItemText;
class QCPRange;
class QCPAxis;
class QCPGraphData;
template <class DataType> class QCPDataContainer;
class QCheckBox;
class QHBoxLayout;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class QMouseEvent;
class LvrtStoreThread;

#include "ui/test/ridethrough/RideThroughPerUnitProfile.h"

// The plot panel of a ride-through page (LVRT, HVRT): the stacked chart over the recording with its time strip, and a
// tab widget with the cursor-value tables ("Data") and the comparison plot ("Zoom"). It draws the
// four event marks T0..T3, lets the user drag them, shows a time read-out under the pointer and
// passes dropped data sources on to the page.
class RideThroughDrop : public QWidget
{
    Q_OBJECT

public:
    // profile: what the per-unit view of the comparison plot draws for the page.
    explicit RideThroughDrop(const RideThroughPerUnitProfile& profile, QWidget* parent = nullptr);
    ~RideThroughDrop() override;

    // Event marks on the chart.
    void setEventMarks(double t0, double t1, double t2, double t3);
    void clearEventMarks();
    bool hasEventMarks() const;
    double eventMarkKey(int idx) const;
    void setEventMarkKey(int idx, double key, bool replot);
    int hitEventMark(const QPoint& pos) const;
    void ensureMarkLayers();
    void moveZoomMark(int idx, double key);

    void clearCursorMarks();
    void removePuOverlay();

    // Comparison plot.
    void clearZoomPlot();
    void seedZoomPlot(bool keepRange);
    void createZoomMarkItems(QCustomPlot* plot);
    void updateZoomMarks(QCustomPlot* plot, double t0, double t1, double t2, double t3);
    void addToComparison();
    void addToComparisonRight();
    void refreshLodGraphs();
    void updatePuOverlay();
    void updatePuOverlayRange(const QCPRange& range);
    void onPuCheckChanged(int state);

    // Comparison curves: whole-recording and window reads at a level of detail, check boxes.
    QSharedPointer<QCPDataContainer<QCPGraphData>> readLodOverview(int graphIndex);
    QSharedPointer<QCPDataContainer<QCPGraphData>> readLodWindow(int graphIndex, qint64 start, qint64 end);
    QSharedPointer<QCPDataContainer<QCPGraphData>> readViewWindow(int graphIndex, qint64 start, qint64 end);
    void refreshCurveList();
    void applyCurveVisibility();
    void onCurveCheckToggled(const QString& name, bool checked);
    // Per-unit overlay.
    QList<QCPAxis*> collectVoltageAxes() const;
    QCPAxis* firstVoltageAxis() const;
    void drawStandardCurve(QCustomPlot* plot, double baseVoltage);
    void applyPuTickers();
    void fitPuAxisRanges();
    void addPuReferenceLine();

    // Widgets the page reads and fills.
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
    QCheckBox* m_autoScroll = nullptr;
    QPushButton* btnReset = nullptr;
    QTabWidget* tabpg = nullptr;
    QWidget* tab = nullptr;
    QSplitter* splitter2 = nullptr;
    QTableWidget* tablegrid = nullptr;
    QTableWidget* ABdata = nullptr;
    QWidget* tab_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QWidget* visPanel = nullptr;
    QPushButton* delALL = nullptr;
    QCPCompareZoomPlot* plotM = nullptr;
    QCheckBox* chkPunit = nullptr;

    // The page's store thread, for the comparison plot's detail reloads.
    LvrtStoreThread* storeThread = nullptr;

    QPointer<QCPItemLine> eventMarkLines[4];
    QPointer<QCPItemText> eventMarkLabels[4];
    int markDragIndex = -1;
    QPointer<QCPItemText> axisCursorLabel;
    QPointer<QCPItemLine> axisCursorLine;
    QCPAbstractItem* pendingCursorMark = nullptr;

    QPointer<QCPItemLine> zoomMarkTicks[4];
    QPointer<QCPItemText> zoomMarkLabels[4];
    QPointer<QCPItemText> zoomIntervalLabels[3];
    QPointer<QCPItemLine> zoomIntervalArrows[3];
    bool zoomMarkGrab[4] = {false, false, false, false};
    QTimer* lodRefreshTimer = nullptr;

    bool puMode = false;
    double puBaseVoltage = 230.0;
    const RideThroughPerUnitProfile perUnitProfile;
    QPointer<QCPItemText> puRefLabel;
    QMap<QString, bool> curveVisibility;
    QStringList curveNames;

    // Style of the marks and of the read-out, shared with the report images.
    static QString eventMarkText(int idx, double key);
    static QColor eventMarkColor(int idx);

signals:
    void seleGraph(QString text);
    void eventMarkMoved(int idx, double key);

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
    void initMainPlot();
    void initZoomPlot();
    void initAxisWidget();
    void connectPlots();
    void ensureCursorItems();
    void placeCursorReadout(double key);

    void onPlotMousePress(QMouseEvent* event);
    void onPlotMouseMove(QMouseEvent* event);
    void onPlotMouseRelease(QMouseEvent* event);
    void onChartDoubleClick(QMouseEvent* event);
    void onAxisDoubleClick(QMouseEvent* event);
    void onAxisLeftPress(QMouseEvent* event);
    void onCursorCheckChanged(int state);
    void onTickCheckChanged(int state);
    void onYResetClicked();
    void restartLodTimer();
    void addCurves(bool rightAxis);

    bool m_axisItemsConnected = false;
};

// Value of a chart graph at key: the last point before key (the first point when none lies
// before it); 0 without a plottable or data, NaN for a graph without points.
double graphValueAtKey(QCPAbstractPlottable* plottable, double key);
