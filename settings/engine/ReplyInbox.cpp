#include "settings/engine/ReplyInbox.h"

void ReplyInbox::post(const std::function<void()>& task)
{
    m_pending.append(task);
    if (m_busy)
        return;
    m_busy = true;
    while (!m_pending.isEmpty()) {
        const std::function<void()> next = m_pending.takeFirst();
        next();
    }
    m_busy = false;
}
