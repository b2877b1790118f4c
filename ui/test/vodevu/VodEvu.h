#pragma once

#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"
#include "ui/test/vodevu/session/PqEventNames.h"
#include "ui/test/vodevu/session/RawAnomalyAlerts.h"
#include "ui/test/vodevu/session/VodEvuReportRow.h"
#include "ui/test/vodevu/session/VodEvuSession.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class DragTreeWidget;
class FixEdit;
class LvrtStoreThread;
class PowerThread;
class PqEventExport;
class QAction;
class VodEvuCaptureWindow;
class QImage;
class QtRPT;
struct DataSetInfo;
struct RptFieldObject;
struct RecordingWindow;
class QCheckBox;
class QComboBox;
class QCPAxis;
class QCPHighSelectRange;
class QCPRange;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class VodEvuTcpThread;
class VodEvuTimeTicker;
class VodEvudrop;

// The fault recorder test page. It records the analyser's waveform stream into "VodEvu.h5" through
// its session (stream, power and store threads), shows it live and while browsing on the stacked
// chart of its plot panel at the level of detail the zoom needs, lists the power-quality events that
// the store finds, exports data and events, hands a range to the capture window and prints its
// report. The page builds widgets, forwards the user's actions to the session and draws.
class VodEvu : public QWidget
{
    Q_OBJECT

public:
    VodEvu(const QString& id, QString& ip, QString& port, QWidget* parent = nullptr);
    ~VodEvu() override;

    VodEvuSession* session() const { return m_session; }

    // Link (toolbar "Connect").
    bool connectDevice(bool connect);
    void onConnectTriggered();
    void onWorkerConnected();
    void onWorkerDisconnected();
    void onWorkerError(const QString& error);
    void onLlppAnomaly(const QString& msg);
    void updateTimingButtonText();
    static QIcon clockIcon(bool on);

    // Run ("Start", "Stop", the clock).
    void startAcquisition();
    void stopAcquisition();
    void initVodEvu();
    void zoomXIn();
    void zoomXOut();
    void growRows();
    void shrinkRows();
    void autoRangeYOnce();

    void onSessionStopped(quint64 samples);

    // Events.
    static constexpr int MaxEventRows = 3000;
    void onEventsReady();
    void onLiveEventsAppended(QList<PqEvent> evs);
    void rebuildEventList();
    void scanEvents();
    void locateEvent(int row);
    void showEventCaptureOptions();

