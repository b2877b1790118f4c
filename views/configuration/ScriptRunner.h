#pragma once

#include <QJSValue>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class QJSEngine;

// The script engine of one configuration view: a QJSEngine whose global object holds "Js", the
// object that carries the device values (Js.<parameter name>, as text). Every evaluation runs in
// the calling (GUI) thread under a time limit: a watchdog thread interrupts the engine when a
// script runs longer, so an endless script cannot freeze the program. The engine's global state
// lives as long as the runner.
class ScriptRunner
{
public:
    static constexpr int TimeLimitMs = 1000;

    struct Result
    {
        bool ok = false;
        double value = 0;
        bool timedOut = false;
        // What went wrong, as the view shows it (empty when ok).
        QString error;
    };

    ScriptRunner();
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    QJSEngine* engine() const { return m_engine.get(); }
    QJSValue jsObject() const { return m_jsObject; }

    // What a script stopped at the time limit shows.
    static QString timeLimitText();

    // Js.<name> = text.
    void setVariable(const QString& name, const QString& text);

    // Evaluates the whole program (no file name, line 1); ok when its result reads as a finite
    // decimal number. A script that throws, does not parse, gives something else or is stopped
    // at the time limit is not ok, and error says why.
    Result evaluate(const QString& script);

private:
    void watch();

    std::unique_ptr<QJSEngine> m_engine;
    QJSValue m_jsObject;

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_armed = false;
    bool m_fired = false;
    bool m_quit = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_watchdog;
};
