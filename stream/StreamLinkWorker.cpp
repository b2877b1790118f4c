#include "stream/StreamLinkWorker.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

StreamLinkWorker::StreamLinkWorker(QObject* parent)
    : QObject(parent)
{
}

StreamLinkWorker::~StreamLinkWorker()
{
    disposeTimer();
    if (m_socket) {
        m_socket->disconnect(this);
        delete m_socket.data();
    }
}

quint16 StreamLinkWorker::portFromText(const QString& port)
{
    bool ok = false;
    const uint value = port.trimmed().toUInt(&ok);
    return ok && value <= 65535 ? quint16(value) : 0;
}

bool StreamLinkWorker::isModeLine(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(:?WAV(E(FORM)?)?:MODE\\s+)?MODE\\d+\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(line).hasMatch();
}

bool StreamLinkWorker::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void StreamLinkWorker::onConnectToServer(QString ip, QString port)
{
    const int generation = ++m_generation;
    disposeTimer();
    dropSocket();
    m_linkState = Idle;

    m_socket = new QTcpSocket(this);
    if (receiveBufferSize() > 0)
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBufferSize());

    QTimer* timer = new QTimer(this);
    timer->setSingleShot(true);
    m_connectTimer = timer;
    connect(timer, &QTimer::timeout, this, [this, generation, timer] { onConnectTimeout(generation, timer); });

    connect(m_socket, &QTcpSocket::connected, this, [this, generation] { cancelConnectTimer(generation); });
    connect(m_socket, &QTcpSocket::connected, this, &StreamLinkWorker::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &StreamLinkWorker::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &StreamLinkWorker::onError);
    connect(m_socket, &QTcpSocket::readyRead, this, &StreamLinkWorker::onReadyRead);

    timer->start(1000);
    m_socket->connectToHost(ip, portFromText(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    prepareConnection(ip, port);
}

void StreamLinkWorker::onConnectTimeout(int generation, QTimer* timer)
{
    const bool current = generation == m_generation;
    if (m_traceConnections) {
        if (current) {
            qDebug() << "Connection timeout after 1 second for connection" << generation;
        } else {
            qDebug() << "This is an old timeout, ignoring...";
        }
    }
    if (current && m_socket && m_socket->state() == QAbstractSocket::ConnectingState) {
        m_socket->abort();
        if (m_traceConnections)
            qDebug() << "Emitting errorOccurred signal for connection" << generation;
        emit errorOccurred(connectTimeoutText());
    }
    if (m_connectTimer == timer)
        m_connectTimer = nullptr;
    timer->deleteLater();
}

void StreamLinkWorker::cancelConnectTimer(int generation)
{
    if (generation != m_generation) {
        if (m_traceConnections)
            qDebug() << "This is an old connection, ignoring...";
        return;
    }
    if (m_traceConnections)
        qDebug().nospace() << "Connected successfully for connection " << generation << ", stopping timeout timer";
    disposeTimer();
}

void StreamLinkWorker::disposeTimer()
{
    if (m_connectTimer) {
        m_connectTimer->stop();
        m_connectTimer->deleteLater();
        m_connectTimer = nullptr;
    }
}

// The socket may be inside one of its own signals when this runs, so it is deleted later.
void StreamLinkWorker::dropSocket()
{
    if (!m_socket)
        return;
    QTcpSocket* old = m_socket;
    m_socket = nullptr;
    old->abort();
    old->disconnect(this);
    old->deleteLater();
}

void StreamLinkWorker::onConnected()
{
    QTcpSocket* own = m_socket;
    // The socket's address alone cannot tell: a socket dropped during the set-up's waits is deleted
    // there, and the next connect's socket may be made at the same address.
    const int generation = m_generation;
    m_linkState = Configuring;
    const bool ok = readDeviceParams();
    if (m_socket != own || !own || m_generation != generation)
        return; // a connect or disconnect request handled during the set-up's waits took over
    if (ok) {
        setupSucceeded();
        emit connected();
        m_linkState = Streaming;
        // Frames that arrived during the set-up are waiting in the socket already.
        if (m_socket && m_socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &StreamLinkWorker::onReadyRead, Qt::QueuedConnection);
        return;
    }
    m_linkState = Idle;
    emit errorOccurred(setupFailureText());
    m_socket = nullptr;
    own->disconnect(this);
    own->deleteLater();
}

void StreamLinkWorker::onDisconnect()
{
    struct Handled
    {
        StreamLinkWorker* worker;
        ~Handled() { emit worker->disconnectHandled(); }
    } handled{this};
    if (!m_socket)
        return;
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        // Still connecting: cancel, so that no connected() follows a disconnect request.
        if (m_socket->state() == QAbstractSocket::ConnectingState
            || m_socket->state() == QAbstractSocket::HostLookupState) {
            ++m_generation;
            disposeTimer();
            dropSocket();
        }
        return;
    }
    QTcpSocket* sock = m_socket;
    if (!m_savedModeLine.isEmpty()) {
        if (isModeLine(m_savedModeLine)) {
            sock->write(m_savedModeLine.toLatin1() + '\n');
            // Give the bytes time to leave before the socket is closed and aborted.
            while (sock->bytesToWrite() > 0 && sock->waitForBytesWritten(500)) {
            }
        } else {
            qDebug() << "Saved waveform mode is not a mode reply, not restored:" << m_savedModeLine;
        }
    }
    if (!m_socket)
        return; // the socket went away while its bytes were written
    sock->disconnectFromHost();
    if (m_socket == sock) {
        m_socket = nullptr;
        sock->abort();
        sock->disconnect(this);
        sock->deleteLater();
    }
}

