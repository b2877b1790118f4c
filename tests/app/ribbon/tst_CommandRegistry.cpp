/*
 * Binds ids to callbacks that take a bool, runs them through execute and checks which ones ran and
 * with what value. The registry is one process-wide instance, so ids registered in one test are
 * still there for the next. A callback that outlives its test would hold references to dead
 * locals, which is why bindings are overwritten.
 */
#include "app/CommandRegistry.h"

#include <QtTest>

class tst_CommandRegistry : public QObject
{
    Q_OBJECT

private slots:
    void runsTheActionWithTheCheckedState();
    void secondRegistrationReplacesTheFirst();
    void unknownIdsAreOnlyReported_data();
    void unknownIdsAreOnlyReported();
    void idsAreListedInKeyOrder();
};

void tst_CommandRegistry::runsTheActionWithTheCheckedState()
{
    QList<bool> seen;
    CommandRegistry::instance().registerCommand(QStringLiteral("equ_display_numericalview"),
                                                [&seen](bool checked) { seen << checked; });
    CommandRegistry::instance().execute(QStringLiteral("equ_display_numericalview"), true);
    CommandRegistry::instance().execute(QStringLiteral("equ_display_numericalview"), false);
    // The bool given to execute reaches the callback unchanged and in call order.
    QCOMPARE(seen, QList<bool>({true, false}));
    // Overwrites the callback before the list it refers to goes out of scope.
    CommandRegistry::instance().registerCommand(QStringLiteral("equ_display_numericalview"), {});
}

void tst_CommandRegistry::secondRegistrationReplacesTheFirst()
{
    QString ran;
    CommandRegistry::instance().registerCommand(QStringLiteral("vie_layout_tile"), [&ran](bool) { ran += "first"; });
    CommandRegistry::instance().registerCommand(QStringLiteral("vie_layout_tile"), [&ran](bool) { ran += "second"; });
    CommandRegistry::instance().execute(QStringLiteral("vie_layout_tile"), false);
    // Running both callbacks would give "firstsecond".
    QCOMPARE(ran, QStringLiteral("second"));
    CommandRegistry::instance().registerCommand(QStringLiteral("vie_layout_tile"), {});
}

void tst_CommandRegistry::unknownIdsAreOnlyReported_data()
{
    QTest::addColumn<QString>("id");
    // Differs from the registered CountCode in case alone.
    QTest::newRow("other case") << QStringLiteral("countcode");
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing blank") << QStringLiteral("CountCode ");
}

void tst_CommandRegistry::unknownIdsAreOnlyReported()
{
    QFETCH(QString, id);
    bool ran = false;
    CommandRegistry::instance().registerCommand(QStringLiteral("CountCode"), [&ran](bool) { ran = true; });
    // Has to be set before execute; the test fails if the message does not come.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Command not found: ") + id));
    CommandRegistry::instance().execute(id, true);
    QVERIFY(!ran);
    // Proves that the binding was in place while the other id ran nothing.
    CommandRegistry::instance().execute(QStringLiteral("CountCode"), true);
    QVERIFY(ran);
}

void tst_CommandRegistry::idsAreListedInKeyOrder()
{
    CommandRegistry& registry = CommandRegistry::instance();
    registry.registerCommand(QStringLiteral("connect_all_equip"), [](bool) {});
    registry.registerCommand(QStringLiteral("show_yibiao"), [](bool) {});
    registry.registerCommand(QStringLiteral("CountCode"), [](bool) {});
    const QStringList ids = registry.commandIds();
    // Upper-case C (67) sorts before lower-case c (99).
    QVERIFY(ids.indexOf("CountCode") < ids.indexOf("connect_all_equip"));
    QVERIFY(ids.indexOf("connect_all_equip") < ids.indexOf("show_yibiao"));
    QStringList sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ids, sorted);
}

QTEST_GUILESS_MAIN(tst_CommandRegistry)
#include "tst_CommandRegistry.moc"
