#include "tests/support/FakeMotorAnalyser.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <cmath>

FakeMotorAnalyser::FakeMotorAnalyser(const QString& node, QObject* parent)
    : QObject(parent)
    , m_node(node)
    , m_marker(node.toUpper())
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeMotorAnalyser::onNewConnection);
}

FakeMotorAnalyser::~FakeMotorAnalyser()
{
    closeClients();
}

bool FakeMotorAnalyser::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeMotorAnalyser::port() const
{
    return m_server->serverPort();
}

float FakeMotorAnalyser::traceValue(const QString& channel, int i)
{
    int seed = 0;
    for (QChar c : channel)
        seed = seed * 31 + c.unicode();
    const int k = seed % 97;
    return float(100.0 * std::sin(2.0 * M_PI * i / 64.0 + k) + k);
}

qint16 FakeMotorAnalyser::traceSample(const QString& channel, int i)
{
    // Both signs and the ends of the 16-bit range occur.
    const int k = int(traceValue(channel, 0)) & 0xff;
    const int samples[] = {32767, -32768, -32767, 0, 1, -1};
    if (i % 50 < 6)
        return qint16(samples[i % 50]);
    return qint16((i * 977 + k * 131) % 65536 - 32768);
}

QByteArray FakeMotorAnalyser::traceBlock(const QString& channel) const
{
    QByteArray bytes;
    if (blockForm == Block::Float32) {
        bytes.resize(4 * qsizetype(length));
        for (int i = 0; i < length; ++i)
            qToLittleEndian(traceValue(channel, i), bytes.data() + 4 * qsizetype(i));
    } else {
        bytes.resize(4 + 2 * qsizetype(length));
        qToLittleEndian(scale, bytes.data());
        for (int i = 0; i < length; ++i)
            qToLittleEndian(traceSample(channel, i), bytes.data() + 4 + 2 * qsizetype(i));
    }
    bytes += '\n';
    if (channel == m_stallChannel && m_stallBytes >= 0)
        bytes.truncate(m_stallBytes);
    return bytes;
}

void FakeMotorAnalyser::holdReplyUntil(const QString& fragment, const QString& releaseOn)
{
    m_holdFragment = fragment;
    m_releaseOn = releaseOn;
}

void FakeMotorAnalyser::closeClients()
{
    const auto clients = m_clients;
    m_clients.clear();
    for (const auto& c : clients) {
        if (c) {
            c->disconnect(this);
            c->disconnectFromHost();
            c->deleteLater();
        }
    }
}

void FakeMotorAnalyser::onNewConnection()
{
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        ++m_connections;
        m_clients << client;
        connect(client, &QTcpSocket::readyRead, this, [this, client] { onReadyRead(client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        onReadyRead(client);
    }
}

void FakeMotorAnalyser::onReadyRead(QTcpSocket* client)
{
    QByteArray& buffer = m_buffers[client];
    buffer += client->readAll();
    for (qsizetype end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n')) {
        const QString line = QString::fromLatin1(buffer.left(end));
        buffer.remove(0, end + 1);
        handleLine(client, line);
        if (!m_clients.contains(client))
            return;
    }
}

void FakeMotorAnalyser::handleLine(QTcpSocket* client, const QString& line)
{
    m_lines << line;
    emit lineReceived(line);
    if (!m_dropOn.isEmpty() && line.contains(m_dropOn)) {
        m_buffers.remove(client);
        closeClients();
        return;
    }
    if (m_holding && line.contains(m_releaseOn)) {
        m_holding = false;
        client->write(m_held);
        m_held.clear();
    }
    QByteArray reply = answer(line);
    if (reply.isEmpty())
        return;
    if (!m_holdFragment.isEmpty() && line.contains(m_holdFragment)) {
        m_holdFragment.clear();
        m_holding = true;
        m_held = reply;
        return;
    }
    client->write(reply);
}

QByteArray FakeMotorAnalyser::answer(const QString& line)
{
    if (m_replies.contains(line))
        return m_replies.value(line);
    for (const QString& fragment : m_silent)
        if (line.contains(fragment))
            return {};
    QStringList answers;
    const QString prefix = QStringLiteral(":MOTor:") + m_node;
    for (const QString& command : line.split(QLatin1Char(';'))) {
        if (!command.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool block = false;
        const QString text = answerCommand(command.mid(prefix.size()), block);
        // A trace block stands alone.
        if (block)
            return traceBlock(m_trace);
        if (!text.isEmpty())
            answers << text;
    }
    if (answers.isEmpty())
        return {};
    return answers.join(QLatin1Char(';')).toLatin1() + '\n';
}

QString FakeMotorAnalyser::answerCommand(const QString& command, bool& block)
{
    const QString head = QStringLiteral(":MOTOR:") + m_marker;
    const QString upper = command.toUpper();
    const QString argument = command.section(QLatin1Char(' '), 1);
    const auto number = [](double v) { return QString::number(v, 'g', 10); };
    if (upper == QLatin1String("?"))
        return head + QStringLiteral(":MODE %1;TIMER %2S;TRACE %3").arg(mode, number(duration), stateTraces);
    if (upper.startsWith(QLatin1String(":MODE ")))
        mode = argument;
    else if (upper == QLatin1String(":TIMER?"))
        return head + QStringLiteral(":TIMER %1S").arg(number(duration));
    else if (upper.startsWith(QLatin1String(":TIMER ")))
        duration = argument.toDouble();
    else if (upper == QLatin1String(":RTIME?"))
        return elapsed < 0 ? head + QStringLiteral(":RTIME") : head + QStringLiteral(":RTIME %1S").arg(number(elapsed));
    else if (upper == QLatin1String(":LENGTH?"))
        return head + QStringLiteral(":LENGTH %1").arg(length);
    else if (upper.startsWith(QLatin1String(":TRACE ")))
        m_trace = argument;
    else if (upper == QLatin1String(":SEND?"))
        block = true;
    return QString();
}
