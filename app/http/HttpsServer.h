#pragma once

#include "app/http/SslTcpServer.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>

class QTcpSocket;

namespace Recurse {

// HTTPS listener parts. Nothing makes it listen: a caller decides where.
class HttpsServer : public QObject
{
    Q_OBJECT

public:
    explicit HttpsServer(QObject* parent = nullptr);

signals:
    void socketReady(QTcpSocket* socket);

private:
    SslTcpServer server;
    QHostAddress host;
    quint16 port = 0;
    QString text;
    QHash<quint16, QString> serverErrors;
};

} // namespace Recurse
