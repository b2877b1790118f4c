#pragma once

#include "iec/panel/session/IecHistoryRow.h"
#include "iec/store/IecTrendSeries.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class IecBus;
class IecDiskStore;
class IecSession;
class QAction;
class QCheckBox;
class QComboBox;
class QCPItemStraightLine;
class QCPMarginGroup;
class QCustomPlot;
class QFile;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTextDocument;
class QTextStream;
class QTimer;
class QToolBar;
class QVBoxLayout;
struct IecFlickReportData;
struct IecReportData;
struct IecSetRow;
struct PickRange;
struct PickSpan;

// The page of an IEC test: one widget that drives the IEC harmonics and flicker meter through
// its session (IecSession: link, run state, acquisition cycle, register decoding, recording),
// and shows the meter's live values, tables, charts and waveforms. Three functions share the one
// link: "Normal data" (twelve units sampled by the panel), "IEC harmonics" and "IEC flicker"
// (tests that run inside the meter, which the panel starts, follows and stops).
//
// The panel builds the widgets, forwards the user's actions to the session and draws what the
// session announces. Its source is split by concern: the widget tree (PanelIecWidgets.cpp), the
// result area and its layout (PanelIecLayout.cpp), the run control and status
// (PanelIecControl.cpp), the settings strip and register map (PanelIecSettings.cpp), the
// raw-frame console (PanelIecTrace.cpp) and the chart helpers (PanelIecCharts.cpp).
class PanelIec : public QWidget
{
    Q_OBJECT

public:
    PanelIec(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);
    ~PanelIec() override;

