#include "views/configuration/ScriptRunner.h"

#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// How often the watchdog looks at the memory while a script runs: a script that doubles a text
// at each step has gone at most a step or two past the limit by the time it is stopped.
constexpr std::chrono::milliseconds kMemoryLook(2);

// Wraps the engine's functions whose work a script sizes, so that a size past the limits is
// refused before the function starts: once started they cannot be interrupted. The wrappers
// replace the functions for good (not writable, not configurable), and the constructors' other
// names (an array's "constructor") lead to the guarded ones too.
const char* const kLimits = R"JS(
(function (global, maxElements, maxSorted, maxText) {
    'use strict';
    const refuse = function (what) { throw new RangeError('Script stopped: ' + what); };
    const count = function (value) {
        if (value === null || value === undefined) return 0;
        const n = Number(value.length);
        return isNaN(n) ? 0 : n;
    };
    const fix = function (owner, name, value) {
        Object.defineProperty(owner, name, { value: value, writable: false, enumerable: false, configurable: false });
    };
    const guard = function (owner, name, check) {
        const original = owner[name];
        if (typeof original !== 'function') return;
        fix(owner, name, function () { check(this, arguments); return original.apply(this, arguments); });
    };
    const elements = function (n) { if (n > maxElements) refuse('more than ' + maxElements + ' elements'); };
    const ownElements = function (self) { elements(count(self)); };
    ['fill', 'join', 'reverse', 'copyWithin', 'splice', 'slice', 'concat', 'indexOf', 'lastIndexOf',
     'includes', 'flat', 'flatMap', 'map', 'filter', 'forEach', 'reduce', 'reduceRight', 'some', 'every',
     'find', 'findIndex', 'toString', 'toLocaleString', 'push', 'unshift']
        .forEach(function (name) { guard(Array.prototype, name, ownElements); });
    guard(Array.prototype, 'sort', function (self) {
        if (count(self) > maxSorted) refuse('sorting more than ' + maxSorted + ' elements');
    });
    const sizeAsked = function (args) {
        if (args.length === 1 && typeof args[0] === 'number') return args[0];
        if (args.length === 1 && typeof args[0] === 'object') return count(args[0]);
        return args.length;
    };
    const sized = function (constructor, perElement) {
        const proxy = new Proxy(constructor, {
            construct: function (target, args, newTarget) {
                elements(sizeAsked(args) / perElement);
                return Reflect.construct(target, args, newTarget === proxy ? target : newTarget);
            },
            apply: function (target, self, args) { elements(sizeAsked(args) / perElement); return Reflect.apply(target, self, args); }
        });
        if (constructor.prototype) fix(constructor.prototype, 'constructor', proxy);
        fix(global, constructor.name, proxy);
        return proxy;
    };
    guard(Array, 'from', function (self, args) { ownElements(args[0]); });
    sized(Array, 1);
    ['Int8Array', 'Uint8Array', 'Uint8ClampedArray', 'Int16Array', 'Uint16Array', 'Int32Array',
     'Uint32Array', 'Float32Array', 'Float64Array'].forEach(function (name) {
        if (typeof global[name] === 'function') sized(global[name], 1);
    });
    ['ArrayBuffer', 'SharedArrayBuffer'].forEach(function (name) {
        if (typeof global[name] === 'function') sized(global[name], 8);
    });
    const text = function (n) { if (n > maxText) refuse('a text of more than ' + maxText + ' characters'); };
    guard(String.prototype, 'repeat', function (self, args) { text(String(self).length * Number(args[0])); });
    guard(String.prototype, 'padStart', function (self, args) { text(Number(args[0])); });
    guard(String.prototype, 'padEnd', function (self, args) { text(Number(args[0])); });
})
)JS";
}

ScriptRunner::ScriptRunner()
    : m_engine(std::make_unique<QJSEngine>())
{
    m_jsObject = m_engine->newObject();
    m_engine->globalObject().setProperty(QStringLiteral("Js"), m_jsObject);
    installLimits();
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

void ScriptRunner::installLimits()
{
    QJSValue install = m_engine->evaluate(QString::fromLatin1(kLimits));
    install.call({m_engine->globalObject(), MaxElements, MaxSortedElements, MaxTextLength});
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
