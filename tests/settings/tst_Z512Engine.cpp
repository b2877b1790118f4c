/*
 * Drives the Z512 models directly, without a form: each test builds a fresh model, hands it reply
 * text or a choice, and compares the stored arrays or the returned command text with literals.
 * Tests with a data function run once per row, so no state passes from one row to the next.
 * Several command builders also change the model they belong to, which is why the tests check the
 * returned text and then the fields. Elements are numbered from 1 in texts and in most arguments
 * but from 0 in the arrays, so ELEMENT3 is found at index 2.
 */
#include "settings/engine/ElementOptions.h"
#include "settings/engine/Z512Inputs.h"
#include "settings/engine/Z512Integration.h"
#include "settings/engine/Z512Ranges.h"
#include "settings/engine/Z512Text.h"
#include "settings/engine/Z512Wiring.h"

#include <QtTest>

// The Z512 form's models without widgets: range replies and lists, ladders, crest factor and value
// texts; wiring choices and replies; synchronisation, filter and scaling replies and commands;
// integration replies and commands; the rate text.
class TestZ512Engine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: a slot ending in _data is not a test itself but fills the
    // table for the slot of the same name without the ending, so the two must be renamed together.
    void rangeTokens_data();
    void rangeTokens();
    void rangeLists();
    void dialPositionsAndCrestFactor();
    void rangeTexts_data();
    void rangeTexts();
    void wiringChoices_data();
    void wiringChoices();
    void wiringReplies_data();
    void wiringReplies();
    void syncSources_data();
    void syncSources();
    void filtersAndScaling();
    void inputCommands();
    void integrationReplies_data();
    void integrationReplies();
    void integrationCommands();
    void rateTexts_data();
    void rateTexts();
};

namespace {
// Flattens the range state into one text so that a single comparison covers all four elements. A
// value is printed only when its known flag is set: a bare "E1" therefore means that nothing was
// recorded for element 1, and a value stored without its flag would not show here.
QString rangeState(const Z512Ranges& r)
{
    QStringList out;
    for (int e = 0; e < 4; ++e) {
        QString s = QStringLiteral("E%1").arg(e + 1);
        if (r.voltRangeKnown[e])
            s += QStringLiteral(" U=%1").arg(r.voltRangeValue[e]);
        if (r.voltAutoKnown[e])
            s += QStringLiteral(" UA=%1").arg(int(r.voltAuto[e]));
        // The "s" keeps a sensor range apart from a direct one: 0.05 is 50 mA without it and 50 mV
        // at the sensor input with it.
        if (r.currRangeKnown[e])
            s += QStringLiteral(" I=%1%2").arg(r.currRangeValue[e]).arg(r.currRangeIsSensor[e] ? "s" : "");
        if (r.currAutoKnown[e])
            s += QStringLiteral(" IA=%1").arg(int(r.currAuto[e]));
        out << s;
    }
    return out.join(QLatin1Char('|'));
}
}

void TestZ512Engine::rangeTokens_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("state");
    QTest::newRow("voltage range of element 3") << QStringList {":INPUT:VOLTAGE:RANGE:ELEMENT3 300V"}
                                                << "E1|E2|E3 U=300|E4";
    QTest::newRow("voltage auto on") << QStringList {":INPUT:VOLTAGE:AUTO:ELEMENT2 ON"} << "E1|E2 UA=1|E3|E4";
    // A header without a value must leave the known flag unset. It must not be taken as "off",
    // which would print UA=0.
    QTest::newRow("auto without value") << QStringList {":INPUT:VOLTAGE:AUTO:ELEMENT2"} << "E1|E2|E3|E4";
    QTest::newRow("range without value") << QStringList {":INPUT:VOLTAGE:RANGE:ELEMENT1"} << "E1|E2|E3|E4";
    // Values are stored in the base unit, so 500MA becomes 0.5.
    QTest::newRow("milliamperes") << QStringList {":INPUT:CURRENT:RANGE:ELEMENT1 500MA"} << "E1 I=0.5|E2|E3|E4";
    QTest::newRow("sensor range in one token") << QStringList {":INPUT:CURRENT:RANGE:ELEMENT4 EXTERNAL,50MV"}
                                               << "E1|E2|E3|E4 I=0.05s";
    // The page splits replies at commas: the sensor value follows as a token of its own.
    QTest::newRow("sensor range split at its comma")
        << QStringList {":INPUT:CURRENT:RANGE:ELEMENT2 EXTERNAL", "50MV", ":INPUT:CURRENT:AUTO:ELEMENT2 1"}
        << "E1|E2 I=0.05s IA=1|E3|E4";
    // The same kind of bare value as above, but with no sensor range waiting for it: it belongs to
    // no element and is dropped.
    QTest::newRow("value without element") << QStringList {"300V"} << "E1|E2|E3|E4";
    QTest::newRow("element 5") << QStringList {":INPUT:VOLTAGE:RANGE:ELEMENT5 300V"} << "E1|E2|E3|E4";
}

