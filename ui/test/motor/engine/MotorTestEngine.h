#pragma once

#include "ui/test/motor/engine/MotorNode.h"
#include "ui/test/motor/engine/MotorReplies.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>

class MotorRetrieval;
class QTcpSocket;

// What a motor test page does with the analyser, without widgets: its own TCP link (opened with a
// blocking wait of at most 500 ms, the only wait that blocks), the reader of its replies, the
// commands of its test node (mode and duration, state, reset, start, stop) and the countdown of a
// running test. The page tells it only its node; it shows what the operations return.
//
// The analyser's replies carry no tag, so each query first drops whatever is left in the receive
// buffer and then takes only a line of the shape it expects, within the query's window; a line of
// another shape, or none, is a failure. The waits keep the event loop running (the page stays live),
// so an operation refuses to start while another one waits: one operation at a time. Every
// operation checks the link first; a link the analyser closes is taken down at once, reported once
// by linkLost, and leaves the engine disconnected.
class MotorTestEngine : public QObject
{
    Q_OBJECT

public:
    // Gone: the engine was destroyed (its page closed) while the operation waited; the caller
    // touches nothing of it, nor of its page.
    enum class OpenResult { Connected, AlreadyOpen, Busy, BadPort, BadAddress, TimedOut, Gone };
    enum class Outcome {
        Done,
        NotConnected, // no link, or it went while the operation waited
        Busy,         // another operation is waiting; this one did nothing
        Running,      // a countdown runs; the start did nothing
        NoReply,      // no reply line within the query's window
        BadReply,     // lines came, none of the expected shape
        ZeroTime,     // the analyser's set duration is 0 or less
        WriteFailed,  // the socket did not take the line
        Gone,         // the engine was destroyed while the operation waited
    };

    static constexpr int kConnectWaitMs = 500;
    static constexpr int kSettleMs = 10;     // events processed after each written line
    static constexpr int kReplyWaitMs = 50; // the start's wait after its reset
    // A query waits at most this long for its reply and ends as soon as a line of its shape has
    // come: the waits process the page's events, and a busy GUI thread (painting, a dock layout)
    // must not make an answer that is on its way miss its window and count as no reply.
    static constexpr int kReplyWindowMs = 1000;
    static constexpr int kCountdownMs = 1000;

    explicit MotorTestEngine(const QString& node, QObject* parent = nullptr);
    ~MotorTestEngine() override;

    const MotorNode& node() const { return m_node; }
    // The retrieval of the recorded traces over this link (its format is the page's to set).
    MotorRetrieval* retrieval() const { return m_retrieval; }

    // port: a decimal number 0 .. 65535; ip: an IPv4 address. Once connected it reads the test's
    // mode and duration into state (state->ok false when the analyser did not answer in shape).
    OpenResult open(const QString& ip, const QString& port, MotorReplies::State* state = nullptr);
    // Stops the countdown and takes the link down (nothing is sent). A running test stays marked
    // running until stop(). False while another operation waits: the link stays as it is.
    bool close();

    Outcome setMode(const QString& mode, double duration);
    Outcome queryState(MotorReplies::State& state);
    Outcome reset();
    // Resets the test, reads its timer and starts it; the countdown then runs once a second.
    Outcome start();
    // Stops the countdown and, with a link, the analyser's test (no reply is awaited). False while
    // another operation waits.
    bool stop();

    bool isConnected() const { return m_connected; }
    bool isRunning() const { return m_running; }
    bool isBusy() const { return m_busy; }
    double remainingSec() const { return m_remainingSec; }
    // The same state, read where it is kept, for a page that keeps it under names of its own; and
    // the countdown's one-second timer.
    const bool& connectedState() const { return m_connected; }
    const double& remainingState() const { return m_remainingSec; }
    const QPointer<QTcpSocket>& socketState() const { return m_socket; }
    QTimer& countdownTimer() { return m_testTimer; }

    // Waits ms milliseconds on a monotonic clock while the thread's events are processed in
    // rounds of at most 30 ms.
    static void delayMs(int ms);

    // What a retrieval of recorded traces uses: the socket, the receive buffer, the number of
    // values it expects (0 or less: text replies), the time of the last byte received in binary
    // mode (ms since the epoch), and its running flag; its watchdog task shares the three atomics.
    QTcpSocket* tcpSocket() const { return m_socket; }
    QString recvText;
    QStringList replyList;
    std::atomic<int> expectedCount{0};
    std::atomic<double> lastRecvMs{0.0};
    std::atomic<int> retrieving{0};
    // Writes line and its line end; false without a link or when the socket does not take it.
    bool send(const QByteArray& line);
    // Drops every byte and line received so far.
    void dropReceived();
    // Waits up to ms while events are processed, or until recvText holds count characters (a
    // chunk that comes ends the wait early, so that its progress shows); false when the engine is
    // gone after it.
    bool waitForBytes(qint64 count, int ms);

public slots:
    // One second of the countdown (the test timer's tick).
    void timeOut();
    // The socket reader: text lines while expectedCount is 0 or less, raw bytes otherwise.
    void m_ReadMsg();

signals:
    // The analyser closed the link; the engine is disconnected and its countdown stopped.
    void linkLost();
    void socketError(QAbstractSocket::SocketError error);
    // The countdown shows seconds left; ended once it falls below 1.
    void countdownChanged(double remainingSec);
    void countdownEnded();
    // A text line is complete (the waits of the queries follow it).
    void lineArrived();
    // Bytes came in binary mode.
    void bytesArrived();

private:
    friend class MotorRetrieval;
    // Marks the engine busy while an operation runs; an operation that finds it busy does nothing.
    // The engine may be gone when the operation ends (its page closed during a wait).
    class BusyScope
    {
    public:
        explicit BusyScope(MotorTestEngine* engine)
            : m_engine(engine)
            , m_taken(!engine->m_busy)
        {
            if (m_taken)
                m_engine->m_busy = true;
        }
        ~BusyScope()
        {
            if (m_taken && m_engine)
                m_engine->m_busy = false;
        }
        bool taken() const { return m_taken; }

    private:
        QPointer<MotorTestEngine> m_engine;
        bool m_taken;
    };

    void teardown();
    void onDisconnected();
    // Processes events for at most kSettleMs, or waits ms; false when the engine is gone after it.
    bool settle();
    bool pause(int ms);
    // Waits up to ms for a complete line that accept takes; the accepted line, or an empty string
    // with anyLine telling whether some other line came; alive false when the engine is gone.
    QString waitForLine(int ms, const std::function<bool(const QString&)>& accept, bool& anyLine, bool& alive);
    // Drops what was received, writes line and waits for a reply line that accept takes.
    Outcome query(const QByteArray& line, const std::function<bool(const QString&)>& accept, QString& reply);
    Outcome readState(MotorReplies::State& state);
    // A command without a reply: written, then events processed for kSettleMs.
    Outcome sendAndSettle(const QByteArray& line);

    MotorNode m_node;
    QPointer<QTcpSocket> m_socket;
    bool m_connected = false;
    bool m_running = false;
    bool m_busy = false;
    double m_remainingSec = 0.0;
    QTimer m_testTimer;
    QStringList m_lines; // complete text lines since the last drop, oldest first
    MotorRetrieval* m_retrieval = nullptr;
};
