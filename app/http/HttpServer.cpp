#include "app/http/HttpServer.h"

namespace Recurse {

QHash<quint16, QString> HttpServer::errorTable()
{
    return {
        {100, QStringLiteral("Failed to start listening on port")},
        {101, QStringLiteral("No pending connections available")},
        {200, QStringLiteral("Generic app->exec() error")},
        {201, QStringLiteral("Another generic app->exec() error")},
        {301, QStringLiteral("SSL private key open error")},
        {302, QStringLiteral("SSL certificate open error")},
    };
}

HttpServer::HttpServer(QObject* parent)
    : QObject(parent)
    , serverErrors(errorTable())
{
}

} // namespace Recurse
