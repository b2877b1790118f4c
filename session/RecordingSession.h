#pragma once

#include "session/RecordingSessionSettings.h"

#include <QObject>
#include <QString>

class LvrtStoreThread;
class LvrtStoreWorker;
class PowerThread;
class QTimer;
class RecordingView;
class StreamLinkThread;
class StreamLinkWorker;

// The widget-free part of a recording page: its stream, power and store threads, the link to the
// analyser, the run state of an acquisition (countdown, samples recorded, the recording file) and
// the errors on the way, which it reports by failed() instead of showing them. A page builds its
// widgets on one, forwards its buttons to it and draws on its signals; a test drives one alone.
//
// Threads (each owner waits for its thread to start: stream 1000 ms, store 2000 ms): stream worker
// -> PowerWorker::processPacket -> LvrtStoreWorker::onStoreBlock, queued, never through this
// thread. The store's view announces the samples recorded; redraws are asked for once per
// redrawDelayMs at most.
class RecordingSession : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        PortInvalid,          // the port is not an unsigned number up to 65535
        AddressInvalid,       // the IP is not a dotted IPv4 address
        NoStreamThread,       // the stream thread or its worker is missing
        LinkError,            // the worker's error text, possibly empty, while connecting
        LinkBroken,           // the worker's error text after the link was up
        LinkLost,             // the analyser went away while connected
        NotConnected,         // Start without a connection
        NoSamples,            // a countdown tick found no sample since Start (the run was stopped)
        RecordingNotCreated,  // the store could not create the recording (detail: its path)
        RecordingHeld,        // another page records into the same file (detail: its path)
        RecordingFailed,      // the store could not write the recording (detail: its message)
    };
    Q_ENUM(Failure)

    // start(NoTimeLimit): a run that lasts until it is stopped.
    static constexpr int NoTimeLimit = -1;

    explicit RecordingSession(const RecordingSessionSettings& settings, QObject* parent = nullptr);
    // Ends the threads: the store first (its thread's destructor ends an open recording), then the
    // power thread (2000 ms), then the stream after a disconnect request that it gets up to 100 ms
    // to handle (3000 ms); a running acquisition's stream is switched off first.
    ~RecordingSession() override;

    const RecordingSessionSettings& settings() const { return m_settings; }

    // Link. connectDevice: false (with failed()) when port, address or stream thread is wrong,
    // else true once the request went to the stream thread; connected() or failed() follows.
    // Nothing happens while connected or connecting (returns whether connected).
    bool connectDevice(const QString& ip, const QString& port);
    // Stream off (when connected) and disconnect; the countdown of a running acquisition stops,
    // the recording stays open until the next Start or the session's end.
    virtual void disconnectDevice();
    bool isConnected() const { return m_connected; }
    bool isConnecting() const { return m_connecting; }
    // Channel pairs the analyser reported when it connected (6 before).
    int channelCount() const { return m_channelCount; }
    void setChannelCount(int count) { m_channelCount = count; }

    // Acquisition. start: refused (false) while acquiring; NotConnected without a link;
    // RecordingHeld or RecordingNotCreated when the recording cannot be made: nothing then runs.
    // Else the power stage is set up, the recording created, the stream switched on and a countdown
    // of `seconds` started (NoTimeLimit: the countdown only checks that samples arrive); false on
    // failure, with failed() emitted.
    virtual bool start(int seconds);
    // Stream off, recording ended; stopped() follows. Safe when nothing runs.
    virtual void stop();
    bool isAcquiring() const { return m_acquiring; }
    bool isCountingDown() const;
    double remainingSeconds() const { return m_remainingSeconds; }
    // Samples of the running or loaded recording (counted since Start, or set for a loaded one).
    quint64 sampleCount() const { return m_sampleCount; }
    void setSampleCount(quint64 count) { m_sampleCount = count; }
    // The recording of the last Start, an import or a copy.
    QString recordingPath() const { return m_recordingPath; }
    void setRecordingPath(const QString& path) { m_recordingPath = path; }
    // The path a Start records into: the working folder and the recording's name.
    QString defaultRecordingPath() const;

    StreamLinkThread* streamThread() const { return m_streamThread; }
    StreamLinkWorker* streamWorker() const;
    PowerThread* powerThread() const { return m_powerThread; }
    LvrtStoreThread* storeThread() const { return m_storeThread; }
    LvrtStoreWorker* store() const;
    RecordingView* view() const;

    // When on, a link lost or broken while acquiring stops the run at once: the stream is off and
    // the recording closed (stopped() follows before failed() tells of the loss).
    void setStopRunOnLinkLoss(bool on) { m_stopRunOnLinkLoss = on; }
    // The recording the last link failure closed; empty when it stopped no run.
    QString recordingClosedByLinkLoss() const { return m_closedByLinkLoss; }

    // Sends a command line to the analyser (only while connected), then lets the stream thread
    // take it for up to settleMs.
    void sendCommand(const QString& command, int settleMs = 10);

signals:
    void connected();
    void failed(RecordingSession::Failure failure, const QString& detail);
    void started();
    // One second of the countdown has passed; the acquisition stops itself when it runs out.
    void countdownTick(double remainingSeconds);
    // The acquisition ended (Stop, end of the countdown, no samples, a recording failure).
    void stopped(quint64 samples);
    // Coalesced: at most once per redrawDelayMs while samples arrive.
    void redrawDue(quint64 samples);
    // The store's import and repair reports.
    void importProgress(int percent, qulonglong samples);
    void importFinished(bool success, QString message);
    void repairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs);

protected:
    // Hooks of a page's own session around the steps of start and stop.
    virtual void beforeStart() {}
    virtual void afterStart() {}
    virtual void afterStreamOff() {}

private:
    void onWorkerConnected();
    void onWorkerDisconnected();
    void onWorkerError(const QString& error);
    void onCountdown();
    void onSamplesRecorded(quint64 total);
    void onStoreFailed(const QString& message);
    // A link failure: with stopRunOnLinkLoss a running acquisition ends before the page hears of it.
    void closeRunOnLinkLoss();

    RecordingSessionSettings m_settings;
    StreamLinkThread* m_streamThread = nullptr;
    PowerThread* m_powerThread = nullptr;
    LvrtStoreThread* m_storeThread = nullptr;
    QTimer* m_countdown = nullptr;
    QTimer* m_redraw = nullptr;

    bool m_connected = false;
    bool m_connecting = false;
    // Disconnect requests the stream worker has not handled yet: what it reports before it has
    // is of the link that was dropped (its set-up may have ended just before), not of a new one.
    int m_dropsPending = 0;
    int m_channelCount = 6;
    bool m_acquiring = false;
    bool m_timeLimited = true;
    double m_remainingSeconds = 0.0;
    bool m_stopRunOnLinkLoss = false;
    QString m_closedByLinkLoss;
    quint64 m_sampleCount = 0;
    QString m_recordingPath;
    // The store also reports a file it could not create by storeFailed; start already said so.
    bool m_createFailureReported = false;
};
