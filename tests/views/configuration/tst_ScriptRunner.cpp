#include "views/configuration/ScriptRunner.h"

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
