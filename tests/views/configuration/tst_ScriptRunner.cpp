#include "views/configuration/ScriptRunner.h"

#include "platform/ProcessMemory.h"

#include <QElapsedTimer>
#include <QtTest>

// The script engine of the configuration view: results that read as numbers, and every other end
// of a script said as an error, the endless one stopped at the time limit.
class TstScriptRunner : public QObject
{
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void endlessScriptIsStoppedAndTheEngineGoesOn();
    void everyScriptEndsWithinItsLimits_data();
    void everyScriptEndsWithinItsLimits();
    void globalsLastAsLongAsTheRunner();
};

void TstScriptRunner::results_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("converted variable") << "Number(Js.U) * 2" << true << 460.25 << QString();
    QTest::newRow("math library") << "Math.sqrt(Number(Js.I) * 4)" << true << 3.0 << QString();
    QTest::newRow("program's last value") << "var x = 3; x + 1" << true << 4.0 << QString();
    QTest::newRow("texts joined, not added") << "Js.U + Js.U" << false << 0.0
                                             << "Script result is not a number: 230.125230.125";
    QTest::newRow("unknown variable") << "Js.P" << false << 0.0 << "Script result is not a number: undefined";
    QTest::newRow("not infinite") << "1 / 0" << false << 0.0 << "Script result is not a number: Infinity";
    QTest::newRow("reference error") << "nothing + 1" << false << 0.0
                                     << "Script error: ReferenceError: nothing is not defined";
    QTest::newRow("thrown number") << "throw 5" << false << 0.0 << "Script error: 5";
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
    QVERIFY(!result.timedOut);
    if (result.ok)
        QCOMPARE(result.value, value);
}

void TstScriptRunner::endlessScriptIsStoppedAndTheEngineGoesOn()
{
    ScriptRunner runner;
    const ScriptRunner::Result endless = runner.evaluate(QStringLiteral("while (true) {}"));
    QVERIFY(!endless.ok);
    QVERIFY(endless.timedOut);
    QCOMPARE(endless.error, ScriptRunner::timeLimitText());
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
    QTest::newRow("a result whose text never comes") << "({ toString: function () { while (true) {} } })" << time;
    QTest::newRow("a result whose text throws") << "({ toString: function () { throw 'no text'; } })"
                                                << "Script error: Error: no text";
    QTest::newRow("a result whose value never comes")
        << "({ valueOf: function () { while (true) {} }, toString: function () { while (true) {} } })" << time;
    QTest::newRow("sorting three million elements")
        << "var a = [5, 3]; a.length = 3000000; a.sort(); a[0]"
        << "Script error: RangeError: Script stopped: sorting more than 100000 elements";
    QTest::newRow("filling a hundred million elements") << "new Array(1e8).fill(1).length"
                                                        << "Script error: RangeError: Script stopped: more than 1000000 elements";
    QTest::newRow("the array's own constructor") << "new ([].constructor)(1e8).length"
                                                 << "Script error: RangeError: Script stopped: more than 1000000 elements";
    QTest::newRow("a long sparse array filled") << "var a = []; a[5e7] = 1; a.fill(2); 1"
                                                << "Script error: RangeError: Script stopped: more than 1000000 elements";
    QTest::newRow("a typed array of two gigabytes") << "new Float64Array(2.5e8).length"
                                                    << "Script error: RangeError: Script stopped: more than 1000000 elements";
    QTest::newRow("a buffer of two gigabytes") << "new ArrayBuffer(2e9).byteLength"
                                               << "Script error: RangeError: Script stopped: more than 1000000 elements";
    QTest::newRow("a repeated text") << "'abc'.repeat(1e9).length"
                                     << "Script error: RangeError: Script stopped: a text of more than 16777216 characters";
    QTest::newRow("a text doubled without end") << "var s = 'x'; while (true) s += s; 1" << memory;
    // Whichever limit it meets first stops it (on a slow machine the time comes before the size).
    QTest::newRow("an array pushed without end") << "var a = []; while (true) a.push(1.5); 1" << QString();
    QTest::newRow("an array grown without end") << "var a = []; while (true) a[a.length] = 1.5; 1" << QString();
}

// The named inputs that ran for minutes or took gigabytes: each ends within 5 s with what stopped
// it, well under 1 GB, and the engine goes on.
void TstScriptRunner::everyScriptEndsWithinItsLimits()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    ScriptRunner runner;
    QElapsedTimer clock;
    clock.start();
    const ScriptRunner::Result result = runner.evaluate(script);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!result.ok);
    if (error.isEmpty()) {
        QVERIFY2(result.error.contains(QStringLiteral("Script stopped")), qPrintable(result.error));
    } else {
        QCOMPARE(result.error, error);
        QCOMPARE(result.timedOut, error == ScriptRunner::timeLimitText());
        QCOMPARE(result.outOfMemory, error == ScriptRunner::memoryLimitText());
    }
    QVERIFY(ProcessMemory::residentBytes() < 1024LL * 1024 * 1024);
    const ScriptRunner::Result next = runner.evaluate(QStringLiteral("[3, 1, 2].sort()[0] + new Array(3).length"));
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.value, 4.0);
}

void TstScriptRunner::globalsLastAsLongAsTheRunner()
{
    ScriptRunner runner;
    QVERIFY(runner.evaluate(QStringLiteral("var kept = 21; kept")).ok);
    QCOMPARE(runner.evaluate(QStringLiteral("kept * 2")).value, 42.0);
    runner.setVariable(QStringLiteral("U"), QStringLiteral("1.5"));
    runner.setVariable(QStringLiteral("U"), QStringLiteral("2.5"));
    QCOMPARE(runner.evaluate(QStringLiteral("Number(Js.U)")).value, 2.5);
}

QTEST_GUILESS_MAIN(TstScriptRunner)
#include "tst_ScriptRunner.moc"
