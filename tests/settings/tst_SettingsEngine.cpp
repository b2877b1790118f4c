/*
 * Calls the shared settings code directly, without a form or an analyser, and holds it to exact
 * results. The text and option tests are mostly tables that pair an input with the value, the
 * decoded numbers or the full refusal message expected. The queue is followed through signal spies
 * and the inbox through a log, because with those two the order of events is what matters. Only
 * the time limit test has to let the event loop run; the rest finishes within plain calls. Each
 * test creates the objects it uses, so the tests do not depend on one another.
 */
#include "settings/engine/CommandText.h"
#include "settings/engine/ElementOptions.h"
#include "settings/engine/ReadbackQueue.h"
#include "settings/engine/ReplyInbox.h"
#include "settings/engine/ReplyText.h"
#include "tests/support/UnsafeCommandTexts.h"

#include <QSignalSpy>
#include <QtTest>

// What the settings forms share without widgets: the readers of reply values, the option tables
// decoded from the identification, the guard of typed values and the query queue with its time
// limit.
class TestSettingsEngine : public QObject
{
    Q_OBJECT
private slots:
    void valuesAfterTheLastBlank_data();
    void valuesAfterTheLastBlank();
    void rangeValuesWithUnits_data();
    void rangeValuesWithUnits();
    void elementValuesAndFilters();
    void optionCodeDecodesPerElement_data();
    void optionCodeDecodesPerElement();
    void optionTablesBelongToTheirOwner();
    void textsThatCannotStandInACommandLineAreRefused_data();
    void textsThatCannotStandInACommandLineAreRefused();
    void typedNumbersWithinTheirRange_data();
    void typedNumbersWithinTheirRange();
    void queueSendsOneQueryAtATimeAndFinishesOnce();
    void queryWithoutReplyIsGivenUpAfterTheTimeLimit();
    void inboxAppliesALateReplyAfterTheCurrentOne();
};

// Both readers return an optional, and the tables write "-" where it is empty. This keeps a
// missing value apart from a value of 0.
void TestSettingsEngine::valuesAfterTheLastBlank_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("value"); // "-" for none
    QTest::addColumn<QString>("onOff"); // "1", "0" or "-" for none
    QTest::newRow("short item") << "AUTO 1" << "1" << "1";
    // A number other than 0 counts as on, so 300 reads as "1" in the last column even though this
    // item is no switch. The caller has to know which items are switches.
    QTest::newRow("full header") << ":INPUT:VOLTAGE:RANGE 300" << "300" << "1";
    QTest::newRow("word on") << ":HOLD ON" << "ON" << "1";
    QTest::newRow("word off in lower case") << ":HOLD off" << "off" << "0";
    QTest::newRow("zero") << "FREQENCY 0" << "0" << "0";
    // Without a blank the text is all header. Returning it whole would make the header look like a
    // value, so there is no value at all; the same goes for a blank with nothing after it.
    QTest::newRow("no blank: no value") << "VOLTAGE:RANGE" << "-" << "-";
    QTest::newRow("blank at the end: no value") << "WIRING " << "-" << "-";
    QTest::newRow("not a switch") << "TYPE LINear" << "LINear" << "-";
    QTest::newRow("empty") << "" << "-" << "-";
}

void TestSettingsEngine::valuesAfterTheLastBlank()
{
    QFETCH(QString, part);
    QFETCH(QString, value);
    QFETCH(QString, onOff);
    const std::optional<QString> v = ReplyText::valueAfterLastBlank(part);
    QCOMPARE(v.value_or(QStringLiteral("-")), value);
    // onOffValue is asked only when there is a value, so a "-" in the last column means either
    // that nothing followed the header or that the word, such as "LINear", is no switch.
    const std::optional<bool> on = v ? ReplyText::onOffValue(*v) : std::nullopt;
    QCOMPARE(on ? QString::number(int(*on)) : QStringLiteral("-"), onOff);
}

// Results are in amperes or volts. "MA" and "MV" mean thousandths in either letter case, so
// "500MA" is 0.5 and not 500 million. Text that is no number gives 0, which a caller cannot tell
// from a real 0.
void TestSettingsEngine::rangeValuesWithUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("milliamperes") << "500MA" << 0.5;
    QTest::newRow("millivolts lower case") << "50mv" << 0.05;
    QTest::newRow("amperes") << "5A" << 5.0;
    QTest::newRow("volts") << " 300V " << 300.0;
    QTest::newRow("bare number") << "2.5" << 2.5;
    QTest::newRow("not a number") << "EXTERNAL" << 0.0;
}

