#pragma once

#include "app/http/Context.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QTcpSocket;

namespace Recurse {

class HttpServer;
class HttpsServer;

using Prev = std::function<void()>;
using Next = std::function<void(Prev upstream)>;
using Middleware = std::function<void(Context& ctx, Next next, Prev prev)>;

// Takes connections, reads each request into a Context and runs it down the middleware chain
// and back up; the way back up ends by writing the reply. Nothing in the program starts one: a
// caller that wants a server hands it connections of a listener it opened itself.
class Application : public QObject
{
    Q_OBJECT

public:
    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    void use(const Middleware& middleware);
    void setDebug(bool on) { debug = on; }

public slots:
    bool handleConnection(QTcpSocket* socket);

private:
    struct Exchange;

    void trace(const QString& text) const;
    void onReadyRead(const std::shared_ptr<Exchange>& exchange);
    void callMiddleware(const std::shared_ptr<Exchange>& exchange, int index, const Prev& prev);
    Next nextFor(const std::shared_ptr<Exchange>& exchange, int index);
    void startUpstream(const std::shared_ptr<Exchange>& exchange);
    void endUpstream(const std::shared_ptr<Exchange>& exchange);

    QPointer<HttpServer> http;
    QPointer<HttpsServer> https;
    QList<Middleware> middlewares;
    bool debug = false;
};

} // namespace Recurse