    // Recordings made earlier.
    void onLoadDataTriggered();
    void importFile(const QString& path);
    void startH5Import(const QString& path);
    void onImportProgress(int percent, qlonglong samples);
    void onImportFinished(bool success, QString message);
    void offerPyramidCacheSave(const QString& message);
    void onRepairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs);
    void saveDataAs();
    bool importCsvData(const QString& path);
    // The chart holds a CSV table, not the store's recording: exports refuse to run on it.
    bool chartFromCsv = false;
    QString lastSavedCopy;
    // Where a repaired copy goes; empty: the save dialog asks.
    std::function<QString(const QString& proposal)> chooseRepairTarget;

    // Exports.
    void exportCsvData(bool useRangeBand);
    // Exports refuse (with a message) while the chart holds a CSV table.
    bool refuseExportOfCsvTable(const QString& title);
    // Actions that need the recording (capture, event scan, save as) refuse the same way.
    bool refuseOnCsvTable(const QString& title);
    // "Export events" in the format of the "File type" selector; all events of the recording.
    void onExportEventsClicked();
    void exportEventsComtrade();
    void exportEventsMat();
    void exportEventsHdf5();
    void exportEventsCsv();

    // "Capture": the range band's stretch into a capture window of the series the user picks; the
    // window opened, null when none was.
    VodEvuCaptureWindow* captureRange();
    QStringList lastExportFiles;

    // Analysis run after a recording or a loaded table: the time points T0..T3 on the curves the chart
    // holds, the comparison plot's cursors and the result table.
    void recalculate(bool selectedRange);
    void detectResponseTimes(bool selectedRange);
    void fillResultTable();
    // A curve's value at a key as the analysis and the reports read it: the recording's own row
    // there (raw or RMS) while the chart shows the recording, whatever the chart drew; the chart's
    // point at the key, or the last one before it, for a loaded table and the frequency curve.
    double curveValueAt(int graphIndex, double key) const;

    // Reports of the last analysis: the template "rpt/VodEvu.xml" in a preview, as PDF, HTML or .xls,
    // and a print preview with the chart pictures and an HTML result table.
    void onPrintViewTriggered();
    void onReportPdfTriggered();
    void onReportHtmlTriggered();
    void onReportExcelTriggered();
    bool buildQtRpt(QtRPT* report);
    void setValue(const int recNo, const QString paramName, QVariant& paramValue, const int reportPage);
    void setValueImage(const int recNo, const QString paramName, QImage& paramValue, const int reportPage);
    void setField(RptFieldObject& fieldObject);
    void setDSInfo(DataSetInfo& dsInfo);
    void openPrintPreview();
    void printPreview(QPrinter* printer);
    QString buildReportHtml() const;
    // The mean of the reactive current Iq1 over the samples from t1 to t2; 0 unless t0 < t1 < t2.
    double meanReactiveCurrent() const;

    // Chart.
    void buildChart();
    void refreshPlotFromPyramid();
    // Searches a full-rate window just drawn for spikes and logs the findings; the lines logged.
    QStringList diagnoseRawBlock(const RecordingWindow& window, bool fromFile);
    // Checks U1's overview points for gaps and jumps: the newest 2 s while recording, and the
    // window just drawn when it was drawn from the overview level; the lines logged.
    QStringList diagnoseOverview(const RecordingWindow& window, qint64 visibleStart, qint64 visibleEnd);
    void layoutRows();
    void connectRowRanges();
    void toggleZoomWindow();
    void clearChart();
    bool plotFrequencyFromStore(int graphIndex);
    void plotFrequencyFromWaveform(int graphIndex, double sampleRate);
    void setFrequencyCurve(int graphIndex, const QVector<double>& keys, const QVector<double>& values);
    int graphCount() const;

    // Curve tree.
    QList<QTreeWidgetItem*> curveItems() const;
    static QColor paletteColour(int index);
    static QString colourToken(const QColor& colour);

    // Settings kept in the registry ("VodEvu", "VodEvuEvents", "VodEvuEventRules").
    void applySettings();
    void writeSettings() const;

    // Toolbar hooks.
    void exportCurveImage();
    void onExportCurveTriggered();
    void onDataButtonClicked();
    void onIpEdited(const QString& text);
    void onPortEdited(const QString& text);

    // Tree and widgets the Parts name.
    DragTreeWidget* channelTree = nullptr;
    VodEvudrop* plotPanel = nullptr;
    QList<QString> graphKeys;
    QAction* startAction = nullptr;
    QAction* connectAction = nullptr;
    QAction* stopAction = nullptr;
    QString testId;
    QList<QString> channelNames;
    QWidget* eventPage = nullptr;
    QTableWidget* eventTable = nullptr;
    bool eventListDirty = true;
    PqCaptureConfig captureConfig;
    int eventTypeFilter = -1;
    QList<int> eventRowIndex;
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    bool zoomWindowOn = false;
    QCPHighSelectRange* selectRange = nullptr;
    QAction* captureAction = nullptr;
    QTimer clockTimer;
    QTimer redrawTimer;
    QTimer liveTimer;
    int viewLevel = -1;
    bool viewLevelFlag = false;
    bool connecting = false;
    bool connected = false;
    QString ip;
    QString port;
    qint64 fileSamples = 0;
    quint64 liveSamples = 0;
    QSpinBox* timingSeconds = nullptr;
    QToolButton* timingButton = nullptr;
    QMenu* timingMenu = nullptr;
    QCheckBox* timingEnabled = nullptr;
    qint64 timingStartMs = 0;
    int elementCount = 6;
    double liveWindowSamples = 9600.0;
    bool hasData = false;
    FixEdit* injectionCurrentEdit = nullptr;
    FixEdit* dropVoltageEdit = nullptr;
    FixEdit* ratedVoltageEdit = nullptr;
    FixEdit* ratedPowerEdit = nullptr;
    FixEdit* refFrequencyEdit = nullptr;
    // Analysis run: thresholds read from the parameter box, the time points found (sample keys, 0 =
    // not found) and the frequency the result table shows.
    double reactiveThreshold = 0.0;
    double dropTo = 0.0;
    double ratedVoltage = 0.0;
    double ratedPower = 0.0;
    double t0 = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
    double t3 = 0.0;
    double t0Rounded = 0.0;
    double viewEnd = 0.0;
    double frequencyEstimate = 50.0;
    double refFrequency = 50.0;
    double frequencyValue = 50.0;
    double nominalFrequency = 50.0;
    double lastFrequency = 50.0;
    QVector<double> v1Keys;
    QVector<double> v1Values;
    double v1SampleRate = 0.0;
    qint64 startMs = 0;
    RawAnomalyAlerts anomalyState;
    QSharedPointer<VodEvuTimeTicker> timeTicker;
    int samplesPerCycle = 256;
    bool liveRefresh = false;
    bool yAdaptive = false;
    bool closing = false;
    bool importBusy = false;
    QString recordingPath;
    QString currentFile;
    QList<VodEvuReportRow*> reportRows;
    QHash<QString, QSize> reportLookup;

    QComboBox* eventTypeCombo = nullptr;
    QLabel* eventCapNote = nullptr;
    // The hint about recordings without stored events; hidden while events are listed.
    QLabel* eventHint = nullptr;
    QComboBox* exportFormatCombo = nullptr;
    QPushButton* reportButton = nullptr;
    QPushButton* dataButton = nullptr;
    QLineEdit* ipEdit = nullptr;
    QLineEdit* portEdit = nullptr;
    QAction* loadDataAction = nullptr;
    QAction* saveDataAsAction = nullptr;
    QAction* exportAction = nullptr;


public slots:
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void timeOut();
    void reSizer(QString text);
    void rangDis(bool show, double lower, double upper);
    void onTcpDataReceived(QList<float> packet);
    void onBlockReady();
    void onRawAnomaly(int channel, qlonglong absIndex, double value, double metric, QString type);
    void onStoreProgress(qlonglong totalSamples);
    void addGraph(QString text);
    void selectColor(QTreeWidgetItem* item, int column);

private:
    // The checks every event export makes before its dialog; fills exporter when it may go on.
    bool prepareEventExport(const QString& title, bool comtrade, PqEventExport& exporter);
    void buildToolBar(QToolBar* bar);
    void buildEventPage();
    void buildParameterGroup();
    void buildChannelTree();
    void wireSession();
    void wireEventPage();
    // The cap note (listed of total matching) and the hint, which stays only while the recording
    // has no event at all.
    void showCapNote(int listed, int total, int all);
    void onSessionFailed(VodEvuSession::Failure failure, const QString& detail);
    void onRedrawDue(quint64 samples);
    void onAxisRangeChanged();
    void showWarning(const QString& title, const QString& text);
    void showInformation(const QString& title, const QString& text);

    VodEvuSession* m_session = nullptr;
    QGroupBox* m_parameterGroup = nullptr;
    QToolBar* m_toolBar = nullptr;
    QList<QCPAxis*> m_rangeAxes;
};
