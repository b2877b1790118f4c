#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>

namespace Recurse {

// The reply a middleware chain builds. end() sends it.
struct HttpResponse
{
    HttpResponse();

    std::function<void()> end;
    QString method;
    QString protocol;
    QMap<quint16, QString> statusCodes; // reason phrases of HTTP/1.1
    quint16 status = 200;
    QList<QPair<QString, QString>> header; // in the order set
    QString body;

    void setHeader(const QString& name, const QString& value);
    bool hasHeader(const QString& name) const;

    // Status line, headers (with content-length and, unless set, content-type text/html), body.
    QString create();
};

} // namespace Recurse
