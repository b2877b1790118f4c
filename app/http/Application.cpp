#include "app/http/Application.h"

#include "app/http/HttpServer.h"
#include "app/http/HttpsServer.h"

#include <QTcpSocket>

#include <cstdio>

namespace Recurse {

struct Application::Exchange
{
    Context ctx;
    QList<Prev> upstreams;
    bool started = false;
};

Application::Application(QObject* parent)
    : QObject(parent)
{
}

Application::~Application()
{
    delete http.data();
    delete https.data();
}

void Application::use(const Middleware& middleware)
{
    middlewares.append(middleware);
}

void Application::trace(const QString& text) const
{
    if (!debug)
        return;
    std::printf("(recurse debug) %s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

bool Application::handleConnection(QTcpSocket* socket)
{
    trace(QStringLiteral("handling new connection"));
    auto exchange = std::make_shared<Exchange>();
    exchange->ctx.request.socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, exchange] { onReadyRead(exchange); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    return true;
}

void Application::onReadyRead(const std::shared_ptr<Exchange>& exchange)
{
    HttpRequest& request = exchange->ctx.request;
    request.raw += QString::fromUtf8(request.socket->readAll());
    request.ip = request.socket->peerAddress();
    if (exchange->started || !request.parse())
        return;
    // The body may still be arriving.
    request.body = request.raw.mid(request.raw.indexOf(QStringLiteral("\r\n\r\n")) + 4);
    request.length = request.body.toUtf8().size();
    const qint64 expected = request.header.value(QStringLiteral("content-length")).toLongLong();
    if (request.length < expected)
        return;

    exchange->started = true;
    // The closures an exchange keeps (its response's end, the upstream chain) hold it weakly: a
    // strong hold would make it own itself and never be freed. Its connection holds it.
    const std::weak_ptr<Exchange> weak = exchange;
    exchange->ctx.response.end = [this, weak] {
        if (const auto alive = weak.lock())
            startUpstream(alive);
    };
    if (middlewares.isEmpty()) {
        exchange->ctx.response.status = 404;
        endUpstream(exchange);
        return;
    }
    callMiddleware(exchange, 0, [this, weak] {
        if (const auto alive = weak.lock())
            endUpstream(alive);
    });
}

void Application::callMiddleware(const std::shared_ptr<Exchange>& exchange, int index, const Prev& prev)
{
    middlewares.at(index)(exchange->ctx, nextFor(exchange, index), prev);
}

Next Application::nextFor(const std::shared_ptr<Exchange>& exchange, int index)
{
    const std::weak_ptr<Exchange> weak = exchange;
    return [this, weak, index](Prev upstream) {
        const auto exchange = weak.lock();
        if (!exchange)
            return;
        trace(QStringLiteral("calling next: %1 num: %2").arg(index).arg(middlewares.size()));
        exchange->upstreams.append(upstream);
        if (index + 1 < middlewares.size())
            callMiddleware(exchange, index + 1, upstream);
        else
            startUpstream(exchange); // the last middleware passed on: nothing more to call
    };
}

void Application::startUpstream(const std::shared_ptr<Exchange>& exchange)
{
    trace(QStringLiteral("start upstream: %1").arg(exchange->upstreams.size()));
    if (exchange->upstreams.isEmpty())
        endUpstream(exchange);
    else
        exchange->upstreams.last()();
}

void Application::endUpstream(const std::shared_ptr<Exchange>& exchange)
{
    trace(QStringLiteral("end upstream"));
    HttpRequest request = exchange->ctx.request;
    HttpResponse response = exchange->ctx.response;
    response.method = request.method;
    response.protocol = request.protocol;
    if (!request.socket)
        return;
    request.socket->write(response.create().toUtf8());
    request.socket->disconnectFromHost();
}

} // namespace Recurse
