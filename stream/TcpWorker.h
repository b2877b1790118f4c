#pragma once

#include "stream/StreamLinkWorker.h"

#include <QByteArray>

#include <atomic>

// The fast-sampling page's stream worker: the shared connection handling with a shorter set-up,
// no register of streaming devices and no counter checks. Every frame found is handed on, the
// first one after connecting too, as a packet of 128 * N floats (N voltage runs, then N current
// runs, of which the first N / 2 of each half carry data).
class TcpWorker : public StreamLinkWorker
{
    Q_OBJECT
public:
    // Frames kept at most while none can be found; beyond that the buffer is cut back.
    static constexpr int BufferLimitFrames = 512;

    explicit TcpWorker(QObject* parent = nullptr);

    int pairCount() const { return m_pairCount.load(); }   // E
    int frameSize() const { return m_frameSize.load(); }   // F = 264 * E + 11

    static QByteArray setupLine();

public slots:
    void onSendCommand(QString command) override;

protected:
    void prepareConnection(const QString& ip, const QString& port) override;
    bool readDeviceParams() override;
    void setupSucceeded() override;
    void handleReadyRead() override;
    QString connectTimeoutText() const override;
    QString setupFailureText() const override;

private:
    void emitFrames();
    void drop(qsizetype n);
    const char* data() const { return m_buffer.constData() + m_head; }
    qsizetype buffered() const { return m_buffer.size() - m_head; }

    std::atomic<int> m_pairCount{6};
    std::atomic<int> m_frameSize{1595};
    QByteArray m_buffer;
    qsizetype m_head = 0;
};