void TestZ512Engine::rangeTokens()
{
    QFETCH(QStringList, tokens);
    QFETCH(QString, state);
    Z512Ranges ranges;
    // The tokens go into one object in order, because a split sensor range depends on what the
    // token before it left behind.
    for (const QString& t : tokens)
        ranges.applyRangeReply(t);
    QCOMPARE(rangeState(ranges), state);
}

void TestZ512Engine::rangeLists()
{
    bool inVolts = false;
    // The words before the first comma are the header, and the values come back in ascending order
    // whatever the order of the reply: 600, 300, 15 gives 15, 300, 600.
    QCOMPARE(Z512Ranges::parseRangeList(QStringLiteral("ELEMENT1:VOLTAGE,600V,300V,15V"), &inVolts),
             QList<double>({15, 300, 600}));
    QVERIFY(inVolts);
    QCOMPARE(Z512Ranges::parseRangeList(QStringLiteral("ELEMENT1:CURRENT,20MA,5A"), &inVolts), QList<double>({0.02, 5}));
    QVERIFY(!inVolts);
    // The repeated word EXTERNAL is no number and is skipped. The unit of the values decides the
    // flag, so a CURRENT header with MV and V still reports volts.
    QCOMPARE(Z512Ranges::parseRangeList(QStringLiteral("E1:CURRENT:EXTERNAL,EXTERNAL,50MV,1V"), &inVolts),
             QList<double>({0.05, 1}));
    QVERIFY(inVolts);
    // The flag is still true from the call before, so the false below proves that this call wrote
    // it: one value in amperes among the volts is enough to make the list not a volt list.
    Z512Ranges::parseRangeList(QStringLiteral("E1,50MV,1A"), &inVolts);
    QVERIFY(!inVolts);
    QVERIFY(Z512Ranges::parseRangeList(QStringLiteral("no comma"), &inVolts).isEmpty());

    Z512Ranges ranges;
    // These two counts are set for elements that the reply below does not name in that kind of
    // list, to show which old counts a reply clears and which it leaves.
    ranges.devSensorRangeCount[3] = 2;
    ranges.devVoltRangeCount[2] = 3;
    // Twenty values, 1 A to 20 A, are more than the model keeps: the stored count stops at 16.
    QString many = QStringLiteral("ELEMENT2:CURRENT");
    for (int i = 1; i <= 20; ++i)
        many += QStringLiteral(",%1A").arg(i);
    ranges.applyRangeListReply(QStringLiteral("ELEMENT1:VOLTAGE,15V,30V;CURRENT,5A,2A;") + many
                               + QStringLiteral(";ELEMENT2:CURRENT:EXTERNAL,50MV,100MV"));
    QVERIFY(ranges.rangesFromDevice);
    QCOMPARE(ranges.devVoltRangeCount[0], 2);
    // A line without an element belongs to the element named before it.
    QCOMPARE(ranges.devCurrRangeCount[0], 2);
    // The reply gave 5 A before 2 A. The stored list is ascending, and a dial position is an index
    // into such a list, so the order matters.
    QCOMPARE(ranges.devCurrRanges[0][0], 2.0);
    QCOMPARE(ranges.devCurrRangeCount[1], 16);
    QCOMPARE(ranges.devSensorRangeCount[1], 2);
    QVERIFY(ranges.sensorRangeInVolts[1]);
    QCOMPARE(ranges.devSensorRangeCount[3], 0); // cleared for elements the reply does not name
    QCOMPARE(ranges.devVoltRangeCount[2], 3);   // kept
}

