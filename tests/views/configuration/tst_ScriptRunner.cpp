/*
 * Feeds small scripts to a ScriptRunner and compares the fields of its Result (ok, value, error
 * and the two limit flags) with what is expected. The table slots fill rows that the slot of the
 * same base name fetches, and each row gets a runner of its own, so no globals or used-up limits
 * pass from one to the next. For scripts past a limit the work is split: one helper evaluates and
 * times, a second checks the stop and then reuses the same runner to show that it still works. One
 * table instead takes its expected texts from a plain QJSEngine.
 */
#include "views/configuration/ScriptRunner.h"

#include "platform/ProcessMemory.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QtTest>

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The script engine of the configuration view: results that read as numbers, and every other end
// of a script said as an error, the endless one stopped at the time limit.
class TstScriptRunner : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: it calls X_data first to fill the table, then X once for each
    // row. Renaming one of a pair without the other breaks that tie.
    void results_data();
    void results();
    void endlessScriptIsStoppedAndTheEngineGoesOn();
    void everyScriptEndsWithinItsLimits_data();
    void everyScriptEndsWithinItsLimits();
    void nativeCallsAtAndPastTheirBounds_data();
    void nativeCallsAtAndPastTheirBounds();
    void ordinaryScriptsGiveWhatTheEngineGives_data();
    void ordinaryScriptsGiveWhatTheEngineGives();
    void anExceptionOutOfTheEngineEndsOnlyThatEvaluation();
    void globalsLastAsLongAsTheRunner();
};

namespace {
// A function of the program's own that a script can call and that throws out of the engine, as
// an allocation that fails inside it does.
class Thrower : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets a script call this by name once the object is wrapped by newQObject. The
    // int is never returned; the exception leaves through the engine's own frames.
    Q_INVOKABLE int allocate() { throw std::bad_alloc(); }
};

// Gives the full text of a stop that reaches the script as a RangeError, so stopped("promises are
// not run") is "Script error: RangeError: Script stopped: promises are not run". The time and
// memory limits have texts of their own without that prefix, so rows for them use timeLimitText()
// and memoryLimitText().
QString stopped(const QString& what)
{
    return QStringLiteral("Script error: RangeError: Script stopped: ") + what;
}

// Evaluates script, failing the test when it takes 5 s or more (the time limit is 1 s).
ScriptRunner::Result evaluateWithinSeconds(ScriptRunner& runner, const QString& script)
{
    QElapsedTimer clock;
    clock.start();
    const ScriptRunner::Result result = runner.evaluate(script);
    // qFail is called directly because the QVERIFY and QFAIL macros return without a value, which
    // a function returning a Result cannot do. It records the failure and goes on, so the caller
    // has to ask currentTestFailed() before it uses the result.
    if (clock.elapsed() >= 5000)
        QTest::qFail(qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())), __FILE__, __LINE__);
    return result;
}

// A script past a limit ends with what stopped it (error), or with any of the limits' stops when
// error is empty; the memory stays well below a gigabyte, and the engine goes on.
void expectStoppedAndTheEngineGoesOn(ScriptRunner& runner, const ScriptRunner::Result& result, const QString& error)
{
    // A failed check in here returns from this helper only, not from the test slot. Both callers
    // make it their last step, so nothing runs on after a failure.
    QVERIFY(!result.ok);
    if (error.isEmpty()) {
        // Searches for the part that both forms share: "Script stopped: ..." from the time limit
        // and "Script error: RangeError: Script stopped: ..." from a refused call.
        QVERIFY2(result.error.contains(QStringLiteral("Script stopped")), qPrintable(result.error));
    } else {
        QCOMPARE(result.error, error);
        // The flags have to agree with the text in both directions: a script refused for too many
        // elements must have neither flag set, and one at the time limit only timedOut.
        QCOMPARE(result.timedOut, error == ScriptRunner::timeLimitText());
        QCOMPARE(result.outOfMemory, error == ScriptRunner::memoryLimitText());
    }
    QVERIFY(ProcessMemory::residentBytes() < 1024LL * 1024 * 1024);
    // Sorting, making an array and splitting are all used again in the runner that was just
    // stopped: the smallest element 1, the length 3 and the 2 parts add up to 6.
    const ScriptRunner::Result next = runner.evaluate(QStringLiteral("[3, 1, 2].sort()[0] + new Array(3).length + 'a,b'.split(',').length"));
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.value, 6.0);
}

