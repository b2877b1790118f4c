#include "tests/support/FakeAnalyser.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr qint64 WriteBacklogLimit = 256 * 1024;
}

FakeAnalyser::FakeAnalyser(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_pump(new QTimer(this))
{
    setModeReply(defaultModeReply());
    m_frames.setAllChannels(325.0, 10.0, 50.0, 30.0);
    m_pump->setInterval(2);
    connect(m_pump, &QTimer::timeout, this, &FakeAnalyser::pump);
    connect(m_server, &QTcpServer::newConnection, this, &FakeAnalyser::onNewConnection);
}

FakeAnalyser::~FakeAnalyser()
{
    closeClients();
}

bool FakeAnalyser::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeAnalyser::port() const
{
    return m_server->serverPort();
}

void FakeAnalyser::setReply(const QString& line, const QByteArray& reply)
{
    m_replies.insert(line, reply);
}

int FakeAnalyser::openConnections() const
{
    int n = 0;
    for (const auto& c : m_clients)
        if (c && c->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

bool FakeAnalyser::isStreaming() const
{
    for (const auto& c : m_streaming)
        if (c)
            return true;
    return false;
}

void FakeAnalyser::closeClients()
{
    m_pump->stop();
    m_streaming.clear();
    const auto clients = m_clients;
    m_clients.clear();
    for (const auto& c : clients) {
        if (c) {
            c->disconnect(this);
            c->abort();
            c->deleteLater();
        }
    }
}

void FakeAnalyser::onNewConnection()
{
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        m_clients.append(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client] { onReadyRead(client); });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            m_streaming.removeAll(client);
            m_lineBuffers.remove(client);
            client->deleteLater();
        });
    }
}

void FakeAnalyser::onReadyRead(QTcpSocket* client)
{
    QByteArray& buffer = m_lineBuffers[client];
    buffer += client->readAll();
    qsizetype nl;
    while ((nl = buffer.indexOf('\n')) >= 0) {
        QByteArray line = buffer.left(nl);
        buffer.remove(0, nl + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        handleLine(client, QString::fromUtf8(line));
    }
}

void FakeAnalyser::handleLine(QTcpSocket* client, const QString& line)
{
    m_commands.append(line);
    emit commandReceived(line);

    if (line.contains(QLatin1String("DTXE ON"), Qt::CaseInsensitive)) {
        if (!m_streaming.contains(client))
            m_streaming.append(client);
        m_streamClock.start();
        m_framesAtStart = m_framesSent;
        m_pump->start();
        emit streamingChanged(true);
    } else if (line.contains(QLatin1String("DTXE OFF"), Qt::CaseInsensitive)) {
        const bool was = m_streaming.removeAll(client) > 0;
        if (!isStreaming())
            m_pump->stop();
        if (was)
            emit streamingChanged(false);
    }

    const auto it = m_replies.constFind(line);
    if (it != m_replies.constEnd())
        client->write(it.value());
    else if (line.endsWith(QLatin1String("*IDN?")))
        client->write(m_identity);
    client->flush();
}

void FakeAnalyser::writeToStreaming(const QByteArray& bytes)
{
    for (const auto& c : m_streaming) {
        if (c) {
            c->write(bytes);
            c->flush();
        }
    }
}

void FakeAnalyser::pump()
{
    if (!isStreaming()) {
        m_pump->stop();
        return;
    }
    if (!m_heldBack.isEmpty()) {
        if (m_streamClock.elapsed() < m_heldUntil)
            return;
        writeToStreaming(m_heldBack);
        m_heldBack.clear();
    }
    if (m_pacing == RealTime) {
        const qint64 due = m_streamClock.elapsed() / 5 + 1 - (m_framesSent - m_framesAtStart);
        for (qint64 n = 0; n < due && m_heldBack.isEmpty(); ++n)
            if (!sendFrame())
                return;
    } else {
        for (int n = 0; n < 64 && m_heldBack.isEmpty(); ++n) {
            qint64 backlog = 0;
            for (const auto& c : m_streaming)
                if (c)
                    backlog = qMax(backlog, c->bytesToWrite());
            if (backlog > WriteBacklogLimit || !sendFrame())
                return;
        }
    }
}

bool FakeAnalyser::sendFrame()
{
    if (m_frameLimit > 0 && m_frameIndex >= m_frameLimit) {
        m_pump->stop();
        return false;
    }
    const int index = m_frameIndex++;
    if (m_restart.value(index))
        m_frames.setCounters(0, 0);
    if (m_lose.contains(index))
        m_frames.skip(m_lose.value(index));
    if (m_garbage.contains(index))
        writeToStreaming(m_garbage.value(index));

    const QByteArray frame = m_repeat.value(index) && !m_lastFrame.isEmpty() ? m_lastFrame : m_frames.next();
    m_lastFrame = frame;
    ++m_framesSent;
    if (m_split.contains(index)) {
        const int first = qBound(1, m_split.value(index), int(frame.size()) - 1);
        writeToStreaming(frame.left(first));
        m_heldBack = frame.mid(first);
        m_heldUntil = m_streamClock.elapsed() + 20;
    } else {
        writeToStreaming(frame);
    }

    if (m_disconnectAfter >= 0 && m_framesSent >= m_disconnectAfter) {
        m_disconnectAfter = -1;
        const auto streaming = m_streaming;
        for (const auto& c : streaming)
            if (c)
                c->disconnectFromHost();
        return false;
    }
    return true;
}
