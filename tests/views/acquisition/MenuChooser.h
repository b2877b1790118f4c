#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Remembers the entries of the next context menu that pops up and triggers the one named (or
// closes the menu when the name is empty), as a user picks from it.
class MenuChooser : public QObject
{
public:
    explicit MenuChooser(const QString& entry)
        : m_entry(entry)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            m_timer.stop();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                entries << action->text();
                if (action->text() == m_entry)
                    chosen = action;
            }
            if (chosen)
                menu->setActiveAction(chosen);
            QPointer<QMenu> guard(menu);
            if (chosen)
                QTimer::singleShot(0, menu, [guard, chosen] {
                    if (guard) {
                        guard->close();
                        chosen->trigger();
                    }
                });
            else
                menu->close();
        });
        m_timer.start();
    }

    QStringList entries;

private:
    QString m_entry;
    QTimer m_timer;
};
