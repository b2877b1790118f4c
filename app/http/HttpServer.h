#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace Recurse {

// Plain HTTP listener parts. Nothing makes it listen: a caller decides where.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    explicit HttpServer(QObject* parent = nullptr);

    static QHash<quint16, QString> errorTable();

signals:
    void socketReady(QTcpSocket* socket);

private:
    QTcpServer server;
    QHostAddress host;
    quint16 port = 0;
    QString text;
    QHash<quint16, QString> serverErrors;
};

} // namespace Recurse
