#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// An analyser's motor test on 127.0.0.1 for tests: it takes the command lines of one test node
// (":MOTor:TRANsient:..." by default), logs each line it receives (without its line end), and
// answers as the analyser does: the state query with mode and duration, the timer query with the
// set duration and the scripted time run so far, the duration and length queries, and a trace
// request with its trace block (n little-endian floats and a line feed, or a scale factor, n
// 16-bit samples and a line feed). Mode, duration, reset, start and
// stop are taken without an answer. Several commands of one line (joined by ";") are answered in
// one reply line, their answers joined by ";".
//
// Faults: a scripted reply for an exact line, a line that gets no answer, an answer held back
// until a later line comes (a late reply, decided by what the client sends, not by the clock),
// and the link dropped when a line arrives or on the test's word.
class FakeMotorAnalyser : public QObject
{
    Q_OBJECT

public:
    explicit FakeMotorAnalyser(const QString& node = QStringLiteral("TRANsient"), QObject* parent = nullptr);
    ~FakeMotorAnalyser() override;

    bool listen();
    quint16 port() const;

    // The test's settings as the analyser holds them; Set mode changes them.
    QString mode = QStringLiteral("1");
    double duration = 600.0;
    // The time the test has run (the recorded duration), in seconds; below 0 the replies carry none.
    double elapsed = 0.0;
    // The traces the state reply names after "TRACE " ("ALL", or a list such as "U,1,I,1": the
    // start-up test's replies carry commas there).
    QString stateTraces = QStringLiteral("ALL");
    // The number of values per trace that the length query reports and a trace block carries.
    int length = 1000;

    // Value i of the trace of a channel ("U,1", ...), as a float block carries it.
    static float traceValue(const QString& channel, int i);
    // Sample i of a channel's trace in a 16-bit block; its value is the sample times scale.
    static qint16 traceSample(const QString& channel, int i);

    // The form of the trace blocks: n floats, or the scale factor and n 16-bit samples.
    enum class Block { Float32, ScaledInt16 };
    Block blockForm = Block::Float32;
    float scale = 0.5f;
    // The trace of channel is sent only up to its first bytes; then the analyser falls silent
    // (bytes below 0: the whole block).
    void stallTrace(const QString& channel, int bytes)
    {
        m_stallChannel = channel;
        m_stallBytes = bytes;
    }
    // The block of a channel's trace as the analyser sends it.
    QByteArray traceBlock(const QString& channel) const;

    // The reply to that exact line (without its line end) replaces the analyser's own.
    void setReply(const QString& line, const QByteArray& reply) { m_replies.insert(line, reply); }
    // Lines containing fragment get no answer.
    void setSilent(const QString& fragment) { m_silent << fragment; }
    // The answer to the first line containing fragment is sent only when a line containing
    // releaseOn arrives, before that line's own answer.
    void holdReplyUntil(const QString& fragment, const QString& releaseOn);
    // The link is closed when a line containing fragment arrives (after it is logged).
    void dropOn(const QString& fragment) { m_dropOn = fragment; }
    void closeClients();

    QStringList lines() const { return m_lines; }
    int connectionCount() const { return m_connections; }

signals:
    void lineReceived(const QString& line);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* client);
    void handleLine(QTcpSocket* client, const QString& line);
    // The analyser's answer to line: a text line, a trace block, or nothing.
    QByteArray answer(const QString& line);
    QString answerCommand(const QString& command, bool& block);

    QString m_node;
    QString m_marker;
    QTcpServer* m_server;
    QList<QPointer<QTcpSocket>> m_clients;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QStringList m_lines;
    int m_connections = 0;
    QHash<QString, QByteArray> m_replies;
    QStringList m_silent;
    QString m_holdFragment;
    QString m_releaseOn;
    QByteArray m_held;
    bool m_holding = false;
    QString m_dropOn;
    QString m_trace;
    QString m_stallChannel;
    int m_stallBytes = -1;
};