void TestZ512Engine::dialPositionsAndCrestFactor()
{
    const QVector<double> volts = Z512Ranges::fixedVoltageLadder(false);
    QCOMPARE(Z512Ranges::nearestLadderIndex(volts, 300, Z512Ranges::VoltageTolerance), 5);
    // 400 lies 100 above 300 and 200 below 600, so the position of 300 is returned. A value above
    // the whole ladder, such as the 5000 below, ends at the last position, 8.
    QCOMPARE(Z512Ranges::nearestLadderIndex(volts, 400, Z512Ranges::VoltageTolerance), 5); // nearest, lower on a tie
    QCOMPARE(Z512Ranges::nearestLadderIndex(volts, 5000, Z512Ranges::VoltageTolerance), 8);
    // An empty ladder also gives 0, so the result alone does not prove that there is an entry to
    // read at that position.
    QCOMPARE(Z512Ranges::nearestLadderIndex({}, 1, 0.1), 0);

    ElementOptions options(4);
    options.decode(QStringLiteral("SN00909090A0")); // element 4 has a 40 A input
    Z512Ranges ranges;
    QCOMPARE(ranges.currentLadder(3, false, true).last(), 40.0);
    // A reported list of two ranges is pretended here. The answer 8 can then only come from the
    // built-in ladder of the 40 A input.
    ranges.devCurrRangeCount[3] = 2;
    ranges.rangesFromDevice = true;
    QCOMPARE(ranges.currentRangeCount(3, true), 8); // never the reported list for a high-current input
    // The pretended list is taken back so that the crest factor conversion below starts without
    // reported ranges.
    ranges.rangesFromDevice = false;
    ranges.devCurrRangeCount[3] = 0;

    ranges.voltRangeKnown[0] = true;
    ranges.voltRangeValue[0] = 300;
    ranges.currRangeKnown[0] = true;
    ranges.currRangeValue[0] = 5;
    ranges.currRangeKnown[3] = true;
    ranges.currRangeValue[3] = 40;
    // Going from crest factor 3 to 6 halves the ranges while the dial positions stay: 300 V
    // becomes 150 V and 5 A becomes 2.5 A. The result carries the new ranges of the chosen
    // element, index 0 here, and the model's own arrays are updated in the same call.
    const Z512Ranges::CrestMove move = ranges.convertForCrestFactor(3, 6, 0, false, false, 0, 0, options);
    QCOMPARE(move.voltage, 150.0);
    QCOMPARE(move.current, 2.5);
    QCOMPARE(ranges.voltRangeValue[0], 150.0);
    QCOMPARE(ranges.currRangeValue[0], 2.5);
    QCOMPARE(ranges.currRangeValue[3], 20.0); // the other element moves within its own ladder
    // With a single element chosen, an element without a remembered range stays without one. The
    // case with all elements below fills it in instead.
    QVERIFY(!ranges.voltRangeKnown[1]);

    // With all elements selected, a range chosen for one element keeps its own position: element 3
    // was set to 0.5 A and 600 V on its own, element 2 had nothing remembered.
    Z512Ranges all;
    all.voltRangeKnown[0] = all.currRangeKnown[0] = true;
    all.voltRangeValue[0] = 300;
    all.currRangeValue[0] = 5;
    all.voltRangeKnown[2] = all.currRangeKnown[2] = true;
    all.voltRangeValue[2] = 600;
    all.currRangeValue[2] = 0.5;
    // Element 3 keeps its own positions, 600 V to 300 V and 0.5 A to 0.25 A. Element 2 has nothing
    // remembered and takes over element 1's ranges, 300 V and 5 A, which become 150 V and 2.5 A.
    all.convertForCrestFactor(3, 6, 0, true, false, 0, 0, options);
    QCOMPARE(all.voltRangeValue[2], 300.0);
    QCOMPARE(all.currRangeValue[2], 0.25);
    QCOMPARE(all.voltRangeValue[1], 150.0);
    QCOMPARE(all.currRangeValue[1], 2.5);
    QCOMPARE(all.currRangeValue[3], 2.5); // the 40 A element without a range: element 1's range in its own ladder
}

