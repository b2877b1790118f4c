#pragma once

#include "app/http/HttpRequest.h"
#include "app/http/HttpResponse.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace Recurse {

// One connection's request and response, plus room for middleware data.
struct Context
{
    HttpRequest request;
    HttpResponse response;
    QHash<QString, QVariant> data;
    QHash<QString, QString> params;
};

} // namespace Recurse
