#pragma once

#include "stream/StreamFrameParser.h"
#include "stream/StreamLinkWorker.h"

#include <atomic>

struct StreamSetupReply;

// The stream worker of the ride-through pages. Besides the shared connection handling it keeps the
// process-wide register of streaming devices up to date from the commands it sends, refuses to
// set up an analyser that another worker of this process is streaming from, learns the channel
// count from the identification reply and checks every frame against the frame counters.
class StreamTcpWorker : public StreamLinkWorker
{
    Q_OBJECT
public:
    static constexpr int ReceiveBufferBytes = 4 * 1024 * 1024;

    // tag names the page in the log ("LVRT", "HVRT").
    explicit StreamTcpWorker(const QString& tag, QObject* parent = nullptr);
    // Sends nothing, but a device this worker had switched on is no longer listed as busy.
    ~StreamTcpWorker() override;

    // Channel pairs P (6 until a set-up succeeded) and channels N = 2P (0 until then); written
    // before connected() is emitted, read by the page after it.
    int pairCount() const { return m_pairCount.load(); }
    int channelCount() const { return m_channelCount.load(); }
    QString deviceAddress() const { return m_deviceAddress; }
    bool isStreaming() const { return m_streaming; }

    static QByteArray setupLine();

public slots:
    void onSendCommand(QString command) override;

protected:
    int receiveBufferSize() const override { return ReceiveBufferBytes; }
    void prepareConnection(const QString& ip, const QString& port) override;
    bool readDeviceParams() override;
    void handleReadyRead() override;
    void handleDisconnected() override;
    QString connectTimeoutText() const override;
    QString setupFailureText() const override;
    // How the identification reply is read; the fault recorder's link accepts more analysers.
    virtual StreamSetupReply parseSetupReply(const QByteArray& reply, const QString& previousModeLine) const;

private:
    QString m_tag;
    QString m_deviceAddress;
    QString m_devicePort;
    // Why the last set-up failed, when the peer is no analyser; empty for a silent or busy one.
    QString m_notAnalyserText;
    bool m_streaming = false;
    std::atomic<int> m_channelCount{0};
    std::atomic<int> m_pairCount{6};
    StreamFrameParser m_parser;
};