void TestZ512Engine::rangeTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("amperes");
    QTest::addColumn<QString>("sensorVolts");
    QTest::addColumn<QString>("display");
    QTest::newRow("25 mA") << 0.025 << "25MA" << "25MV" << "0.025";
    // In these rows values below one are written in the milli unit, 0.5 as 500MA, and the larger
    // ones in the plain unit without trailing zeros. The display text never changes unit.
    QTest::newRow("0.5") << 0.5 << "500MA" << "500MV" << "0.5";
    QTest::newRow("2.5") << 2.5 << "2.5A" << "2.5V" << "2.5";
    QTest::newRow("10") << 10.0 << "10A" << "10V" << "10";
    QTest::newRow("1000") << 1000.0 << "1000A" << "1000V" << "1000";
}

void TestZ512Engine::rangeTexts()
{
    QFETCH(double, value);
    QFETCH(QString, amperes);
    QFETCH(QString, sensorVolts);
    QFETCH(QString, display);
    QCOMPARE(Z512Ranges::formatAmpereRange(value), amperes);
    QCOMPARE(Z512Ranges::sensorValueText(value, true), sensorVolts);
    // With the second argument false, the sensor text must be the same as the ampere text, so a
    // range is written alike on both paths.
    QCOMPARE(Z512Ranges::sensorValueText(value, false), amperes);
    QCOMPARE(Z512Ranges::formatRangeNumber(value), display);
}

void TestZ512Engine::wiringChoices_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("codes");
    const QStringList singles {"1P2W", "1P2W", "1P2W", "1P2W"};
    const QStringList triple {"3P4W", "3P4W", "3P4W", "1P2W"};
    const QStringList pair2 {"1P2W", "3P3W", "3P3W", "1P2W"};
    // The chosen element is the first of its group: 3P4W takes it and the next two, 3P3W takes it
    // and the next one. The codes swap the parts of the label, 3P4W being sent as P3W4.
    QTest::newRow("3P4W on element 1") << singles << 1 << "3P4W" << "P3W4,P3W4,P3W4,P1W2";
    // The new pair takes elements 2 and 3 out of the group of three. Element 1 cannot keep a group
    // that has lost its other members and falls back to 1P2W.
    QTest::newRow("3P3W on element 2 breaks the triple") << triple << 2 << "3P3W" << "P1W2,P3W3,P3W3,P1W2";
    QTest::newRow("1P2W on element 1 keeps the pair after it") << pair2 << 1 << "1P2W" << "P1W2,P3W3,P3W3,P1W2";
    QTest::newRow("pair on 3 and 4 kept") << QStringList {"1P2W", "1P2W", "3P3W", "3P3W"} << 2 << "1P2W"
                                          << "P1W2,P1W2,P3W3,P3W3";
    // Element 2 is the second half of the pair, so element 1 has to fall back with it, although
    // the choice was made for element 2 only.
    QTest::newRow("partner taken dissolves the pair") << QStringList {"3P3W", "3P3W", "1P2W", "1P2W"} << 2 << "1P2W"
                                                      << "P1W2,P1W2,P1W2,P1W2";
    QTest::newRow("1P2W inside a triple") << triple << 1 << "1P2W" << "P1W2,P1W2,P1W2,P1W2";
    QTest::newRow("3V3A on element 2") << singles << 2 << "3V3A" << "P1W2,V3A3,V3A3,V3A3";
}

