#pragma once

#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

class QTcpSocket;

namespace Recurse {

// One request as read from a connection.
struct HttpRequest
{
    QString raw;                  // everything received, as UTF-8
    QTcpSocket* socket = nullptr; // not owned
    QHash<QString, QVariant> data;
    QString body;
    QString method;
    QString protocol;
    QUrl url;
    QUrlQuery query;
    QHash<QString, QString> params;
    qint64 length = 0; // body bytes received
    QHostAddress ip;
    QString hostname;
    QHash<QString, QString> header; // lower-cased names
    QHash<QString, QString> cookies; // lower-cased names
    QRegularExpression httpRx{QStringLiteral("^(?=[A-Z]).* \\/.* HTTP\\/[0-9]\\.[0-9]\\r\\n")};

    // Parses raw once it holds the request line and the whole header block; false until then.
    bool parse();
    bool parsed = false;
};

} // namespace Recurse
