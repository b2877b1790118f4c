#include "views/configuration/ScriptRunner.h"

#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// How often the watchdog looks at the memory while a script runs: a script that doubles a text
// at each step has gone at most a step or two past the limit by the time it is stopped.
constexpr std::chrono::milliseconds kMemoryLook(2);

// The limits of the engine's own functions: the first part gives the helpers the others take.
const char* const kLimitsCore = ":/views/configuration/ScriptLimits.js";
const char* const kLimitsParts[] = {":/views/configuration/ScriptLimitsArrays.js",
                                    ":/views/configuration/ScriptLimitsPatterns.js",
                                    ":/views/configuration/ScriptLimitsTexts.js"};

// Calls the function that the file at path evaluates to with args; an error value when the file
// cannot be read, does not give a function, or the call throws.
QJSValue callFile(QJSEngine* engine, const char* path, const QJSValueList& args)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return engine->newErrorObject(QJSValue::GenericError, QStringLiteral("%1 cannot be read").arg(file.fileName()));
    const QJSValue function = engine->evaluate(QString::fromUtf8(file.readAll()), file.fileName());
    if (!function.isCallable())
        return function.isError() ? function : engine->newErrorObject(QJSValue::GenericError, file.fileName());
    return function.call(args);
}

// An engine left half-way by an exception is kept to the end of the program and never touched
// again: destroying it frees what it held on the stack at the time.
void keepForGood(std::unique_ptr<QJSEngine> engine)
{
    static std::mutex lock;
    static auto* kept = new std::vector<std::unique_ptr<QJSEngine>>();
    std::lock_guard<std::mutex> guard(lock);
    kept->push_back(std::move(engine));
}
}

ScriptRunner::ScriptRunner()
{
    createEngine();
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

void ScriptRunner::createEngine()
{
    auto engine = std::make_unique<QJSEngine>();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_engine = std::move(engine);
    }
    m_jsObject = m_engine->newObject();
    m_engine->globalObject().setProperty(QStringLiteral("Js"), m_jsObject);
    installLimits();
}

// The engine is built without exception handling: an exception out of it leaves it half-way
// through what it was doing (its stacks and frames as they were), so it is neither used nor
// destroyed again. A new one takes its place; the view sets the device values again in its next
// cycle.
void ScriptRunner::replaceEngine()
{
    m_jsObject = QJSValue();
    m_toText = QJSValue();
    m_checkSource = QJSValue();
    std::unique_ptr<QJSEngine> old;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = false;
        old = std::move(m_engine);
    }
    keepForGood(std::move(old));
    createEngine();
}

void ScriptRunner::installLimits()
{
    QJSValue limits = m_engine->newObject();
    limits.setProperty(QStringLiteral("elements"), MaxElements);
    limits.setProperty(QStringLiteral("sorted"), MaxSortedElements);
    limits.setProperty(QStringLiteral("text"), MaxTextLength);
    limits.setProperty(QStringLiteral("made"), MaxMadeValues);
    limits.setProperty(QStringLiteral("source"), MaxSourceLength);
    limits.setProperty(QStringLiteral("stack"), MaxStackValues);
    limits.setProperty(QStringLiteral("steps"), MaxMatchSteps);
    limits.setProperty(QStringLiteral("mapped"), MaxMappedLength);
    const QJSValue helpers = callFile(m_engine.get(), kLimitsCore, {m_engine->globalObject(), limits});
    QJSValue failed = helpers.isError() ? helpers : QJSValue();
    for (const char* part : kLimitsParts) {
        if (failed.isUndefined()) {
            const QJSValue installed = callFile(m_engine.get(), part, {helpers});
            if (installed.isError())
                failed = installed;
        }
    }
    m_installError = failed.isUndefined()
        ? QString()
        : QCoreApplication::translate("ScriptRunner", "Script error: the script limits are missing: %1").arg(failed.toString());
    m_checkSource = helpers.property(QStringLiteral("checkSource"));
    // A value's text as the engine's String() makes it: what the value's own methods throw comes
    // back as an error.
    m_toText = m_engine->evaluate(QStringLiteral("(function (value) { try { return String(value); } catch (e) { return e instanceof Error ? e : new Error(String(e)); } })"));
}

