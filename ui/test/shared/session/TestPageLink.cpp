/*
 * Opens the analyser socket and runs the start exchange as a small state machine. beginStart asks
 * for the waveform mode, sendSetupLine follows on the reply or the time limit, and finishStart
 * ends the exchange with startReplied. m_step tells which reply is awaited, and one single-shot
 * timer limits both steps. The exchange moves only when readAvailable is called, so the receiver
 * of readyRead has to call it.
 */
#include "ui/test/shared/session/TestPageLink.h"

#include "stream/StreamSetupReply.h"
#include "ui/test/shared/session/WaveformModeReply.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

namespace {
const QByteArray kModeQuery = QByteArrayLiteral(":WAVeform:MODE?\n");
// The line's only query is its last command, so one reply answers all of it. It also sets the
// waveform mode, so kModeQuery has to go out first.
const QByteArray kSetupLine = QByteArrayLiteral(
    ":INPut:VOLTage:AUTO:ALL OFF;:INPut:CURRent:AUTO:ALL OFF;:WAV:DTXE OFF;:MEASure:SAMPling 100;"
    ":WAVEFORM:MODE MODE2;*IDN?\n");
// The analysers these pages serve carry this family code in their identification.
const QString kModelFamily = QStringLiteral("T56");
}

TestPageLink::TestPageLink(QObject* parent)
    : QObject(parent)
{
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &TestPageLink::onReplyTimeout);
}

TestPageLink::OpenResult TestPageLink::open(const QString& ip, const QString& port)
{
    if (m_open)
        return OpenResult::AlreadyOpen;
    bool ok = false;
    const uint portNumber = port.toUInt(&ok);
    if (!ok || portNumber > 65535)
        return OpenResult::BadPort;
    QHostAddress address;
    if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return OpenResult::BadAddress;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TestPageLink::socketError);
    connect(m_socket, &QTcpSocket::disconnected, this, &TestPageLink::peerClosed);
    m_socket->connectToHost(address, quint16(portNumber), QIODevice::ReadWrite);
    // Blocks the calling thread for at most kConnectWaitMs. A refused connection ends the wait
    // early and is returned as TimedOut too.
    if (!m_socket->waitForConnected(kConnectWaitMs)) {
        close();
        return OpenResult::TimedOut;
    }
    m_open = true;
    connect(m_socket, &QTcpSocket::readyRead, this, &TestPageLink::readyRead);
    return OpenResult::Connected;
}

void TestPageLink::close()
{
    m_replyTimer.stop();
    m_step = Step::None;
    if (m_socket) {
        // abort() makes a connected socket emit disconnected; without this cut, closing from this
        // side would reach the page as peerClosed. deleteLater lets close run inside one of the
        // socket's own signals.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_socket = nullptr;
    m_open = false;
}

void TestPageLink::forget()
{
    m_socket = nullptr;
    m_open = false;
}

qint64 TestPageLink::bytesAvailable() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}

void TestPageLink::write(const QByteArray& command)
{
    if (m_socket)
        m_socket->write(command);
}

void TestPageLink::flush()
{
    if (m_socket)
        m_socket->flush();
}

bool TestPageLink::beginStart()
{
    if (m_step != Step::None)
        return false;
    m_reader.clear();
    m_reader.setFrameChannels(0);
    write(kModeQuery);
    m_step = Step::Mode;
    m_replyTimer.start(kReplyTimeoutMs);
    return true;
}

QByteArray TestPageLink::restoreModeCommand() const
{
    return WaveformModeReply::restoreCommand(m_modeReply);
}

void TestPageLink::sendSetupLine()
{
    qDebug() << "MODE:" << m_modeReply;
    // Drops a half-received mode reply, which would otherwise stand in front of the
    // identification.
    m_reader.clear();
    write(kSetupLine);
    m_step = Step::Identity;
    m_replyTimer.start(kReplyTimeoutMs);
}

TestLinkReader::Result TestPageLink::readAvailable()
{
    if (!m_open || !m_socket)
        return TestLinkReader::Result();
    const QByteArray chunk = m_socket->readAll();
    if (chunk.isEmpty()) {
        qDebug() << "没有数据！";
        return TestLinkReader::Result();
    }
    const TestLinkReader::Result result = m_reader.feed(chunk);
    // This can emit startReplied before the caller has its result. The result is a local value, so
    // a slot that closes the link or clears the reader does not change it.
    if (result.replyComplete && m_step != Step::None)
        onStartReply(result.replyFields);
    return result;
}

void TestPageLink::onStartReply(const QStringList& fields)
{
    const QString mode = WaveformModeReply::modeOf(fields.value(0));
    if (m_step == Step::Mode) {
        m_replyTimer.stop();
        if (!mode.isEmpty())
            m_modeReply = mode;
        else
            qDebug() << "MODE: reply not recognised, the waveform mode is left as the capture sets it";
        sendSetupLine();
        return;
    }
    // A mode reply that came after its time limit still names the mode; the identification follows.
    if (!mode.isEmpty()) {
        // Example: the set-up line went out at 1000 ms and MODE1 arrives at 1200 ms. The mode is
        // stored, while the step and the running timer stay as they are.
        m_modeReply = mode;
        return;
    }
    // Joining undoes the reader's split at the commas; the line end is still in the text.
    finishStart(fields.join(QLatin1Char(',')));
}

void TestPageLink::onReplyTimeout()
{
    if (m_step == Step::Mode)
        sendSetupLine();
    else if (m_step == Step::Identity)
        finishStart(QString());
}

void TestPageLink::finishStart(const QString& identification)
{
    m_replyTimer.stop();
    // Reset before the signal, so a slot may call beginStart again at once.
    m_step = Step::None;
    emit startReplied(identification);
}

bool TestPageLink::identifies(const QString& reply, int& pairs)
{
    const StreamSetupReply setup = StreamSetupReply::parseFast(reply.toUtf8(), QString());
    // On a refusal pairs keeps the caller's value.
    if (!reply.contains(kModelFamily) || setup.status == StreamSetupReply::MissingCommaParts)
        return false;
    // No channel counts in the model text: the six pairs of the largest analyser.
    pairs = setup.ok() ? setup.pairs : StreamSetupReply::DefaultPairs;
    return true;
}
