#include "app/http/HttpRequest.h"

namespace Recurse {

bool HttpRequest::parse()
{
    if (parsed)
        return true;
    if (!httpRx.match(raw).hasMatch())
        return false;
    const qsizetype headerEnd = raw.indexOf(QStringLiteral("\r\n\r\n"));
    if (headerEnd < 0)
        return false;

    const QStringList lines = raw.left(headerEnd).split(QStringLiteral("\r\n"));
    const QStringList requestLine = lines.first().split(QLatin1Char(' '));
    method = requestLine.value(0);
    url = QUrl(requestLine.value(1));
    query = QUrlQuery(url.query());
    protocol = requestLine.value(2);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue; // not a header line
        header.insert(lines.at(i).left(colon).toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    hostname = header.value(QStringLiteral("host"));

    const QStringList pairs = header.value(QStringLiteral("cookie")).split(QLatin1Char(';'));
    for (const QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = pair.left(eq).trimmed();
        if (name.isEmpty())
            continue;
        cookies.insert(name.toLower(), pair.mid(eq + 1).trimmed());
    }

    body = raw.mid(headerEnd + 4);
    length = body.toUtf8().size();
    parsed = true;
    return true;
}

} // namespace Recurse
