/*
 * Drives the OPC UA publishing functions with a server library that records what it is asked, so
 * that node ids, texts and values can be compared exactly. runOpcServer blocks until the running
 * flag falls, so the tests run it on a thread of their own, wait for isRunning, and join the
 * thread before they look at the outcome. The recorded data is shared between both threads and
 * guarded by the backend's mutex. The installed backend outlives a single call, so a test that
 * installs its local one puts nullptr back at its end.
 */
#include "views/configuration/opcua/OpcUaPublishing.h"

#include <QMutex>
#include <QtTest>

#include <csignal>
#include <thread>

namespace {

// A server library that keeps what it is asked and runs its loop until the flag falls.
class RecordingBackend : public OpcUaServerBackend
{
public:
    bool createServer(quint16 p) override
    {
        QMutexLocker lock(&mutex);
        port = p;
        return true;
    }
    // Gives an id of its own choosing, 1/50001, so that the tests can follow the assigned id into
    // parameterNode and into the parent of a variable added later.
    bool addObjectNode(const OpcUaObjectNode& node, OpcUaNodeId* assigned) override
    {
        QMutexLocker lock(&mutex);
        object = node;
        *assigned = OpcUaNodeId {1, 50001, QString()};
        return true;
    }
    bool addVariableNode(const OpcUaVariableNode& node) override
    {
        QMutexLocker lock(&mutex);
        variables << node;
        return true;
    }
    // Takes a value only for a node added before, compared by its whole id. An unknown id records
    // nothing and gives false.
    bool writeValue(const OpcUaNodeId& node, double value) override
    {
        QMutexLocker lock(&mutex);
        for (const OpcUaVariableNode& v : variables) {
            if (v.id == node) {
                writes << qMakePair(node.string, value);
                return true;
            }
        }
        return false;
    }
    // Holds the calling thread while the flag is true and looks at it about every millisecond, so
    // a stop takes effect within roughly that time.
    void run(const std::atomic<bool>& running) override
    {
        while (running.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void deleteServer() override
    {
        QMutexLocker lock(&mutex);
        deleted = true;
    }

    QMutex mutex;
    quint16 port = 0;
    OpcUaObjectNode object;
    QList<OpcUaVariableNode> variables;
    QList<QPair<QString, double>> writes;
    bool deleted = false;
};

// With nullptr as the new action, sigaction only reports the present one, so asking leaves the
// handler in place.
bool sameHandler(int signal, void (*handler)(int))
{
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler == handler;
}

}

// The OPC UA publishing functions against a server library of the test's: the program has none,
// so without one nothing runs and the running flag stays false.
class TstOpcUaPublishing : public QObject
{
    Q_OBJECT
private slots:
    void withoutLibraryNothingRuns();
    void serverPublishesVariablesUntilStopped();
    void terminationSignalEndsTheLoop();
};

void TstOpcUaPublishing::withoutLibraryNothingRuns()
{
    OpcUaPublishing::setBackend(nullptr);
    QVERIFY(!OpcUaPublishing::runOpcServer());
    QVERIFY(!OpcUaPublishing::isRunning());
    QVERIFY(!OpcUaPublishing::writeOpcValue(QStringLiteral("_0U1"), QStringLiteral("1.000")));
}

void TstOpcUaPublishing::serverPublishesVariablesUntilStopped()
{
    RecordingBackend backend;
    OpcUaPublishing::setBackend(&backend);
    // Written on the server thread and read only after the join, so it needs no lock.
    bool ran = false;
    std::thread server([&] { ran = OpcUaPublishing::runOpcServer(); });
    QTRY_VERIFY(OpcUaPublishing::isRunning());
    QTRY_COMPARE(OpcUaPublishing::parameterNode(), (OpcUaNodeId {1, 50001, QString()}));
    {
        QMutexLocker lock(&backend.mutex);
        QCOMPARE(backend.port, quint16(4840));
        QCOMPARE(backend.object.parent, (OpcUaNodeId {0, 85, QString()}));
        QCOMPARE(backend.object.reference, (OpcUaNodeId {0, 35, QString()}));
        QCOMPARE(backend.object.typeDefinition, (OpcUaNodeId {0, 58, QString()}));
        QCOMPARE(backend.object.browseName.namespaceIndex, quint16(1));
        QCOMPARE(backend.object.browseName.name, QStringLiteral("parameter"));
        QCOMPARE(backend.object.displayName.locale, QStringLiteral("zh-cn"));
        QCOMPARE(backend.object.displayName.text, QStringLiteral("parameter"));
    }

    OpcUaPublishing::addOpcVariables({QStringLiteral("_0U1"), QStringLiteral("Sum")});
    // 630.625 has an exact binary form, so the recorded double can be compared below without a
    // tolerance.
    QVERIFY(OpcUaPublishing::writeOpcValue(QStringLiteral("Sum"), QStringLiteral("630.625")));
    QVERIFY(!OpcUaPublishing::writeOpcValue(QStringLiteral("unknown"), QStringLiteral("1")));
    {
        QMutexLocker lock(&backend.mutex);
        QCOMPARE(backend.variables.size(), 2);
        const OpcUaVariableNode& v = backend.variables.at(0);
        QCOMPARE(v.id, (OpcUaNodeId {1, 0, QStringLiteral("_0U1")}));
        QCOMPARE(v.parent, (OpcUaNodeId {1, 50001, QString()}));
        QCOMPARE(v.reference, (OpcUaNodeId {0, 47, QString()}));
        QCOMPARE(v.typeDefinition, (OpcUaNodeId {0, 63, QString()}));
        QCOMPARE(v.dataType, (OpcUaNodeId {0, 11, QString()}));
        QCOMPARE(v.browseName.name, QStringLiteral("_0U1"));
        QCOMPARE(v.displayName.text, QStringLiteral("_0U1"));
        QCOMPARE(v.description.locale, QStringLiteral("zh-cn"));
        QCOMPARE(v.value, 0.0);
        QCOMPARE(v.accessLevel, quint8(OpcUaServerBackend::AccessRead | OpcUaServerBackend::AccessWrite));
        // A single entry: the value for "unknown" left no trace.
        QCOMPARE(backend.writes, (QList<QPair<QString, double>> {{QStringLiteral("Sum"), 630.625}}));
    }

    OpcUaPublishing::stop();
    server.join();
    QVERIFY(ran);
    QVERIFY(!OpcUaPublishing::isRunning());
    QVERIFY(backend.deleted);
    OpcUaPublishing::setBackend(nullptr);
}

void TstOpcUaPublishing::terminationSignalEndsTheLoop()
{
    RecordingBackend backend;
    OpcUaPublishing::setBackend(&backend);
    // The handler in force before the server starts, kept to tell when the server's own is in
    // place and whether it was taken out again.
    void (*before)(int) = nullptr;
    {
        struct sigaction now {};
        sigaction(SIGTERM, nullptr, &now);
        before = now.sa_handler;
    }
    std::thread server([] { OpcUaPublishing::runOpcServer(); });
    QTRY_VERIFY(OpcUaPublishing::isRunning());
    // The signal must not be raised before the server's handler is in place: the earlier one would
    // receive it, and the default action for SIGTERM ends the process.
    QTRY_VERIFY(!sameHandler(SIGTERM, before));
    // raise delivers to the calling thread, so the handler runs here while the loop turns on the
    // server thread; the join returns only if the flag reaches that loop.
    std::raise(SIGTERM);
    server.join();
    QVERIFY(!OpcUaPublishing::isRunning());
    QVERIFY(backend.deleted);
    // The handlers the program had are back.
    QVERIFY(sameHandler(SIGTERM, before));
    OpcUaPublishing::setBackend(nullptr);
}

QTEST_GUILESS_MAIN(TstOpcUaPublishing)
#include "tst_OpcUaPublishing.moc"
