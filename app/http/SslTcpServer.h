#pragma once

#include <QList>
#include <QSslConfiguration>
#include <QSslError>
#include <QTcpServer>

namespace Recurse {

// A listener whose connections are server-side TLS sockets.
class SslTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit SslTcpServer(QObject* parent = nullptr);

    QTcpSocket* nextPendingConnection() override;
    void setSslConfiguration(const QSslConfiguration& configuration) { sslConfiguration = configuration; }

signals:
    void connectionEncrypted();
    void sslErrors(QList<QSslError> errors);
    void peerVerifyError(QSslError error);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QSslConfiguration sslConfiguration;
};

} // namespace Recurse
