/*
 * Runs an OPC UA server through an exchangeable backend and publishes parameters as Double
 * variables below one object node. runOpcServer() occupies its calling thread until the running
 * flag is cleared, so stop(), new variables and value writes have to come from elsewhere. The
 * backend pointer and the object node's id are shared under g_lock, while the flag is atomic
 * because a signal handler clears it too. Variables take the stored object node as their parent,
 * so they should be added once the server has assigned its id.
 */
#include "views/configuration/opcua/OpcUaPublishing.h"

#include <QMutex>
#include <QMutexLocker>

#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdio>

namespace {

// Namespace-0 ids of the standard nodes the address space uses.
constexpr quint32 kObjectsFolder = 85;
constexpr quint32 kOrganizes = 35;
constexpr quint32 kHasComponent = 47;
constexpr quint32 kBaseObjectType = 58;
constexpr quint32 kBaseDataVariableType = 63;
constexpr quint32 kDouble = 11;

std::atomic<bool> g_running {false};
volatile std::sig_atomic_t g_signalled = 0;
OpcUaServerBackend* g_backend = nullptr;
QMutex g_lock;
OpcUaNodeId g_parameterNode;

// Namespace 0 with an empty string part makes the id a numeric one.
OpcUaNodeId standard(quint32 numeric)
{
    return OpcUaNodeId {0, numeric, QString()};
}

// Only what is safe in a signal handler: the lock-free flags. The log line is written by the
// thread of the server loop once the loop has ended.
extern "C" void onStopSignal(int)
{
    g_signalled = 1;
    g_running.store(false);
}

// Holds the stop handlers for the lifetime of the object and then restores the previous ones, so
// an early return from a failed start also gives them back.
struct SignalHandlers
{
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};

    SignalHandlers()
    {
        struct sigaction stop {};
        stop.sa_handler = onStopSignal;
        sigemptyset(&stop.sa_mask);
        sigaction(SIGINT, &stop, &previousInterrupt);
        sigaction(SIGTERM, &stop, &previousTerminate);
    }
    ~SignalHandlers()
    {
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
    }
};

}

namespace OpcUaPublishing {

void setBackend(OpcUaServerBackend* backend)
{
    QMutexLocker lock(&g_lock);
    g_backend = backend;
}

bool isRunning()
{
    return g_running.load();
}

void stop()
{
    g_running.store(false);
}

bool runOpcServer()
{
    OpcUaServerBackend* backend = nullptr;
    {
        // The lock covers only the copy. Holding it during run() would block every
        // addOpcVariables() and writeOpcValue() call until the server ended. The backend must
        // therefore stay alive until runOpcServer() returns.
        QMutexLocker lock(&g_lock);
        backend = g_backend;
    }
    if (!backend) {
        spdlog::warn("OPC UA: no server library in this build, no server is served");
        return false;
    }
    // Both flags are set before the handlers go in, so a signal that arrives while the server is
    // being created is not overwritten and run() finds the flag already false.
    g_signalled = 0;
    g_running.store(true);
    SignalHandlers handlers;
    spdlog::warn("Using server without certificate");
    if (!backend->createServer(Port)) {
        g_running.store(false);
        spdlog::error("OPC UA: the server could not be created");
        return false;
    }
    OpcUaObjectNode node;
    node.parent = standard(kObjectsFolder);
    node.reference = standard(kOrganizes);
    node.browseName = {1, QStringLiteral("parameter")};
    node.displayName = {QStringLiteral("zh-cn"), QStringLiteral("parameter")};
    node.typeDefinition = standard(kBaseObjectType);
    OpcUaNodeId assigned;
    // If the node is refused, the stored id stays as it was and the server still runs.
    if (backend->addObjectNode(node, &assigned)) {
        QMutexLocker lock(&g_lock);
        g_parameterNode = assigned;
    }
    // The flag is passed by reference, which lets the loop see it being cleared from outside.
    backend->run(g_running);
    backend->deleteServer();
    // Tells a stop by signal from one by stop(); a termination signal logs the same line.
    if (g_signalled)
        spdlog::info("[server] received ctrl-c");
    return true;
}

void addOpcVariables(const QStringList& names)
{
    QMutexLocker lock(&g_lock);
    if (!g_backend)
        return;
    for (const QString& name : names) {
        OpcUaVariableNode variable;
        // writeOpcValue() builds the same id from the name, so the two must stay in step.
        variable.id = {1, 0, name};
        variable.parent = g_parameterNode;
        variable.reference = standard(kHasComponent);
        variable.browseName = {1, name};
        variable.displayName = {QStringLiteral("zh-cn"), name};
        variable.description = variable.displayName;
        variable.typeDefinition = standard(kBaseDataVariableType);
        variable.dataType = standard(kDouble);
        variable.value = 0;
        variable.accessLevel = OpcUaServerBackend::AccessRead | OpcUaServerBackend::AccessWrite;
        g_backend->addVariableNode(variable);
    }
}

bool writeOpcValue(const QString& name, const QString& value)
{
    QMutexLocker lock(&g_lock);
    // A text that is no number converts to 0 and is written as such: "1.5" writes 1.5, "abc"
    // writes 0. A missing backend counts as a failed write.
    const bool written = g_backend && g_backend->writeValue({1, 0, name}, value.toDouble());
    if (!written) {
        std::fputs("UA_Server_writeValue failed\n", stdout);
        std::fflush(stdout);
    }
    return written;
}

OpcUaNodeId parameterNode()
{
    QMutexLocker lock(&g_lock);
    return g_parameterNode;
}

}
