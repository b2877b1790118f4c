#pragma once

#include <QString>

#include <atomic>

// A node id: numeric, or a string when `string` is not empty.
struct OpcUaNodeId
{
    quint16 namespaceIndex = 0;
    quint32 numeric = 0;
    QString string;

    bool operator==(const OpcUaNodeId& other) const
    {
        return namespaceIndex == other.namespaceIndex && numeric == other.numeric && string == other.string;
    }
};

struct OpcUaQualifiedName
{
    quint16 namespaceIndex = 0;
    QString name;
};

struct OpcUaLocalizedText
{
    QString locale;
    QString text;
};

// An object node under a parent, by a reference type, of a type definition.
struct OpcUaObjectNode
{
    OpcUaNodeId parent;
    OpcUaNodeId reference;
    OpcUaQualifiedName browseName;
    OpcUaLocalizedText displayName;
    OpcUaNodeId typeDefinition;
};

// A scalar Double variable node with its own id.
struct OpcUaVariableNode
{
    OpcUaNodeId id;
    OpcUaNodeId parent;
    OpcUaNodeId reference;
    OpcUaQualifiedName browseName;
    OpcUaLocalizedText displayName;
    OpcUaLocalizedText description;
    OpcUaNodeId typeDefinition;
    OpcUaNodeId dataType;
    double value = 0;
    quint8 accessLevel = 0;
};

// What the OPC UA publishing needs of a server library. The program holds no implementation (the
// library is not packaged here); tests install one of their own.
class OpcUaServerBackend
{
public:
    static constexpr quint8 AccessRead = 0x01;
    static constexpr quint8 AccessWrite = 0x02;

    virtual ~OpcUaServerBackend() = default;

    // A server with the minimal configuration on the TCP port, without certificate.
    virtual bool createServer(quint16 port) = 0;
    // Adds the node and gives the id the server assigned to it.
    virtual bool addObjectNode(const OpcUaObjectNode& node, OpcUaNodeId* assigned) = 0;
    virtual bool addVariableNode(const OpcUaVariableNode& node) = 0;
    // Writes the Value attribute of a variable node.
    virtual bool writeValue(const OpcUaNodeId& node, double value) = 0;
    // The server loop: blocks the calling thread until running turns false.
    virtual void run(const std::atomic<bool>& running) = 0;
    virtual void deleteServer() = 0;
};
