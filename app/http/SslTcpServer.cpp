#include "app/http/SslTcpServer.h"

#include <QSslSocket>

namespace Recurse {

SslTcpServer::SslTcpServer(QObject* parent)
    : QTcpServer(parent)
{
}

QTcpSocket* SslTcpServer::nextPendingConnection()
{
    return QTcpServer::nextPendingConnection();
}

void SslTcpServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket;
    socket->setSslConfiguration(sslConfiguration);
    socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite);
    connect(socket, &QSslSocket::encrypted, this, &SslTcpServer::connectionEncrypted);
    connect(socket, &QSslSocket::sslErrors, this, &SslTcpServer::sslErrors);
    connect(socket, &QSslSocket::peerVerifyError, this, &SslTcpServer::peerVerifyError);
    addPendingConnection(socket);
    socket->startServerEncryption();
}

} // namespace Recurse
