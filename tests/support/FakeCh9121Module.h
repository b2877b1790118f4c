#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QUdpSocket;

// A serial-to-Ethernet module on 127.0.0.1: answers every search datagram it receives with
// the configured replies (flag, padding to offset 34, then the name bytes).
class FakeCh9121Module : public QObject
{
    Q_OBJECT

public:
    explicit FakeCh9121Module(QObject* parent = nullptr);

    quint16 port() const;
    // The bytes that follow offset 34 of one reply; several replies go out per request.
    void addReply(const QByteArray& nameBytes) { replies.append(nameBytes); }
    QList<QByteArray> receivedRequests;

    static QByteArray replyDatagram(const QByteArray& nameBytes);

private:
    QUdpSocket* socket;
    QList<QByteArray> replies;
};