void TestSettingsEngine::rangeValuesWithUnits()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference, so a result such as 0.05 need not match
    // to the last bit.
    QCOMPARE(ReplyText::parseRangeValue(text), value);
}

void TestSettingsEngine::elementValuesAndFilters()
{
    // Elements count from 1, which leaves 0 free to mean that the text names no element. All
    // digits after the word are read, so "element12" is 12 and not 1.
    QCOMPARE(ReplyText::elementNumber(QStringLiteral(":INPUT:SCALING:VT:ELEMENT3 2.0")), 3);
    QCOMPARE(ReplyText::elementNumber(QStringLiteral("element12 x")), 12);
    QCOMPARE(ReplyText::elementNumber(QStringLiteral(":RATE 1")), 0);
    double v = 0;
    QVERIFY(ReplyText::parseElementValue(QStringLiteral("ELEMENT2 1.500"), &v));
    QCOMPARE(v, 1.5);
    QVERIFY(!ReplyText::parseElementValue(QStringLiteral("ELEMENT2"), &v));
    double values[4] = {1, 1, 1, 1};
    // The number in the text picks the place, shifted by one: ELEMENT4 goes to values[3]. The last
    // argument is the length of the array.
    ReplyText::parseElementValues(QStringLiteral(":INPUT:CURRENT:SRATIO:ELEMENT4 40.0"), values, 4);
    QCOMPARE(values[3], 40.0);
    // Semicolons and commas both split, blanks around a token are trimmed and empty tokens are
    // dropped, so six separators leave just four tokens. A caller therefore cannot tell from the
    // result that a place was left empty.
    QCOMPARE(ReplyText::splitReplyTokens(QStringLiteral(" a ;;b, c,,;d ")), QStringList({"a", "b", "c", "d"}));
    QVERIFY(ReplyText::isErrorReply(QStringLiteral("-113,\"Undefined header\"")));
    // A negative number alone may be an ordinary value. It takes the message after the number to
    // make it an error reply.
    QVERIFY(!ReplyText::isErrorReply(QStringLiteral("-113")));
    bool on = true;
    double kHz = 0;
    // A frequency outside 0.1 to 100 kHz is moved to the nearer limit instead of being refused:
    // 250 becomes 100 and 0.05 becomes 0.1. Text that is neither a number nor a switch word makes
    // the function return false.
    QVERIFY(ReplyText::parseFilterValue(QStringLiteral("250"), &on, &kHz));
    QVERIFY(on);
    QCOMPARE(kHz, 100.0);
    QVERIFY(ReplyText::parseFilterValue(QStringLiteral("0.05"), &on, &kHz));
    QCOMPARE(kHz, 0.1);
    QVERIFY(ReplyText::parseFilterValue(QStringLiteral("off"), &on, &kHz));
    QVERIFY(!on);
    QVERIFY(!ReplyText::parseFilterValue(QStringLiteral("abc"), &on, &kHz));
}

