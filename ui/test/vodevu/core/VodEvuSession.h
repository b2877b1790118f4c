#pragma once

#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"

#include <QList>
#include <QObject>
#include <QString>

class LvrtStoreThread;
class LvrtStoreWorker;
class PowerThread;
class PowerWorker;
class QTimer;
class RecordingView;
class VodEvuTcpThread;
class VodEvuTcpWorker;

// The widget-free part of the fault recorder page: its stream, power and store threads, the link to
// the analyser, the run (the recording "VodEvu.h5" in the working folder, its sample count, the live
// event scan) and the events of the recording, and what goes wrong on the way, which it reports by
// failed() instead of showing it. The page builds its widgets on one and draws on its signals; a
// test drives one alone.
//
// The road of the samples: stream worker -> PowerWorker::processPacket -> LvrtStoreWorker::onStoreBlock,
// queued, never through this thread. The store's view announces the samples recorded; redrawDue()
// comes at most once per redraw delay while they arrive.
class VodEvuSession : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        PortInvalid,          // the port is not an unsigned number up to 65535
        AddressInvalid,       // the IP is not a dotted IPv4 address
        NoStreamThread,       // the stream thread or its worker is missing
        LinkError,            // the worker's error text, possibly empty
        LinkLost,             // the analyser went away while connected (a run is stopped first)
        NotConnected,         // Start without a connection
        NoSamples,            // the first second of a run brought no sample (the run was stopped)
        RecordingNotCreated,  // the store could not create the recording (detail: its path)
        RecordingHeld,        // another page records into the same file (detail: its path)
        RecordingFailed,      // the store could not write the recording (detail: its message)
    };
    Q_ENUM(Failure)

    static constexpr int SampleRate = 12800;
    static constexpr int StoreChannels = 6;
    static constexpr int RedrawDelayMs = 40;
    static constexpr int PowerStopWaitMs = 2000;
    static constexpr int StreamStopWaitMs = 3000;

    explicit VodEvuSession(QObject* parent = nullptr);
    // Ends the threads in the page's order: stream off (when connected), the store (its thread's
    // destructor closes an open recording), the power thread (2000 ms), the stream after a
    // disconnect request that it gets up to 100 ms to handle (3000 ms).
    ~VodEvuSession() override;

    // Link. connectDevice: false (with failed()) when the port, address or stream thread is wrong,
    // true once the request went out (also while already connected); connected() or failed() follows.
    bool connectDevice(const QString& ip, const QString& port);
    // Stream off when connected, then disconnect. A run is stopped first.
    void disconnectDevice();
    bool isConnected() const { return m_connected; }
    bool isConnecting() const { return m_connecting; }
    // Measuring elements (channel pairs) the analyser reported; 6 before.
    int elementCount() const { return m_elementCount; }

    // Run. start: NotConnected without a link, RecordingHeld or RecordingNotCreated when the
    // recording cannot be made (nothing then runs); otherwise an earlier "VodEvu.h5" with samples is
    // kept under a dated name in "data" (keptRecording()), the options go to the store, the
    // recording is created, the live event scan and the stream switched on. False when refused.
    bool start(const PqCaptureConfig& capture);
    // Stream off, live scan off, recording closed and scanned for events; stopped() follows.
    void stop();
    bool isAcquiring() const { return m_acquiring; }
    // Samples recorded in the running run (as announced), or those of the recording after Stop.
    quint64 sampleCount() const { return m_sampleCount; }
    qint64 startMs() const { return m_startMs; }
    QString recordingPath() const { return m_recordingPath; }
    QString defaultRecordingPath() const;
    // Checks once a second while a run lasts: a run without any sample after its first second is
    // stopped with NoSamples.
    void checkSamplesArrive();

    // Events and options of the store.
    void setCaptureConfig(const PqCaptureConfig& capture);
    void scanEvents();
    QList<PqEvent> events() const;

    // Recordings made earlier: the import ends a recording first; importFinished follows.
    void importRecording(const QString& path);
    void repairCache(const QString& path, bool allowSaveAs);

    VodEvuTcpThread* streamThread() const { return m_streamThread; }
    VodEvuTcpWorker* streamWorker() const;
    PowerThread* powerThread() const { return m_powerThread; }
    LvrtStoreThread* storeThread() const { return m_storeThread; }
    LvrtStoreWorker* store() const;
    RecordingView* view() const;

    // Sends a command line to the analyser (only while connected), then lets the stream thread
    // take it for up to settleMs.
    void sendCommand(const QString& command, int settleMs = 10);

    // "data/VodEvu_yyyyMMdd_HHmmss.h5" under folder for time ms, with "_2", "_3" ... when taken.
    static QString datedRecordingPath(const QString& folder, qint64 ms);

signals:
    void connected();
    void failed(VodEvuSession::Failure failure, const QString& detail);
    void started();
    void stopped(quint64 samples);
    void redrawDue(quint64 samples);
    void keptRecording(QString path);
    void llppAnomaly(QString msg);
    void rawAnomaly(int channel, qlonglong absIndex, double value, double metric, QString type);
    void eventsReady();
    void liveEventsAppended(QList<PqEvent> events);
    void importProgress(int percent, qulonglong samples);
    void importFinished(bool success, QString message);
    void repairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs);

private:
    void onWorkerConnected();
    void onWorkerDisconnected();
    void onWorkerError(const QString& error);
    void onSamplesRecorded(quint64 total);
    void onStoreFailed(const QString& message);
    QString keepEarlierRecording(const QString& path);

    VodEvuTcpThread* m_streamThread = nullptr;
    PowerThread* m_powerThread = nullptr;
    LvrtStoreThread* m_storeThread = nullptr;
    QTimer* m_redraw = nullptr;

    bool m_connected = false;
    bool m_connecting = false;
    int m_elementCount = 6;
    bool m_acquiring = false;
    quint64 m_sampleCount = 0;
    qint64 m_startMs = 0;
    QString m_recordingPath;
    bool m_createFailureReported = false;
};
