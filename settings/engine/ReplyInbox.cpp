#include "settings/engine/ReplyInbox.h"

void ReplyInbox::post(const std::function<void()>& task)
{
    m_pending.append(task);
    if (m_busy)
        return;
    // Busy ends however a task ends: a task that throws leaves the inbox open for the next reply
    // (the tasks after it stay queued and run with that one).
    struct Busy
    {
        bool& busy;
        ~Busy() { busy = false; }
    } busy {m_busy};
    m_busy = true;
    while (!m_pending.isEmpty()) {
        const std::function<void()> next = m_pending.takeFirst();
        next();
    }
}