// The first four characters of the code are skipped and each element then takes two. The first of
// the pair sets the highest voltage and the current rating, the second the four sensor entries.
void TestSettingsEngine::optionCodeDecodesPerElement_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("tables"); // per element: maxVolt/rating/has/scale/start/flag
    QTest::addColumn<bool>("differ");
    // Element 1 has "A2": A gives 1000 and 40, 2 gives 1/1/0/0. Element 2 has "B3": B gives 1000
    // and 50, 3 gives 1/1/0/1. Element 3 has "C4": C gives 1500 and 0, 4 gives 1/2/1/0.
    QTest::newRow("three different elements") << "1234A2B3C4" << 3
                                              << "1000/40/1/1/0/0 1000/50/1/1/0/1 1500/0/1/2/1/0" << true;
    QTest::newRow("alike elements") << "1234080808" << 3 << "0/0/1/10/3/0 0/0/1/10/3/0 0/0/1/10/3/0" << false;
    // One pair only, so elements 2 and 3 keep their zeros. They are still compared, which makes
    // the elements differ.
    QTest::newRow("9 and 5") << "SN0095" << 1 << "1000/5/1/2/1/1 0/0/0/0/0/0 0/0/0/0/0/0" << true;
    // "F9" is decoded and the single "7" after it is ignored, because an element needs both
    // characters.
    QTest::newRow("code too short for a second element") << "SN00F97" << 1
                                                          << "1500/50/1/10/3/1 0/0/0/0/0/0 0/0/0/0/0/0" << true;
    // The unknown "a" leaves voltage and rating at 0, yet the "9" after it is still decoded and
    // the element is counted.
    QTest::newRow("lower case leaves the entries") << "SN00a9" << 1 << "0/0/1/10/3/1 0/0/0/0/0/0 0/0/0/0/0/0" << true;
    QTest::newRow("nothing to decode") << "SN00" << 0 << "0/0/0/0/0/0 0/0/0/0/0/0 0/0/0/0/0/0" << false;
}

void TestSettingsEngine::optionCodeDecodesPerElement()
{
    QFETCH(QString, code);
    QFETCH(int, elements);
    QFETCH(QString, tables);
    QFETCH(bool, differ);
    ElementOptions options(3);
    // The return value is the number of elements that had a full pair, not the number the tables
    // were made for.
    QCOMPARE(options.decode(code), elements);
    QStringList got;
    for (int e = 0; e < 3; ++e)
        got << QStringLiteral("%1/%2/%3/%4/%5/%6")
                   .arg(options.gMaxVolt[e])
                   .arg(options.gCurrInput[e])
                   .arg(options.gHasSensor[e])
                   .arg(options.gSensorScale[e])
                   .arg(options.gSensorStart[e])
                   .arg(options.gSensorFlag[e]);
    QCOMPARE(got.join(QLatin1Char(' ')), tables);
    QCOMPARE(options.elementsDiffer(), differ);
}

// The second decode must not reach the first object. With common tables, the first would read 5
// here instead of 40 and would lose its sensor on element 4.
void TestSettingsEngine::optionTablesBelongToTheirOwner()
{
    ElementOptions first(4);
    ElementOptions second(4);
    first.decode(QStringLiteral("SN00A2A2A2A2"));
    second.decode(QStringLiteral("SN0090909090"));
    QCOMPARE(first.gCurrInput[0], 40);
    QCOMPARE(second.gCurrInput[0], 5);
    QCOMPARE(first.gHasSensor[3], 1);
    QCOMPARE(second.gHasSensor[3], 0);
}

// A null reason means the text is accepted. The guard looks at characters and not at sense, so
// letters, commas and blanks pass here; whether a text is a number is checked elsewhere.
void TestSettingsEngine::textsThatCannotStandInACommandLineAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("number") << "1.000" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("blank and letters") << " 2.5 abc" << QString();
    QTest::newRow("item code") << "U,1" << QString();
    // Letters and blanks beyond ASCII pass as long as Latin-1 has them, since each then fits the
    // single byte the link sends.
    QTest::newRow("Latin-1 letter") << QStringLiteral("\u00c4\u00e9") << QString();
    QTest::newRow("no-break space") << QStringLiteral("1\u00a02") << QString();
    for (const UnsafeCommandText& t : unsafeCommandTexts())
        QTest::newRow(t.name) << t.text << t.reason;
    // This character takes two UTF-16 units in a QString. The reason must name the one code point,
    // not its two halves.
    QTest::newRow("character past the basic plane")
        << QStringLiteral("1") + QString::fromUcs4(U"\U0001F600") << "U+1F600, which the analyser's Latin-1 text cannot carry";
}

