#pragma once

#include "tests/support/FakeFrameBuilder.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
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

    void injectGarbage(int beforeFrame, const QByteArray& bytes) { m_garbage[beforeFrame] = bytes; }
    void loseFrames(int atFrame, int count) { m_lose[atFrame] = count; }
    void repeatFrame(int atFrame) { m_repeat[atFrame] = true; }
    void restartCountersAt(int atFrame) { m_restart[atFrame] = true; }
    void splitFrame(int atFrame, int firstPartBytes) { m_split[atFrame] = firstPartBytes; }
    void disconnectAfter(int frames) { m_disconnectAfter = frames; }

    QStringList commands() const { return m_commands; }
    int framesSent() const { return m_framesSent; }
    int connectionCount() const { return m_connectionCount; }
    int openConnections() const;
    bool isStreaming() const;
    void closeClients();

signals:
    void commandReceived(QString line);
    void streamingChanged(bool on);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* client);
    void handleLine(QTcpSocket* client, const QString& line);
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

    FakeFrameBuilder m_frames;
    Pacing m_pacing = RealTime;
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
};
