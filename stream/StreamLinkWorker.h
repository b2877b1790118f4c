#pragma once

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;
class QTimer;

// The connection handling that every stream worker shares: one TCP connection per connect request
// with a one-second timeout, the set-up exchange run synchronously when the connection is made,
// the waveform mode restored at disconnect. A worker lives in a thread of its own and is driven
// only by its three request signals, which the owning thread wires to the public slots.
class StreamLinkWorker : public QObject
{
    Q_OBJECT
public:
    enum LinkState { Idle = 0, Configuring = 1, Streaming = 2 };

    explicit StreamLinkWorker(QObject* parent = nullptr);
    ~StreamLinkWorker() override;

    int linkState() const { return m_linkState; }
    QString savedModeLine() const { return m_savedModeLine; }

    // Writes the stream-off line, then hands on the frames the analyser sent before it took the
    // line in: reads until the stream has been quiet for StreamQuietMs, for at most StreamDrainMs.
    // Runs in the worker's thread (a queued or blocking call); true when the line was written.
    bool stopStream(const QByteArray& offLine);
    static constexpr int StreamQuietMs = 100;
    static constexpr int StreamDrainMs = 1000;

    // Port text to number; anything that is not a number in 0..65535 gives 0.
    static quint16 portFromText(const QString& port);
    // Whether a saved mode reply is safe to send back as a command (e.g. "MODE1",
    // ":WAVEFORM:MODE MODE1").
    static bool isModeLine(const QString& line);

signals:
    void connected();
    void disconnected();
    void errorOccurred(QString error);
    void dataReceived(QList<float> packet);
    // A disconnect request has been handled: every report of the link it dropped came before.
    void disconnectHandled();

    void requestConnect(QString ip, QString port);
    void requestSendCommand(QString command);
    void requestDisconnect();

public slots:
    void onConnectToServer(QString ip, QString port);
    virtual void onSendCommand(QString command) = 0;
    void onDisconnect();

protected:
    // Hooks of the concrete workers.
    virtual int receiveBufferSize() const { return 0; }
    virtual void prepareConnection(const QString& ip, const QString& port) = 0;
    virtual bool readDeviceParams() = 0;
    virtual void setupSucceeded() {}
    virtual void handleReadyRead() = 0;
    virtual void handleDisconnected() {}
    virtual QString connectTimeoutText() const = 0;
    virtual QString setupFailureText() const = 0;

    QTcpSocket* socket() const { return m_socket; }
    bool isConnected() const;
    // Writes bytes and flushes; true when all of them went into the socket.
    bool writeBytes(const QByteArray& bytes);
    // Waits ms milliseconds while this thread's events are processed (queued requests can run).
    // Returns false when the socket was replaced or dropped meanwhile.
    bool waitWithEvents(int ms);
    // Collects a reply until it has been quiet for ReplyQuietMs after its first bytes, for at most
    // ReplyCollectMs: an analyser, or a loaded machine, may answer later than the set-up's fixed waits.
    QByteArray collectReply();
    static constexpr int ReplyCollectMs = 2000;
    static constexpr int ReplyQuietMs = 100;

    QString m_savedModeLine;
    bool m_traceConnections = false;

private slots:
    void onConnected();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError socketError);
    void onReadyRead();

private:
    void onConnectTimeout(int generation, QTimer* timer);
    void cancelConnectTimer(int generation);
    void disposeTimer();
    void dropSocket();

    QPointer<QTcpSocket> m_socket;
    QPointer<QTimer> m_connectTimer;
    int m_generation = 0;
    int m_linkState = Idle;
};
