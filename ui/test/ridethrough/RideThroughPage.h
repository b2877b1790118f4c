#pragma once

#include "ui/test/ridethrough/LvrtReportBlock.h"
#include "ui/test/ridethrough/RideThroughPageKind.h"
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"

#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class DragTreeWidget;
class FixEdit;
class RideThroughChartRows;
class RideThroughDrop;
class RideThroughEventExport;
class RideThroughEventList;
class RideThroughSession;
class LvrtStoreWorker;
class QAction;
class QComboBox;
class QCPAxis;
class QCPHighSelectRange;
class QCustomPlot;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTextDocument;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
struct LvrtSequenceValues;
struct RecordingRequest;
struct RecordingWindow;
struct RideThroughEventState;

// A ride-through test page (LVRT, HVRT) as both are built: the widgets on a RideThroughSession,
// which owns the threads, the link, the run state, the recording and the events. The page forwards
// its tool bar and Events tab to the session, draws the recording on the stacked chart of its plot
// panel when the session asks for a redraw, and tells the user what the session reports. What the
// two pages differ in is their RideThroughPageKind (names, texts, session, panel) and the few
// virtual steps below; the reports and event exports are the pages' own.
class RideThroughPage : public QWidget
{
    Q_OBJECT

public:
    RideThroughPage(const RideThroughPageKind& kind, const QString& id, QString& ip, QString& port,
                    QWidget* parent = nullptr);
    ~RideThroughPage() override;

    const RideThroughPageKind& kind() const { return m_kind; }
    RideThroughSession* session() const { return m_session; }
    // The session's store worker (null without one).
    LvrtStoreWorker* store() const;

    // Link and acquisition cycle (forwarded to the session).
    bool connectDevice(bool connect);
    void comm_start();
    void comm_stop();
    void resetEventsForStart();

    // The chart drawn from the recording store.
    void refreshPlotFromPyramid();
    void rebuildChartForRecording();
    void clearChart();
    void relayoutChartRows();
    // Draws the whole recording once it is complete (after Stop, an import or a CSV load).
    void initRecordingChart();
    void toggleZoomWindow();
    static void applyAxisStyle(QCustomPlot* plot);
    static QMap<int, QString> channelNameOfGraph(QTreeWidget* tree, QCustomPlot* plot);

    // Dip analysis entry points used by the acquisition cycle.
    void loadCaptureConditions();
    void rebuildEventList();
    void initLiveEventScan(bool resume);
    void resetLiveEventScan();
    void recalculate();

    // The 36 channel entries of the channel tree in graph order.
    QList<QTreeWidgetItem*> channelEntries() const;
    // The same entries as the dip scans see them (what's-this text, ticked), and the RMS voltage
    // graphs the scans watch.
    QList<LvrtWatchedChannels::Entry> channelTicks() const;
    QList<int> watchedChannels() const;
    // The five test parameters as the edits hold them (injection, level, rated voltage, rated
    // power, reference frequency).
    QStringList parameterTexts() const;

    // Recordings made earlier: HDF5 import with the cache repair offer, CSV load, save-as copy.
    void startH5Import(const QString& path);
    void onImportWatchdogTimeout(QTimer* watchdog);
    void offerPyramidCacheSave(const QString& message);
    bool loadCsvData(const QString& path);
    void saveDataAs();
    void onSaveDataAsDone(bool ok, const QString& target, const QString& error);
    bool m_pyramidRebuilt = false;

    // Value of main-chart graph g at key: the last point before it (the first point when none
    // lies before it); NaN without the graph or its data.
    double chartGraphValueAt(int graphIndex, double key) const;

    // Link.
    QString m_port;

    // Tool bar.
    QLineEdit* m_ipEdit = nullptr;
    QLineEdit* m_portEdit = nullptr;
    QAction* m_connectAction = nullptr;
    QAction* m_startAction = nullptr;
    QAction* m_stopAction = nullptr;
    QSpinBox* m_timingSpin = nullptr;
    QMenu* m_reportMenu = nullptr;
    QMenu* m_dataMenu = nullptr;

    // Test parameters (kept in the registry value named after the page).
    FixEdit* m_reactiveCurrentEdit = nullptr;
    // "voltage drop to(V)" on the LVRT page, "voltage rise to(V)" on the HVRT page.
    FixEdit* m_levelEdit = nullptr;
    FixEdit* m_ratedVoltageEdit = nullptr;
    FixEdit* m_ratedPowerEdit = nullptr;
    FixEdit* m_refFrequencyEdit = nullptr;

    // Chart.
    DragTreeWidget* m_channelTree = nullptr;
    RideThroughDrop* m_drop = nullptr;
    QTimer* m_redrawTimer = nullptr;
    int m_plotLevel = -1;
    // The chart's rows, the request (its list of series) and the store's last answer, kept from
    // one redraw to the next.
    std::unique_ptr<RideThroughChartRows> m_chartRows;
    std::unique_ptr<RecordingRequest> m_chartRequest;
    std::unique_ptr<RecordingWindow> m_chartWindow;
    qint64 m_firstKey = 0;
    double m_followWidth = 9600.0;
    bool m_chartReady = false;

    // Events tab.
    QComboBox* m_exportTypeCombo = nullptr;
    QTreeWidget* m_eventTree = nullptr;