// 100 texts of 16 M characters each made by joining one text with a number: the engine lays
// each out in full only when it reads it.
const char* const kJoinedTexts = "var b = 'x'.repeat(16e6); var a = []; for (var i = 0; i < 100; ++i) a.push(b + i); ";
}

void TstScriptRunner::results_data()
{
    // The values streamed into a row follow the order of these columns, and their types must match
    // the ones that QFETCH names in the test.
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("error");
    // Variables reach the script as texts in the object Js, so a script converts them itself:
    // Number("230.125") * 2 is 460.25.
    QTest::newRow("converted variable") << "Number(Js.U) * 2" << true << 460.25 << QString();
    QTest::newRow("math library") << "Math.sqrt(Number(Js.I) * 4)" << true << 3.0 << QString();
    // The value is that of the last expression statement; the var statement before it gives none.
    QTest::newRow("program's last value") << "var x = 3; x + 1" << true << 4.0 << QString();
    // With two texts, + joins, and the outcome has two decimal points. It is refused as a whole
    // rather than read as 230.125.
    QTest::newRow("texts joined, not added") << "Js.U + Js.U" << false << 0.0
                                             << "Script result is not a number: 230.125230.125";
    QTest::newRow("unknown variable") << "Js.P" << false << 0.0 << "Script result is not a number: undefined";
    QTest::newRow("not infinite") << "1 / 0" << false << 0.0 << "Script result is not a number: Infinity";
    QTest::newRow("reference error") << "nothing + 1" << false << 0.0
                                     << "Script error: ReferenceError: nothing is not defined";
    // A thrown value need not be an Error object; its own text follows the prefix.
    QTest::newRow("thrown number") << "throw 5" << false << 0.0 << "Script error: 5";
    // The wording after the prefix is the engine's own parser message, quote marks included, so
    // this row is tied to that wording.
    QTest::newRow("parse error") << "1 +" << false << 0.0 << "Script error: SyntaxError: Expected token `numeric literal'";
}

void TstScriptRunner::results()
{
    QFETCH(QString, script);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(QString, error);
    ScriptRunner runner;
    runner.setVariable(QStringLiteral("U"), QStringLiteral("230.125"));
    runner.setVariable(QStringLiteral("I"), QStringLiteral("2.250"));
    const ScriptRunner::Result result = runner.evaluate(script);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.error, error);
    // No row here may end by the clock, so a failure has to come from the script or its result.
    QVERIFY(!result.timedOut);
    // Rows that fail carry 0.0 only to fill the column; it is not compared.
    if (result.ok)
        QCOMPARE(result.value, value);
}

void TstScriptRunner::endlessScriptIsStoppedAndTheEngineGoesOn()
{
    ScriptRunner runner;
    // The loop calls no function, so a check inside a function cannot end it; the engine has to be
    // interrupted while it runs.
    const ScriptRunner::Result endless = runner.evaluate(QStringLiteral("while (true) {}"));
    QVERIFY(!endless.ok);
    QVERIFY(endless.timedOut);
    QCOMPARE(endless.error, ScriptRunner::timeLimitText());
    // The text is also written out here, so that changing the limit or its wording fails the test.
    // Comparing with timeLimitText() alone would follow the change unnoticed.
    QCOMPARE(endless.error, QStringLiteral("Script stopped: it ran longer than 1000 ms"));
    // The interruption does not linger into the next evaluations.
    for (int i = 0; i < 3; ++i) {
        const ScriptRunner::Result next = runner.evaluate(QStringLiteral("1 + 1"));
        QVERIFY2(next.ok, qPrintable(next.error));
        QCOMPARE(next.value, 2.0);
    }
}