void StreamLinkWorker::onDisconnected()
{
    handleDisconnected();
    emit disconnected();
}

void StreamLinkWorker::onError(QAbstractSocket::SocketError socketError)
{
    // Timeouts come only from this worker's own bounded waits for bytes; they are no fault of
    // the connection.
    if (!m_socket || socketError == QAbstractSocket::SocketTimeoutError)
        return;
    // During the set-up its own outcome is the one report: a peer that hangs up there is told as
    // a failed set-up, not as a second error before it.
    if (m_linkState == Configuring)
        return;
    emit errorOccurred(m_socket->errorString());
}

void StreamLinkWorker::onReadyRead()
{
    if (m_linkState != Streaming || !m_socket)
        return;
    handleReadyRead();
}

bool StreamLinkWorker::writeBytes(const QByteArray& bytes)
{
    if (!isConnected())
        return false;
    const qint64 written = m_socket->write(bytes);
    m_socket->flush();
    return written == bytes.size();
}

bool StreamLinkWorker::stopStream(const QByteArray& offLine)
{
    const bool written = writeBytes(offLine);
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 lastData = 0;
    if (m_socket && m_socket->bytesAvailable() > 0)
        onReadyRead();
    // The socket's own wait takes the bytes in and hands them to onReadyRead through readyRead.
    while (isConnected() && elapsed.elapsed() < StreamDrainMs && elapsed.elapsed() - lastData < StreamQuietMs) {
        if (m_socket->waitForReadyRead(20))
            lastData = elapsed.elapsed();
    }
    return written;
}

bool StreamLinkWorker::waitWithEvents(int ms)
{
    QTcpSocket* own = m_socket;
    const int generation = m_generation;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(qMin<qint64>(30, ms - elapsed.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_socket && m_socket == own && m_generation == generation;
}

// Waits for data with the socket's own blocking wait rather than a plain sleep: a buffered socket
// only takes bytes in when it is notified or asked to wait, so a sleep would see nothing new.
QByteArray StreamLinkWorker::collectReply()
{
    QByteArray reply;
    QTcpSocket* sock = socket();
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 lastData = -1;
    while (sock && elapsed.elapsed() < ReplyCollectMs) {
        const QByteArray chunk = sock->readAll();
        if (!chunk.isEmpty()) {
            reply += chunk;
            lastData = elapsed.elapsed();
        } else if (lastData >= 0 && elapsed.elapsed() - lastData > ReplyQuietMs) {
            break;
        }
        if (sock->state() != QAbstractSocket::ConnectedState && sock->bytesAvailable() == 0)
            break;
        sock->waitForReadyRead(20);
        sock = socket();
    }
    return reply;
}
