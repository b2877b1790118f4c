#pragma once

#include "iec/link/BusReply.h"
#include "iec/link/BusRequest.h"
#include "iec/panel/session/IecFunction.h"
#include "iec/panel/session/IecHistoryRow.h"
#include "iec/panel/session/IecRecordColumn.h"
#include "iec/store/IecRangeCount.h"
#include "iec/panel/session/IecWaveScale.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class IecBus;
class IecDiskStore;
class ReplacingFile;
class QTimer;

// What the IEC test panel knows and does without a widget: the link to the meter (IecBus), the
// recording of normal data (IecDiskStore), the three functions' run state, the guard flags that
// serialise blocking reads against timers that fire while a blocking call waits, the acquisition
// cycle with its request batches and sequence numbers, and the decoding of the meter's registers.
// The panel sets the view selection (tab, data source, unit, record index) and draws what the
// signals below announce; a test drives the same public interface without a window.
//
// Blocking calls keep the GUI thread's queued calls running while they wait. Should the panel go
// during such a wait, it hands the session over (abandon()): the wait is cancelled, every later
// meter call of the unwinding code fails at once, and the session deletes itself afterwards.
class IecSession : public QObject
{
    Q_OBJECT

public:
    explicit IecSession(const QString& testId, QObject* parent = nullptr);
    ~IecSession() override;

    // Tears down what runs (the session end of the panel's destructor).
    void shutDown();
    // The owner goes while a blocking call of this session waits: see the class comment.
    void abandon();
    bool isWaiting() const { return blockingDepth > 0; }

    // --- the function table and the view selection -------------------------------------------
    const IecFunction& function() const;
    const IecFunction& functionAt(int f) const;
    QString functionName(int f) const;
    int otherFunction() const { return funcKind == 1 ? 2 : 1; }
    int currentViewKind() const;
    int currentSourceIndex() const;
    const IecBlock* currentSource() const;
    const IecTabEntry* currentEntry() const;
    int currentUnit() const;
    bool onRecordsTab() const;
    bool liveViewReadable() const;
    int maxRecordIndex() const;
    int flickBlockCount() const;
    quint16 sourceAddress(const IecBlock& block, int unit) const;
    quint16 countField(const IecBlock& block) const;

    // --- connection, run control, function change --------------------------------------------
    bool connectMeter();
    void disconnectMeter();
    void onLinkLost();
    void setLinkUp(bool up);
    // False, after the link-loss handling, when the panel thinks it is linked but the bus is not.
    bool checkLink();
    void resetDataView();
    // Refuses while acquiring (with the notice); otherwise resets the run state for idx.
    bool switchFunction(int idx);
    // After the panel rebuilt its widgets for the new function.
    void afterFunctionSwitch();
    void start();
    void stop();
    void reset();

    // --- meter following ---------------------------------------------------------------------
    void pollTick();
    void doIecTick();
    QList<BusRequest> buildTickBatch(bool setup, int* viewIndex, bool* bigView) const;
    void pullIecSettings();
    bool otherTestRunning();
    void noteFnStatus(int fn, quint32 state, double runMin, int count);
    void syncInstrumentState(int st, double runMin, quint32 cnt);
    void startIecTracking(const QString& msg);
    void followIecStopped(const QString& msg, bool needReset);
    void startIecIdlePoll();
    void armIecFinalRead(bool autoEnd);
    void pullIecFinal(bool autoEnd);
    quint32 readIecLive(bool setup, bool prefetched = false);
    void clearIecResults();
    bool testIsFinished(double runMin, quint32 cnt) const;

    // --- settings ----------------------------------------------------------------------------
    void applySettingsBlock(quint16 start, const QByteArray& block, double* elapsed = nullptr, quint32* count = nullptr);
    // Writes row i with value; refused (status text, nothing written) when the value is not one
    // the row can hold.
    bool commitSetField(int i, double value, const QString& shownText);
    static bool encodeSetting(const IecSetRow& row, double value, QList<quint16>* regs, QString* why);
    QByteArray readRegisterEntry(int i);

    // --- single reads of the current view ----------------------------------------------------
    void readOnce();
    void kickReadOnce();
    void scheduleRead();
    void cancelPendingReads();
    void endReadPass();
    void gotoBlock(int n);
    void applyLiveBlock(const QByteArray& block);

    // --- flicker record cache ----------------------------------------------------------------
    void storeFlickBlock(int block, const QByteArray& data);
    // Reads the pages up to upTo that do not hold every record the meter has for them (8 at a
    // time, the rest queued); the number of pages read.
    int fillFlickBlocks(int upTo);
    bool flickBlockComplete(int block) const; // 1-based page
    void clearFlickCache();
    bool flickRecordLoaded(int index) const; // 0-based record

