#include "app/CommandRegistry.h"

#include <QDebug>

CommandRegistry& CommandRegistry::instance()
{
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::registerCommand(const QString& id, Action action)
{
    commands.insert(id, std::move(action));
}

void CommandRegistry::execute(const QString& id, bool checked) const
{
    const auto found = commands.constFind(id);
    if (found == commands.constEnd() || !found.value()) {
        qDebug().noquote() << QStringLiteral("Command not found: ") + id;
        return;
    }
    // A copy, so an action that registers commands cannot pull the callable from under itself.
    const Action action = found.value();
    action(checked);
}

QStringList CommandRegistry::commandIds() const
{
    return commands.keys();
}