void TstScriptRunner::everyScriptEndsWithinItsLimits_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    const QString time = ScriptRunner::timeLimitText();
    const QString memory = ScriptRunner::memoryLimitText();
    // The program itself ends at once with an object. The loop starts only when the result is
    // converted, so the time limit must still hold during that conversion.
    QTest::newRow("a result whose text never comes") << "({ toString: function () { while (true) {} } })" << time;
    // What is thrown during the conversion is reported with "Error: " in front, while "throw 5" in
    // the program itself is reported as plain "5".
    QTest::newRow("a result whose text throws") << "({ toString: function () { throw 'no text'; } })"
                                                << "Script error: Error: no text";
    // Both conversions are endless, so the row holds whichever of them is asked first.
    QTest::newRow("a result whose value never comes")
        << "({ valueOf: function () { while (true) {} }, toString: function () { while (true) {} } })" << time;
    // Only two elements exist, but the length is 3000000, and it is the length that counts against
    // the 20000.
    QTest::newRow("sorting three million elements")
        << "var a = [5, 3]; a.length = 3000000; a.sort(); a[0]"
        << "Script error: RangeError: Script stopped: sorting more than 20000 elements";
    QTest::newRow("filling a hundred million elements") << "new Array(1e8).fill(1).length"
                                                        << "Script error: RangeError: Script stopped: more than 1000000 elements";
    // Reaches the constructor through an array instead of the global name Array, so a limit placed
    // on the global alone would be passed by.
    QTest::newRow("the array's own constructor") << "new ([].constructor)(1e8).length"
                                                 << "Script error: RangeError: Script stopped: more than 1000000 elements";
    // One assignment makes the length 50000001 while a single element is stored; fill would then
    // write each index below that length.
    QTest::newRow("a long sparse array filled") << "var a = []; a[5e7] = 1; a.fill(2); 1"
                                                << "Script error: RangeError: Script stopped: more than 1000000 elements";
    QTest::newRow("a typed array of two gigabytes") << "new Float64Array(2.5e8).length"
                                                    << "Script error: RangeError: Script stopped: more than 1000000 elements";
    // The length of a buffer is in bytes, and those count as elements here: 2e9 against 1000000.
    QTest::newRow("a buffer of two gigabytes") << "new ArrayBuffer(2e9).byteLength"
                                               << "Script error: RangeError: Script stopped: more than 1000000 elements";
    // 3 characters times 1e9 is 3e9, far above 16777216, which is 2 to the power 24. The product
    // can be refused before any text is made.
    QTest::newRow("a repeated text") << "'abc'.repeat(1e9).length"
                                     << "Script error: RangeError: Script stopped: a text of more than 16777216 characters";
    // The text grows by an operator, not by a call with a length to check, so it is the memory
    // limit that ends it. After n rounds it has 2^n characters.
    QTest::newRow("a text doubled without end") << "var s = 'x'; while (true) s += s; 1" << memory;
    // Whichever limit it meets first stops it (on a slow machine the time comes before the size).
    QTest::newRow("an array pushed without end") << "var a = []; while (true) a.push(1.5); 1" << QString();
    // Grows the array by plain assignment, without the push call of the row above.
    QTest::newRow("an array grown without end") << "var a = []; while (true) a[a.length] = 1.5; 1" << QString();
}

// The named inputs that ran for minutes or took gigabytes: each ends within 5 s with what stopped
// it, well under 1 GB, and the engine goes on.
void TstScriptRunner::everyScriptEndsWithinItsLimits()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    ScriptRunner runner;
    const ScriptRunner::Result result = evaluateWithinSeconds(runner, script);
    // A failure recorded in the helper does not end this slot by itself; without the return, later
    // checks would add to a row that has already failed.
    if (QTest::currentTestFailed())
        return;
    expectStoppedAndTheEngineGoesOn(runner, result, error);
}

