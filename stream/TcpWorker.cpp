#include "stream/TcpWorker.h"

#include "stream/StreamFrame.h"
#include "stream/StreamSetupReply.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTcpSocket>

#include <spdlog/spdlog.h>

#include <cstring>

TcpWorker::TcpWorker(QObject* parent)
    : StreamLinkWorker(parent)
{
    m_traceConnections = true;
}

QByteArray TcpWorker::setupLine()
{
    return QByteArrayLiteral(":INPut:VOLTage:AUTO:ALL OFF;:INPut:CURRent:AUTO:ALL OFF;"
                             ":MEASure:SAMPling 100;:WAVEFORM:MODE MODE2;*IDN?");
}

QString TcpWorker::connectTimeoutText() const
{
    return QCoreApplication::translate("TcpWorker", "Connection timeout");
}

QString TcpWorker::setupFailureText() const
{
    return tr("Failed to read parameters");
}

void TcpWorker::prepareConnection(const QString& ip, const QString& port)
{
    qDebug() << "TcpWorker::onConnectToServer called with" << ip << ":" << port;
    m_buffer.clear();
    m_head = 0;
}

void TcpWorker::onSendCommand(QString command)
{
    writeBytes(command.toUtf8());
}

bool TcpWorker::readDeviceParams()
{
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
    const StreamSetupReply parsed = StreamSetupReply::parseFast(reply, m_savedModeLine);
    m_savedModeLine = parsed.modeLine;
    if (!parsed.ok())
        return false;
    if (parsed.assumedPairs)
        spdlog::warn("[FAST] unknown input configuration '{}' (len={}), assuming {} channel pairs",
                     parsed.optionPart.trimmed().toStdString(), reply.size(), parsed.pairs);

    qDebug() << "CHcount:" << parsed.channels() << " wavemode:" << m_savedModeLine;
    m_pairCount = parsed.pairs;
    m_frameSize = StreamFrame::size(parsed.channels());
    return true;
}

void TcpWorker::setupSucceeded()
{
    m_buffer.clear();
    m_head = 0;
}

void TcpWorker::drop(qsizetype n)
{
    m_head += n;
    if (m_head >= m_buffer.size()) {
        m_buffer.resize(0);
        m_head = 0;
    }
}

void TcpWorker::handleReadyRead()
{
    QTcpSocket* sock = socket();
    spdlog::info("FAST收到数据：{0}", sock->bytesAvailable());
    if (m_head > 0) {
        m_buffer.remove(0, m_head);
        m_head = 0;
    }
    m_buffer += sock->readAll();

    const qsizetype F = m_frameSize;
    if (buffered() > qsizetype(BufferLimitFrames) * F) {
        // Frames of another size than the set-up said never turn up; keep the memory bounded.
        const qsizetype next = StreamFrame::findCandidate(data(), buffered(), int(F), 1);
        if (next > 0) {
            drop(next);
            spdlog::warn("FAST 缓冲超限(>{}帧)丢弃{}字节", BufferLimitFrames, next);
        } else {
            drop(buffered());
            spdlog::warn("FAST 缓冲超限且无帧头，清空");
        }
    }
    emitFrames();
}

void TcpWorker::emitFrames()
{
    const qsizetype F = m_frameSize;
    const int channels = 2 * m_pairCount;
    while (buffered() >= F) {
        const qsizetype i = StreamFrame::findCandidate(data(), buffered(), int(F));
        if (i < 0) {
            if (static_cast<unsigned char>(data()[0]) == StreamFrame::StartMarker)
                return;
            const void* next = std::memchr(data(), StreamFrame::StartMarker, size_t(buffered()));
            if (next) {
                const qsizetype j = static_cast<const char*>(next) - data();
                drop(j);
                spdlog::warn("丢弃{}字节垃圾数据", j);
            }
            return;
        }
        if (i > 0) {
            drop(i);
            spdlog::warn("丢弃{}字节残留数据", i);
            if (buffered() < F)
                return;
        }
        const StreamFrame frame(data(), channels);
        spdlog::info("收到数据总条数：{0},块内序号：{1}", quint64(frame.counter()) * 64, frame.sequence());
        emit dataReceived(frame.toWidePacket());
        drop(F);
    }
}