void TestZ512Engine::wiringChoices()
{
    QFETCH(QStringList, before);
    QFETCH(int, element);
    QFETCH(QString, label);
    QFETCH(QString, codes);
    Z512Wiring wiring;
    for (int i = 0; i < 4; ++i)
        wiring.wiring[i] = before.at(i);
    // The fit is checked before the choice is applied, in the order the form needs too:
    // applyChoice changes the model at once.
    QVERIFY(Z512Wiring::wiringFitsElement(element, label));
    const QStringList sent = wiring.applyChoice(element, label);
    QCOMPARE(sent.join(QLatin1Char(',')), codes);
    QCOMPARE(Z512Wiring::wiringCommand(sent), QStringLiteral(":INPUT:WIRING ") + codes);
    // The codes sent are turned back into labels and compared with the model, so the command and
    // the remembered wiring cannot drift apart.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(wiring.wiring[i], Z512Wiring::wiringLabel(sent.at(i)));
    // The last element of the group must not pass 4: a pair from element 4 would need element 5,
    // and so would a group of three from element 3. The third check passes a code instead of a
    // label, which fits nowhere, not even on element 1.
    QVERIFY(!Z512Wiring::wiringFitsElement(4, QStringLiteral("3P3W")));
    QVERIFY(!Z512Wiring::wiringFitsElement(3, QStringLiteral("3P4W")));
    QVERIFY(!Z512Wiring::wiringFitsElement(1, QStringLiteral("P3W4")));
}

void TestZ512Engine::wiringReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("labels");
    // Four words are read as one per element. Read as one per group, the first two words alone
    // would already fill all four elements with 3P3W. P1W3 has no label of its own here and shows
    // as 1P2W.
    QTest::newRow("four codes, one P1W3") << "P3W3,P3W3,P1W3,P1W2" << "3P3W,3P3W,1P2W,1P2W";
    // With fewer than four words each one stands for its whole group: P3W4 covers elements 1 to 3
    // and P1W2 covers element 4.
    QTest::newRow("one word per group") << "P3W4,P1W2" << "3P4W,3P4W,3P4W,1P2W";
    QTest::newRow("two pairs") << "P3W3,P3W3" << "3P3W,3P3W,3P3W,3P3W";
    QTest::newRow("unknown words") << "XYZ,ABC" << "1P2W,1P2W,1P2W,1P2W";
}

void TestZ512Engine::wiringReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, labels);
    Z512Wiring wiring;
    wiring.applyWiringReply(reply.split(QLatin1Char(',')));
    QCOMPARE(QStringList(std::begin(wiring.wiring), std::end(wiring.wiring)).join(QLatin1Char(',')), labels);
}

void TestZ512Engine::syncSources_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("sources");
    // A general word becomes a numbered source for each element, so CURRENT gives I1 for element 1
    // and I4 for element 4.
    QTest::newRow("all, current") << ":INPUT:SYNCHRONIZE:ALL CURRENT" << "I1,I2,I3,I4";
    QTest::newRow("neither all nor element") << ":INPUT:SYNCHRONIZE VOLTAGE" << "U1,U2,U3,U4";
    // U03 loses its zero and ELCK becomes OFF. Element 2 got only a question mark and element 4 is
    // not named, so both still hold the starting text "VOLTage", whose letter case this row relies
    // on.
    QTest::newRow("per element, lone question mark skipped")
        << ":INPUT:SYNCHRONIZE:ELEMENT1 U03,:ELEMENT2 ?,:ELEMENT3 ELCK" << "U3,VOLTage,OFF,VOLTage";
}

void TestZ512Engine::syncSources()
{
    QFETCH(QString, item);
    QFETCH(QString, sources);
    Z512Inputs inputs;
    inputs.applySyncReply(item);
    QCOMPARE(QStringList(std::begin(inputs.syncSource), std::end(inputs.syncSource)).join(QLatin1Char(',')), sources);
    // The function is static and needs no model. It accepts a bare word or a whole reply line in
    // any letter case, and the element number completes a general word: current for element 2
    // gives I2.
    QCOMPARE(Z512Inputs::normaliseSyncSource(QStringLiteral("ECLK"), 2), QStringLiteral("OFF"));
    QCOMPARE(Z512Inputs::normaliseSyncSource(QStringLiteral(":INPUT:SYNCHRONIZE:ELEMENT2 current"), 2),
             QStringLiteral("I2"));
}

