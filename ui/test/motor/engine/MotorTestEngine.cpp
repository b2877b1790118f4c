/*
 * Runs a line-based command and reply link to an analyser, one waiting operation at a time. An
 * operation takes a BusyScope, writes its line and waits in nested event loops, during which
 * m_ReadMsg fills recvText and m_lines. Both the link and the engine itself can go away in such a
 * wait, so the waits report whether the engine still exists and their callers return at once when
 * it does not. An expectedCount above 0 switches the reader to raw bytes, so operations that need
 * a text reply first set it to 0.
 */
#include "ui/test/motor/engine/MotorTestEngine.h"

#include "ui/test/motor/engine/MotorRetrieval.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

MotorTestEngine::MotorTestEngine(const QString& node, QObject* parent)
    : QObject(parent)
    , m_node(node)
{
    // timeOut takes off a whole second per tick and reads no clock, so the countdown is only as
    // exact as this timer.
    m_testTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_testTimer, &QTimer::timeout, this, &MotorTestEngine::timeOut);
    m_retrieval = new MotorRetrieval(this);
}

// The retrieval is a child object, which QObject's destructor would delete only after this class's
// members are gone.
MotorTestEngine::~MotorTestEngine()
{
    // Its watchdog reads the engine's atomics: it goes before they do.
    delete m_retrieval;
    // The page sends nothing when it goes; the socket only stops being read.
    if (m_socket)
        m_socket->disconnect(this);
}

MotorTestEngine::OpenResult MotorTestEngine::open(const QString& ip, const QString& port, MotorReplies::State* state)
{
    if (m_connected)
        return OpenResult::AlreadyOpen;
    // Held until open returns, so close() and stop() refuse while readState waits below.
    BusyScope busy(this);
    if (!busy.taken())
        return OpenResult::Busy;
    bool portOk = false;
    const quint16 portNumber = port.toUShort(&portOk, 10);
    if (!portOk)
        return OpenResult::BadPort;
    // A host name gives a null address here, for which ipOk turns false; no lookup is made.
    const QHostAddress address(ip);
    bool ipOk = false;
    address.toIPv4Address(&ipOk);
    if (!ipOk)
        return OpenResult::BadAddress;

    m_socket = new QTcpSocket(this);
    m_socket->connectToHost(address, portNumber, QIODevice::ReadWrite);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &MotorTestEngine::socketError);
    connect(m_socket, &QAbstractSocket::disconnected, this, &MotorTestEngine::onDisconnected);
    if (!m_socket->waitForConnected(kConnectWaitMs)) {
        teardown();
        return OpenResult::TimedOut;
    }
    m_connected = true;
    // Connected only once m_connected is set, since m_ReadMsg returns without reading before that.
    connect(m_socket, &QIODevice::readyRead, this, &MotorTestEngine::m_ReadMsg);

    expectedCount = 0;
    // Read into a local: after Gone, neither a member nor the caller's state may be touched.
    MotorReplies::State read;
    if (readState(read) == Outcome::Gone)
        return OpenResult::Gone;
    if (state)
        *state = read;
    // The analyser may close the link while its state is read.
    return m_connected ? OpenResult::Connected : OpenResult::TimedOut;
}

// teardown disconnects the socket's signals first, so a close the page asks for emits no linkLost.
bool MotorTestEngine::close()
{
    if (m_busy)
        return false;
    m_testTimer.stop();
    teardown();
    m_connected = false;
    return true;
}

