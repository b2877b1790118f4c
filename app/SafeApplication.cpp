/*
 * Wraps Qt's event delivery so that an exception leaving an event handler is written to spdlog and
 * to Qt's log instead of unwinding through the event loop.
 */
#include "app/SafeApplication.h"

#include <spdlog/spdlog.h>

#include <exception>

SafeApplication::SafeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool SafeApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        spdlog::critical("Unhandled exception in event loop:{}", e.what());
        qCritical() << "Unhandled exception in event loop:" << e.what();
    } catch (...) {
        spdlog::critical("Unknown exception in event loop");
        qCritical() << "Unknown exception in event loop";
    }
    // Delivery was cut short, so the event is reported as not handled.
    return false;
}
