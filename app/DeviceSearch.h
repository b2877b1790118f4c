#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QUdpSocket;

// Finds the serial-to-Ethernet modules of the instruments on the local network: one UDP
// broadcast "CH9121_CFG_FLAG" 00 04 from local port 60000 to port 50000; every datagram that
// carries the flag is an answering module, named by its bytes from offset 34.
class DeviceSearch : public QObject
{
    Q_OBJECT

public:
    struct Device
    {
        QString name;
        QString ip;
        bool connectable = false;
    };

    // Where the search goes. Tests point it at 127.0.0.1 and free ports.
    struct Endpoints
    {
        QHostAddress target = QHostAddress(QHostAddress::Broadcast);
        quint16 localPort = 60000;
        quint16 remotePort = 50000;
    };
    static Endpoints& endpoints();

    static QByteArray request();
    // The device name of a reply: the bytes from offset 34, up to the first zero byte.
    static QString nameFromReply(const QByteArray& datagram);
    // The address without its last dotted part ("192.168.1.7" -> "192.168.1").
    static QString networkPrefix(const QString& ip);

    // localAddresses decide which devices count as connectable (same network prefix).
    explicit DeviceSearch(const QStringList& localAddresses, QObject* parent = nullptr);

    // Binds the socket and sends the request once.
    void start();

    // Every module that answered, in the order of first answer, each address once.
    const QList<Device>& devices() const { return found; }

signals:
    // A new module, or a known one whose name changed; index is its row in devices().
    void deviceFound(int index);

private:
    void readReplies();

    QStringList localAddresses;
    QUdpSocket* socket;
    QList<Device> found;
};

// The computer's IPv4 addresses for the wizards: interfaces that are up and running and not
// virtual-machine adapters, loopback left out.
QStringList localIPv4Addresses();
