#pragma once

#include <QByteArray>
#include <QString>

// The command node of one of the analyser's motor tests (":MOTor:TRANsient:" for the transient
// test) and the upper-case marker that the analyser's replies carry for it ("TRANSIENT"). Builds
// every command line the motor pages send; the lines have no line end, the link adds it.
class MotorNode
{
public:
    // node as the commands spell it ("DATRecord", "TRANsient", "VOLStore", "WAVRecord", "RLOCked").
    explicit MotorNode(const QString& node);

    QString node() const { return m_node; }
    QString marker() const { return m_marker; }

    QByteArray stateQuery() const;
    // mode as the combo box shows it; the duration in seconds, written without decimals when whole.
    QByteArray modeLine(const QString& mode, double duration) const;
    QByteArray resetLine() const;
    // Stops the test and asks for the set duration and the time run so far.
    QByteArray timerQuery() const;
    QByteArray startLine() const;
    QByteArray stopLine() const;
    // The recorded duration and the number of values per trace.
    QByteArray durationQuery() const;
    QByteArray lengthQuery() const;
    // The trace of one channel as a binary block.
    QByteArray traceRequest(const QString& channel) const;

private:
    QByteArray command(const QString& tail) const;

    QString m_node;
    QString m_marker;
};