    // --- raw frames ---------------------------------------------------------------------------
    // Parses the console's text; empty with *why set when it is not a frame the link can send.
    static QByteArray parseRawFrame(const QString& text, QString* why);
    static QString describeReply(const QByteArray& frame);
    QByteArray currentBlockFrame() const;
    bool sendRaw(const QString& text, QString* result);
    void snapshotFrame();

    // --- normal data --------------------------------------------------------------------------
    void startNormal();
    void stopNormal();
    void scheduleNormRound();
    void normStep();
    void finishNormRound();
    // A unit of the open round gave no values, and why.
    void noteUnitFailure(int unit, const QString& reason);
    // "Acquiring", or which units of the round failed and why.
    QString normRoundStatus() const;
    void showNormStatus();
    // Why the waveform view shows nothing (empty once it shows a waveform again).
    void setWaveNote(const QString& note);
    void appendNormRow(qint64 t, const QList<double>& values);
    void syncRecording();
    bool applySampleInterval(int intervalMs);
    void kickWaveRound();
    void waveStep();
    void markNoWave(int unit);

    // --- the meter's record base time ----------------------------------------------------------
    bool readRecBase(QDateTime* t0, int* last);

    // --- exports that run step by step ---------------------------------------------------------------
    bool exportRunning() const;
    bool startExport(int from, int to, int what, const QString& path, bool wave = false);
    void exportStep();
    bool startWaveExport(const QList<int>& units, const QString& path);
    void waveExportStep();
    void endExport(bool done);
    bool startTrendExport(const QString& path, const QList<int>& columns, qint64 fromMs, qint64 toMs,
                          const IecRangeCount& range);
    void trendExportStep();
    void endTrendExport(bool done);

    // A read of a batch (never traced: the bulk reads stay out of the frame trace).
    static BusRequest readRequest(quint16 address, quint16 count, int timeoutMs, bool split = true);
    // Blocking meter calls of the session: nothing once the session was abandoned.
    QByteArray rd(quint16 start, quint16 count, int timeoutMs, bool split = true);
    QByteArray wr(quint16 start, const QList<quint16>& values, int timeoutMs);
    void setTrace(bool on);

    // --- links -----------------------------------------------------------------------------------
    IecBus* bus = nullptr;
    IecDiskStore* store = nullptr;
    QTimer* pollTimer = nullptr;
    QTimer* readOnceTimer = nullptr;

    // --- identity ---------------------------------------------------------------------------------
    QString testId;
    QString hostIp;
    QString hostPort;

    // --- run state ---------------------------------------------------------------------------------
    bool linkUp = false;
    bool acquiring = false;
    bool testFinished = false;
    bool settingsPulled = false;
    bool finalReadArmed = false;
    int instState = -1;       // last handled test status of the current function
    double instRunMin = -1.0; // last handled elapsed minutes
    int instCount = 0;        // last handled record count
    // Why the last status read of the current function failed; empty once one answered. A failed
    // read leaves every count as it was.
    QString statusFailure;
    int fnState[3] = {-1, -1, -1};
    double fnRunMin[3] = {-1.0, -1.0, -1.0};
    int fnCount[3] = {0, 0, 0};
    bool fnRunning[3] = {false, false, false};
    int otherBusyShown = -1;
    bool readOnceBusy = false;
    bool readOncePending = false;
    bool kickPending = false;
    bool kickAgain = false;
    bool traceFull = false;
    qint64 connectMs = 0;
    int funcKind = 0;
    int tickCount = 0;
    QElapsedTimer viewClock;
    int viewReadMs = 0;
    int setRecordCount = 0;
    int harmCollected = 0;
    int flickRecorded = 0;
    int flickBlocksSeen = 0;
    bool autoScroll = true;
    QByteArray flickRaw;
    QByteArray flickBlockLoaded; // per page: the number of records it held when it was read
    QByteArray flickRecordRead; // one byte per record: read from the meter
    double setDurationMin = 0.0;
    bool tickBusy = false;
    QElapsedTimer tickClock;
    quint64 tickSeq = 0;
    bool exportBusy = false; // a record or waveform export runs
    bool csvBusy = false;    // the paged trend export runs
    QByteArray lastBlock;

    // --- view selection (set by the panel) ----------------------------------------------------------
    int tabIndex = 0;
    int sourceIndex = 0;
    int unitIndex = 0;
    int blockValue = 1;

