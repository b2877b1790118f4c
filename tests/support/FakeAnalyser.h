#pragma once

#include "tests/support/FakeFrameBuilder.h"
#include "tests/support/FakeScpiSettings.h"
#include "tests/support/FakeZ512Frames.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A power analyser on 127.0.0.1 for tests: answers command lines with scripted replies, logs every
// line it receives, and after ":WAV:DTXE ON;" streams frames from its FakeFrameBuilder until a
// line with "DTXE OFF" arrives. Faults can be scheduled by frame number (counted from 0 over all
// frames produced): garbage before a frame, lost, repeated or split frames, a counter restart,
// and dropping the connection.
//
// With setScpiModel() it also speaks the analyser's SCPI text: "*IDN?" for that model, the settings
// queries read back at connect, the numeric item set-up and value polls (scripted values), and the
// harmonic-list and waveform recalls. Compound lines (";"-joined commands) are answered with one
// reply line holding the answers of their queries joined by ";".
class FakeAnalyser : public QObject
{
    Q_OBJECT
public:
    enum Pacing {
        RealTime,   // one frame every 5 ms, as the analyser does
        AsFastAsRead // frames as fast as the reader takes them
    };

    static QByteArray defaultIdentity() { return QByteArrayLiteral("FAKE,T537C1-50A3-5A3,SN0001,V1.00\n"); }
    static QByteArray defaultModeReply() { return QByteArrayLiteral("MODE1\n"); }

    explicit FakeAnalyser(QObject* parent = nullptr);
    ~FakeAnalyser() override;

    bool listen();
    quint16 port() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }

    // Replies: an exact line, or the reply to any line ending in "*IDN?".
    void setReply(const QString& line, const QByteArray& reply);
    void setIdentity(const QByteArray& reply) { m_identity = reply; }
    void setModeReply(const QByteArray& reply) { setReply(QStringLiteral(":WAVeform:MODE?"), reply); }

    FakeFrameBuilder& frames() { return m_frames; }
    void setFrames(const FakeFrameBuilder& builder) { m_frames = builder; }
    void setPacing(Pacing pacing) { m_pacing = pacing; }
    void setFrameLimit(int frames) { m_frameLimit = frames; }
    // Takes ":WAV:DTXE ON;" like any line but streams nothing (an analyser held by another client).
    void setStreamMuted(bool muted) { m_streamMuted = muted; }

    void injectGarbage(int beforeFrame, const QByteArray& bytes) { m_garbage[beforeFrame] = bytes; }
    void loseFrames(int atFrame, int count) { m_lose[atFrame] = count; }
    void repeatFrame(int atFrame) { m_repeat[atFrame] = true; }
    void restartCountersAt(int atFrame) { m_restart[atFrame] = true; }
    void splitFrame(int atFrame, int firstPartBytes) { m_split[atFrame] = firstPartBytes; }
    void disconnectAfter(int frames) { m_disconnectAfter = frames; }

    // SCPI text personality.
    static QByteArray identityFor(const QString& model);
    void setScpiModel(const QString& model);
    QString scpiModel() const { return m_scpiModel; }
    // The settings the analyser reads back (T521H, T254C, Z512H) and that set commands change.
    FakeScpiSettings& settings() { return m_settings; }
    // Values of a numeric item (by its code, such as "U,1"), taken in turn by successive polls.
    void setNumericValues(const QString& item, const QList<double>& values) { m_itemValues[item] = values; }
    // A fixed raw reply to every numeric value poll (for overrange words and short replies).
    void setNumericReply(const QByteArray& reply) { m_numericReply = reply; }
    // Lines containing fragment get no reply at all.
    void setSilent(const QString& fragment) { m_silent << fragment; }
    // The first line containing fragment is answered ms late; the answers to the lines after it
    // wait behind it, as an analyser answers in order.
    void delayReply(const QString& fragment, int ms)
    {
        m_delayFragment = fragment;
        m_delayMs = ms;
    }
    // The first line containing fragment is answered only when a line containing releaseOn comes
    // after it (the answers between wait behind it): the test decides what the client sends
    // meanwhile, not the clock.
    void holdReplyUntil(const QString& fragment, const QString& releaseOn)
    {
        m_delayFragment = fragment;
        m_delayMs = -1;
        m_releaseFragment = releaseOn;
    }
    // A short reply (one field) to the list value of this item or to this waveform trace.
    void setShortHarmonicItem(int item) { m_shortHarmItems << item; }
    void setShortWaveTrace(const QString& trace) { m_shortTraces << trace; }
    int numericPolls() const { return m_polls; }
    QStringList normalItems() const { return m_normalItems; }
    // Value of list item (1-based) at reply index (0 total, 1 DC, k + 1 order k).
    static double harmonicValue(int item, int index);
    // Value of a waveform trace (1-based, U1, I1, U2 ...) at sample index.
    static double waveValue(int trace, int index);
    // Default value of a numeric item code at poll n.
    double numericValue(const QString& item, int poll) const;

    QStringList commands() const
    {
        QMutexLocker lock(&m_commandLock);
        return m_commands;
    }
    // Every byte any client wrote, as it arrived (a line of commands() is decoded as UTF-8 and
    // loses its line end; this keeps control bytes and Latin-1 as they were sent).
    QByteArray received() const
    {
        QMutexLocker lock(&m_commandLock);
        return m_received;
    }
    int framesSent() const { return m_framesSent; }
    int connectionCount() const { return m_connectionCount; }
    int openConnections() const;
    bool isStreaming() const;
    void closeClients();

    // Pages that read the stream in the GUI thread (FFT test, dip extraction): an analyser of the
    // family they serve ("T56", with six voltage/current pairs), frames closed by a line feed, and
    // on every voltage channel a sine of the given RMS value and frequency.
    static QByteArray waveformPageIdentity() { return QByteArrayLiteral("ZANTOR,T56H-50A3-5A3,SN0056,V1.00\n"); }
    void speakWaveformPage(double voltageRms, double frequencyHz);
    void setFramesEndWithLineFeed(bool on) { m_framesEndWithLineFeed = on; }

    // A voltage dip as the dip-extraction page evaluates it, in the sine of speakWaveformPage: from
    // row startRow every voltage channel falls to fraction of its amplitude for durationMs; the
    // current of pair 2 (I2), the current the page takes as injected, rises by injectionFactor
    // from injectionDelayMs after the dip's start until injectionHoldMs after the voltage is back.
    struct RideThroughDip
    {
        qint64 startRow = 6400;
        double fraction = 0.2;
        int durationMs = 300;
        double injectionFactor = 3.0;
        int injectionDelayMs = 30;
        int injectionHoldMs = 100;

        static qint64 rowsOf(int ms) { return qint64(ms) * 12800 / 1000; }
        qint64 injectionRow() const { return startRow + rowsOf(injectionDelayMs); }
        qint64 recoveryRow() const { return startRow + rowsOf(durationMs); }
    };
    void scriptRideThroughDip(const RideThroughDip& dip);

    // The Z512 fast-curve page's analyser: an identity naming `elements` measuring elements
    // ("T512-<a>5A-<b>40A", a + b = elements), 2·elements values per row; after ":WAV:DTXE ON;"
    // a waveform frame every 50 ms (1000 rows per second), and after ":WAV:RMSE ON;" an RMS frame
    // after every rmsEvery-th waveform frame. Faults by waveform frame index: injectGarbage()
    // before it, breakZ512Frame() sends it cut short.
    static QByteArray z512Identity(int elements);
    void speakZ512(int elements = 4, int rmsEvery = 10);
    void breakZ512Frame(int atFrame, int keepBytes) { m_z512Broken[atFrame] = keepBytes; }
    const FakeZ512Frames& z512Frames() const { return m_z512Frames; }
    bool isZ512RmsOn() const { return m_z512RmsOn; }
    int z512RmsFramesSent() const { return m_z512RmsSent; }