// Each native call that makes, walks or reads much in one call, at its bound and past it: at the
// bound it gives its value, past it the script ends within its limits with what stopped it, the
// memory stays well below a gigabyte, and the engine goes on.
void TstScriptRunner::nativeCallsAtAndPastTheirBounds_data()
{
    QTest::addColumn<QString>("script");
    // Empty: any of the limits' stops.
    QTest::addColumn<QString>("error");
    // Read together with the error column: an empty error with a value other than 0 means the
    // script must succeed, and an empty error with 0 means that any stop will do. A script whose
    // right answer is 0 therefore cannot be a success row here.
    QTest::addColumn<double>("value");
    const QString text = stopped(QStringLiteral("a text of more than 16777216 characters"));
    const QString elements = stopped(QStringLiteral("more than 1000000 elements"));
    // A lower bound than the one above, expected where a call makes a list out of something else,
    // as split, match, Object.keys and Object.entries do.
    const QString made = stopped(QStringLiteral("more than 100000 elements"));
    const QString script = stopped(QStringLiteral("a script of more than 32768 characters"));
    const QString computed = stopped(QStringLiteral("a length that a getter or a proxy gives"));
    const QString steps = stopped(QStringLiteral("matching that could take more than 300000000 steps"));
    const QString joined = QString::fromLatin1(kJoinedTexts);
    // Builds a script that calls itself until the stack runs out and then, with hardly any stack
    // left, makes a call with args arguments. For 15000 the ones and commas take 29999 characters
    // and the rest 80, so the script stays under 32768.
    const auto wide = [](int args) {
        QStringList ones;
        for (int i = 0; i < args; ++i)
            ones << QStringLiteral("1");
        return QStringLiteral("function r(d) { try { return r(d + 1); } catch (e) { return Math.max(%1); } } r(0)").arg(ones.join(','));
    };

    QTest::newRow("repeat at the bound") << "'x'.repeat(16777216).length" << QString() << 16777216.0;
    QTest::newRow("repeat past it") << "'x'.repeat(16777217).length" << text << 0.0;
    // A million matches, each replaced by a million characters, make 1e12 characters, or 2 TB at
    // two bytes each.
    QTest::newRow("the 2 TB replace") << "'x'.repeat(1e6).replace(/x/g, 'y'.repeat(1e6))" << text << 0.0;
    // Here the lengths are known only as the function returns them, so the sum has to be kept
    // along the way: the seventeenth text brings it to 17000000, past the bound.
    QTest::newRow("replace by a function past the bound")
        << "'x'.repeat(1e6).replace(/x/g, function () { return 'y'.repeat(1e6); }).length" << text << 0.0;
    // One x of the million goes and 15777216 characters come: 999999 + 15777216 = 16777215. The
    // next row adds two more and lands on 16777217, one past the bound.
    QTest::newRow("replace of a text at the bound") << "'x'.repeat(1e6).replace('x', 'y'.repeat(15777216)).length"
                                                   << QString() << 16777215.0;
    QTest::newRow("replace of a text past it") << "'x'.repeat(1e6).replace('x', 'y'.repeat(15777218)).length" << text << 0.0;
    // The pattern $` inserts all that stands before the match, so the lengths are 0 + 1 + ... +
    // 3999 = 7998000. With 10000 characters, as in the next row, the sum is 49995000.
    QTest::newRow("replace by what comes before, within") << "'x'.repeat(4000).replace(/x/g, '$`').length"
                                                         << QString() << 7998000.0;
    QTest::newRow("replace by what comes before, past") << "'x'.repeat(1e4).replace(/x/g, '$`').length" << text << 0.0;
    // The engine's own TypeError is expected, so this row fails once an engine offers replaceAll,
    // which would then need a bound like that of replace.
    QTest::newRow("replaceAll is not in this engine") << "'x'.replaceAll('x', 'y')"
                                                      << "Script error: TypeError: Property 'replaceAll' of object x is not a function" << 0.0;
    QTest::newRow("split at the bound") << "'x'.repeat(100000).split('').length" << QString() << 100000.0;
    QTest::newRow("split past it") << "'x'.repeat(100001).split('').length" << made << 0.0;
    QTest::newRow("split of 16 M characters") << "'x'.repeat(16e6).split('').length" << made << 0.0;
    QTest::newRow("split by a pattern of 16 M characters") << "'x'.repeat(16e6).split(/(?:)/).length" << made << 0.0;
    // What counts is the number of parts made, not the length of the text: the limit of 10 keeps
    // this call within its bound.
    QTest::newRow("split with a limit") << "'x'.repeat(16e6).split('', 10).length" << QString() << 10.0;
    QTest::newRow("concat at the bound") << "[].concat(new Array(5e5), new Array(5e5)).length" << QString() << 1e6;
    // The arguments come through apply from an array that holds one array a hundred times, so
    // little memory stands for 1e8 elements.
    QTest::newRow("concat of 100 arrays of a million") << "[].concat.apply([], Array(100).fill(new Array(1e6))).length"
                                                      << elements << 0.0;
    QTest::newRow("text concat at the bound") << "'x'.repeat(8e6).concat('y'.repeat(8777216)).length" << QString() << 16777216.0;
    QTest::newRow("text concat past it") << "'x'.repeat(1e7).concat('y'.repeat(1e7)).length" << text << 0.0;
    // The two quote marks count: 16777214 + 2 is exactly 16777216.
    QTest::newRow("JSON.stringify at the bound") << "JSON.stringify('x'.repeat(16777214)).length" << QString() << 16777216.0;
    // All hundred elements are the same text, so the input is small while the output would have
    // more than 9e8 characters.
    QTest::newRow("JSON.stringify of 100 references to 9 M characters")
        << "JSON.stringify(Array(100).fill('x'.repeat(9e6))).length" << text << 0.0;
    QTest::newRow("JSON.stringify of a million references to 16 M characters")
        << "JSON.stringify(Array(1e6).fill('x'.repeat(16e6))).length" << made << 0.0;
    // 16383 times "0," and a last "0" make 16384 elements, the number that the next row's message
    // names.
    QTest::newRow("JSON.parse at the bound") << "JSON.parse('[' + '0,'.repeat(16383) + '0]').length" << QString() << 16384.0;
    QTest::newRow("JSON.parse past it") << "JSON.parse('[' + '{},'.repeat(1e6) + '{}]').length"
                                        << stopped(QStringLiteral("a JSON text of more than 16384 values")) << 0.0;
    // A hundred elements are far below the sorting bound, but comparing them as texts would lay
    // out about 1.6e9 characters, so the text bound has to stop it.
    QTest::newRow("sort of long texts") << joined + "a.sort(); 1" << text << 0.0;
    QTest::newRow("sort at the bound") << "var a = []; a.length = 20000; a.fill('s'); a.sort().length" << QString() << 20000.0;
    QTest::newRow("sort past it") << "var a = []; a.length = 20001; a.fill('s'); a.sort().length"
                                  << stopped(QStringLiteral("sorting more than 20000 elements")) << 0.0;
    // 1000 times 16777 is 16777000, the most that a thousand equal texts can reach under 16777216.
    QTest::newRow("join at the bound") << "new Array(1000).fill('x'.repeat(16777)).join('').length" << QString() << 16777000.0;
    QTest::newRow("join of a million texts of a million") << "Array(1e6).fill('x'.repeat(1e6)).join('').length" << text << 0.0;
    // The elements are empty and add nothing; the 999999 separators alone would make about 1e12
    // characters.
    QTest::newRow("join by a long separator") << "new Array(1e6).join('x'.repeat(1e6)).length" << text << 0.0;
    QTest::newRow("join of a typed array") << "new Uint8Array(1e6).join('x'.repeat(1e6)).length" << text << 0.0;
    QTest::newRow("padEnd at the bound") << "'x'.padEnd(16777216).length" << QString() << 16777216.0;
    QTest::newRow("padStart past it") << "'x'.padStart(16777217).length" << text << 0.0;
    QTest::newRow("Array(n) at the bound") << "new Array(1e6).length" << QString() << 1e6;
    QTest::newRow("Array(n).fill past it") << "Array(1e6 + 1).fill(0).length" << elements << 0.0;
    QTest::newRow("String.fromCharCode.apply within") << "String.fromCharCode.apply(null, Array(10000).fill(65)).length"
                                                      << QString() << 10000.0;
    // This message has no "Script stopped": it is expected from the engine's own check in apply.
    QTest::newRow("String.fromCharCode.apply of a million") << "String.fromCharCode.apply(null, Array(1e6).fill(65)).length"
                                                           << "Script error: RangeError: Array too large for apply()." << 0.0;
    // Refused whatever the size; two elements are enough to show it.
    QTest::newRow("spread") << "Math.max(...[1, 2])" << stopped(QStringLiteral("the spread syntax \"...\" is not supported")) << 0.0;
    QTest::newRow("a wide call at the bound of a script") << wide(15000) << QString() << 1.0;
    // One character and 20000 times "+1" make 40001, past the 32768.
    QTest::newRow("a script past its bound") << "1" + QStringLiteral("+1").repeated(20000) << script << 0.0;
    // The outer script is short and builds the long one while it runs, so the bound has to hold
    // for texts given to eval, and in the next row to Function, as well.
    QTest::newRow("eval past the bound") << "eval('Math.max(' + '1,'.repeat(6e5) + '1)')" << script << 0.0;
    QTest::newRow("Function past the bound") << "Function('return [' + '1,'.repeat(6e5) + '1]')().length" << script << 0.0;
    // Bound arguments are put in front of those of the later call, so two lists of 400000 would
    // meet in one call of 800000. The refusal comes at the binding.
    QTest::newRow("bound arguments")
        << "var f = Math.max.bind.apply(Math.max, [null].concat(new Array(4e5).fill(1))); f.apply(null, new Array(4e5).fill(1))"
        << stopped(QStringLiteral("binding more than 16384 arguments")) << 0.0;
    QTest::newRow("joined texts searched") << joined + "a.indexOf('q')" << text << 0.0;
    QTest::newRow("joined texts in a set") << joined + "new Set(a).size" << text << 0.0;
    QTest::newRow("joined texts as numbers") << joined + "Math.max.apply(null, a)" << text << 0.0;
    // The engine itself calls Number for each element here. Which limit is met first is left open:
    // the empty error with 0.0 accepts any stop.
    QTest::newRow("joined texts through a function of the engine") << joined + "a.map(Number).length" << QString() << 0.0;
    QTest::newRow("keys of a long text") << "Object.keys('x'.repeat(1e6)).length" << made << 0.0;
    QTest::newRow("entries of a long array") << "Object.entries(new Array(1e6).fill(0)).length" << made << 0.0;
    QTest::newRow("matches of a long text") << "'x'.repeat(1e6).match(/x/g).length" << made << 0.0;
    // The getter answers 1 the first time and 1e9 after that, so a length that was checked once
    // would not be the one used next. Such lengths are refused instead of measured.
    QTest::newRow("a length from a getter") << "var n = 0; Array.prototype.join.call({ get length() { return n++ ? 1e9 : 1; } })"
                                            << computed << 0.0;
    QTest::newRow("a length from a proxy") << "new Proxy([], { get: function (t, k) { return k === 'length' ? 1e9 : t[k]; } }).join()"
                                           << computed << 0.0;
    // A length stored as a plain property can be read without running script code, so it is
    // measured against the element bound.
    QTest::newRow("a length of a billion") << "Array.prototype.join.call({ length: 1e9 })" << elements << 0.0;
    // The callback would run only after the last statement has given its 1, so its endless loop
    // would lie beyond the script's own value.
    QTest::newRow("a promise") << "Promise.resolve(1).then(function () { while (true) {} }); 1"
                               << stopped(QStringLiteral("promises are not run")) << 0.0;
    QTest::newRow("Atomics.wait") << "Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0)"
                                  << stopped(QStringLiteral("waiting in Atomics.wait")) << 0.0;
    // The sharp s becomes SS in upper case, so 10000 characters turn into 20000.
    QTest::newRow("upper case at the bound") << "'\u00df'.repeat(10000).toUpperCase().length" << QString() << 20000.0;
    QTest::newRow("upper case past it") << "'\u00df'.repeat(10001).toUpperCase().length"
                                        << stopped(QStringLiteral("changing the case of a text of more than 10000 characters past ASCII"))
                                        << 0.0;
    // The decomposed form splits the letter into e and a combining accent, which doubles the
    // length.
    QTest::newRow("normalize at the bound") << "'\u00e9'.repeat(10000).normalize('NFD').length" << QString() << 20000.0;
    QTest::newRow("normalize past it") << "'\u00e9'.repeat(10001).normalize('NFD').length"
                                       << stopped(QStringLiteral("normalising a text of more than 10000 characters past ASCII")) << 0.0;
    // Each letter becomes six characters, %C3%A9, so 16e6 of them would give 96e6.
    QTest::newRow("encodeURIComponent") << "encodeURIComponent('\u00e9'.repeat(16e6)).length" << text << 0.0;
    QTest::newRow("a pattern at the bound") << "new RegExp('a'.repeat(32768)).source.length" << QString() << 32768.0;
    QTest::newRow("a pattern past it") << "new RegExp('a'.repeat(32769)).source.length"
                                       << stopped(QStringLiteral("a pattern of more than 32768 characters")) << 0.0;
    // From each start the pattern runs over the remaining letters and finds no b, so the work
    // grows with the square of the length: 12000 squared is 1.44e8, under 3e8, while the 1e5 of
    // the next row gives 1e10. The second a* in the row after that makes it the cube: 3000 cubed
    // is 2.7e10.
    QTest::newRow("a search within its steps") << "'a'.repeat(12000).search(/a*b/)" << QString() << -1.0;
    QTest::newRow("a search past them") << "'a'.repeat(1e5).search(/a*b/)" << steps << 0.0;
    QTest::newRow("nested repetitions") << "'a'.repeat(3000).search(/a*a*b/)" << steps << 0.0;
    QTest::newRow("String.raw") << "String.raw({ raw: Array(1e6).fill('x'.repeat(1e6)) }).length" << text << 0.0;
    QTest::newRow("URL search parameters")
        << "var u = new URLSearchParams(''); var s = 'x'.repeat(1e6); for (var i = 0; i < 100; ++i) u.append('k', s); u.toString().length"
        << text << 0.0;
}

