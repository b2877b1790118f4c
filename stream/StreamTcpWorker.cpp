#include "stream/StreamTcpWorker.h"

#include "stream/DeviceBusyRegistry.h"
#include "stream/StreamSetupReply.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTime>

#include <spdlog/spdlog.h>

StreamTcpWorker::StreamTcpWorker(const QString& tag, QObject* parent)
    : StreamLinkWorker(parent)
    , m_tag(tag)
    , m_parser(tag)
{
}

StreamTcpWorker::~StreamTcpWorker()
{
    // Left listed, the address would refuse every later connection of this process to it.
    if (m_streaming)
        unregisterBusyDevice(m_deviceAddress);
}

QByteArray StreamTcpWorker::setupLine()
{
    return QByteArrayLiteral(":INPut:VOLTage:AUTO:ALL OFF;:INPut:CURRent:AUTO:ALL OFF;:WAV:DTXE OFF;"
                             ":MEASure:SAMPling 100;:WAVEFORM:MODE MODE2;*IDN?");
}

QString StreamTcpWorker::connectTimeoutText() const
{
    return tr("Connection timed out or is in use, please check!");
}

QString StreamTcpWorker::setupFailureText() const
{
    if (!m_notAnalyserText.isEmpty())
        return m_notAnalyserText;
    return tr("Connection timed out or is in use, please check!");
}

void StreamTcpWorker::prepareConnection(const QString& ip, const QString& port)
{
    m_parser.reset();
    m_deviceAddress = ip;
    m_devicePort = port;
    m_streaming = false;
    m_notAnalyserText.clear();
}

void StreamTcpWorker::onSendCommand(QString command)
{
    // The register follows only commands that really went out; a command that could not be
    // written has not switched anything on the analyser.
    if (!writeBytes(command.toUtf8()))
        return;
    if (command.contains(QLatin1String("DTXE ON"), Qt::CaseInsensitive)) {
        m_streaming = true;
        registerBusyDevice(m_deviceAddress);
    } else if (command.contains(QLatin1String("DTXE OFF"), Qt::CaseInsensitive)) {
        m_streaming = false;
        unregisterBusyDevice(m_deviceAddress);
    }
}

void StreamTcpWorker::handleDisconnected()
{
    if (m_streaming) {
        unregisterBusyDevice(m_deviceAddress);
        m_streaming = false;
    }
}

bool StreamTcpWorker::readDeviceParams()
{
    if (!m_deviceAddress.isEmpty() && isDeviceBusy(m_deviceAddress) && !m_streaming) {
        // Another page of this process streams from this analyser; the set-up would cut its stream.
        spdlog::warn("[{}] device {} is streaming for another page, set-up skipped",
                     m_tag.toStdString(), m_deviceAddress.toStdString());
        qDebug() << "[readDeviceParams] 设备" << m_deviceAddress;
        return false;
    }

    writeBytes(QByteArrayLiteral(":WAV:DTXE OFF;\n"));
    if (!waitWithEvents(10))
        return false;
    writeBytes(QByteArrayLiteral(":WAVeform:MODE?\n"));
    if (!waitWithEvents(10))
        return false;
    writeBytes(setupLine() + '\n');
    if (!waitWithEvents(60))
        return false;

    const QByteArray reply = collectReply();
    const StreamSetupReply parsed = parseSetupReply(reply, m_savedModeLine);
    m_savedModeLine = parsed.modeLine;
    // Some other server at the address: it closed the link or answered, but not as an analyser.
    // A silent peer still connected may be an analyser busy with another client.
    const bool peerClosed = !socket() || socket()->state() != QAbstractSocket::ConnectedState;
    if (parsed.status != StreamSetupReply::Ok && (peerClosed || !reply.trimmed().isEmpty()))
        m_notAnalyserText = tr("The device at %1:%2 did not answer as a power analyser.\n"
                               "Please check the IP address and the port.")
                                .arg(m_deviceAddress, m_devicePort);

    const std::string now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")).toStdString();
    const std::string preview = StreamSetupReply::preview(reply).toStdString();
    switch (parsed.status) {
    case StreamSetupReply::MissingModelPrefix:
        spdlog::warn("[{}] 读参数失败：应答不含通道信息'T5'(len={}) devBusy={} 原始应答(前200字节)='{}'",
                     now, reply.size(), false, preview);
        return false;
    case StreamSetupReply::MissingCommaParts:
        spdlog::warn("[{}] 读参数失败：应答缺逗号分段(len={}) devBusy={} 原始应答(前200字节)='{}'",
                     now, reply.size(), false, preview);
        return false;
    case StreamSetupReply::Ok:
        break;
    }
    if (parsed.assumedPairs)
        spdlog::warn("[{}] unknown input configuration '{}' (len={}), assuming {} channel pairs ({} channels)"
                     " 原始应答(前200字节)='{}'",
                     now, parsed.optionPart.trimmed().toStdString(), reply.size(), parsed.pairs, parsed.channels(),
                     preview);

    qDebug() << "CHcount:" << parsed.channels() << " wavemode:" << m_savedModeLine;
    m_pairCount = parsed.pairs;
    m_channelCount = parsed.channels();
    m_parser.setChannelCount(parsed.channels());
    return true;
}

StreamSetupReply StreamTcpWorker::parseSetupReply(const QByteArray& reply, const QString& previousModeLine) const
{
    return StreamSetupReply::parse(reply, previousModeLine);
}

void StreamTcpWorker::handleReadyRead()
{
    const QByteArray bytes = socket()->readAll();
    m_parser.feed(bytes, [this](const QList<float>& packet) { emit dataReceived(packet); });
}