void TestZ512Engine::filtersAndScaling()
{
    Z512Inputs inputs;
    // A frequency other than the default is set first, so that the OFF reply can be seen to switch
    // the filter off without losing the 2.0.
    inputs.lineFilterFreq[1] = 2.0;
    inputs.lineFilterOn[1] = true;
    // Bare values answer the query they belong to.
    QVERIFY(inputs.applyIndexedInputReply(QStringLiteral("OFF"), Z512Inputs::inputQuery(5)));
    QVERIFY(!inputs.lineFilterOn[1]);
    QCOMPARE(inputs.lineFilterFreq[1], 2.0);
    // Frequencies are limited to 0.1 to 100: 250 is stored as 100.0, and the 0.05 below as 0.1. A
    // number in a reply also switches the filter on.
    QVERIFY(inputs.applyIndexedInputReply(QStringLiteral("250"), Z512Inputs::inputQuery(5)));
    QCOMPARE(inputs.lineFilterFreq[1], 100.0);
    QVERIFY(inputs.applyInputReplyToken(QStringLiteral(":INPUT:FILTER:FREQUENCY:ELEMENT4 0.05"), QString()));
    QVERIFY(inputs.freqFilterOn[3]);
    QCOMPARE(inputs.freqFilterFreq[3], 0.1);
    QVERIFY(inputs.applyInputReplyToken(QStringLiteral("I2"), Z512Inputs::inputQuery(1)));
    QCOMPARE(inputs.syncSource[1], QStringLiteral("I2"));
    // False tells the caller that the token was not used: a word that is no filter value, and
    // below it a query text that merely ends in a question mark.
    QVERIFY(!inputs.applyInputReplyToken(QStringLiteral("abc"), Z512Inputs::inputQuery(9)));
    QVERIFY(!inputs.applyInputReplyToken(QStringLiteral(":INPUT:FILTER:LINE:ELEMENT1?"), QString()));

    // "ELEMENT2 3.000" names no section and continues the VT section before it. The switch state
    // is the return value; being optional, it lets a caller tell "off" from "not mentioned".
    const std::optional<bool> state = inputs.applyScalingReply(
        QStringLiteral(":INPUT:SCALING:STATE ON;:INPUT:SCALING:VT:ELEMENT1 2.000;ELEMENT2 3.000;"
                       ":INPUT:SCALING:CT:ELEMENT3 4;:INPUT:SCALING:SFACTOR:ELEMENT4 0.5"));
    QCOMPARE(state, std::optional<bool>(true));
    QCOMPARE(inputs.vtRatio[0], 2.0);
    QCOMPARE(inputs.vtRatio[1], 3.0);
    QCOMPARE(inputs.ctRatio[2], 4.0);
    QCOMPARE(inputs.sfValue[3], 0.5);
    QCOMPARE(inputs.ctRatio[0], 1.0);
    // A continuation before any section stores nothing.
    Z512Inputs fresh;
    fresh.applyScalingReply(QStringLiteral("ELEMENT2 9.0"));
    QCOMPARE(fresh.vtRatio[1], 1.0);
    // ALL writes the ratio of every element, and the reply for element 2 after it must replace
    // only its own entry.
    fresh.applyScalingReply(QStringLiteral(":INPUT:CURRENT:SRATIO:ALL 25"));
    QCOMPARE(fresh.sensorRatio[3], 25.0);
    fresh.applyScalingReply(QStringLiteral(":INPUT:CURRENT:SRATIO:ELEMENT2 7.5"));
    QCOMPARE(fresh.sensorRatio[1], 7.5);
    QCOMPARE(fresh.sensorRatio[0], 25.0);
}

