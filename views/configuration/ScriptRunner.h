#pragma once

#include <QJSValue>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class QJSEngine;

// The script engine of one configuration view: a QJSEngine whose global object holds "Js", the
// object that carries the device values (Js.<parameter name>, as text). Every evaluation runs in
// the calling (GUI) thread under a time and a memory limit: a watchdog thread interrupts the
// engine when a script runs longer, or the program's memory grows by more than the limit while it
// runs, until its value is a plain text. The engine's own functions cannot be interrupted, so
// every one that makes, walks or reads much in one call refuses, before it starts, what it could
// not finish within the limits (ScriptLimits*.js), and program texts are bounded so that nothing
// overruns the engine's stack. An exception out of the engine (an allocation that failed after
// all) ends only that evaluation: the engine, left half-way, is replaced by a new one. The
// engine's global state lives as long as the runner, or until such a replacement.
class ScriptRunner
{
public:
    static constexpr int TimeLimitMs = 1000;
    static constexpr std::int64_t MemoryLimitBytes = 128 * 1024 * 1024;
    // What the engine's own functions take from a script.
    static constexpr int MaxElements = 1000000;
    static constexpr int MaxSortedElements = 20000;
    static constexpr int MaxTextLength = 16 * 1024 * 1024;
    // New values (texts, arrays, objects) one call makes, such as the pieces of a split.
    static constexpr int MaxMadeValues = 100000;
    // A program text (the script, and what it hands to eval or the Function constructors) and a
    // pattern; the values one call or JSON text puts on the engine's stack.
    static constexpr int MaxSourceLength = 32768;
    static constexpr int MaxStackValues = 16384;
    // The steps a regular expression may take over a text in one call (a few tenths of a second).
    static constexpr int MaxMatchSteps = 300000000;
    // A text with characters past ASCII whose case is changed or that is normalised: the engine
    // takes a time that grows with the square of its length.
    static constexpr int MaxMappedLength = 10000;

    struct Result
    {
        bool ok = false;
        double value = 0;
        // Stopped at the time limit, or at the memory limit.
        bool timedOut = false;
        bool outOfMemory = false;
        // What went wrong, as the view shows it (empty when ok).
        QString error;
    };

    ScriptRunner();
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    QJSEngine* engine() const { return m_engine.get(); }
    QJSValue jsObject() const { return m_jsObject; }

    // What a script stopped at the time limit, or the memory limit, shows.
    static QString timeLimitText();
    static QString memoryLimitText();

    // Js.<name> = text.
    void setVariable(const QString& name, const QString& text);

    // Evaluates the whole program (no file name, line 1); ok when its result reads as a finite
    // decimal number. A script that throws, does not parse, gives something else or is stopped
    // at a limit is not ok, and error says why.
    Result evaluate(const QString& script);

private:
    enum class Stop { None, Time, Memory };

    void createEngine();
    void installLimits();
    void replaceEngine();
    Result run(const QString& script);
    void watch();

    std::unique_ptr<QJSEngine> m_engine;
    QJSValue m_jsObject;
    QJSValue m_toText;
    QJSValue m_checkSource;
    // Set when the limits could not be installed: no script runs then.
    QString m_installError;

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_armed = false;
    Stop m_stop = Stop::None;
    bool m_quit = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::int64_t m_memoryAtStart = 0;
    std::thread m_watchdog;
};