    // --- normal data --------------------------------------------------------------------------------
    QList<IecHistoryRow> history;
    qint64 recStartMs = 0;
    qint64 recRowsShown = -1;
    bool trendFromStore = false;
    int samplePeriodMs = 500;
    qint64 normLastMs = 0;
    qint64 normNextMs = 0;
    bool normBusy = false;
    quint64 normSeq = 0;
    bool normRoundOpen = false;
    int unitsAnswered = 0;
    QString lastError;
    QList<QPair<int, QString>> unitFailures; // of the open round: unit index and reason
    QString roundStatus;                     // the last round's status text
    bool roundOk = false;                    // every unit asked in the last round answered
    QString waveNote;
    QList<double> lastRow;
    QList<int> unitState;
    int retryCursor = 0;
    bool sliderDragging = false;
    QElapsedTimer trendRedrawClock;

    // --- waveform rounds ---------------------------------------------------------------------------
    quint64 waveSeq = 0;
    quint16 waveBase = 0;
    int waveUnit = 0;
    bool waveBusy = false;
    qint64 lastWaveMs = 0;
    QByteArray waveSkip; // one flag per unit 1..8: its waveform address answered 83 02
    QByteArray waveRaw[2];
    IecWaveScale waveScale;
    QList<double> waveVolt; // V, sample k at key k
    QList<double> waveCurr; // A
    bool waveChangedData = false;

    // --- record and waveform exports ---------------------------------------------------------------
    int exportFrom = 1;
    int exportTo = 0;
    int exportCur = 0;
    int exportDone = 0;
    int exportFail = 0;
    int exportUnit = 1;
    QString exportPath;
    QDateTime exportT0;
    ReplacingFile* exportFile = nullptr;
    QList<IecRecordColumn> exportCols;
    bool exportWave = false;
    int exportPart = 0;
    QByteArray exportBlocks[2];
    bool exportWriteFailed = false;
    QString exportFileError;
    bool waveExportBusy = false;
    QList<int> waveExportUnits;
    QList<QList<double>> waveExportVolt;
    QList<QList<double>> waveExportCurr;
    int waveExportIdx = 0;
    int waveExportPart = 0;
    QByteArray waveExportRaw[2];

    // --- the trend export ------------------------------------------------------------------------------
    ReplacingFile* csvFile = nullptr;
    QString csvPath;
    QList<int> csvCols;
    qint64 csvFrom = 0;
    qint64 csvTo = 0;
    qint64 csvAfter = 0;
    qint64 csvLimit = 0;
    qint64 csvRows = 0;
    bool csvWriteFailed = false;

signals:
    void statusText(const QString& text);
    // A refusal or failure for a message box: warning or information.
    void notice(const QString& title, const QString& text, bool warning);
    void linkChanged(bool up);
    void actionsChanged();
    void settingSlice(int row, const QByteArray& slice);
    void settingLabelsCleared();
    void rowText(int row, const QString& text);
    void progressChanged(int value, const QString& text);
    void powerBlock(const QByteArray& block);
    void flickRecordsChanged(bool scrollToEnd);
    void blockSpinChanged(int value);
    void blockRangeChanged();
    void viewBlock(const QByteArray& data, bool crcNote);
    void viewFailed(const QString& note);
    void resultsCleared();
    void funcKindChanged();
    // A normal-data row was added (the matrix shows lastRow unless the slider is held).
    void normRowAdded();
    // A round in which no unit answered: nothing was recorded, every value of it is missing.
    void normRoundFailed();
    void unitColumnShown(int unit);
    void unitColumnsReset();
    void recordingChanged();
    // The waveform (or why there is none, waveNote) changed.
    void waveChanged();
    void waveSkipped(int unit);
    void trendDue();
    void intervalLocked(bool locked);
    void recordingStarted();
    void recordingEnded();
    void recordingFailed(const QString& error);
    void normalViewRefresh();
    // An export shows a progress dialog (kind 0 records, 1 waveforms, 2 trend) from minimum to
    // maximum; its value follows exportProgress.
    void exportStarted(int kind, int minimum, int maximum, const QString& label, const QString& title);
    void exportProgress(int value);
    void exportEnded(bool done);
    void trendExportEnded(bool done);
    void exportStateChanged();

private:
    void onTickReply(quint64 seq, int fn, int viewKind, int tick, bool setup, int viewIndex, bool bigView,
                     const QList<BusRequest>& requests, const QList<BusReply>& replies);
    void onNormReply(quint64 seq, const QList<int>& units, const QList<BusReply>& replies);
    void onWaveReply(quint64 seq, const QList<BusReply>& replies);
    void readStatusFieldsOneByOne(double* elapsed, quint32* count);
    bool noteStatusRead(bool answered, const QString& error);
    void progressFromStatus(double elapsed, quint32 count);
    void startIdlePollTimer();
    void armNormTimer(int ms);

    QTimer* normTimer = nullptr;
    QTimer* waveTimer = nullptr;

    int blockingDepth = 0;
    bool pulling = false;
    bool abandoned = false;
    bool shutDownDone = false;
};