void TestZ512Engine::inputCommands()
{
    Z512Inputs inputs;
    // The command is in capitals while the model keeps the text as it was given, "i1". Element 0
    // stands for all elements, and that command leaves element 1's stored source unchanged.
    QCOMPARE(inputs.syncCommand(2, QStringLiteral("i1")), QStringLiteral(":INPUT:SYNCHRONIZE:ELEMENT2 I1"));
    QCOMPARE(inputs.syncSource[1], QStringLiteral("i1"));
    QCOMPARE(inputs.syncCommand(0, QStringLiteral("off")), QStringLiteral(":INPUT:SYNCHRONIZE:ALL OFF"));
    QCOMPARE(inputs.syncSource[0], QStringLiteral("VOLTage"));
    QCOMPARE(inputs.filterCommand(false, 3, true, 0.5), QStringLiteral(":INPUT:FILTER:LINE:ELEMENT3 0.5"));
    // The first argument chooses the frequency filter (true) or the line filter (false). Switched
    // off, the command carries OFF, yet the 7 is remembered, in a field apart from the per-element
    // frequencies.
    QCOMPARE(inputs.filterCommand(true, 0, false, 7), QStringLiteral(":INPUT:FILTER:FREQUENCY OFF"));
    QCOMPARE(inputs.freqFilterAllFreq, 7.0);
    // The text goes out as typed, so its leading blank follows the command's own and gives two.
    // Only the stored number is converted, to 2.5.
    QCOMPARE(inputs.scalingCommand(Z512Inputs::Factor::CtRatio, 0, QStringLiteral(" 2.5")),
             QStringLiteral(":INPut:SCALing:CT:ALL  2.5"));
    QCOMPARE(inputs.ctRatio[3], 2.5);
    QCOMPARE(inputs.scalingCommand(Z512Inputs::Factor::VtRatio, 2, QStringLiteral("abc")),
             QStringLiteral(":INPut:SCALing:VT:ELEMent2 abc"));
    QCOMPARE(inputs.vtRatio[1], 0.0);
    // This list runs element by element: synchronisation, line filter, frequency filter, then the
    // next element. inputQuery numbers the same twelve queries by kind, so a number for the one is
    // no position in the other.
    QCOMPARE(Z512Inputs::allInputQueries().mid(0, 4),
             QStringList({":INPUT:SYNCHRONIZE:ELEMENT1?", ":INPUT:FILTER:LINE:ELEMENT1?",
                          ":INPUT:FILTER:FREQUENCY:ELEMENT1?", ":INPUT:SYNCHRONIZE:ELEMENT2?"}));
    QCOMPARE(Z512Inputs::inputQuery(11), QStringLiteral(":INPUT:FILTER:FREQUENCY:ELEMENT4?"));
}

void TestZ512Engine::integrationReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("model"); // independent; selected; timers; states
    QTest::newRow("one state for all") << ":INTEGRATE:STATE start"
                                       << "0;1111;0:0:0 0:0:0 0:0:0 0:0:0;START START START START";
    // Elements beyond the end of a short list get the first state, not the last one: START,STOP
    // leaves elements 3 and 4 at START.
    QTest::newRow("two states") << ":INTEGRATE:STATE START,STOP" << "0;1111;0:0:0 0:0:0 0:0:0 0:0:0;START STOP START START";
    QTest::newRow("timer of element 2") << ":INTEGRATE:TIMER2 1,30,5" << "0;1111;0:0:0 1:30:5 0:0:0 0:0:0;RESET RESET RESET RESET";
    QTest::newRow("timer of all") << ":INTEGRATE:TIMER 10,0,0" << "0;1111;10:0:0 10:0:0 10:0:0 10:0:0;RESET RESET RESET RESET";
    // A timer needs hours, minutes and seconds; with only two numbers nothing is stored, not even
    // the hours.
    QTest::newRow("timer cut short") << ":INTEGRATE:TIMER 10,0" << "0;1111;0:0:0 0:0:0 0:0:0 0:0:0;RESET RESET RESET RESET";
    // The mode has to be on before the element's OFF is read, so the order within the reply
    // counts. The next row has the same OFF without the mode, and all four elements stay selected.
    QTest::newRow("independent, element 3 off") << ":INTEGRATE:INDEPENDENT ON;:INTEGRATE:INDEPENDENT:ELEMENT3 OFF"
                                                << "1;1101;0:0:0 0:0:0 0:0:0 0:0:0;RESET RESET RESET RESET";
    QTest::newRow("not independent keeps every element") << ":INTEGRATE:INDEPENDENT:ELEMENT3 OFF"
                                                         << "0;1111;0:0:0 0:0:0 0:0:0 0:0:0;RESET RESET RESET RESET";
}

