#include "app/AppLogger.h"

#include <QDebug>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>

void initLogger()
{
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>("logs/qt_app.log", 5 * 1024 * 1024, 100,
                                                                           false);
        auto logger = std::make_shared<spdlog::logger>("qt_logger", sink);
        logger->set_formatter(std::make_unique<spdlog::pattern_formatter>(
            "[%Y-%m-%d %H:%M:%S.%e] [%l] [thread %t] %v", spdlog::pattern_time_type::local, "\r\n"));
        logger->set_level(spdlog::level::debug);
        // Warnings and worse reach the disk at once, the rest within a few seconds, so the lines
        // before a crash are not lost in the buffer.
        logger->flush_on(spdlog::level::warn);
        spdlog::register_logger(logger);
        spdlog::set_default_logger(logger);
        spdlog::flush_every(std::chrono::seconds(2));
    } catch (const spdlog::spdlog_ex& e) {
        qCritical() << "Log initialization failed: " << e.what();
    }
}