// A second call finds m_socket null and does nothing. The pointer is cleared and the signals are
// disconnected before abort(), so the abort cannot re-enter onDisconnected. deleteLater is needed
// because the call may come from a slot of this same socket.
void MotorTestEngine::teardown()
{
    if (!m_socket)
        return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

void MotorTestEngine::onDisconnected()
{
    // The link was never up: open is still waiting and reports the failure by its result, not by
    // linkLost.
    if (!m_connected) {
        teardown();
        return;
    }
    m_testTimer.stop();
    m_running = false;
    m_connected = false;
    teardown();
    emit linkLost();
}

// True means that the socket took the whole line for writing, not that the analyser has received
// it.
bool MotorTestEngine::send(const QByteArray& line)
{
    if (!m_connected || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    const QByteArray bytes = line + '\n';
    return m_socket->write(bytes) == bytes.size();
}

void MotorTestEngine::dropReceived()
{
    // Bytes still waiting in the socket would otherwise arrive after the drop and pass for a new
    // reply.
    if (m_socket)
        m_socket->readAll();
    recvText.clear();
    replyList.clear();
    m_lines.clear();
}

void MotorTestEngine::m_ReadMsg()
{
    if (!m_connected || !m_socket)
        return;
    const QByteArray chunk = m_socket->readAll();
    if (chunk.isEmpty()) {
        qDebug() << QString::fromUtf8("没有数据！");
        return;
    }
    if (expectedCount > 0) {
        // Latin-1 gives one character per byte, so recvText.size() counts bytes, as waitForBytes
        // needs. Nothing is split here, since a binary value may contain a line feed byte.
        recvText += QString::fromLatin1(chunk);
        lastRecvMs = double(QDateTime::currentDateTime().toMSecsSinceEpoch());
        emit bytesArrived();
        return;
    }
    // Text: a NUL byte ends what the chunk carries.
    const qsizetype nul = chunk.indexOf('\0');
    recvText += QString::fromLatin1(nul < 0 ? chunk : chunk.left(nul));
    bool completed = false;
    // An unfinished line stays in recvText for the next chunk. Lines keep their line feed, so the
    // last field in replyList carries it too, and replyList holds the fields of the latest line
    // only.
    for (qsizetype end = recvText.indexOf(QLatin1Char('\n')); end >= 0; end = recvText.indexOf(QLatin1Char('\n'))) {
        const QString line = recvText.left(end + 1);
        recvText.remove(0, end + 1);
        m_lines << line;
        replyList = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
        completed = true;
    }
    // One signal per chunk, however many lines it completed: a waiter must look through m_lines,
    // not count signals.
    if (completed)
        emit lineArrived();
}

void MotorTestEngine::delayMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The time left is taken from the clock each round, so slow event handlers do not add up: 50
    // ms is a round of 30 and one of about 20.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(std::min<qint64>(left, 30)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

bool MotorTestEngine::waitForBytes(qint64 count, int ms)
{
    if (recvText.size() >= count)
        return true;
    const QPointer<MotorTestEngine> self(this);
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // The first chunk ends the wait even if recvText is still short of count, so a caller must
    // check the size itself.
    connect(this, &MotorTestEngine::bytesArrived, &loop, &QEventLoop::quit);
    loop.exec();
    return self;
}

bool MotorTestEngine::settle()
{
    const QPointer<MotorTestEngine> self(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMs);
    return self;
}

bool MotorTestEngine::pause(int ms)
{
    const QPointer<MotorTestEngine> self(this);
    delayMs(ms);
    return self;
}

QString MotorTestEngine::waitForLine(int ms, const std::function<bool(const QString&)>& accept, bool& anyLine,
                                     bool& alive)
{
    anyLine = false;
    alive = true;
    const QPointer<MotorTestEngine> self(this);
    QElapsedTimer clock;
    clock.start();
    qsizetype seen = 0;
    for (;;) {
        // seen carries on across rounds, so no line is offered twice. Lines are examined before
        // the time and the link, so one that came in the last round still counts.
        for (; seen < m_lines.size(); ++seen) {
            anyLine = true;
            if (accept(m_lines.at(seen)))
                return m_lines.at(seen);
        }
        const qint64 left = ms - clock.elapsed();
        if (left <= 0 || !m_connected)
            return QString();
        QEventLoop loop;
        // A closed link sends no lineArrived; the 30 ms cap lets the loop notice it long before
        // the window ends.
        QTimer::singleShot(int(std::min<qint64>(left, 30)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        connect(this, &MotorTestEngine::lineArrived, &loop, &QEventLoop::quit);
        loop.exec();
        if (!self) {
            alive = false;
            return QString();
        }
    }
}

MotorTestEngine::Outcome MotorTestEngine::query(const QByteArray& line,
                                                const std::function<bool(const QString&)>& accept, QString& reply)
{
    dropReceived();
    if (!send(line))
        return m_connected ? Outcome::WriteFailed : Outcome::NotConnected;
    bool anyLine = false;
    bool alive = true;
    reply = waitForLine(kReplyWindowMs, accept, anyLine, alive);
    if (!alive)
        return Outcome::Gone;
    // A link lost during the wait outranks even an accepted line.
    if (!m_connected)
        return Outcome::NotConnected;
    // An accepted line holds at least its line feed, so an empty reply means that none was
    // accepted.
    if (reply.isEmpty())
        return anyLine ? Outcome::BadReply : Outcome::NoReply;
    return Outcome::Done;
}

MotorTestEngine::Outcome MotorTestEngine::readState(MotorReplies::State& state)
{
    QString line;
    const Outcome outcome =
        query(m_node.stateQuery(), [](const QString& l) { return MotorReplies::readState(l).ok; }, line);
    // On any other outcome the caller's state keeps its former value.
    if (outcome == Outcome::Done)
        state = MotorReplies::readState(line);
    return outcome;
}

MotorTestEngine::Outcome MotorTestEngine::queryState(MotorReplies::State& state)
{
    if (!m_connected)
        return Outcome::NotConnected;
    BusyScope busy(this);
    if (!busy.taken())
        return Outcome::Busy;
    expectedCount = 0;
    return readState(state);
}

MotorTestEngine::Outcome MotorTestEngine::setMode(const QString& mode, double duration)
{
    if (!m_connected)
        return Outcome::NotConnected;
    BusyScope busy(this);
    if (!busy.taken())
        return Outcome::Busy;
    const QByteArray line = m_node.modeLine(mode, duration);
    qDebug().noquote() << QString::fromLatin1(line);
    return sendAndSettle(line);
}

MotorTestEngine::Outcome MotorTestEngine::sendAndSettle(const QByteArray& line)
{
    if (!send(line))
        return Outcome::WriteFailed;
    if (!settle())
        return Outcome::Gone;
    return m_connected ? Outcome::Done : Outcome::NotConnected;
}

MotorTestEngine::Outcome MotorTestEngine::reset()
{
    if (!m_connected)
        return Outcome::NotConnected;
    BusyScope busy(this);
    if (!busy.taken())
        return Outcome::Busy;
    return sendAndSettle(m_node.resetLine());
}

MotorTestEngine::Outcome MotorTestEngine::start()
{
    if (!m_connected)
        return Outcome::NotConnected;
    if (m_running)
        return Outcome::Running;
    BusyScope busy(this);
    if (!busy.taken())
        return Outcome::Busy;
    dropReceived();
    expectedCount = 0;
    m_remainingSec = 0.0;

    if (!send(m_node.resetLine()))
        return Outcome::WriteFailed;
    // The order matters: when settle finds the engine gone, pause is not called on it.
    if (!settle() || !pause(kReplyWaitMs))
        return Outcome::Gone;

    // Whatever came after the reset (a late answer to an earlier query) is not the timer's: the
    // query drops it.
    const QString marker = m_node.marker();
    QString line;
    const Outcome outcome = query(
        m_node.timerQuery(), [&marker](const QString& l) { return MotorReplies::readTimer(l, marker).ok; }, line);
    if (outcome != Outcome::Done)
        return outcome;
    const MotorReplies::Timer timer = MotorReplies::readTimer(line, marker);
    // The check below is written as "not above 0", so it turns away a NaN as well.
    m_remainingSec = timer.countdown();
    // A set duration of 0 or less leaves nothing to count down: the test is not started.
    if (!(m_remainingSec > 0.0))
        return Outcome::ZeroTime;

    if (!send(m_node.startLine()))
        return Outcome::WriteFailed;
    // No events run between the write and these lines, so m_running is set before a tick or a lost
    // link can be handled.
    m_running = true;
    m_testTimer.start(kCountdownMs);
    emit countdownChanged(m_remainingSec);
    return Outcome::Done;
}

bool MotorTestEngine::stop()
{
    if (m_busy)
        return false;
    m_testTimer.stop();
    if (m_socket)
        send(m_node.stopLine());
    // Cleared even if the line could not be sent, which also removes the running mark that close()
    // leaves.
    m_running = false;
    return true;
}

void MotorTestEngine::timeOut()
{
    // From 3.0 the ticks show 2, 1 and 0, and the third ends the countdown; from 2.5 they show 1.5
    // and 0.5, and the second ends it.
    m_remainingSec -= 1.0;
    emit countdownChanged(m_remainingSec);
    if (m_remainingSec < 1.0) {
        m_running = false;
        m_testTimer.stop();
        emit countdownEnded();
    }
}