void TestZ512Engine::integrationReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, model);
    Z512Integration integ;
    integ.applyIntegrationReply(reply);
    QStringList selected, timers, states;
    QString sel;
    for (int e = 0; e < 4; ++e) {
        sel += integ.integSelected[e] ? '1' : '0';
        timers << QStringLiteral("%1:%2:%3").arg(integ.integHours[e]).arg(integ.integMinutes[e]).arg(integ.integSeconds[e]);
        states << integ.integState[e];
    }
    // The whole model goes into one text, so each row also proves that its reply left the other
    // fields at their starting values.
    QCOMPARE(QStringLiteral("%1;%2;%3;%4").arg(int(integ.integIndependent)).arg(sel, timers.join(' '), states.join(' ')),
             model);
}

void TestZ512Engine::integrationCommands()
{
    Z512Integration integ;
    QCOMPARE(integ.timerSummary(QStringLiteral("Timer")),
             QStringLiteral("E1 Timer 0:00:00  E2 Timer 0:00:00\nE3 Timer 0:00:00  E4 Timer 0:00:00"));
    integ.integHours[0] = 1;
    integ.integMinutes[0] = 30;
    // In the common mode the timer of element 1 is sent without a number, and building the command
    // copies it to the others.
    QCOMPARE(integ.timerCommand(0), QStringLiteral(":INTEGRATE:TIMER 1,30,0"));
    QCOMPARE(integ.integMinutes[3], 30); // the common timer is every element's
    QVERIFY(integ.timersEqual(4));
    integ.integIndependent = true;
    integ.integSeconds[1] = 5;
    // In the independent mode the argument counts from 1: 2 sends index 1, whose seconds were set
    // to 5. Nothing is copied now, so index 2 still has 0 seconds.
    QCOMPARE(integ.timerCommand(2), QStringLiteral(":INTEGRATE:TIMER2 1,30,5"));
    QCOMPARE(integ.integSeconds[2], 0);
    // Entering the independent mode also deselects every element in the model. That is why
    // setState below reaches only elements 2 and 4, which are selected again one by one.
    QCOMPARE(integ.independentModeCommands(true),
             QStringList({":INTEGRATE:INDEPENDENT:ELEMENT1 OFF", ":INTEGRATE:INDEPENDENT:ELEMENT2 OFF",
                          ":INTEGRATE:INDEPENDENT:ELEMENT3 OFF", ":INTEGRATE:INDEPENDENT:ELEMENT4 OFF"}));
    QCOMPARE(integ.elementCommand(2, true), QStringLiteral(":INTEGRATE:INDEPENDENT:ELEMENT2 ON"));
    integ.integSelected[3] = true;
    integ.setState(QStringLiteral("START"));
    QCOMPARE(QStringList(std::begin(integ.integState), std::end(integ.integState)),
             QStringList({"RESET", "START", "RESET", "START"}));
}

void TestZ512Engine::rateTexts_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("text");
    // A number without a unit is in seconds: 0.05 becomes 50ms and 0.3 becomes 300ms. The text
    // must match the entries of a list, hence the lower-case unit without a blank.
    QTest::newRow("seconds as a list entry") << ":RATE 0.05" << "50ms";
    QTest::newRow("rounded to 2 s") << ":RATE 1.5" << "2s";
    QTest::newRow("unit in capitals") << ":RATE 100 MS" << "100ms";
    QTest::newRow("not in the list") << ":RATE 0.3" << "300ms";
    QTest::newRow("seconds with unit") << ":RATE 20S" << "20s";
    QTest::newRow("a word as it is") << ":RATE fast" << "fast";
}

void TestZ512Engine::rateTexts()
{
    QFETCH(QString, part);
    QFETCH(QString, text);
    QCOMPARE(Z512Text::rateText(part), text);
}

// The class with Q_OBJECT stands in a source file, so its moc output has to be included here,
// after the class, or the program does not link.
QTEST_MAIN(TestZ512Engine)
#include "tst_Z512Engine.moc"