void TstScriptRunner::nativeCallsAtAndPastTheirBounds()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(double, value);
    ScriptRunner runner;
    const ScriptRunner::Result result = evaluateWithinSeconds(runner, script);
    if (QTest::currentTestFailed())
        return;
    // Only a row with an empty error and a value other than 0 must succeed; the others must be
    // stopped, an empty error then standing for any stop.
    if (error.isEmpty() && value != 0) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.value, value);
    } else {
        expectStoppedAndTheEngineGoesOn(runner, result, error);
    }
}

// What the limits replace keeps what the engine's own functions give for scripts within them.
void TstScriptRunner::ordinaryScriptsGiveWhatTheEngineGives_data()
{
    QTest::addColumn<QString>("script");
    const char* const scripts[] = {
        "'a-b-c'.replace(/-/g, '+')",
        "'abcabc'.replace(/(b)(c)/g, '[$2$1$&$$$0$3$`$\\']')",
        "'abc'.replace('b', '[$&$`$\\'$$]')",
        "'x'.repeat(200000).replace(/x/g, function (m, p) { return p % 50000 ? '' : 'y'; })",
        "'x1y22'.repeat(30000).replace(/(\\d+)/g, '<$1>').slice(-20)",
        "'aaa'.replace(/a/g, function (m, p, s) { return p + s.length; })",
        "'a1b2c3'.split(/(\\d)/).join('|')",
        "'a,b,,c'.split(',', 3).join('|')",
        "'abc'.split('').reverse().join('')",
        "String('a1b22c333'.match(/\\d+/g))",
        "'xAx'.match(/a/i).index",
        "'x'.repeat(50000).match(/x/g).length + ''",
        "'abc'.search(/c/)",
        "[1, null, undefined, [2, 3], { toString: function () { return 'o'; } }].join(';')",
        "[1.5, 2].toLocaleString()",
        "String([, 1, , 2])",
        "String(new Float32Array([1.5, 2]))",
        "[1, 2].concat(3, [4, [5]], { length: 1, 0: 6 }).length",
        "[10, 9, 1].sort().join() + [10, 9, 1].sort(function (a, b) { return a - b; }).join()",
        "[3, 1, 2].map(function (x) { return x * this.k; }, { k: 2 }).join()",
        "[1, 2, 3].reduce(function (a, b) { return a + b; }) + [].reduce(function () {}, 'empty')",
        "JSON.stringify({ a: [1, 'x\\n\"', null, true, undefined, function () {}], b: { c: new Number(2), d: new String('s') } })",
        "JSON.stringify({ a: [1, { b: 2 }], c: 'x' }, null, 2)",
        "JSON.stringify({ a: 1, b: 2 }, function (k, v) { return k === 'a' ? undefined : v; }, '--')",
        "JSON.stringify({ toJSON: function () { return [1, 2]; } })",
        "JSON.stringify({ b: 1, a: 2 }, ['a'])",
        "JSON.stringify([new Date(0)])",
        "JSON.stringify(undefined) + ''",
        "JSON.stringify(JSON.parse('{\"a\":[1,2,{\"b\":\"c\"}]}', function (k, v) { return typeof v === 'number' ? v * 10 : v; }))",
        "String.raw({ raw: ['a', 'b', 'c'] }, 1, 2, 3)",
        "'x'.padStart(4, 'ab') + 'y'.padEnd(3) + '|'",
        "'\\u00df'.toUpperCase() + '\\u0130'.toLowerCase().length + 'e\\u0301'.normalize().length",
        "Object.keys('abc').join() + Object.entries({ a: 1 }).join()",
        "Array.from('abc', function (c) { return c + c; }).join()",
        "new Set([1, 1, 2, 'a']).size + new Map([[1, 2], ['a', 'b']]).size",
        "Math.max(1, '3', 2) + Math.min() + Math.hypot(3, '4')",
        "String.fromCharCode(72, 105) + String.fromCodePoint(0x1F600).length",
        "escape('a b') + encodeURIComponent('\\u00e9/')",
        "new Function('a', 'b', 'return a + b')(1, 2) + eval('1 + 1')",
        "Math.max.bind(null, 5)(3)",
        "new RegExp('a+', 'g').exec('baa')[0] + /a/.test('a') + String(new RegExp(/x/g, 'i'))",
        "new Uint8Array([1, 2, 3]).map(function (x) { return x * 2; }).join() + new Int16Array(3).length",
        "new ArrayBuffer(16).byteLength + new Array(3).length + Array(1, 2).length",
        "typeof new Proxy({}, {}) + new Proxy([1, 2], {}).length",
        "new URLSearchParams('b=2&a=1').toString()",
        "var o = { a: 1 }; Object.assign({}, o, 'xy').a",
        "[1, 2, 3].indexOf(2) + [1, 2, 3].includes('2') + ['a', 'b'].lastIndexOf('a')",
    };
    // Each script is its own row name, so a failure shows at once which script differs.
    for (const char* script : scripts)
        QTest::newRow(script) << QString::fromUtf8(script);
}