    // Events: the session keeps them (RideThroughSession::eventState); the page's list shows them
    // (RideThroughPageEvents.cpp).
    RideThroughEventList* eventList();
    QList<int> tickedEventIndexes() const;
    void selectEvent(int index);
    void deleteEvent(int index);
    void saveCaptureConditions();

    // Event exports of the ticked events (RideThroughPageExport.cpp).
    void exportEventsCsv();
    void exportEventsComtrade();
    void exportEventsMat();
    void exportEventsHdf5();
    static void exportChannelNames(QStringList& names, QStringList& units);

    // The page's own HTML report with print preview and clipboard copy (RideThroughPageHtmlReport.cpp).
    QList<LvrtReportBlock> m_reportBlocks;
    QList<QImage> m_reportImages;
    int m_reportImageWidth = 700;
    void buildReportBlocks();
    QString reportBlocksToHtml(const LvrtReportBlock& block, int columns) const;
    void sequenceComponentRows(LvrtReportBlock& block, const QString& title, const LvrtSequenceValues values[4],
                               const bool valid[4]) const;
    void sequenceComponentRow(LvrtReportBlock& block, const QString& label, const double values[4],
                              const bool valid[4]) const;
    void insertReportImages(QTextDocument* document) const;
    void showEventSummary();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Data export and curve image (RideThroughPageDataExport.cpp).
    void exportData(bool selectedRange);
    void exportCurveImage();
    bool saveCurveImage(const QString& path, QString* reason = nullptr);

public slots:
    void printPreview(QPrinter* printer);
    QString reportToClipboardHtml();
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void timeOut();
    void reSizer(QString text);
    void rangDis(bool show, double from, double to);
    void onBlockReady();
    void onSessionFailed(int failure, const QString& detail);
    void onSessionStopped(quint64 samples);
    void onImportProgress(int percent, qulonglong samples);
    void onImportFinished(bool success, QString message);
    void addGraph(QString text);
    void selectColor(QTreeWidgetItem* item, int column);

protected:
    // Construction.
    void buildToolBar();
    void buildChannelTree();
    void buildParameterGroup();
    void buildEventsTab();
    void readRegistryValue();
    void createSession();
    QWidget* buildRightPanel();

    // Handlers of the tool bar and the link.
    void onIpEdited(const QString& text);
    void onPortEdited(const QString& text);
    void onConnectTriggered();
    void onWorkerConnected();
    void onWorkerDisconnected();
    void onWorkerError(QString error);
    void showLinkDown();
    // "The test was stopped and its recording closed" after a link loss that ended a run.
    QString linkLossNote() const;
    void onStartTriggered();
    void onStopTriggered();
    void showReportMenu();
    void showDataMenu();
    void recordTestAddress();

    // View handlers.
    void onXZoomInTriggered();
    void onXZoomOutTriggered();
    void onYZoomOutTriggered();
    void onYZoomInTriggered();
    void onYAdaptiveTriggered();
    void onZoomWindowTriggered();
    void onAxisRangeChanged();
    void setRowHeights(double h);
    void fillCursorTables(double from, double to, bool writeNames);

    // Features of the page built elsewhere; wired here so the tool bar and tabs are complete.
    void onExportDataTriggered();
    void onExportCurveTriggered();
    void onExportMenuTriggered();
    void onLoadDataTriggered();
    void onSaveDataAsTriggered();
    void onFilterChanged(int index);
    void onSelectAllClicked();
    void onSelectNoneClicked();
    void onEventItemClicked(QTreeWidgetItem* item, int column);
    void onEventItemChanged(QTreeWidgetItem* item, int column);
    void onEventItemExpanded(QTreeWidgetItem* item);
    void onSelectionTimer();
    void onEventMarkMoved(int idx, double key);
    void onScanEventsClicked();
    void onRepairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs);
    void onLiveScanTick();
    void onExportEventsClicked();
    void onEventSummaryClicked();
    void showEventSettings();
    // The report menu's entries: the template report (rpt/<page>.xml).
    void onPrintViewTriggered();
    void onReportPdfTriggered();
    void onReportHtmlTriggered();
    void renderReportImage(LvrtReportBlock& block);
    bool prepareEventExport(RideThroughEventExport& exporter);
    // Action states after the session's link changed.
    void showLinkState(bool connected);

    // Widgets and chart state only the page itself uses.
    QString m_testId;
    QString m_ip;
    QToolBar* m_toolBar = nullptr;
    QAction* m_exportDataAction = nullptr;
    QAction* m_exportCurveAction = nullptr;
    QPushButton* m_reportButton = nullptr;
    QPushButton* m_dataButton = nullptr;
    QGroupBox* m_paramGroup = nullptr;
    QCPHighSelectRange* m_zoomBand = nullptr;
    bool m_zoomWindowShown = false;
    QSet<QCPAxis*> m_connectedKeyAxes;
    // Its size after the last redraw connected the rows' key axes.
    qsizetype m_connectedAxesListed = -1;
    bool m_zoomPlotFollows = false;
    bool m_stripDrivesChart = false;
    QWidget* m_eventsTab = nullptr;
    QComboBox* m_filterCombo = nullptr;
    QTimer* m_selectionTimer = nullptr;
    RideThroughEventList* m_eventList = nullptr;

    RideThroughPageKind m_kind;
    RideThroughSession* m_session = nullptr;

protected:
    // The page's name in texts, files and log lines ("LVRT", "HVRT").
    QString tag() const { return QString::fromLatin1(m_kind.tag); }
};
