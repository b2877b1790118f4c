/*
 * Swaps spdlog's default logger for one that keeps message text in a list, and puts the former
 * logger back on destruction. Messages flow from the logger through ListSink::sink_it_() into
 * m_lines, which lines(), count() and clear() read or empty through take(). Nested captures have
 * to be destroyed in reverse order of construction, since each one restores the logger it found.
 */
#include "LogCapture.h"

#include <QMutex>
#include <QMutexLocker>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace {

class ListSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    QStringList take(bool clear)
    {
        // Readers call take() directly, without the mutex that base_sink holds around sink_it_(),
        // so this second lock is what keeps m_lines consistent while other threads log.
        QMutexLocker lock(&m_mutex);
        const QStringList copy = m_lines;
        if (clear)
            m_lines.clear();
        return copy;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        QMutexLocker lock(&m_mutex);
        m_lines.append(QString::fromUtf8(msg.payload.data(), int(msg.payload.size())));
    }
    void flush_() override {}

private:
    QMutex m_mutex;
    QStringList m_lines;
};

} // namespace

struct LogCapture::Private
{
    std::shared_ptr<ListSink> sink = std::make_shared<ListSink>();
    std::shared_ptr<spdlog::logger> previous;
};

LogCapture::LogCapture()
    : d(std::make_unique<Private>())
{
    d->previous = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>("capture", d->sink);
    logger->set_level(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture()
{
    spdlog::set_default_logger(d->previous);
}

QStringList LogCapture::lines() const
{
    return d->sink->take(false);
}

int LogCapture::count(const QString& fragment) const
{
    int n = 0;
    for (const QString& line : lines())
        if (line.contains(fragment))
            ++n;
    return n;
}

void LogCapture::clear()
{
    d->sink->take(true);
}
