#include "app/DeviceSearch.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

namespace {
const QByteArray searchFlag = QByteArrayLiteral("CH9121_CFG_FLAG");
}

DeviceSearch::Endpoints& DeviceSearch::endpoints()
{
    static Endpoints value;
    return value;
}

QByteArray DeviceSearch::request()
{
    QByteArray datagram = searchFlag;
    datagram.append(char(0x00));
    datagram.append(char(0x04));
    return datagram;
}

QString DeviceSearch::nameFromReply(const QByteArray& datagram)
{
    if (datagram.size() <= 34)
        return QString();
    QByteArray name = datagram.mid(34);
    const qsizetype end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    return QString::fromUtf8(name);
}

QString DeviceSearch::networkPrefix(const QString& ip)
{
    QStringList parts = ip.split(QLatin1Char('.'));
    parts.removeLast();
    return parts.join(QLatin1Char('.'));
}

DeviceSearch::DeviceSearch(const QStringList& localAddresses, QObject* parent)
    : QObject(parent)
    , localAddresses(localAddresses)
    , socket(new QUdpSocket(this))
{
    connect(socket, &QUdpSocket::readyRead, this, &DeviceSearch::readReplies);
}

void DeviceSearch::start()
{
    const Endpoints& where = endpoints();
    socket->bind(QHostAddress::AnyIPv4, where.localPort);
    socket->writeDatagram(request(), where.target, where.remotePort);
}

void DeviceSearch::readReplies()
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.data().contains(searchFlag))
            continue;
        Device device;
        device.name = nameFromReply(datagram.data());
        const QString sender = datagram.senderAddress().toString();
        device.ip = sender.mid(sender.lastIndexOf(QLatin1Char(':')) + 1);
        const QString prefix = networkPrefix(device.ip);
        for (const QString& local : localAddresses) {
            if (networkPrefix(local) == prefix)
                device.connectable = true;
        }

        int index = -1;
        for (int i = 0; i < found.size(); ++i) {
            if (found.at(i).ip == device.ip)
                index = i;
        }
        if (index < 0) {
            found.append(device);
            index = int(found.size()) - 1;
        } else if (found.at(index).name == device.name) {
            continue; // the same module answering again
        } else {
            found[index] = device;
        }
        emit deviceFound(index);
    }
}

QStringList localIPv4Addresses()
{
    QStringList result;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!interface.isValid() || !(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning))
            continue;
        const QString name = interface.humanReadableName().toLower();
        if (name.contains(QLatin1String("vmware")) || name.contains(QLatin1String("virtualbox")))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol &&
                address.toString() != QLatin1String("127.0.0.1"))
                result.append(address.toString());
        }
    }
    return result;
}
