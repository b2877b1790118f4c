#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>

#include "ui/test/shared/panel/ChartPanel.h"

class LvrtStoreThread;
class QCPCompareZoomPlot;
class QCPGraphData;
class QTimer;
class XyTraceLine;
class XyTracer;
template <class DataType> class QCPDataContainer;

// The fault recorder's plot panel, on the panel form all pages share: what it owns is the hover
// tracker over the chart, the event start and end lines of a located event, the T0/T1/T2 analysis
// cursors drawn thin on the comparison plot, and the comparison curves read from the recording
// through the store's view. Curves dragged from the page's curve tree are handed to the page
// (seleGraph).
//
// Keys on all three plots are sample indexes at 12800 samples/s (k x 0.078125 ms).
class VodEvudrop : public ChartPanel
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
    void createAnalysisCursors(QCustomPlot* plot) { createMarks(plot); }
    void placeAnalysisCursors(QCustomPlot* plot, double t0, double t1, double t2) { placeMarks(plot, t0, t1, t2); }
    void updateTracker(bool force);
    void updateCursorReadout(double key);
    void clearAllMarks() { clearStripMarks(); }
    QString readoutTextValue() const;
    int timeMarkCount() const;

    // Comparison curves.
    void addSelectedToComparison();
    void addSelectedToComparisonRight();
    QSharedPointer<QCPDataContainer<QCPGraphData>> buildComparisonData(int series, qint64 from, qint64 to);
    void refreshComparisonLod();
    // The zoom plot after a run: the chart graphs that hold a data selection copied onto it (read
    // from the recording), each once, without leaving the current tab; and its cursor labels.
    void initZoomFromSelection();
    void createZoomLabels(QCustomPlot* plot) { createMarks(plot); }

    // Styling (constructor).
    void initMainPlot();
    void initComparePlot();
    void initTimeStrip();

    // Widgets besides the shared form.
    QCheckBox* chkScroll = nullptr;
    QPushButton* btnReset = nullptr;
    QCPCompareZoomPlot* plotM = nullptr;

    // The page's store thread: the comparison curves read the recording through its view.
    LvrtStoreThread* storeThread = nullptr;
    // False while the chart shows a loaded table: comparison curves are copied from the chart's
    // graphs then, never read from the recording.
    bool readsRecording = true;

    QPointer<QCPItemText>& readoutText = m_strip.label;
    QPointer<QCPItemLine>& readoutLine = m_strip.line;
    QPointer<QCPItemLine>& t0Line = m_zoomMarks.ticks[0];
    QPointer<QCPItemLine>& t2Line = m_zoomMarks.ticks[2];
    QPointer<QCPItemLine>& t1Line = m_zoomMarks.ticks[1];
    XyTraceLine* trackerLine = nullptr;
    QCPAbstractItem*& selectedMark = m_strip.markWithMenu;
    QTimer* lodTimer = nullptr;
    bool& dragT0 = m_zoomMarks.held[0];
    bool& dragT2 = m_zoomMarks.held[2];
    bool& dragT1 = m_zoomMarks.held[1];
    QPointer<QCPItemText>& t0Label = m_zoomMarks.labels[0];
    QPointer<QCPItemText>& t2Label = m_zoomMarks.labels[2];
    QPointer<QCPItemText>& t1Label = m_zoomMarks.labels[1];
    QPointer<QCPItemText>& t1t0Label = m_zoomMarks.spans[0];
    QPointer<QCPItemText>& t2t1Label = m_zoomMarks.spans[1];
    QPointer<QCPItemLine>& t0t1Arrow = m_zoomMarks.arrows[0];
    QPointer<QCPItemLine>& t1t2Arrow = m_zoomMarks.arrows[1];
    QList<XyTracer*> tracers;
    int mouseX = 0;
    int mouseY = 0;
    bool mouseSeen = false;
    QList<QPointer<QCPItemLine>> eventMarks;

public slots:
    void selectionChangedByUser() override;
    void myMoveEvent(QMouseEvent* event) override;
    void myMoveEventA(QMouseEvent* event) override;
    void on_btnReallocate_clicked();
    void GraphMoved();

protected:
    QCustomPlot* comparisonPlot() const override;
    void addToComparisonArea(bool rightAxis) override;
    void showReadout(double key) override { updateCursorReadout(key); }

private:
    void buildWidgets();
    void connectPlots();
    void addSelected(bool rightAxis, bool showZoomTab = true);
};
