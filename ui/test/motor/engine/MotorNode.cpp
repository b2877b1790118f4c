/*
 * Spells the motor test commands by putting ":MOTor:" and the node before a tail in command(), so
 * each part of a joined line carries its full path. The upper-case marker is made once, for
 * matching replies.
 */
#include "ui/test/motor/engine/MotorNode.h"

MotorNode::MotorNode(const QString& node)
    : m_node(node)
    , m_marker(node.toUpper())
{
}

QByteArray MotorNode::command(const QString& tail) const
{
    return (QStringLiteral(":MOTor:") + m_node + tail).toLatin1();
}

QByteArray MotorNode::stateQuery() const
{
    return command(QStringLiteral("?"));
}

QByteArray MotorNode::modeLine(const QString& mode, double duration) const
{
    // For node DATRecord, mode "START" and 10.0 this gives ":MOTor:DATRecord:MODE
    // START;:MOTor:DATRecord:TIMer 10".
    return command(QStringLiteral(":MODE ") + mode) + command(QStringLiteral(":TIMer %0").arg(duration)).prepend(';');
}

QByteArray MotorNode::resetLine() const
{
    return command(QStringLiteral(":RESet"));
}

QByteArray MotorNode::timerQuery() const
{
    // The set duration is asked before the run time because readTimer() expects the values in that
    // order.
    return command(QStringLiteral(":STOP")) + ';' + command(QStringLiteral(":TIMer?")) + ';' +
           command(QStringLiteral(":RTIMe?"));
}

QByteArray MotorNode::startLine() const
{
    return command(QStringLiteral(":STARt"));
}

QByteArray MotorNode::stopLine() const
{
    return command(QStringLiteral(":STOP"));
}

QByteArray MotorNode::durationQuery() const
{
    return command(QStringLiteral(":RTIMe?"));
}

QByteArray MotorNode::lengthQuery() const
{
    return command(QStringLiteral(":LENGth?"));
}

QByteArray MotorNode::traceRequest(const QString& channel) const
{
    return command(QStringLiteral(":TRACe ") + channel) + ';' + command(QStringLiteral(":SEND?"));
}