void TstScriptRunner::ordinaryScriptsGiveWhatTheEngineGives()
{
    QFETCH(QString, script);
    // The reference is an engine without limits, asked in the same run, so results that depend on
    // the engine or the locale need not be written down.
    QJSEngine plain;
    const QString expected = plain.evaluate(script).toString();
    ScriptRunner runner;
    // Goes to the engine directly because evaluate() accepts only results that read as numbers,
    // and many of these are texts. An error also compares by its text.
    QCOMPARE(runner.engine()->evaluate(script).toString(), expected);
}

// An exception that leaves the engine (an allocation inside it that failed after all) ends that
// evaluation at the memory limit; the program goes on with a new engine, limits and all.
void TstScriptRunner::anExceptionOutOfTheEngineEndsOnlyThatEvaluation()
{
#if defined(__SANITIZE_ADDRESS__)
    // The engine the exception left half-way is kept to the end, never destroyed; what it holds
    // is reached only from its own mapped heap, which the leak check does not look into.
    __lsan::ScopedDisabler keptEngine;
#endif
    ScriptRunner runner;
    Thrower thrower;
    // The object lives on this function's stack. Without this call the engine would own it, as it
    // has no parent, and its garbage collector could delete it.
    QJSEngine::setObjectOwnership(&thrower, QJSEngine::CppOwnership);
    runner.engine()->globalObject().setProperty(QStringLiteral("thrower"), runner.engine()->newQObject(&thrower));
    runner.setVariable(QStringLiteral("U"), QStringLiteral("1.5"));
    // The global is set before the throw, so that its absence later proves the engine was
    // replaced. The sum is never reached.
    const ScriptRunner::Result thrown = runner.evaluate(QStringLiteral("var kept = 1; thrower.allocate() + Number(Js.U)"));
    QVERIFY(!thrown.ok);
    QVERIFY(thrown.outOfMemory);
    QCOMPARE(thrown.error, ScriptRunner::memoryLimitText());
    // The new engine has no globals of the old one, takes the view's values again, and holds the
    // limits.
    QCOMPARE(runner.evaluate(QStringLiteral("typeof kept + typeof thrower")).error,
             QStringLiteral("Script result is not a number: undefinedundefined"));
    runner.setVariable(QStringLiteral("U"), QStringLiteral("2.5"));
    const ScriptRunner::Result next = runner.evaluate(QStringLiteral("Number(Js.U) * 2"));
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.value, 5.0);
    // The replacement engine must refuse oversized calls, and the loop after this shows that the
    // time limit acts on it too.
    QCOMPARE(runner.evaluate(QStringLiteral("'abc'.repeat(1e9).length")).error,
             stopped(QStringLiteral("a text of more than 16777216 characters")));
    const ScriptRunner::Result endless = runner.evaluate(QStringLiteral("while (true) {}"));
    QVERIFY(endless.timedOut);
}

void TstScriptRunner::globalsLastAsLongAsTheRunner()
{
    ScriptRunner runner;
    // A var at the top level of one evaluation becomes a global that the next one can read, hence
    // 21 * 2 = 42 from a separate call.
    QVERIFY(runner.evaluate(QStringLiteral("var kept = 21; kept")).ok);
    QCOMPARE(runner.evaluate(QStringLiteral("kept * 2")).value, 42.0);
    runner.setVariable(QStringLiteral("U"), QStringLiteral("1.5"));
    // Setting a name again replaces its value, so the script must see 2.5.
    runner.setVariable(QStringLiteral("U"), QStringLiteral("2.5"));
    QCOMPARE(runner.evaluate(QStringLiteral("Number(Js.U)")).value, 2.5);
}

// Runs under a QCoreApplication, so no window system is needed. The moc output is included below
// because classes with Q_OBJECT are defined in this source itself and not in a header.
QTEST_GUILESS_MAIN(TstScriptRunner)
#include "tst_ScriptRunner.moc"
