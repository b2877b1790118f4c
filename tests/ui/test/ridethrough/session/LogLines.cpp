/*
 * Hooks a sink into spdlog's default logger from construction to destruction of a LogLines object
 * and keeps the text of the messages that reach it, so a test can list them or count the lines
 * holding a fragment.
 */
#include "LogLines.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <QMutex>

#include <algorithm>
#include <mutex>

namespace {

class ListSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    QStringList lines() const
    {
        // The mutex of base_sink covers sink_it_ but not this read, so the list needs a lock of
        // its own.
        QMutexLocker lock(&m_lock);
        return m_lines;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        QMutexLocker lock(&m_lock);
        // The payload is a view that need not end in a zero byte, hence the explicit size.
        m_lines << QString::fromUtf8(msg.payload.data(), qsizetype(msg.payload.size()));
    }
    void flush_() override {}

private:
    mutable QMutex m_lock;
    QStringList m_lines;
};

} // namespace

struct LogLines::Private
{
    std::shared_ptr<ListSink> sink = std::make_shared<ListSink>();
};

LogLines::LogLines()
    : d(std::make_unique<Private>())
{
    spdlog::default_logger()->sinks().push_back(d->sink);
    spdlog::set_level(spdlog::level::debug);
}

LogLines::~LogLines()
{
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), d->sink), sinks.end());
}

QStringList LogLines::lines() const
{
    return d->sink->lines();
}

int LogLines::count(const QString& fragment) const
{
    int n = 0;
    for (const QString& line : lines())
        if (line.contains(fragment))
            ++n;
    return n;
}
