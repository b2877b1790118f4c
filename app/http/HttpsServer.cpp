#include "app/http/HttpsServer.h"

#include "app/http/HttpServer.h"

namespace Recurse {

HttpsServer::HttpsServer(QObject* parent)
    : QObject(parent)
    , serverErrors(HttpServer::errorTable())
{
}

} // namespace Recurse