    IecSession* iecSession() const { return session; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void commConnectToggled(bool on);
    void funcChanged(int idx);
    void tabChanged(int t);
    void readToggled(bool on);
    void resetClicked();
    void readOnce();
    void kickReadOnce();
    void pollTick();
    void snapshotFrame();
    void openSettings();
    void pullIecSettings();
    void startIecIdlePoll();
    void followIecStopped(QString msg, bool needReset);
    void startIecTracking(QString msg);
    void syncInstrumentState(int st, double runMin, uint cnt);
    void armIecFinalRead(bool autoEnd);
    void pullIecFinal(bool autoEnd);
    uint readIecLive(bool setup, bool prefetched = false);
    void clearIecResults();
    void commitSetField(int i);
    void syncSetWidget(int i, QByteArray d);
    QString currentSetText(int i);
    void syncSetEnable();
    void sendRaw();
    void onTraffic(bool tx, QByteArray bytes);
    void clearTrace();
    void onSliderMoved(int idx);
    void onSliderPressed();
    void onSliderReleased();
    void onPlotMouseMove(QMouseEvent* ev);
    void reportPreview();
    void reportExportPdf();
    bool reportGather(IecReportData& d, QString* err);
    bool reportGatherFlick(IecFlickReportData& d, QString* err);
    QTextDocument* buildReportDoc(QString* err);
    void exportRecords();
    bool pickRanges(QString winTitle, QList<PickRange>* groups, PickSpan* span = nullptr);
    void exportCsv();
    // The write...To functions write their file whole or not at all: false with the system's
    // reason in *reason (when not null), an earlier file then as it was.
    bool writeCsvTo(QString path, QString* reason = nullptr);
    void writeMatCsv(QTextStream& ts);
    void exportHarm();
    bool writeHarmCsvTo(QString path, int parts, QString* reason = nullptr);
    void exportTrendCsv();
    void exportWaveCsv();
    bool writeWaveCsvTo(QString path, QList<int> units, QList<QList<double>> volt, QList<QList<double>> curr,
                        QString* reason = nullptr);
    bool writeTrendCsvTo(QString path, QList<int> params, QList<int> cols, QString* reason = nullptr);
    void syncExportAction();
    // Redraws the normal-data trend at the chart's present range (after a zoom).
    void redrawTrendView();

private:
    // The smallest chart that still shows its axes, labels and a drawing area.
    static constexpr int ChartMinWidth = 320;
    static constexpr int ChartMinHeight = 160;

    // --- widget tree ------------------------------------------------------------------------------
    void buildPanelUi();
    void buildToolBar();
    void buildTabRow();
    QWidget* buildTablePane();
    QWidget* buildChartPane();
    QWidget* buildHarmonicPage();
    QWidget* buildTracePanel();
    void setupTable(QTableWidget* table);
    void connectSession();

    // --- function strip, state and status ---------------------------------------------------------
    void rebuildFunctionStrip();
    void resetDataView();
    QWidget* makeSetWidget(const IecSetRow& row, int index, bool editable);
    void syncActions();
    void onLinkChanged(bool up);
    void showIdlePlaceholder();
    QString idlePlaceholderText() const;
    void syncIntervalHint();
    void syncBlockSpinRange();
    void syncUnitItems();
    void labelPowerRows();
    void showStatus(const QString& text);
    void showNotice(const QString& title, const QString& text, bool warning);
    void onSettingLabelsCleared();
    void onProgress(int value, const QString& text);
    void onResultsCleared();
    void applyPowerBlock(const QByteArray& block);
    void exportDispatch();
    void loadBlockFrame();
    void onUnitChanged(int index);
    void onSourceChanged(int index);
    void onIntervalChanged(int index);
    void gotoFlickBlock(int block, bool toEnd);
    void setCell(int row, int col, double value);
    void onNormRow();
    void showHistoryRow(int row);
    void showRowValues(const QList<double>& values);
    void onExportEnded(bool done);
    void onExportStarted(int kind, int minimum, int maximum, const QString& label, const QString& title);
    QString askSavePath(const QString& title, const QString& name);
    static bool reportRefused(QString* err, const QString& text);
    bool reportMayGather(QString* err);
    bool announceGathering();
    // The report of the current function, or null after the warning (or when the panel went).
    QTextDocument* reportDocument(QPointer<PanelIec>* self);
    bool refuseWhileExporting(const QString& title);

    // --- result area -----------------------------------------------------------------------------
    void applyView();
    void layoutChartPage();
    void syncResultLayout(bool fit, bool upper);
    // The width the left pane needs to show every column of its shown tables whole.
    int matrixPaneNeed() const;
    void applyChartSplitRatio();
    void placeChartButtons();
    void drawBlock(const QByteArray& data, bool crcNote);
    void showViewFailure(const QString& note);
    QStringList groupColumnTitles(bool voltage, bool withPrefix) const;
    void drawHarmonicBars(QCustomPlot* chart, const QByteArray& data, int base, bool voltage);
    void fillHarmonicTable(QTableWidget* table, const QByteArray& data, int base, bool voltage);
    void fillSpectrumTable(QTableWidget* table, const QString& header, const QList<double>& lines, double total,
                           const QString& unit);
    void fillGroupTable(QTableWidget* table, const QByteArray& data, int series, int firstSeries, const QString& unit);
    void plotGroupBars(QCustomPlot* plot, const QByteArray& data, int series, int offset, const QString& valueLabel,
                       const QString& title);
    void showFlickRecords();
    void drawFlickerTrend();

    // --- normal data views (PanelIecNormal.cpp) -----------------------------------------------------
    void onWaveChanged();
    void refreshWaveView();
    void drawWaveCharts();
    void drawWaveChart(QCustomPlot* plot, const QList<double>& values, const QColor& colour, const QString& series,
                       const QString& quantity, const QString& axisLabel);
    bool trendCacheEmpty() const;
    void clearTrendCache();
    void resetTrendRange();
    void onSpanLive();
    void refreshTrend();
    void loadTrendFromStore();
    void drawTrend();
    void syncRecordStatus();

    // --- chart helpers (PanelIecCharts.cpp) ---------------------------------------------------------
    void replotShown(QCustomPlot* plot, bool queued = false);
    void setupChart(QCustomPlot* plot);
    void autoscaleY(QCustomPlot* plot, bool visibleOnly);
    void resetZoom();
    void resetYAxis();
    void saveViewRange(QCustomPlot* plot);
    void wireChart(QCustomPlot* plot);

    IecSession* session = nullptr;

public:
    // --- identity (the session holds the run state; the panel its widgets) ------------------------
    QString testId;
    QString hostIp;
    QString hostPort;
    IecBus* bus = nullptr;
    IecDiskStore* store = nullptr;

    // --- widgets -----------------------------------------------------------------------------------
    QVBoxLayout* rootLayout = nullptr;
    QToolBar* toolBar = nullptr;
    QWidget* setPanel = nullptr;
    QWidget* progressRow = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* progressLabel = nullptr;
    QList<QWidget*> setWidgets;
    QComboBox* funcCombo = nullptr;
    QAction* actConnect = nullptr;
    QAction* actStart = nullptr;
    QAction* actStop = nullptr;
    QAction* actReset = nullptr;
    QAction* actExportCsv = nullptr;
    QAction* actReport = nullptr;
    QLineEdit* ipEdit = nullptr;
    QLineEdit* portEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* warnLabel = nullptr;
    QLabel* noteLabel = nullptr;
    QSplitter* mainSplitter = nullptr;
    QLabel* tableTitle = nullptr;
    QWidget* tablePager = nullptr;
    QWidget* chartPager = nullptr;
    QTableWidget* mainTable = nullptr;
    QTableWidget* auxTable = nullptr;
    QWidget* sliderRow = nullptr;
    QSlider* replaySlider = nullptr;
    QLabel* sliderTimeLabel = nullptr;
    QLabel* collectedLabel = nullptr;
    QWidget* tabRow = nullptr;
    QTabBar* tabBar = nullptr;
    QLabel* unitLabel = nullptr;
    QComboBox* unitCombo = nullptr;
    QLabel* sourceLabel = nullptr;
    QComboBox* sourceCombo = nullptr;
    QLabel* blockLabel = nullptr;
    QSpinBox* blockSpin = nullptr;
    QLabel* intervalLabel = nullptr;
    QComboBox* intervalCombo = nullptr;
    QStackedWidget* chartStack = nullptr;
    QWidget* chartOptRow = nullptr;
    QComboBox* magCombo = nullptr;
    QCheckBox* fundCheck = nullptr;
    QWidget* groupRow = nullptr;
    std::array<QCheckBox*, 4> groupChecks{};
    QWidget* chartBtnRow = nullptr;
    QPushButton* resetViewBtn = nullptr;
    QPushButton* resetYBtn = nullptr;
    QSplitter* chartSplitter = nullptr;
    QSplitter* voltSplitter = nullptr;
    QCustomPlot* voltPlot = nullptr;
    QTableWidget* voltTable = nullptr;
    QCustomPlot* currPlot = nullptr;
    QCPMarginGroup* plotMargins = nullptr;
    QSplitter* currSplitter = nullptr;
    QTableWidget* currTable = nullptr;
    QWidget* thdRow = nullptr;
    QLabel* thdILabel = nullptr;
    QLabel* thcILabel = nullptr;
    QLabel* pohcILabel = nullptr;
    QLabel* thdULabel = nullptr;
    QLabel* thcULabel = nullptr;
    QLabel* pohcULabel = nullptr;
    QLineEdit* rawEdit = nullptr;
    QTableWidget* traceTable = nullptr;
    QLabel* rawReplyLabel = nullptr;
    QLabel* recLabel = nullptr;
    QAction* recAction = nullptr; // carries recLabel in the tool bar
    QLabel* intervalHint = nullptr;
    QWidget* spanBox = nullptr;
    QPushButton* spanLiveBtn = nullptr;
    QPushButton* spanAllBtn = nullptr;
    QTimer* pollTimer = nullptr;

    // --- chart and layout state ---------------------------------------------------------------------
    struct ViewRange
    {
        double xLower = 0, xUpper = 0, yLower = 0, yUpper = 0;
    };
    QHash<QCustomPlot*, ViewRange> viewHome;
    QCustomPlot* rangeChangePlot = nullptr;
    QPoint pressPos;
    QString hoverText;
    QPoint hoverPos;
    QList<int> mainSplitterSizes;
    bool leftPanelWanted = true;
    int leftPanelWidth = 0;
    double voltTableRatio = 0.5; // share of the chart area's height for the upper row
    bool splitLock = false;      // the layout pass is running or moving the splitters itself
    bool splitUserMoved = false; // the user moved a row splitter; no automatic fitting until applyView
    bool colFitPending = false;
    // Fitting passes queued, one after the other, while the splitter has not yet given the left
    // pane the width its tables need (the chart pane's minimum follows its layouts a pass later).
    int matrixFitPasses = 0;

    // --- trend and flicker views ------------------------------------------------------------------
    IecTrendSeries review; // the whole recording of one quantity and unit; empty in live mode
    int reviewQuantity = -1;
    int reviewUnit = -1;
    qint64 reviewFromMs = 0;
    qint64 reviewToMs = 0;
    int trendDrawnQuantity = -1;
    int trendDrawnUnit = -1;
    bool trendDrawnReview = false;
    int trendQuantityDrawn = -1;
    int waveDrawnUnit = 0;
    QPointer<QCPItemStraightLine> trendCursor;
    QPointer<QProgressDialog> exportProgress;
};
