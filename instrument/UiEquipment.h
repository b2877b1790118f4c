#pragma once

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QFuture>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <atomic>

class PlotSecTicker;
class QLabel;
class QTcpSocket;
class Qctr;
class UiData;
class UiEquipWave;
class UiStatus;
class frmset;
class frmsetA;
class frmsetT537;
class frmsetZ512;
class messgeWindow;
class Qdata;
class QTableWidget;
class QSplitter;

// The page of one power analyser: its SCPI text link (one TCP socket in the GUI thread), the model
// check and settings readback at connect, numeric polling into the live chart, table and CSV rows,
// the chart set-up and cursor read-outs, and the harmonic and waveform recalls. The waveform pane
// lies above the data pane in a splitter, the status strip below; the acquisition-control tab and
// the model's settings form go into the main window's parameter tabs.
class UiEquipment : public QWidget
{
    Q_OBJECT
public:
    UiEquipment(const QString& id, const QString& model, QWidget* parent = nullptr);
    ~UiEquipment() override;

    bool isDataViewVisible() const;
    void setDataViewVisible(bool visible);

    // Pumps events until msec have passed (replies are handled meanwhile).
    static void waitWithEvents(int msec);

    Qdata* dataView() const;
    QString model() const { return m_model; }
    QString id() const { return m_id; }

    QPointer<Qctr> m_ctr;
    QPointer<frmset> m_frmset;
    QPointer<frmsetA> m_frmsetA;
    QPointer<frmsetT537> m_frmsetT537;
    QPointer<frmsetZ512> m_frmsetZ512;
    QString m_model;
    UiEquipWave* m_wave = nullptr;
    QTcpSocket* m_socket = nullptr;
    bool m_connected = false;
    bool m_allReceived = false;
    QStringList m_states;
    QString m_state = QStringLiteral("call");
    QStringList m_allValues;
    QString m_id;
    UiData* m_data = nullptr;
    UiStatus* m_status = nullptr;
    QLabel* m_equipLabel = nullptr;
    QLabel* m_lamp = nullptr;
    double m_valueRefreshAcc = 0;
    int m_harmItemCount = 6;
    int m_harmRows = 52;
    int m_waveMode = 1;
    QStringList m_waveTraces;
    int m_waveExpected = 2048;
    double m_waveDurationMs = 40;
    bool m_polling = false;
    QString m_itemCmd;
    QLabel* m_noticeLabel = nullptr;
    QString m_statusHtml;
    double m_spanSeconds = 10;
    double m_timeOrigin = 0;
    bool m_originCleared = false;
    QSharedPointer<PlotSecTicker> m_secTicker;
    QTimer m_pollTimer;
    QString m_rxBuffer;
    // Settings readback: the reply to each query once it has come.
    QString m_rbIdn, m_rbElement, m_rbInput, m_rbMeasure, m_rbHarm1, m_rbHarm, m_rbRate, m_rbIntegrate, m_rbStore,
        m_rbMath, m_rbHold;
    bool m_holdPending = false;
    bool m_formDoneEarly = false;
    // The Z512H readback runs from the identification query to the reply to ":HOLD?"; a query of
    // it that gets no reply within the time limit is given up and the readback goes on.
    static constexpr int ReadbackTimeLimitMs = 2000;
    bool m_z512Readback = false;
    QTimer m_readbackTimer;
    // A settings form's ":IEC:" query (the flicker panel's length and result requests) waits for
    // its answer, which goes to the form once the readback is done (and is kept across chunks).
    bool m_iecReplyPending = false;
    int m_rangeIndex = -1;
    int m_scalingIndex = -1;
    int m_syncIndex = -1;
    // Recall progress, shared with the watcher task.
    std::atomic<int> m_harmItem {1};
    std::atomic<int> m_waveTrace {1};
    std::atomic<int> m_recallActive {0};
    QPointer<messgeWindow> m_recallWindow;
    // A recall request that timed out is still unanswered; its reply, should it come, comes
    // before the answers to anything sent later.
    bool m_lateRecallReply = false;
    // Values in each poll reply: the count of the item set-up sent at the start.
    int m_pollValueCount = 0;
    bool m_autoScroll = true;
    QElapsedTimer m_pollClock;

signals:
    void ConnectInfo(QString s);
    void writeCsv(QString text);
    void commStopped();

public slots:
    bool comm_connect(bool b = false);
    bool commConnect(bool b = false);
    void comm_start(bool fast = false);
    void comm_stop(bool = false);
    void comm_init(QString& ip, QString& port, double spinTimes = 20);
    void commDeConnect();
    void replot();
    void commRead();
    void sendHarm();
    void sendWave();
    void axisInit(QString command, bool fromUser);
    void sendCmdS(QString cmdS);
    void onSettingsReadbackDone();
    void finishSettingsReadback();
    void reSizer(double a, double b);
    void rangDis(bool show, double a, double b);
    void ClientReadError(QAbstractSocket::SocketError error);
    void m_ReadMsg();
    void contextMenuRequest(QPoint pos);
    void addCompare();
    void addCompareR();
    void mwaveClsplot();
    void spinchanged(double a, double b);

    // The redraw of the main waveform from the live table (the data pane's "Rechart").
    void redrawFromTable();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction.
    void buildLayout();
    void wireUp();
    void applyModel();

    // Main-window signals.
    void onConnectRequest(const QString& id, bool& ok);
    void onAllStart(const QString& id, bool b);
    void onProjectOpen(const QString& id);
    void onProjectSave(const QString& id);
    bool onWaveConnect(bool b);

    // Link.
    void releaseSocket();
    void setLamp(const char* color);
    void dispatchReply(const QStringList& fields);
    void setDockIcon(const char* themeName);

    // Identification and readback.
    void onConnectReply(const QString& reply);
    void onZ512ReadbackReply(const QString& reply, bool answered = true);
    void onReadbackTimeout();
    void writeReadbackQuery(const QByteArray& command, bool echoed = false);
    bool isAwaitedReadbackReply(const QString& reply) const;
    void sendEchoed(const QByteArray& command);
    void writeCommand(const QByteArray& command);
    void showModelMismatch(const QString& detected);

    // Polling.
    void onNumericReply(const QStringList& values);

    // Chart.
    void restartTimeOrigin();
    void clearTimeOrigin();
    void setUpSecondsAxis();
    void linkKeyAxes();
    void addCompareOn(bool right);

    // Recall.
    void onHarmReply(const QStringList& fields);
    void onWaveReply(const QStringList& fields);
    void startRecallWatcher(bool harmonic);
    void finishRecall(bool harmonic, bool ok);
    void onRecallTimeout(bool harmonic);
    bool recallStart(const QString& title);

    QSplitter* m_splitter = nullptr;
    QFuture<void> m_watcher;
    QMetaObject::Connection m_stripLink;
    QMetaObject::Connection m_rowLink;
    QMetaObject::Connection m_topLink;
};
