#include "views/configuration/ScriptRunner.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QStringList>

#include <cmath>

ScriptRunner::ScriptRunner()
    : m_engine(std::make_unique<QJSEngine>())
{
    m_jsObject = m_engine->newObject();
    m_engine->globalObject().setProperty(QStringLiteral("Js"), m_jsObject);
}

ScriptRunner::~ScriptRunner()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
}

QString ScriptRunner::timeLimitText()
{
    return QCoreApplication::translate("ScriptRunner", "Script stopped: it ran longer than %1 ms").arg(TimeLimitMs);
}

void ScriptRunner::setVariable(const QString& name, const QString& text)
{
    m_jsObject.setProperty(name, text);
}

// Waits for an armed evaluation and interrupts the engine once its deadline has passed. The flag
// is only set under the lock while the evaluation is still armed, so it can never hit a later one.
void ScriptRunner::watch()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_quit) {
        if (!m_armed) {
            m_wake.wait(lock);
            continue;
        }
        if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed && !m_fired
            && std::chrono::steady_clock::now() >= m_deadline) {
            m_fired = true;
            m_engine->setInterrupted(true);
        }
    }
}

ScriptRunner::Result ScriptRunner::evaluate(const QString& script)
{
    // The watchdog starts with the first script: most views never run one.
    if (!m_watchdog.joinable())
        m_watchdog = std::thread([this] { watch(); });
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = true;
        m_fired = false;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeLimitMs);
    }
    m_wake.notify_all();
    QStringList trace;
    const QJSValue value = m_engine->evaluate(script, QString(), 1, &trace);
    bool fired = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = false;
        fired = m_fired;
    }
    m_engine->setInterrupted(false);

    Result result;
    if (fired) {
        result.timedOut = true;
        result.error = timeLimitText();
        return result;
    }
    // A thrown value of any kind leaves a stack trace; a parse error gives an error object.
    if (value.isError() || !trace.isEmpty()) {
        result.error = QCoreApplication::translate("ScriptRunner", "Script error: %1").arg(value.toString());
        return result;
    }
    const QString text = value.toString();
    bool number = false;
    result.value = text.toDouble(&number);
    if (!number || !std::isfinite(result.value)) {
        result.error = QCoreApplication::translate("ScriptRunner", "Script result is not a number: %1").arg(text);
        return result;
    }
    result.ok = true;
    return result;
}