// Whatever the guard takes survives the link's Latin-1 and holds no separator or control byte.
void TestSettingsEngine::textsThatCannotStandInACommandLineAreRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QCOMPARE(CommandText::unsafeReason(text), reason);
    // The two functions must agree, so that a form asking only for yes or no refuses the same
    // texts as one that shows the reason.
    QCOMPARE(CommandText::isSafeValue(text), reason.isNull());
    if (reason.isNull()) {
        // toLatin1 replaces what it cannot hold, so a text that comes back unchanged had nothing
        // to lose.
        QCOMPARE(QString::fromLatin1(text.toLatin1()), text);
        QCOMPARE(CommandText::textRefusal(QStringLiteral("VT"), text), QString());
    } else {
        QCOMPARE(CommandText::textRefusal(QStringLiteral("VT"), text),
                 QStringLiteral("The field \"VT\" holds %1: nothing was sent to the analyser.").arg(reason));
        // A NUL would end the message early wherever it is handled as a C string, so the text made
        // for display may not contain one.
        QVERIFY2(!CommandText::shown(text).contains(QChar(0)), qPrintable(CommandText::shown(text)));
    }
}

// The templates keep the full wording in one place. In the last one, %1 is the typed text and %2
// and %3 are the limits, which themselves are still accepted.
void TestSettingsEngine::typedNumbersWithinTheirRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("refusal");
    const QString none = QStringLiteral("The field \"F\" holds \"%1\", which is no number: nothing was sent to the analyser.");
    const QString noWhole = QStringLiteral("The field \"F\" holds \"%1\", which is no whole number: nothing was sent to the analyser.");
    const QString outside = QStringLiteral("The field \"F\" holds %1, outside %2 to %3: nothing was sent to the analyser.");
    QTest::newRow("ratio") << "2" << false << QString();
    QTest::newRow("ratio with blanks and exponent") << " 1.5e2 " << false << QString();
    QTest::newRow("lowest ratio") << "0.0001" << false << QString();
    QTest::newRow("highest ratio") << "99999.9999" << false << QString();
    QTest::newRow("ratio of 0") << "0" << false << outside.arg("0", "0.0001", "99999.9999");
    QTest::newRow("ratio past the highest") << "100000" << false << outside.arg("100000", "0.0001", "99999.9999");
    QTest::newRow("negative ratio") << "-2" << false << outside.arg("-2", "0.0001", "99999.9999");
    // Too large for a double, so it is reported as no number and not as outside the range.
    QTest::newRow("exponent past a double") << "1e999999" << false << none.arg("1e999999");
    // The message quotes the first 60 characters and an ellipsis, so a huge text cannot blow up
    // the message box.
    QTest::newRow("a megabyte of digits") << QString(1 << 20, QLatin1Char('9')) << false
                                         << none.arg(QString(60, QLatin1Char('9')) + QChar(0x2026));
    // Blank is accepted for both kinds of field; a timer may be sent with places left empty.
    QTest::newRow("left blank") << "  " << false << QString();
    QTest::newRow("letters") << "2*RST" << false << none.arg("2*RST");
    QTest::newRow("a command after the number") << "1:SYST:INJ" << false << none.arg("1:SYST:INJ");
    QTest::newRow("separator") << "1;:SYST:INJ" << false
                               << "The field \"F\" holds \";\": nothing was sent to the analyser.";
    // The NUL is added as a QChar because a plain C string would end at it. The digit before it
    // must not be enough for the text to pass.
    QTest::newRow("NUL after the number") << QStringLiteral("1") + QChar(0) + ":SYST:INJ" << true
                                          << "The field \"F\" holds the control character U+0000: nothing was sent to the analyser.";
    QTest::newRow("hours") << "99999" << true << QString();
    QTest::newRow("hours past the timer") << "100000" << true << outside.arg("100000", "0", "99999");
    QTest::newRow("negative hours") << "-1" << true << outside.arg("-1", "0", "99999");
    QTest::newRow("hours with a point") << "1.5" << true << noWhole.arg("1.5");
    // Does not fit an int, so it counts as no whole number, while 100000 above fits and is
    // reported as outside the limits.
    QTest::newRow("hours past an int") << "99999999999" << true << noWhole.arg("99999999999");
    QTest::newRow("hours left blank") << "" << true << QString();
}

