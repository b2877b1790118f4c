#pragma once

#include <QList>

#include <functional>

// Applies a settings form's replies one after the other. The instrument page processes events
// while it writes a form's command, so a reply (or a query's time-out) can reach the form while it
// is still applying the previous reply; it is kept and applied right after, never lost and never
// mixed into the reply being applied.
class ReplyInbox
{
public:
    // Runs task now, or after the task being run when called from inside it.
    void post(const std::function<void()>& task);
    bool isBusy() const { return m_busy; }

private:
    QList<std::function<void()>> m_pending;
    bool m_busy = false;
};
