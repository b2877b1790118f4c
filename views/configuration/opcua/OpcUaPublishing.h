#pragma once

#include "views/configuration/opcua/OpcUaServerBackend.h"

#include <QStringList>

// The configuration view's OPC UA publishing, one state for the whole program: the server, its
// running flag and the object node "parameter" that holds one Double variable per parameter.
// Nothing in the program installs a server library or calls runOpcServer(), so the running flag
// stays false and the view's guarded value writes never happen.
namespace OpcUaPublishing {

constexpr quint16 Port = 4840;

// The server library used by runOpcServer(); null (the program's case) means none.
void setBackend(OpcUaServerBackend* backend);

bool isRunning();
// Clears the running flag: a running server loop ends and the view's writes stop.
void stop();

// Marks the flag running, creates the server on the port without certificate with the object
// node "parameter" and runs its loop in the calling thread until the flag is cleared (stop(), or
// the interrupt or termination signal); then deletes the server. False at once without a library.
bool runOpcServer();

// One variable node per name under "parameter" (namespace 1, string id = the name).
void addOpcVariables(const QStringList& names);

// Writes the text read as a decimal number to the variable of that name; a failure prints
// "UA_Server_writeValue failed" to standard output.
bool writeOpcValue(const QString& name, const QString& value);

// The id the server gave the node "parameter" (empty until it runs).
OpcUaNodeId parameterNode();

}
