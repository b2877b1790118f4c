#pragma once

#include "session/RecordingSession.h"
#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"

#include <QList>
#include <QString>

class VodEvuTcpThread;
class VodEvuTcpWorker;

// The widget-free part of the fault recorder page: a recording session (stream, power and store
// threads, link, run state, errors) on the fault recorder's stream thread, recording "VodEvu.h5" in
// the working folder, with what the fault recorder adds: runs without a time limit (the page times
// them), the live event scan while a run lasts, the power-quality events of the recording, the
// stream's alerts, and the earlier recording kept under a dated name at every Start. A run ends
// when the link is lost or the page disconnects.
class VodEvuSession : public RecordingSession
{
    Q_OBJECT

public:
    static constexpr int SampleRate = 12800;

    static RecordingSessionSettings vodEvuSettings();

    explicit VodEvuSession(QObject* parent = nullptr);

    // A run is stopped first, then the link closed.
    void disconnectDevice() override;
    // Measuring elements (channel pairs) the analyser reported; 6 before.
    int elementCount() const { return channelCount(); }

    // Run: the options go to the store, an earlier "VodEvu.h5" with samples is kept under a dated
    // name in "data" (keptRecording()), the recording is created, the live event scan and the
    // stream switched on. A run without a sample after its first second is stopped with NoSamples.
    // False when refused (see RecordingSession::start).
    bool start(const PqCaptureConfig& capture);
    qint64 startMs() const { return m_startMs; }

    // Events and options of the store.
    void setCaptureConfig(const PqCaptureConfig& capture);
    void scanEvents();
    QList<PqEvent> events() const;
    // Where the stream lost frames during the last run: the recording's sample count as each loss
    // was reported (pqEventAtFrameLoss). Emptied by a start and an import.
    QList<qint64> frameLossSamples() const { return m_frameLosses; }

    // Recordings made earlier: the import ends a recording first; importFinished follows.
    void importRecording(const QString& path);
    void repairCache(const QString& path, bool allowSaveAs);

    VodEvuTcpThread* streamThread() const;
    VodEvuTcpWorker* streamWorker() const;

    // "data/VodEvu_yyyyMMdd_HHmmss.h5" under folder for time ms, with "_2", "_3" ... when taken.
    static QString datedRecordingPath(const QString& folder, qint64 ms);

signals:
    void keptRecording(QString path);
    void llppAnomaly(QString msg);
    void rawAnomaly(int channel, qlonglong absIndex, double value, double metric, QString type);
    void eventsReady();
    void liveEventsAppended(QList<PqEvent> events);

protected:
    void beforeStart() override;
    void afterStart() override;
    void afterStreamOff() override;

private:
    QString keepEarlierRecording(const QString& path);

    PqCaptureConfig m_capture;
    qint64 m_startMs = 0;
    QList<qint64> m_frameLosses;
};
