#include "settings/engine/ReadbackQueue.h"

#include <spdlog/spdlog.h>

ReadbackQueue::ReadbackQueue(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultTimeLimitMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_running)
            return;
        spdlog::warn("Settings query got no reply in {} ms: {}", m_timer.interval(), m_current.toStdString());
        emit queryTimedOut(m_current);
    });
}

bool ReadbackQueue::start(const QStringList& queries)
{
    if (m_running)
        return false;
    m_pending = queries;
    m_current.clear();
    m_running = true;
    next();
    return true;
}

void ReadbackQueue::clear()
{
    m_timer.stop();
    m_pending.clear();
    m_current.clear();
    m_running = false;
}

void ReadbackQueue::next()
{
    m_timer.stop();
    if (!m_running)
        return;
    if (m_pending.isEmpty()) {
        m_running = false;
        m_current.clear();
        emit finished();
        return;
    }
    // The query is current before it goes out: its reply may come while it is being sent.
    m_current = m_pending.takeFirst();
    m_timer.start();
    emit querySent(m_current);
}
