#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The process-wide table from command id to what the command does. Ribbon buttons carry only
// the id; the main window fills the table. Ids are compared exactly (case-sensitive).
class CommandRegistry
{
public:
    using Action = std::function<void(bool checked)>;

    static CommandRegistry& instance();

    // Stores action under id, replacing any action stored there before.
    void registerCommand(const QString& id, Action action);
    // Runs the action of id with the checked state; an unknown id is only reported on the debug
    // output as "Command not found: <id>".
    void execute(const QString& id, bool checked) const;
    // All ids in key order.
    QStringList commandIds() const;

private:
    CommandRegistry() = default;
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    QMap<QString, Action> commands;
};