signals:
    void commandReceived(QString line);
    void streamingChanged(bool on);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* client);
    void handleLine(QTcpSocket* client, const QString& line);
    void answer(QTcpSocket* client, const QString& line, const QByteArray& reply);
    // The SCPI text answer to line, empty when it asks nothing (or nothing known).
    QByteArray scpiAnswer(const QString& line);
    QString answerQuery(const QString& command, bool listContext);
    void pump();
    void writeToStreaming(const QByteArray& bytes);
    bool sendFrame();

    QTcpServer* m_server;
    QTimer* m_pump;
    QList<QPointer<QTcpSocket>> m_clients;
    QHash<QTcpSocket*, QByteArray> m_lineBuffers;
    QList<QPointer<QTcpSocket>> m_streaming;
    QHash<QString, QByteArray> m_replies;
    QByteArray m_identity = defaultIdentity();
    QStringList m_commands;
    QByteArray m_received;
    mutable QMutex m_commandLock;

    QString m_scpiModel;
    FakeScpiSettings m_settings;
    QMap<QString, QList<double>> m_itemValues;
    QByteArray m_numericReply;
    QStringList m_silent;
    QString m_delayFragment;
    int m_delayMs = 0;
    QString m_releaseFragment;
    QHash<QTcpSocket*, QByteArray> m_heldReplies; // answers of a client waiting behind a late one
    QList<int> m_shortHarmItems;
    QStringList m_shortTraces;
    QStringList m_normalItems;
    QStringList m_listItems;
    int m_listOrder = 50;
    int m_waveMode = 2;
    QString m_trace = QStringLiteral("U1");
    int m_polls = 0;

    FakeFrameBuilder m_frames;
    Pacing m_pacing = RealTime;
    bool m_streamMuted = false;
    int m_frameLimit = 0;
    int m_frameIndex = 0;
    int m_framesSent = 0;
    int m_connectionCount = 0;
    int m_disconnectAfter = -1;
    QElapsedTimer m_streamClock;
    int m_framesAtStart = 0;
    QByteArray m_lastFrame;
    QByteArray m_heldBack;
    qint64 m_heldUntil = 0;

    QMap<int, QByteArray> m_garbage;
    QMap<int, int> m_lose;
    QMap<int, bool> m_repeat;
    QMap<int, bool> m_restart;
    QMap<int, int> m_split;

    QByteArray endFrame(QByteArray frame) const;
    bool m_framesEndWithLineFeed = false;

    void handleZ512Line(const QString& line);
    void sendZ512Frame(int index);
    bool m_z512 = false;
    int m_framePeriodMs = 5;
    int m_z512RmsEvery = 10;
    bool m_z512RmsOn = false;
    int m_z512RmsSent = 0;
    FakeZ512Frames m_z512Frames;
    QMap<int, int> m_z512Broken;
};