// A scaling value between 0.0001 and 99999.9999, a timer's hours a whole number up to 99999, or a
// field left blank: the refusal names the field.
void TestSettingsEngine::typedNumbersWithinTheirRange()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(QString, refusal);
    if (whole) {
        // -7 lies outside the permitted 0 to 99999, so finding it afterwards proves that a refused
        // text left the caller's variable untouched.
        int value = -7;
        QCOMPARE(CommandText::wholeNumberRefusal(QStringLiteral("F"), text, 0, CommandText::TimerHoursMost, &value),
                 refusal);
        QCOMPARE(value, refusal.isNull() ? text.trimmed().toInt() : -7); // blank reads 0
    } else {
        QCOMPARE(CommandText::numberRefusal(QStringLiteral("F"), text, CommandText::ScalingLowest,
                                            CommandText::ScalingHighest),
                 refusal);
        // isNumber judges the form of the text, not its range. "0" is refused as a ratio but is a
        // number; a blank field is accepted but is none.
        QCOMPARE(CommandText::isNumber(text),
                 (refusal.isNull() && !text.trimmed().isEmpty()) || refusal.contains(QLatin1String("outside")));
    }
}

void TestSettingsEngine::queueSendsOneQueryAtATimeAndFinishesOnce()
{
    ReadbackQueue queue;
    // The spies have to be in place before start(), which sends the first query within the call
    // itself.
    QSignalSpy sent(&queue, &ReadbackQueue::querySent);
    QSignalSpy finished(&queue, &ReadbackQueue::finished);
    QVERIFY(queue.start({"A?", "B?"}));
    QVERIFY(queue.isRunning());
    QCOMPARE(sent.size(), 1);
    QCOMPARE(queue.current(), QStringLiteral("A?"));
    QVERIFY(!queue.start({"C?"})); // a second start while running is ignored
    // next() stands for an arrived reply: it sends the following query, or ends the run when none
    // is left.
    queue.next();
    QCOMPARE(sent.last().at(0).toString(), QStringLiteral("B?"));
    queue.next();
    QVERIFY(!queue.isRunning());
    QVERIFY(queue.current().isEmpty());
    queue.next(); // a late reply after the end
    // The extra call after the end neither reports a second finish nor sends anything, and the two
    // queries in total show that "C?" was dropped rather than kept for later.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(sent.size(), 2);
}

void TestSettingsEngine::queryWithoutReplyIsGivenUpAfterTheTimeLimit()
{
    ReadbackQueue queue;
    queue.setTimeLimit(50);
    QSignalSpy timedOut(&queue, &ReadbackQueue::queryTimedOut);
    QSignalSpy finished(&queue, &ReadbackQueue::finished);
    // The queue reports the timeout and leaves going on to its owner. Here "A?" times out and
    // next() sends "B?", which times out in turn, and the next() after that finishes the run: two
    // timeouts, one finish.
    connect(&queue, &ReadbackQueue::queryTimedOut, &queue, [&queue] { queue.next(); });
    queue.start({"A?", "B?"});
    // The time limit needs a running event loop, which wait() provides. It returns as soon as the
    // signal comes, so the 5000 ms are an upper bound for slow machines and not the usual
    // duration.
    QVERIFY(finished.wait(5000));
    QCOMPARE(timedOut.size(), 2);
    QCOMPARE(timedOut.at(0).at(0).toString(), QStringLiteral("A?"));
    QCOMPARE(finished.size(), 1);
    // An answered query stops its time limit.
    QSignalSpy sent(&queue, &ReadbackQueue::querySent);
    queue.setTimeLimit(ReadbackQueue::DefaultTimeLimitMs);
    queue.start({"C?"});
    queue.next();
    QCOMPARE(finished.size(), 2);
    QCOMPARE(timedOut.size(), 2);
}

// An idle inbox runs a posted job at once, so the log is complete when post() returns. A job
// posted while another runs is held until that one has ended, which keeps one reply from being
// applied in the middle of another.
void TestSettingsEngine::inboxAppliesALateReplyAfterTheCurrentOne()
{
    ReplyInbox inbox;
    QStringList log;
    inbox.post([&] {
        log << "first begins";
        // Posted from inside the running job, as happens when a reply arrives during a nested
        // event loop. Run directly, "late reply" would stand between "first begins" and "first
        // ends".
        inbox.post([&] { log << "late reply"; });
        log << "first ends";
    });
    QCOMPARE(log, QStringList({"first begins", "first ends", "late reply"}));
    // The busy state must be cleared after the held job as well, or later replies would be queued
    // and not applied.
    QVERIFY(!inbox.isBusy());
}

// Supplies main() and runs the slots; the moc output included after it is required because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSettingsEngine)
#include "tst_SettingsEngine.moc"