QString ScriptRunner::timeLimitText()
{
    return QCoreApplication::translate("ScriptRunner", "Script stopped: it ran longer than %1 ms").arg(TimeLimitMs);
}

QString ScriptRunner::memoryLimitText()
{
    return QCoreApplication::translate("ScriptRunner", "Script stopped: it took more than %1 MB of memory")
        .arg(MemoryLimitBytes / (1024 * 1024));
}

void ScriptRunner::setVariable(const QString& name, const QString& text)
{
    m_jsObject.setProperty(name, text);
}

// Waits for an armed evaluation and interrupts the engine once its deadline has passed or the
// memory has grown past the limit. The stop is only set under the lock while the evaluation is
// still armed, so it can never hit a later one.
void ScriptRunner::watch()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_quit) {
        if (!m_armed || m_stop != Stop::None) {
            m_wake.wait(lock);
            continue;
        }
        m_wake.wait_until(lock, std::min(m_deadline, std::chrono::steady_clock::now() + kMemoryLook));
        if (!m_armed || m_stop != Stop::None || m_quit)
            continue;
        if (std::chrono::steady_clock::now() >= m_deadline)
            m_stop = Stop::Time;
        else if (ProcessMemory::residentBytes() - m_memoryAtStart > MemoryLimitBytes)
            m_stop = Stop::Memory;
        if (m_stop != Stop::None)
            m_engine->setInterrupted(true);
    }
}

ScriptRunner::Result ScriptRunner::evaluate(const QString& script)
{
    try {
        return run(script);
    } catch (...) {
        // An allocation the limits did not foresee failed inside the engine: this evaluation ends
        // at the memory limit, and the program goes on.
        replaceEngine();
        Result result;
        result.outOfMemory = true;
        result.error = memoryLimitText();
        return result;
    }
}

ScriptRunner::Result ScriptRunner::run(const QString& script)
{
    if (!m_installError.isEmpty()) {
        Result refused;
        refused.error = m_installError;
        return refused;
    }
    // Program texts past their bound, or with a spread, are refused before they are compiled.
    const QJSValue checked = m_checkSource.call({script});
    if (checked.isError()) {
        Result refused;
        refused.error = QCoreApplication::translate("ScriptRunner", "Script error: %1").arg(checked.toString());
        return refused;
    }
    // The watchdog starts with the first script: most views never run one.
    if (!m_watchdog.joinable())
        m_watchdog = std::thread([this] { watch(); });
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = true;
        m_stop = Stop::None;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeLimitMs);
        m_memoryAtStart = ProcessMemory::residentBytes();
    }
    m_wake.notify_all();
    QStringList trace;
    const QJSValue value = m_engine->evaluate(script, QString(), 1, &trace);
    // A value is turned into text while the limits still hold: an object's toString is a script
    // of its own.
    bool thrown = value.isError() || !trace.isEmpty();
    QString text;
    if (!thrown && value.isObject()) {
        const QJSValue converted = m_toText.call({value});
        thrown = converted.isError();
        text = converted.toString();
    } else {
        text = value.toString();
    }
    Stop stop = Stop::None;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_armed = false;
        stop = m_stop;
    }
    m_engine->setInterrupted(false);

    Result result;
    if (stop != Stop::None) {
        // What the stopped script made is garbage now; give it back before the next one runs.
        m_engine->collectGarbage();
        result.timedOut = stop == Stop::Time;
        result.outOfMemory = stop == Stop::Memory;
        result.error = result.timedOut ? timeLimitText() : memoryLimitText();
        return result;
    }
    // A thrown value of any kind leaves a stack trace; a parse error gives an error object.
    if (thrown) {
        result.error = QCoreApplication::translate("ScriptRunner", "Script error: %1").arg(text);
        return result;
    }
    bool number = false;
    result.value = text.toDouble(&number);
    if (!number || !std::isfinite(result.value)) {
        result.error = QCoreApplication::translate("ScriptRunner", "Script result is not a number: %1").arg(text.left(200));
        return result;
    }
    result.ok = true;
    return result;
}
