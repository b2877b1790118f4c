/*
 * Binds a UDP socket to a free loopback port and answers each datagram, whatever its content, with
 * one datagram per configured reply, sent to the asking address and port.
 */
#include "tests/support/FakeCh9121Module.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

FakeCh9121Module::FakeCh9121Module(QObject* parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
{
    socket->bind(QHostAddress::LocalHost, 0);
    connect(socket, &QUdpSocket::readyRead, this, [this] {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram request = socket->receiveDatagram();
            receivedRequests.append(request.data());
            for (const QByteArray& reply : replies)
                socket->writeDatagram(replyDatagram(reply), request.senderAddress(), request.senderPort());
        }
    });
}

quint16 FakeCh9121Module::port() const
{
    return socket->localPort();
}

QByteArray FakeCh9121Module::replyDatagram(const QByteArray& nameBytes)
{
    QByteArray datagram("CH9121_CFG_FLAG");
    // The flag is 15 bytes long, so 19 filler bytes bring the name to offset 34.
    datagram.append(QByteArray(34 - datagram.size(), '\x01'));
    datagram.append(nameBytes);
    return datagram;
}
