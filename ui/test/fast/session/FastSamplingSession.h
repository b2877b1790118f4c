#pragma once

#include "ui/test/fast/session/LocalTimeText.h"
#include "ui/test/fast/session/RunCountdown.h"
#include "ui/test/fast/session/StoreBrowser.h"
#include "ui/test/fast/store/ClaimedName.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

class PowerThreadFast;
class TcpThread;
class TcpWorker;
class WriterThread;
#include "stream/PowerResult.h"

// The widget-free part of the fast-sampling page: the stream thread (TcpThread) and the power
// thread (PowerThreadFast), the link, the run (countdown, samples counted, their rows), the
// recording into the sample store "data.db" through the writer thread (with the store's min/max
// summary, made as the rows are written) and the browsing of a recording afterwards. It reports
// what goes wrong by failed(); the page says it in its words.
//
// Packets go stream thread -> this thread (narrowed to the power worker's layout) -> power thread
// -> this thread (onBlockReady: one row per sample, drawn and queued to the writer) -> writer.
// The first cycle of a run (cycleSamples) gives neither points nor rows; sample x = count − cycle.
class FastSamplingSession : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        PortInvalid,       // the port is not a number in 0..65535
        AddressInvalid,    // the address is not IPv4
        NoStreamThread,    // "TCP thread not initialized!"
        LinkError,         // the worker's error text ("Connection timeout", …)
        LinkLost,          // the analyser closed the link
        NotConnected,      // Start without a link
        ThreadsMissing,    // "Thread not initialized!"
        StoreNotPrepared,  // "data.db" could not be prepared: the run only draws
        NoSamples,         // a countdown tick found no sample since the start (the run was stopped)
        WriteFailed,       // the writer lost rows (detail: its error)
        BrowseFailed,      // the recording could not be opened for browsing (detail: why)
    };
    Q_ENUM(Failure)

    static constexpr int kSampleRate = 12800;

    explicit FastSamplingSession(QObject* parent = nullptr);
    // Ends a run as Stop does, without an event loop: stream off, the frames that were on their
    // way stored, then the writer, the link, the stream thread and the power thread.
    ~FastSamplingSession() override;

    // Link: a request to the stream worker, which answers with linkChanged or failed.
    bool connectDevice(const QString& ip, const QString& port);
    void disconnectDevice();
    bool isConnected() const { return Tcp_connected; }
    bool isConnecting() const { return connecting; }

    // A run of `seconds` (0: until Stop). False, with failed(), when not connected or a thread
    // is missing; false without a word while a run is on.
    bool comm_start(int seconds);
    // Stop in steps that never block this thread: the stream thread writes the stream-off line and
    // hands on what the analyser sent until its stream went quiet; the power worker
    // answers after the blocks of those packets; then no more rows are counted, the writer stores
    // every row queued and ends, and the recording is opened for browsing. stopped() follows: the
    // stop line is out and every counted row is in the store. A stop while one runs returns at once.
    void comm_stop();
    bool isRunning() const { return countdown.isActive(); }
    bool isStopping() const { return stopping; }
    // From Start until the recording is closed after Stop: rows are counted and stored.
    bool isRecording() const { return m_startPending || m_accepting || stopping || countdown.isActive(); }

    // Cycle length from the reference frequency: ceil(50 / f × 256), 256 when f ≤ 0 or the result
    // is 9 or less.
    static quint32 cycleSamplesFor(double& referenceFrequency);

    // Browsing and files; a saved store is not opened while a run records.
    bool openSampleFile(const QString& path, QString* error = nullptr);
    bool saveDataAs(const QString& target, QString* error = nullptr);
    void requestRange(double lower, double upper);
    StoreBrowser& browser() { return m_browser; }
    QString currentStorePath() const;
    QString storePath() const { return m_storeName.name(); }

    TcpThread* m_tcpThread = nullptr;
    PowerThreadFast* m_powerThread = nullptr;
    TcpWorker* worker() const;
    WriterThread* writer() const { return m_writer.get(); }

    bool Tcp_connected = false;
    bool connecting = false;
    bool closing = false;
    quint64 sampleCount = 0;
    quint32 cycleSamples = 256;
    double startTimeMs = 0.0;
    bool storeReady = false;
    QMutex stopMutex;
    bool stopping = false;
    // The power worker's channel pairs of the last start (the analyser's, from its set-up reply).
    int pairs = 6;
    RunCountdown countdown;

public slots:
    void onBlockReady(PowerResult result);

signals:
    void failed(FastSamplingSession::Failure failure, const QString& detail);
    void linkChanged(bool connected);
    // The store is prepared and the counters reset: the page clears its chart now.
    void preparing();
    void started();
    void countdownTick(double remainingSeconds);
    // Stop was asked for: the page shows "Start" again and disables Stop.
    void stopRequested();
    void stopped();
    // The points of one block: keys and the 36 value lists (graph order).
    void blockDrawn(QList<double> keys, QList<QList<double>> values);
    // After each block: the samples counted so far.
    void blockDone(quint64 sampleCount);
    void storeReadyChanged(qint64 rows);
    void dataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData);
    void loadingState(const QString& text);

private:
    bool initDatabase();
    void onDelayedStart();
    void collectPowerBlocks();
    void finishStop();
    void closeRecording(WriterThread* writer);
    void onPacket(QList<float> packet);

    bool m_startPending = false;
    // Packets and blocks are taken (and counted) from a start until the stop's last block.
    bool m_accepting = false;
    ClaimedName m_storeName;
    std::unique_ptr<WriterThread> m_writer;
    // The folder of the recording's min/max summary, which the writer makes while it writes.
    std::unique_ptr<QTemporaryDir> m_summaryFolder;
    StoreBrowser m_browser;
    // The rows' time texts, with the zone's offset kept between rows.
    LocalTimeText m_rowClock;
};
