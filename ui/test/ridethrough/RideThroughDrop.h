#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include "ui/test/shared/panel/ChartPanel.h"

class QCPCompareZoomPlot;
class QCPAbstractPlottable;
class QCPRange;
class QCPGraphData;
template <class DataType> class QCPDataContainer;
class QTimer;
class LvrtStoreThread;

#include "ui/test/ridethrough/RideThroughPerUnitProfile.h"

// The plot panel of a ride-through page (LVRT, HVRT), on the panel form all pages share: what it
// owns is the four event marks T0..T3 on the chart that the user drags (the comparison plot's marks
// follow), the comparison curves read from the recording at the detail of the visible window with
// their check boxes, and the per-unit view with the page's standard profile.
class RideThroughDrop : public ChartPanel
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

    void clearCursorMarks() { clearStripMarks(); }
    void removePuOverlay();

    // Comparison plot.
    void clearZoomPlot();
    void seedZoomPlot(bool keepRange);
    void createZoomMarkItems(QCustomPlot* plot) { createMarks(plot); }
    void updateZoomMarks(QCustomPlot* plot, double t0, double t1, double t2, double t3)
    {
        placeMarks(plot, t0, t1, t2, t3);
    }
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

    // Widgets the page reads and fills, besides the shared form.
    QCheckBox* m_autoScroll = nullptr;
    QPushButton* btnReset = nullptr;
    QWidget* visPanel = nullptr;
    QCPCompareZoomPlot* plotM = nullptr;
    QCheckBox* chkPunit = nullptr;

    // The page's store thread, for the comparison plot's detail reloads.
    LvrtStoreThread* storeThread = nullptr;

    QPointer<QCPItemLine> eventMarkLines[4];
    QPointer<QCPItemText> eventMarkLabels[4];
    int markDragIndex = -1;
    // The strip's read-out and the mark whose menu is open.
    QPointer<QCPItemText>& axisCursorLabel = m_strip.label;
    QPointer<QCPItemLine>& axisCursorLine = m_strip.line;
    QCPAbstractItem*& pendingCursorMark = m_strip.markWithMenu;

    // The marks T0..T3 of the comparison plot.
    QPointer<QCPItemLine> (&zoomMarkTicks)[4] = m_zoomMarks.ticks;
    QPointer<QCPItemText> (&zoomMarkLabels)[4] = m_zoomMarks.labels;
    QPointer<QCPItemText> (&zoomIntervalLabels)[3] = m_zoomMarks.spans;
    QPointer<QCPItemLine> (&zoomIntervalArrows)[3] = m_zoomMarks.arrows;
    bool (&zoomMarkGrab)[4] = m_zoomMarks.held;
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
    void eventMarkMoved(int idx, double key);

public slots:
    void selectionChangedByUser() override;
    void myMoveEvent(QMouseEvent* event) override;
    void on_btnReallocate_clicked();
    void GraphMoved();

protected:
    QCustomPlot* comparisonPlot() const override;
    void addToComparisonArea(bool rightAxis) override;
    void showReadout(double key) override;
    // A dragged mark moves the chart's event mark with it.
    void zoomMarkDragged(int mark, double key) override;

private:
    void buildWidgets();
    void initMainPlot();
    void initZoomPlot();
    void initAxisWidget();
    void connectPlots();
    void ensureCursorItems();

    void onPlotMousePress(QMouseEvent* event);
    void onPlotMouseMove(QMouseEvent* event);
    void onPlotMouseRelease(QMouseEvent* event);
    void onYResetClicked();
    void restartLodTimer();
    void addCurves(bool rightAxis);
};

// Value of a chart graph at key: the last point before key (the first point when none lies
// before it); 0 without a plottable or data, NaN for a graph without points.
double graphValueAtKey(QCPAbstractPlottable* plottable, double key);
