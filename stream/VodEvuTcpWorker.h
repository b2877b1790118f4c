#pragma once

#include "stream/StreamTcpWorker.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>

// The fault recorder's stream worker. The connection, the set-up read-back (which gives the frame
// geometry), the commands and the register of streaming devices are those of every ride-through
// link; the reception is its own: it resynchronises on the frame counters, keeps the raw bytes of
// the last 4096 frames it handed on for the page's diagnostics, checks the ll and pp counters,
// keeps process-wide frame-loss statistics and passes at most one stream alert per 3 s to the page
// through llppAnomaly.
//
// Runs in a VodEvuTcpThread. The frame history and the statistics are read from the GUI thread;
// both are guarded by their own mutex.
class VodEvuTcpWorker : public StreamTcpWorker
{
    Q_OBJECT
public:
    static constexpr int HistoryFrames = 4096;
    static constexpr int BufferLimitFrames = 512;
    static constexpr int ResyncLimitFrames = 3;
    static constexpr int VerifyChecks = 400;
    static constexpr qint64 AnomalyIntervalMs = 3000;
    static constexpr qint64 StaleLogIntervalMs = 5000;

    // What the reception has seen since the current connection attempt began.
    struct Reception
    {
        qint64 framesAccepted = 0;   // frames that passed the continuity test
        qint64 framesEmitted = 0;    // packets handed on (every accepted frame but the first of a lock)
        qint64 lossEvents = 0;
        qint64 framesLost = 0;
        qint64 ppBreaks = 0;         // pp discontinuities reported
        qint64 syncBreaks = 0;       // ll/pp inconsistencies reported
        qint64 resyncs = 0;
        qint64 garbageBytes = 0;     // dropped before any frame head
        qint64 rejectedBytes = 0;    // dropped as candidates that did not continue the counters
        qint64 repeatedFrames = 0;   // frames identical to the one before
        qint64 overflowBytes = 0;    // dropped by the buffer limit
        qint64 llStep = 0;
        bool syncVerified = false;
    };

    // Process-wide frame-loss statistics of every fault-recorder worker, kept for the program's life.
    struct LossStatistics
    {
        QMap<qint64, qint64> histogram;  // frames lost in one event -> events
        qint64 events = 0;
        qint64 frames = 0;
    };

    explicit VodEvuTcpWorker(QObject* parent = nullptr);

    // Set-up read-back: channel pairs (1..6, 6 before the first set-up) and int16 columns per row.
    int elementCount() const { return pairCount(); }
    int frameColumns() const { return channelCount() > 0 ? channelCount() : 2 * pairCount(); }

    // Takes bytes as the socket delivers them: frames found are checked and handed on.
    void feed(const QByteArray& bytes);

    Reception reception() const;
    static LossStatistics lossStatistics();
    int suppressedAnomalies() const;

    // Frame history, by sample number of the current recording: frame k after the stream was last
    // switched on holds samples 64k .. 64k + 63. False when the frame is no longer (or not) held.
    bool frameAt(qint64 absIndex, quint32* ll, quint16* pp) const;
    // Text dump of the raw channel-0 codes around absL0 (false only without text).
    bool dumpV1FrameRaw(qint64 absL0, QString* text, QString* badText) const;
    qint64 historyCount() const;

    // Passes msg on as llppAnomaly unless one went out less than 3 s ago; those are counted and the
    // count rides on the next one passed on.
    void reportAnomaly(const QString& msg);
    // Milliseconds since the epoch; tests replace the clock of the alert limit.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

public slots:
    void onSendCommand(QString command) override;

signals:
    void llppAnomaly(QString msg);
    // Every frame loss as it is found, never held back like the alerts: the frames lost.
    void framesLost(int frames);

protected:
    void prepareConnection(const QString& ip, const QString& port) override;
    void handleReadyRead() override;
    StreamSetupReply parseSetupReply(const QByteArray& reply, const QString& previousModeLine) const override;

private:
    void receive(int frameSize);
    void trimOverflow(int frameSize);
    bool continuesCounters(const char* frame) const;
    void processFrame(const char* frame, int frameSize);
    void checkCounters(quint32 ll, quint16 pp, qint64 intervalMs);
    void checkPp(quint16 pp);
    void checkAnchor(quint32 ll, quint16 pp);
    void reportLoss(quint32 ll, quint16 pp, qint64 lost, qint64 intervalMs);
    void storeInHistory(quint32 ll, quint16 pp, const char* frame, int frameSize);
    void checkRepeated(quint32 ll, quint16 pp, const char* frame, int frameSize);
    void dumpScalesOnce(const char* frame);
    void drop(qsizetype n);
    const char* data() const { return m_rxBuffer.constData() + m_head; }
    qsizetype buffered() const { return m_rxBuffer.size() - m_head; }
    qint64 now() const;

    // Reception state (worker thread).
    QByteArray m_rxBuffer;
    qsizetype m_head = 0;
    quint32 m_prevLl = 0;
    quint16 m_prevPp = 0;
    bool m_llValid = false;
    bool m_ppValid = false;
    qint64 m_llStep = 0;
    int m_framesSinceLock = 0;
    quint32 m_anchorLl = 0;
    quint16 m_anchorPp = 0;
    int m_syncChecks = 0;
    int m_syncMismatches = 0;
    bool m_syncVerified = false;
    qint64 m_residualDiscard = 0;
    bool m_baselineLogged = false;
    QByteArray m_lastFrame;
    int m_sameFrameCount = 0;
    qint64 m_lastStaleLogMs = 0;
    qint64 m_lastFrameMs = -1;
    Reception m_reception;

    // Frame history (written in the worker thread, read in the GUI thread).
    mutable QMutex m_historyMutex;
    QList<quint32> m_llHistory;
    QList<quint16> m_ppHistory;
    QList<QByteArray> m_frameHistory;
    qint64 m_historyCount = 0;
    qint64 m_historyBase = 0;  // history count when the stream was last switched on
    int m_historyColumns = 0;

    // Alert limit.
    mutable QMutex m_anomalyMutex;
    qint64 m_lastAnomalyReportMs = 0;
    int m_suppressedAnomalies = 0;
    std::function<qint64()> m_clock;
};
