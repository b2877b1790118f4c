/*
 * Drives the HTTP application over real sockets and also checks the reply text that a response
 * builds by itself. LoopbackServer hands each accepted connection to its own Application, and
 * exchange() plays the client in the same thread, so the server makes progress only while the
 * client waits in the event loop. The socket tests add their middleware before the exchange and
 * record in local variables what it saw.
 */
#include "app/http/Application.h"
#include "app/http/HttpResponse.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace Recurse;

namespace {

// Serves one application on a loopback listener of the test's own.
struct LoopbackServer
{
    QTcpServer listener;
    Application app;

    LoopbackServer()
    {
        // Port 0 lets the system pick a free port, which exchange() reads back; a fixed one could
        // collide with another process.
        listener.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied.
            while (QTcpSocket* socket = listener.nextPendingConnection())
                app.handleConnection(socket);
        });
    }

    // Sends the parts with a pause between them and returns everything the server answered.
    QByteArray exchange(const QList<QByteArray>& parts)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        if (!client.waitForConnected(3000))
            return "no connection";
        for (const QByteArray& part : parts) {
            client.write(part);
            client.flush();
            // The wait runs the server's side and lets each part arrive by itself, so that the
            // request is parsed from incomplete data.
            QTest::qWait(50);
        }
        QByteArray reply;
        QElapsedTimer timer;
        timer.start();
        // The end of the reply is known by the server closing the connection, with 3 seconds as
        // the limit. If it closed during the waits above, the loop is skipped and the last
        // readAll() takes the whole reply.
        while (client.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 3000) {
            QTest::qWait(10);
            reply += client.readAll();
        }
        return reply + client.readAll();
    }
};

} // namespace

class TestHttpFramework : public QObject
{
    Q_OBJECT

private slots:
    void replyFormat_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200 with defaults") << 200 << QString()
                                           << "HTTP/1.1 200 OK\r\ncontent-length: 2\r\ncontent-type: text/html\r\n\r\nhi";
        QTest::newRow("unknown status keeps the blank") << 299 << QString()
                                                        << "HTTP/1.1 299 \r\ncontent-length: 2\r\ncontent-type: text/html\r\n\r\nhi";
        QTest::newRow("own content type kept") << 404 << "application/json"
                                               << "HTTP/1.1 404 Not Found\r\ncontent-type: application/json\r\ncontent-length: 2\r\n\r\nhi";
    }

    void replyFormat()
    {
        QFETCH(int, status);
        QFETCH(QString, contentType);
        QFETCH(QString, expected);
        HttpResponse response;
        response.protocol = "HTTP/1.1";
        response.status = quint16(status);
        response.body = "hi";
        if (!contentType.isEmpty())
            response.setHeader("content-type", contentType);
        QCOMPARE(response.create(), expected);
        QCOMPARE(response.statusCodes.size(), 40);
    }

    void chainRunsDownAndBackUp()
    {
        LoopbackServer server;
        QStringList order;
        QString seenHost, seenCookie, seenQuery, seenBody;
        server.app.use([&](Context& ctx, Next next, Prev prev) {
            order << "down 1";
            seenHost = ctx.request.hostname;
            seenCookie = ctx.request.cookies.value("session");
            seenQuery = ctx.request.query.queryItemValue("a");
            // The function given to next() runs on the way back. The second middleware does not
            // call its prev: ending the response starts the way up, which is why up 1 follows down
            // 2.
            next([&order, prev] {
                order << "up 1";
                prev();
            });
        });
        server.app.use([&](Context& ctx, Next, Prev prev) {
            order << "down 2";
            seenBody = ctx.request.body;
            ctx.response.body = "ok " + ctx.request.method;
            ctx.response.end();
            Q_UNUSED(prev);
        });

        // The body comes as hel and lo, 5 bytes as announced. The cookie is found as session with
        // the value abc, so its name is lowered and both sides are trimmed, and the entries bad
        // and =x do not disturb it.
        const QByteArray reply = server.exchange(
            {"POST /path?a=7 HTTP/1.1\r\nHost: bench\r\nCookie: Session = abc; bad; =x\r\nContent-Length: 5\r\n\r\nhel",
             "lo"});
        QVERIFY2(reply.startsWith("HTTP/1.1 200 OK\r\n"), reply.constData());
        QVERIFY(reply.endsWith("\r\n\r\nok POST"));
        QCOMPARE(order, QStringList({"down 1", "down 2", "up 1"}));
        QCOMPARE(seenHost, QString("bench"));
        QCOMPARE(seenCookie, QString("abc"));
        QCOMPARE(seenQuery, QString("7"));
        QCOMPARE(seenBody, QString("hello"));
    }

    void partialBodyWaitsAndNoMiddlewareAnswersNotFound()
    {
        LoopbackServer server;
        int calls = 0;
        QString body;
        server.app.use([&](Context& ctx, Next, Prev) {
            ++calls;
            body = ctx.request.body;
            ctx.response.end();
        });
        const QByteArray reply =
            server.exchange({"PUT / HTTP/1.0\r\nContent-Length: 4\r\n\r\nab", "c", "d"});
        // The 4 bytes arrive as 2, 1 and 1; a single call with abcd shows that the middleware runs
        // only once the full length is there.
        QCOMPARE(calls, 1);
        QCOMPARE(body, QString("abcd"));
        QVERIFY(reply.startsWith("HTTP/1.0 200 OK"));

        LoopbackServer empty;
        QVERIFY(empty.exchange({"GET / HTTP/1.1\r\n\r\n"}).startsWith("HTTP/1.1 404 Not Found\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestHttpFramework)
#include "tst_HttpFramework.moc"
