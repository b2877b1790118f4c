/*
 * Runs the complete settings form without an instrument. A FormHarness operates controls by object
 * name, feeds reply items in, and hands back the command lines sent since the last take(), so a
 * test is a series of actions with a take() after each step that matters. Replies must change
 * controls and models without sending anything, while user actions must send exactly the expected
 * lines. The identification reply is fed first where options matter, since it decides the inputs
 * of each element. Handlers for modal windows are registered before the action that opens the
 * window, because that action does not return until the window closes.
 */
#include "FormHarness.h"

#include "settings/FrmIntegrateZ512Detail.h"
#include "settings/frmsetZ512.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/WhenModal.h"
#include "toolkit/widgets/SwitchButton.h"
#include "toolkit/widgets/ToolBoxButton.h"
#include "toolkit/widgets/ToolPage.h"

#include <QCheckBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QDir>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QtTest>

#include <functional>

using FormAction = std::function<void(FormHarness&)>;
// Test table columns are stored as QVariant, so the function type must be known to Qt's meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(FormAction)

// The Z512 settings form: the command line of every control (letter case included), the readback
// items of the instrument page into the controls, the form's own per-element queries with their
// time limit, the wiring rule, the integration detail dialog and the pages.
class TestZ512Form : public QObject
{
    Q_OBJECT
private slots:
    void buildsItsPagesAndSendsNothing();
    void userChangesSendTheirLine_data();
    void userChangesSendTheirLine();
    void readbackSetsEveryControlAndSendsNothing();
    void sensorInputRanges();
    void ownQueriesStartAtTheStoreReply();
    void ownQueryWithoutReplyEndsAfterTheTimeLimit();
    void replyDuringASendIsAppliedAfterTheCurrentOne();
    void optionTablesArePerForm();
    void typedSeparatorsAreRefused();
    void wiringThatDoesNotFitIsRefused();
    void integrationDetailDialogSetsTheTimers();
    void detailDialogRows_data();
    void detailDialogRows();
    void pictureOfTheForm();
};

namespace {
// What the instrument page hands the form during its readback of a Z512H.
QStringList readbackItems()
{
    // The third field is the option code. With this one elements 3 and 4 have 40 A inputs, which
    // rules out setting all elements together.
    QStringList items {"ZANTOR,Z512H,SN519292A4A0,V2.10"};
    QStringList lists;
    for (int e = 1; e <= 4; ++e) {
        lists << QStringLiteral("ELEMENT%1:VOLTAGE,15V,30V,60V,100V,150V,300V,600V,1500V,2000V").arg(e)
              << QStringLiteral("ELEMENT%1:CURRENT,20MA,50MA,100MA,200MA,500MA,1A,2A,5A").arg(e);
        // Element 4 gets no sensor list, so its count must end at 0.
        if (e < 4)
            lists << QStringLiteral("ELEMENT%1:CURRENT:EXTERNAL,50MV,100MV,200MV,500MV,1V,2V").arg(e);
    }
    items << lists.join(QLatin1Char(';'));
    // The ranges in this reply name no element. The items that follow give each element its own
    // range, and those are the ones the test expects in the end.
    items << ":INPUT:WIRING P3W4,P3W4,P3W4,P1W2;CFACTOR 3;VOLTAGE:RANGE 150;AUTO OFF;:INPUT:CURRENT:RANGE 2A;AUTO OFF";
    const char* const volts[] = {"150V", "600V", "300V", "1500V"};
    const char* const currents[] = {"2A", "500MA", "EXTERNAL", "20A"};
    // The text up to the first colon tells the form which group the reply belongs to. The second
    // colon already belongs to the reply itself.
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512RQ::INPUT:VOLTAGE:RANGE:ELEMENT%1 %2").arg(e).arg(volts[e - 1]);
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512RQ::INPUT:VOLTAGE:AUTO:ELEMENT%1 %2").arg(e).arg(e == 2 ? "ON" : "OFF");
    for (int e = 1; e <= 4; ++e) {
        // Element 3 answers EXTERNAL and its value arrives as a separate item, as happens when a
        // reply is split at its comma.
        items << QStringLiteral("__Z512RQ::INPUT:CURRENT:RANGE:ELEMENT%1 %2").arg(e).arg(currents[e - 1]);
        if (e == 3)
            items << QStringLiteral("__Z512RQ:200MV");
    }
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512RQ::INPUT:CURRENT:AUTO:ELEMENT%1 OFF").arg(e);
    // Ends the range group. The input group further down has its own end item of the same form.
    items << "__Z512RQ:__REFRESH__";
    items << "__Z512SC::INPUT:SCALING:STATE ON;:INPUT:SCALING:VT:ELEMENT1 2.000;ELEMENT2 3.000;ELEMENT3 1.000;"
             "ELEMENT4 1.000;:INPUT:SCALING:CT:ELEMENT1 10.000;ELEMENT2 20.000;ELEMENT3 1.000;ELEMENT4 1.000;"
             ":INPUT:SCALING:SFACTOR:ELEMENT1 0.500;ELEMENT2 1.000;ELEMENT3 1.000;ELEMENT4 1.000";
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512SR::INPUT:CURRENT:SRATIO:ELEMENT%1 %2.000").arg(e).arg(10 * e);
    const char* const syncs[] = {"I1", "U2", "CURRENT", "OFF"};
    // The number after the prefix is the query number of Z512Inputs::inputQuery: 0 to 3 for
    // synchronisation, then 4 to 7 for the line filter and 8 to 11 for the frequency filter.
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512IQ:%1::INPUT:SYNCHRONIZE:ELEMENT%2 %3").arg(e - 1).arg(e).arg(syncs[e - 1]);
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512IQ:%1::INPUT:FILTER:LINE:ELEMENT%2 %3").arg(3 + e).arg(e).arg(e == 1 ? "0.5" : "OFF");
    // Without a header only the number tells what the value means: 9 is the frequency filter of
    // element 2, which gets 5.
    for (int e = 1; e <= 4; ++e)
        items << QStringLiteral("__Z512IQ:%1:%2").arg(7 + e).arg(e == 2 ? "5" : "OFF"); // bare values
    items << "__Z512IQ:__REFRESH__";
    items << ":MEASURE:AVERAGING:STATE ON;TYPE EXPONENT;COUNT 32;:MEASURE:MHOLD OFF;:MEASURE:PHASE 360";
    items << ":HARMONICS:PLLSOURCE I2;THD FUNDAMENTAL;DISPLAY:ORDER 40";
    items << ":RATE 1S";
    // Two states for four elements: elements 3 and 4 are expected to show the first one, START.
    // The mode comes before element 2's OFF, which would otherwise be ignored.
    items << ":INTEGRATE:INDEPENDENT ON;:INTEGRATE:INDEPENDENT:ELEMENT2 OFF;:INTEGRATE:STATE START,STOP;"
             ":INTEGRATE:TIMER2 1,30,5";
    items << ":STORE:STATE OFF;:STORE:INTERVAL 0,0,1";
    items << ":HOLD ON";
    return items;
}

void feedAll(FormHarness& h, const QStringList& items)
{
    for (const QString& item : items)
        h.feed(item);
}

QString syncOf(const frmsetZ512& form)
{
    return QStringList(std::begin(form.inputs.syncSource), std::end(form.inputs.syncSource)).join(QLatin1Char(','));
}
}

void TestZ512Form::buildsItsPagesAndSendsNothing()
{
    frmsetZ512 form;
    FormHarness h(&form);
    QVERIFY(h.take().isEmpty());
    // isVisibleTo asks whether the control would show if the form did, so the answer does not
    // depend on the form being on the screen.
    QVERIFY(!h.control<QToolBox>("toolBox")->isVisibleTo(&form));
    QStringList pages;
    // Each header gets "+" or "-" for open or closed, so one comparison covers the names, the
    // order and the state of all pages.
    for (ToolPage* page : form.findChildren<ToolPage*>())
        pages << page->header()->text() + (page->isExpanded() ? "+" : "-");
    QCOMPARE(pages, QStringList({"RANGe+", "SCALing+", "Input Settings+", "Sampling/Display+", "Measure Settings-",
                                 "Integration-"}));
    for (const char* name : {"CYALL", "CF3", "radioButton_17", "chkIntElem1", "chkIntElem2", "chkIntElem3", "chkIntElem4"})
        QVERIFY2(h.control<QAbstractButton>(name)->isChecked(), name);
    for (SwitchButton* s : form.findChildren<SwitchButton*>())
        QVERIFY2(!s->isChecked(), qPrintable(s->objectName()));
    QCOMPARE(h.control<QDial>("dialU")->value(), 0);
    // Dial positions count from 0: a maximum of 8 means nine voltage ranges, and 7 means eight
    // current ranges.
    QCOMPARE(h.control<QDial>("dialU")->maximum(), 8);
    QCOMPARE(h.control<QDial>("dialI")->maximum(), 7);
    QCOMPARE(h.control<QLineEdit>("editLineFilter")->text(), QStringLiteral("1.0"));
    QVERIFY(!h.control<QLineEdit>("editFreqFilter")->isEnabled());
    QVERIFY(!h.control<QLineEdit>("sysEdit")->isEnabled());
    QCOMPARE(h.control<QComboBox>("Ctrl")->currentText(), QStringLiteral("ALL"));
    QCOMPARE(h.control<QComboBox>("Ctrl_2")->currentText(), QStringLiteral("ELEM1"));
    // With ALL chosen there is no single element whose wiring could be shown, so the list stays
    // empty and disabled until an element is picked.
    QVERIFY(!h.control<QComboBox>("cmbLine")->isEnabled());
    QCOMPARE(h.control<QComboBox>("cmbLine")->count(), 0);
    QCOMPARE(h.control<QComboBox>("cmbAvgM")->itemData(1).toString(), QStringLiteral("EXPONENT"));
    QVERIFY(!h.control<QLabel>("lcdUm")->isVisibleTo(&form));
    // Selecting elements only has a meaning in the independent mode, which is off at the start.
    QVERIFY(!h.control<QPushButton>("btnIntAllOn")->isEnabled());
    QCOMPARE(h.control<QLabel>("lblIntTimerSummary")->text(),
             QStringLiteral("E1 Timer 0:00:00  E2 Timer 0:00:00\nE3 Timer 0:00:00  E4 Timer 0:00:00"));
}

// Each row holds a function and the exact lines it must cause. The function runs later, against a
// form built for that row, so the rows do not depend on their order. An empty list means that the
// action must send nothing at all.
void TestZ512Form::userChangesSendTheirLine_data()
{
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<QStringList>("lines");
    // The functions keep only the pointers. That works because the names are string literals,
    // which outlive the data function.
    const auto click = [](const char* name) { return FormAction([name](FormHarness& h) { h.click(name); }); };
    const auto choose = [](const char* combo, const char* text) {
        return FormAction([combo, text](FormHarness& h) { h.choose(combo, QLatin1String(text)); });
    };
    const auto steps = [](std::initializer_list<FormAction> list) {
        // The array behind an initializer_list is gone once the row is built, so the steps are
        // copied into a list that the returned function owns.
        const QList<FormAction> all(list);
        return FormAction([all](FormHarness& h) {
            for (const FormAction& a : all)
                a(h);
        });
    };
    // QDial reports a new value only when it differs from the old one. Setting the position a dial
    // already has would send nothing.
    const auto dial = [](const char* name, int value) {
        return FormAction([name, value](FormHarness& h) { h.control<QDial>(name)->setValue(value); });
    };
    const auto type = [](const char* name, const char* text) {
        return FormAction([name, text](FormHarness& h) { h.type(name, QLatin1String(text)); });
    };
    // Range page.
    QTest::newRow("voltage dial top, all elements") << dial("dialU", 8) << QStringList {":INPut:VOLTage:RANGe 2000"};
    // The dial starts at 0, so it goes to 1 first; otherwise the step to 0 would be no change. At
    // crest factor 6 the ranges are halved: position 1 is 15 instead of 30, and position 0 is 7.5
    // instead of 15.
    QTest::newRow("crest factor 6, lowest voltage")
        << steps({click("CF6"), dial("dialU", 1), dial("dialU", 0)})
        << QStringList {":INPut:CFACtor 6", ":INPut:VOLTage:RANGe 15", ":INPut:VOLTage:RANGe 7.5"};
    QTest::newRow("voltage of element 2") << steps({click("CY2"), dial("dialU", 5)})
                                          << QStringList {":INPut:VOLTage:RANGe:ELEMent2 300"};
    // Position 1 is 50 mA at crest factor 3 and half of that at 6. Values below one ampere are
    // written in MA.
    QTest::newRow("25 mA on element 3") << steps({click("CY3"), click("CF6"), dial("dialI", 1)})
                                        << QStringList {":INPut:CFACtor 6", ":INPUT:CURRENT:RANGE:ELEMENT3 25MA"};
    QTest::newRow("2.5 A on all elements") << steps({click("CF6"), dial("dialI", 7)})
                                           << QStringList {":INPut:CFACtor 6", ":INPUT:CURRENT:RANGE 2.5A"};
    // The second click finds crest factor 6 already set and must not repeat the command; neither
    // must a click on 3 at the start.
    QTest::newRow("crest factor 6 twice") << steps({click("CF6"), click("CF6")}) << QStringList {":INPut:CFACtor 6"};
    QTest::newRow("crest factor 3 already") << click("CF3") << QStringList {};
    // Voltage auto ranging is written as 1 and 0, while current auto ranging in the rows below
    // uses ON and OFF.
    QTest::newRow("voltage auto on and off, element 1")
        << steps({click("CY1"), click("autoU"), click("autoU")})
        << QStringList {":INPut:VOLTage:AUTO:ELEMent1 1", ":INPut:VOLTage:AUTO:ELEMent1 0"};
    QTest::newRow("current auto, all elements") << click("autoI") << QStringList {":INPut:CURRent:AUTO ON"};
    QTest::newRow("current auto off, element 4") << steps({click("CY4"), click("autoI"), click("autoI")})
                                                 << QStringList {":INPut:CURRent:AUTO:ELEMent4 ON",
                                                                 ":INPut:CURRent:AUTO:ELEMent4 OFF"};
    QTest::newRow("element buttons send nothing") << steps({click("CY2"), click("CY4"), click("CYALL")}) << QStringList {};
    // Measure and display pages.
    QTest::newRow("harmonic order 0") << type("editHarmOrder", "0") << QStringList {":HARMonics:DISPlay:ORDer 1"};
    QTest::newRow("harmonic order not a number") << type("editHarmOrder", "abc")
                                                 << QStringList {":HARMonics:DISPlay:ORDer 1"};
    QTest::newRow("harmonic order 600") << type("editHarmOrder", "600") << QStringList {":HARMonics:DISPlay:ORDer 500"};
    // The list shows the names of standards, the command needs the reference: IEC stands for
    // FUNDamental and CSA for TOTal. The readback test checks the way back.
    QTest::newRow("THD IEC") << choose("cmbthdM", "IEC") << QStringList {":HARMonics:THD FUNDamental"};
    QTest::newRow("THD CSA") << choose("cmbthdM", "CSA") << QStringList {":HARMonics:THD TOTal"};
    QTest::newRow("PLL source") << choose("cmbthdS", "I2") << QStringList {":HARMonics:PLLSource I2"};
    QTest::newRow("averaging on") << click("switchAveraging") << QStringList {":MEASure:AVERaging:STATe 1"};
    QTest::newRow("averaging type") << choose("cmbAvgM", "EXPONENT") << QStringList {":MEASure:AVERaging:TYPE EXPonent"};
    QTest::newRow("averaging count") << choose("cmbAvgC", "32") << QStringList {":MEASure:AVERaging:COUNt 32"};
    // 8 is the count the form starts with, so choosing it again is no change.
    QTest::newRow("averaging count unchanged") << choose("cmbAvgC", "8") << QStringList {};
    QTest::newRow("phase format") << choose("cmbPhase", "360") << QStringList {":MEASure:PHASe 360"};
    QTest::newRow("rate") << choose("cmbRate", "500ms") << QStringList {":RATE 500ms"};
    QTest::newRow("data hold on and off") << steps({click("switchHold"), click("switchHold")})
                                          << QStringList {":HOLD ON", ":HOLD OFF"};
    // This button is already checked at the start, yet a click on it sends its line again. The
    // crest factor buttons behave differently and stay silent.
    QTest::newRow("max hold on again") << click("radioButton_17") << QStringList {":MEASure:MHOLd 1"};
    QTest::newRow("max hold off") << click("radioButton_18") << QStringList {":MEASure:MHOLd 0"};
    // Integration page.
    const QStringList independentOn {":INTEGRATE:INDEPENDENT ON", ":INTEGRATE:INDEPENDENT:ELEMENT1 OFF",
                                     ":INTEGRATE:INDEPENDENT:ELEMENT2 OFF", ":INTEGRATE:INDEPENDENT:ELEMENT3 OFF",
                                     ":INTEGRATE:INDEPENDENT:ELEMENT4 OFF"};
    QTest::newRow("independent on") << click("switchIntegrateIndependent") << independentOn;
    QTest::newRow("independent on and off") << steps({click("switchIntegrateIndependent"), click("switchIntegrateIndependent")})
                                            << independentOn + QStringList {":INTEGRATE:INDEPENDENT OFF"};
    QTest::newRow("element 2 takes part") << steps({click("switchIntegrateIndependent"), click("chkIntElem2")})
                                          << independentOn + QStringList {":INTEGRATE:INDEPENDENT:ELEMENT2 ON"};
    QTest::newRow("all on") << steps({click("switchIntegrateIndependent"), click("btnIntAllOn")})
                            << independentOn
                                   + QStringList {":INTEGRATE:INDEPENDENT:ELEMENT1 ON", ":INTEGRATE:INDEPENDENT:ELEMENT2 ON",
                                                  ":INTEGRATE:INDEPENDENT:ELEMENT3 ON", ":INTEGRATE:INDEPENDENT:ELEMENT4 ON"};
    QTest::newRow("start, stop, reset") << steps({click("btnIntegrateStart"), click("btnIntegrateStop"),
                                                  click("btnIntegrateReset")})
                                        << QStringList {":INTEGRATE:START", ":INTEGRATE:STOP", ":INTEGRATE:RESET"};
    // Input and scaling pages.
    QTest::newRow("synchronisation off for all") << choose("cmbSyv", "OFF") << QStringList {":INPUT:SYNCHRONIZE:ALL OFF"};
    // Without a readback before it, choosing the element only redirects the controls and asks the
    // analyser nothing; after a readback the same choice starts queries.
    QTest::newRow("synchronisation of element 2") << steps({choose("Ctrl", "ELEM2"), choose("cmbSyv", "I1")})
                                                  << QStringList {":INPUT:SYNCHRONIZE:ELEMENT2 I1"};
    // Switching on sends the frequency shown, 1.0. The typed 250 is limited to 100.0, and text
    // that is no number falls back to 1.0 instead of keeping the 100.0.
    QTest::newRow("line filter of element 3")
        << steps({choose("Ctrl", "ELEM3"), click("switchLineFilter"), type("editLineFilter", "250"),
                  type("editLineFilter", "abc")})
        << QStringList {":INPUT:FILTER:LINE:ELEMENT3 1.0", ":INPUT:FILTER:LINE:ELEMENT3 100.0",
                        ":INPUT:FILTER:LINE:ELEMENT3 1.0"};
    // For all elements the command has no element part, unlike synchronisation, which writes ALL.
    QTest::newRow("frequency filter on and off") << steps({click("switchFreqFilter"), click("switchFreqFilter")})
                                                 << QStringList {":INPUT:FILTER:FREQUENCY 1.0", ":INPUT:FILTER:FREQUENCY OFF"};
    QTest::newRow("filter edit while off") << type("editLineFilter", "5") << QStringList {};
    QTest::newRow("scaling on") << click("switchScaling") << QStringList {":INPUT:SCALING:STATE ON"};
    // The ratio goes out as typed, so the leading blank adds to the one of the command.
    // Reformatting the number would fail this row.
    QTest::newRow("CT for all, blank kept") << steps({choose("Ctrl_2", "ALL"), type("CT1", " 2.5")})
                                            << QStringList {":INPut:SCALing:CT:ALL  2.5"};
    QTest::newRow("VT of element 2") << steps({choose("Ctrl_2", "ELEM2"), type("VT1", "1.500")})
                                     << QStringList {":INPut:SCALing:VT:ELEMent2 1.500"};
    QTest::newRow("scaling factor of element 1") << type("ST1", "3") << QStringList {":INPut:SCALing:SFACtor:ELEMent1 3"};
    QTest::newRow("sensor ratio for all") << steps({choose("Ctrl_2", "ALL"), type("ExT1", "10")})
                                          << QStringList {":INPut:CURRent:SRATio:ALL 10"};
    // A semicolon separates commands, so the text after it would reach the analyser as a command
    // of its own. The next row has no semicolon and is refused because the whole text is not a
    // number.
    QTest::newRow("separator typed into a ratio") << type("VT1", "2;*RST") << QStringList {};
    QTest::newRow("a ratio that is no number") << type("VT1", "1:SYST:INJ") << QStringList {};
    // Wiring.
    QTest::newRow("3P4W on element 1") << steps({choose("Ctrl", "ELEM1"), choose("cmbLine", "3P4W")})
                                       << QStringList {":INPUT:WIRING P3W4,P3W4,P3W4,P1W2"};
    // The new pair on elements 2 and 3 breaks the group of three, so the second line also sets
    // element 1 back to P1W2, as in the wiring model's test.
    QTest::newRow("then 3P3W on element 2")
        << steps({choose("Ctrl", "ELEM1"), choose("cmbLine", "3P4W"), choose("Ctrl", "ELEM2"), choose("cmbLine", "3P3W")})
        << QStringList {":INPUT:WIRING P3W4,P3W4,P3W4,P1W2", ":INPUT:WIRING P1W2,P3W3,P3W3,P1W2"};
    // A wiring choice is sent even when it changes nothing, in contrast to the averaging count
    // above.
    QTest::newRow("the wiring it already has") << steps({choose("Ctrl", "ELEM4"), choose("cmbLine", "1P2W")})
                                               << QStringList {":INPUT:WIRING P1W2,P1W2,P1W2,P1W2"};
}

void TestZ512Form::userChangesSendTheirLine()
{
    QFETCH(FormAction, action);
    QFETCH(QStringList, lines);
    frmsetZ512 form;
    FormHarness h(&form);
    // A refused input opens a message box, which would hold the test until someone closed it. The
    // answerer is kept for all rows and also records what was shown.
    MessageBoxAnswerer boxes(QMessageBox::Ok);
    action(h);
    QCOMPARE(h.take(), lines);
    // A ratio that is not sent is said.
    if (QByteArray(QTest::currentDataTag()).contains("ratio") && lines.isEmpty())
        QCOMPARE(boxes.seen.size(), 1);
}

void TestZ512Form::readbackSetsEveryControlAndSendsNothing()
{
    frmsetZ512 form;
    FormHarness h(&form);
    // The spy is in place before the first item, so the count of 0 below covers the whole
    // readback: the signal belongs to the form's own queries, and none were needed.
    QSignalSpy done(&form, &frmsetZ512::settingsReadbackDone);
    feedAll(h, readbackItems());
    QVERIFY(h.take().isEmpty());
    QVERIFY(!form.inputQueryRunning());
    QVERIFY(form.inputReadbackDone);
    QCOMPARE(done.size(), 0);
    QCOMPARE(form.armed, 1);

    QCOMPARE(h.control<QLineEdit>("sysEdit")->text(), QStringLiteral("Z512H"));
    // Elements 3 and 4 have 40 A inputs: element 1 is chosen instead of all.
    QVERIFY(!h.control<QRadioButton>("CYALL")->isEnabled());
    QVERIFY(h.control<QRadioButton>("CY1")->isChecked());
    QCOMPARE(form.options.gCurrInput[3], 40);
    QVERIFY(form.ranges.rangesFromDevice);
    QCOMPARE(form.ranges.devSensorRangeCount[3], 0);
    QVERIFY(form.ranges.sensorRangeInVolts[0]);
    // The displays show element 1, the one chosen now, with its own 150 V and 2 A.
    QCOMPARE(h.control<QLCDNumber>("lcdNumberU")->value(), 150.0);
    QCOMPARE(h.control<QLCDNumber>("lcdNumberI")->value(), 2.0);
    // 150 V is the fifth entry of the reported list 15, 30, 60, 100, 150, hence position 4.
    QCOMPARE(h.control<QDial>("dialU")->value(), 4);
    QVERIFY(h.control<QCheckBox>("extraI")->isEnabled());
    QVERIFY(!h.control<QCheckBox>("extraI")->isChecked());
    // Element 3 reads its sensor range from the token after "EXTERNAL".
    QVERIFY(form.ranges.currRangeIsSensor[2]);
    QCOMPARE(form.ranges.currRangeValue[2], 0.2);
    QCOMPARE(form.ranges.currRangeValue[1], 0.5);
    QVERIFY(form.ranges.voltAuto[1]);
    // Element 2 has voltage auto ranging on. The dial is locked then, because the analyser picks
    // the range.
    h.click("CY2");
    QVERIFY(h.control<QCheckBox>("autoU")->isChecked());
    QVERIFY(!h.control<QDial>("dialU")->isEnabled());
    // 0.5 A is shown as 500 with the milli sign beside it; the display holds the scaled number,
    // not the stored one.
    QCOMPARE(h.control<QLCDNumber>("lcdNumberI")->value(), 500.0);
    QVERIFY(h.control<QLabel>("lcdM")->isVisibleTo(&form));
    h.click("CY3");
    QVERIFY(h.control<QCheckBox>("extraI")->isChecked());
    QCOMPARE(h.control<QLCDNumber>("lcdNumberI")->value(), 200.0);
    QVERIFY(h.control<QLabel>("lcdV")->isVisibleTo(&form));
    // Switching between elements only shows what is already known and must never send a range
    // back.
    QVERIFY(h.take().isEmpty());

    QVERIFY(h.control<SwitchButton>("switchScaling")->isChecked());
    // The fields keep the digits of the reply, so "2.000" does not turn into "2".
    QCOMPARE(h.control<QLineEdit>("VT1")->text(), QStringLiteral("2.000"));
    QCOMPARE(h.control<QLineEdit>("CT1")->text(), QStringLiteral("10.000"));
    QCOMPARE(h.control<QLineEdit>("ST1")->text(), QStringLiteral("0.500"));
    QCOMPARE(h.control<QLineEdit>("ExT1")->text(), QStringLiteral("10.000"));
    // CURRENT was the answer for element 3 and has become its numbered source, I3.
    QCOMPARE(syncOf(form), QStringLiteral("I1,U2,I3,OFF"));
    QCOMPARE(h.control<QComboBox>("cmbSyv")->currentText(), QStringLiteral("I1"));
    QVERIFY(h.control<SwitchButton>("switchLineFilter")->isChecked());
    QCOMPARE(h.control<QLineEdit>("editLineFilter")->text(), QStringLiteral("0.5"));
    QVERIFY(h.control<QLineEdit>("editLineFilter")->isEnabled());
    // The switch shows element 1, whose filter is off, while the model holds element 2's as on at
    // 5. Checking only the switch would miss the bare values.
    QVERIFY(!h.control<SwitchButton>("switchFreqFilter")->isChecked());
    QVERIFY(form.inputs.freqFilterOn[1]);
    QCOMPARE(form.inputs.freqFilterFreq[1], 5.0);

    QVERIFY(h.control<SwitchButton>("switchAveraging")->isChecked());
    QCOMPARE(h.control<QComboBox>("cmbAvgM")->currentData().toString(), QStringLiteral("EXPONENT"));
    QCOMPARE(h.control<QComboBox>("cmbAvgC")->currentText(), QStringLiteral("32"));
    QVERIFY(h.control<QRadioButton>("radioButton_18")->isChecked());
    QCOMPARE(h.control<QComboBox>("cmbPhase")->currentText(), QStringLiteral("360"));
    QCOMPARE(h.control<QComboBox>("cmbthdS")->currentText(), QStringLiteral("I2"));
    // The reply FUNDAMENTAL has to find the entry that shows IEC, the reverse of what a user's
    // choice sends.
    QCOMPARE(h.control<QComboBox>("cmbthdM")->currentText(), QStringLiteral("IEC"));
    QCOMPARE(h.control<QLineEdit>("editHarmOrder")->text(), QStringLiteral("40"));
    QCOMPARE(h.control<QComboBox>("cmbRate")->currentText(), QStringLiteral("1s"));
    QVERIFY(h.control<SwitchButton>("switchHold")->isChecked());

    QVERIFY(h.control<SwitchButton>("switchIntegrateIndependent")->isChecked());
    QVERIFY(h.control<QCheckBox>("chkIntElem1")->isChecked());
    // Element 2 does not take part but can be ticked again, because the independent mode is on.
    QVERIFY(!h.control<QCheckBox>("chkIntElem2")->isChecked());
    QVERIFY(h.control<QCheckBox>("chkIntElem2")->isEnabled());
    QCOMPARE(h.control<QLabel>("lblIntState2")->text(), QStringLiteral("E2:STOP"));
    QCOMPARE(h.control<QLabel>("lblIntState3")->text(), QStringLiteral("E3:START"));
    QCOMPARE(h.control<QLabel>("lblIntTimerSummary")->text(),
             QStringLiteral("E1 Timer 0:00:00  E2 Timer 1:30:05\nE3 Timer 0:00:00  E4 Timer 0:00:00"));

    // The wiring shows once an element is chosen; choosing one asks the analyser for its inputs.
    h.choose("Ctrl", QStringLiteral("ELEM1"));
    QCOMPARE(h.control<QComboBox>("cmbLine")->currentText(), QStringLiteral("3P4W"));
    // Only the first of the element's queries is out. The next one follows when this one is
    // answered or given up.
    QCOMPARE(h.take(), QStringList({":INPUT:SYNCHRONIZE:ELEMENT1?"}));
}

void TestZ512Form::sensorInputRanges()
{
    frmsetZ512 form;
    FormHarness h(&form);
    QStringList items = readbackItems();
    // The items are fixed by position: 0 is the identification and 1 the joined range lists. Alike
    // inputs and a sensor list for element 4 are what make the sensor available with all elements
    // chosen.
    items[0] = QStringLiteral("ZANTOR,Z512H,SN5192929292,V2.10"); // four alike elements with sensors
    items[1].append(QStringLiteral(";ELEMENT4:CURRENT:EXTERNAL,50MV,100MV,200MV,500MV,1V,2V"));
    feedAll(h, items);
    QVERIFY(h.control<QRadioButton>("CYALL")->isEnabled());
    h.click("CYALL");
    QVERIFY(h.control<QCheckBox>("extraI")->isEnabled());
    // Discards whatever was sent so far, so the next comparison holds only the lines of the sensor
    // click.
    h.take();
    // Changing to the sensor input starts with auto ranging on, so no range is sent at this point.
    h.click("extraI");
    QCOMPARE(h.take(), QStringList({":INPut:CURRent:EXTernal:AUTO ON"}));
    QVERIFY(h.control<QCheckBox>("autoI")->isChecked());
    // Leaving auto ranging sets the sensor range the dial stands on: the one nearest the range
    // element 1 had (2 A), the top of the sensor list.
    h.click("autoI");
    // Auto ranging goes off first and the range follows. Of the sensor values 0.05 to 2, the one
    // nearest to 2 is 2V.
    QCOMPARE(h.take(), QStringList({":INPut:CURRent:EXTernal:AUTO OFF", ":INPUT:CURRENT:RANGE EXTERNAL,2V"}));
    // The dial now runs through the sensor list, whose first entry is 50 mV. The display shows 50
    // with both the milli and the volt sign.
    h.control<QDial>("dialI")->setValue(0);
    QCOMPARE(h.take(), QStringList({":INPUT:CURRENT:RANGE EXTERNAL,50MV"}));
    QVERIFY(h.control<QLabel>("lcdV")->isVisibleTo(&form));
    QVERIFY(h.control<QLabel>("lcdM")->isVisibleTo(&form));
    QCOMPARE(h.control<QLCDNumber>("lcdNumberI")->value(), 50.0);
    h.click("CY2");
    h.click("extraI"); // element 2 was switched to the sensor with the others: back to the direct input
    QCOMPARE(h.take(), QStringList({":INPut:CURRent:AUTO:ELEMent2 ON"}));
}

void TestZ512Form::ownQueriesStartAtTheStoreReply()
{
    frmsetZ512 form;
    FormHarness h(&form);
    QSignalSpy done(&form, &frmsetZ512::settingsReadbackDone);
    h.feed(QStringLiteral("ZANTOR,Z512H,SN5192929292,V2.10"));
    // Eleven of the twelve per-element values, and no group end.
    for (int n = 0; n < 11; ++n)
        h.feed(QStringLiteral("__Z512IQ:%1:%2").arg(n).arg(n < 4 ? "U1" : "OFF"));
    QCOMPARE(form.inputReplyCount, 11);
    h.feed(QStringLiteral(":STORE:STATE OFF;:STORE:INTERVAL 0,0,1"));
    // All twelve values are asked for again, not just the missing one, beginning with the first
    // query.
    QVERIFY(form.inputQueryRunning());
    QCOMPARE(h.take(), QStringList({":INPUT:SYNCHRONIZE:ELEMENT1?"}));
    // The page's ":HOLD?" reply is no answer to the form's query: it is applied as a hold reply.
    h.feed(QStringLiteral(":HOLD ON"));
    QVERIFY(h.control<SwitchButton>("switchHold")->isChecked());
    QVERIFY(h.take().isEmpty());
    QCOMPARE(form.inputQueryCurrent(), QStringLiteral(":INPUT:SYNCHRONIZE:ELEMENT1?"));
    // The answers follow the order of the form's queries: synchronisation, line filter and
    // frequency filter for each element in turn. The error text is the answer to the tenth, the
    // synchronisation of element 4; it uses up that query but stores nothing.
    const QStringList answers {"I1", "0.5", "OFF", ":INPUT:SYNCHRONIZE:ELEMENT2 I2", "OFF", "OFF",
                               "U3", "OFF", "2", "-113,\"Undefined header\"", "OFF", "OFF"};
    QStringList sent;
    for (const QString& answer : answers) {
        h.feed(answer);
        sent << h.take();
    }
    // Each answer releases one more query. The first had been taken before the loop and nothing
    // follows the last answer, so twelve answers bring eleven lines.
    QCOMPARE(sent.size(), 11);
    QCOMPARE(sent.last(), QStringLiteral(":INPUT:FILTER:FREQUENCY:ELEMENT4?"));
    QCOMPARE(done.size(), 1);
    QVERIFY(!form.inputQueryRunning());
    QVERIFY(form.inputReadbackDone);
    // The first three sources come from the answers. Element 4 keeps the U1 it was given before
    // the queries, since its answer was an error.
    QCOMPARE(syncOf(form), QStringLiteral("I1,I2,U3,U1"));
    QVERIFY(form.inputs.lineFilterOn[0]);
    QCOMPARE(form.inputs.freqFilterFreq[2], 2.0);
    // A late reply after the end neither starts nor ends anything.
    h.feed(QStringLiteral("OFF"));
    QCOMPARE(done.size(), 1);
    QVERIFY(h.take().isEmpty());

    // With twelve values counted, the store reply only marks the values read.
    frmsetZ512 other;
    FormHarness g(&other);
    g.feed(QStringLiteral("ZANTOR,Z512H,SN5192929292,V2.10"));
    // The end item alone sets the count to twelve, whatever arrived before it.
    g.feed(QStringLiteral("__Z512IQ:__REFRESH__"));
    QCOMPARE(other.inputReplyCount, 12);
    QVERIFY(!other.inputReadbackDone); // the group ended with nothing applied
    g.feed(QStringLiteral(":STORE:STATE OFF"));
    QVERIFY(g.take().isEmpty());
    QVERIFY(other.inputReadbackDone);
}

void TestZ512Form::ownQueryWithoutReplyEndsAfterTheTimeLimit()
{
    frmsetZ512 form;
    FormHarness h(&form);
    // Shortens the wait for each answer, so the two unanswered queries below take a moment only.
    form.setQueryTimeLimit(100);
    feedAll(h, readbackItems());
    QSignalSpy done(&form, &frmsetZ512::settingsReadbackDone);
    // The readback is complete, so this choice asks for one element only: three queries instead of
    // twelve.
    h.choose("Ctrl", QStringLiteral("ELEM2"));
    QCOMPARE(h.take(), QStringList({":INPUT:SYNCHRONIZE:ELEMENT2?"}));
    h.feed(QStringLiteral("I3"));
    QCOMPARE(h.take(), QStringList({":INPUT:FILTER:LINE:ELEMENT2?"}));
    // The analyser never answers: both remaining queries are given up in turn.
    QVERIFY(done.wait(10000));
    QCOMPARE(done.size(), 1);
    // The last query went out although the one before it had no answer: a missing reply costs its
    // own value and does not stop the sequence.
    QCOMPARE(h.take(), QStringList({":INPUT:FILTER:FREQUENCY:ELEMENT2?"}));
    QVERIFY(!form.inputQueryRunning());
    // The one answer that did come replaces the U2 of the readback and is kept in spite of the two
    // queries that failed.
    QCOMPARE(form.inputs.syncSource[1], QStringLiteral("I3"));
    QCOMPARE(h.control<QComboBox>("cmbSyv")->currentText(), QStringLiteral("I3"));
}

void TestZ512Form::replyDuringASendIsAppliedAfterTheCurrentOne()
{
    frmsetZ512 form;
    FormHarness h(&form);
    QSignalSpy done(&form, &frmsetZ512::settingsReadbackDone);
    // As the page does: it reads the answer while it still writes the query.
    int depth = 0;
    int deepest = 0;
    // The handler answers while the form is still inside its own emit, since a call within one
    // thread is direct. Were the next query sent from within that answer, the calls would nest
    // deeper with each query; the depth counter catches this.
    QObject::connect(&form, &frmsetZ512::sendCmdS, &form, [&](const QString& query) {
        ++depth;
        deepest = qMax(deepest, depth);
        // The query ends in the element number and a question mark: the last two characters of
        // ELEMENT3? are "3?", and the first of them is the 3.
        const int element = query.right(2).left(1).toInt();
        if (query.contains(QLatin1String("SYNCHRONIZE")))
            QMetaObject::invokeMethod(&form, "ConnectInfo", Q_ARG(QString, QStringLiteral("I%1").arg(5 - element)));
        else
            QMetaObject::invokeMethod(&form, "ConnectInfo", Q_ARG(QString, QStringLiteral("%1").arg(element)));
        --depth;
    });
    h.feed(QStringLiteral("ZANTOR,Z512H,SN5192929292,V2.10"));
    h.feed(QStringLiteral(":STORE:STATE OFF"));
    QCOMPARE(h.take().size(), 12);
    QCOMPARE(done.size(), 1);
    QCOMPARE(syncOf(form), QStringLiteral("I4,I3,I2,I1"));
    for (int e = 0; e < 4; ++e) {
        QCOMPARE(form.inputs.lineFilterFreq[e], double(e + 1));
        QCOMPARE(form.inputs.freqFilterFreq[e], double(e + 1));
    }
    // One means that no query was ever sent while the one before it was still being sent.
    QCOMPARE(deepest, 1);
}

void TestZ512Form::optionTablesArePerForm()
{
    frmsetZ512 first;
    frmsetZ512 second;
    FormHarness a(&first);
    FormHarness b(&second);
    // The two identifications differ only in the option code. Both are decoded before either dial
    // is moved, so a table shared by the forms would give the first one the second one's 5 A.
    a.feed(QStringLiteral("ZANTOR,Z512H,SN51A2A2A2A2,V2.10"));
    b.feed(QStringLiteral("ZANTOR,Z512H,SN5192929292,V2.10"));
    // The same dial position means 40 A on one form and 5 A on the other.
    a.control<QDial>("dialI")->setValue(7);
    b.control<QDial>("dialI")->setValue(7);
    QCOMPARE(a.take(), QStringList({":INPUT:CURRENT:RANGE 40A"}));
    QCOMPARE(b.take(), QStringList({":INPUT:CURRENT:RANGE 5A"}));
    QCOMPARE(first.options.gCurrInput[0], 40);
    QCOMPARE(second.options.gCurrInput[0], 5);

    // An option code naming more elements than the analyser has decodes its four.
    frmsetZ512 third;
    FormHarness c(&third);
    c.feed(QStringLiteral("ZANTOR,Z512H,SN51929292929292929292,V2.10"));
    QCOMPARE(third.options.elementCount(), 4);
    QCOMPARE(third.options.gCurrInput[3], 5);
    // Neither item fits the model: there is no element 9, and the query numbers end at 11. They
    // must not reach the arrays, nor be counted as values read.
    c.feed(QStringLiteral("__Z512RQ::INPUT:VOLTAGE:RANGE:ELEMENT9 300V"));
    c.feed(QStringLiteral("__Z512IQ:12::INPUT:SYNCHRONIZE:ELEMENT0 I1"));
    QCOMPARE(third.inputReplyCount, 0);
    QVERIFY(c.take().isEmpty());
}

void TestZ512Form::typedSeparatorsAreRefused()
{
    frmsetZ512 form;
    FormHarness h(&form);
    MessageBoxAnswerer boxes(QMessageBox::Ok);
    QLineEdit* ratio = h.control<QLineEdit>("ExT1");
    // The text is set past the keyboard, as pasting could do. setText clears the field's modified
    // flag and does not emit editingFinished, so both are done by hand to look like a finished
    // entry.
    ratio->setText(QStringLiteral("10\r\n*RST"));
    ratio->setModified(true);
    emit ratio->editingFinished();
    QVERIFY(h.take().isEmpty());
    // The message names the field by its label, not by its object name, and gives the first
    // character refused: the carriage return stands before the line feed.
    QCOMPARE(boxes.seen, QStringList {"Prompt|The field \"EXT\" holds the control character U+000D: nothing was sent "
                                      "to the analyser."});
    // The refused text must not reach the model either; the ratio stays at its starting value.
    QCOMPARE(form.inputs.sensorRatio[0], 1.0);
}

void TestZ512Form::wiringThatDoesNotFitIsRefused()
{
    frmsetZ512 form;
    FormHarness h(&form);
    // 3P4W needs three elements in a row. From element 3 that would end at 5, one more than there
    // are.
    h.choose("Ctrl", QStringLiteral("ELEM3"));
    QString shown;
    // The handler is set up first, because choosing the wiring does not return while the box is
    // open. It writes to a variable of this function, which is still alive at that time.
    whenModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
    });
    h.choose("cmbLine", QStringLiteral("3P4W"));
    QCOMPARE(shown, QStringLiteral("Prompt|Not enough remaining channels to set this wiring mode"));
    QVERIFY(h.take().isEmpty());
    // The list goes back to the wiring the model still has; leaving 3P4W there would show a
    // setting that was never sent.
    QCOMPARE(h.control<QComboBox>("cmbLine")->currentText(), QStringLiteral("1P2W"));
}

void TestZ512Form::integrationDetailDialogSetsTheTimers()
{
    frmsetZ512 form;
    FormHarness h(&form);
    // One timer for all elements.
    whenModal<FrmIntegrateZ512Detail>([](FrmIntegrateZ512Detail* dialog) {
        // All four timers are equal at first, so the dialog opens with the common control on.
        QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("chkIntUnified"))->isChecked());
        for (const auto& [name, text] : {std::pair {"intTimerH1", "1"}, std::pair {"intTimerM1", "30"},
                                         std::pair {"intTimerS1", "0"}}) {
            auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
            edit->setText(QLatin1String(text));
            // setText alone does not emit editingFinished, and it is that signal which copies the
            // first row to the others. The check on row 4 depends on it.
            emit edit->editingFinished();
        }
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("intTimerM4"))->text(), QStringLiteral("30"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    h.click("btnIntegrateDetail");
    // A common timer takes one line without an element number, not four.
    QCOMPARE(h.take(), QStringList({":INTEGRATE:TIMER 1,30,0"}));
    QCOMPARE(h.control<QLabel>("lblIntTimerSummary")->text(),
             QStringLiteral("E1 Timer 1:30:00  E2 Timer 1:30:00\nE3 Timer 1:30:00  E4 Timer 1:30:00"));

    // Independent timers: one line per element, in element order.
    h.click("switchIntegrateIndependent");
    // Throws away the lines of the mode switch, so that only the timer lines are compared below.
    h.take();
    whenModal<FrmIntegrateZ512Detail>([](FrmIntegrateZ512Detail* dialog) {
        // The common control has to go first; while it is on, rows 2 to 4 are locked and follow
        // row 1.
        dialog->findChild<QCheckBox*>(QStringLiteral("chkIntUnified"))->setChecked(false);
        dialog->findChild<QLineEdit*>(QStringLiteral("intTimerS2"))->setText(QStringLiteral("45"));
        dialog->findChild<QLineEdit*>(QStringLiteral("intTimerH4"))->setText(QStringLiteral("2"));
        dialog->accept();
    });
    h.click("btnIntegrateDetail");
    // All four timers are sent, the unchanged ones of elements 1 and 3 too. Element 4 got new
    // hours only and keeps the 30 minutes set before.
    QCOMPARE(h.take(), QStringList({":INTEGRATE:TIMER1 1,30,0", ":INTEGRATE:TIMER2 1,30,45", ":INTEGRATE:TIMER3 1,30,0",
                                    ":INTEGRATE:TIMER4 2,30,0"}));

    // Cancel changes and sends nothing; the different timers leave "Unified Control" off.
    bool unified = true;
    whenModal<FrmIntegrateZ512Detail>([&unified](FrmIntegrateZ512Detail* dialog) {
        unified = dialog->findChild<QCheckBox*>(QStringLiteral("chkIntUnified"))->isChecked();
        dialog->findChild<QLineEdit*>(QStringLiteral("intTimerH1"))->setText(QStringLiteral("9"));
        dialog->reject();
    });
    h.click("btnIntegrateDetail");
    QVERIFY(!unified);
    QVERIFY(h.take().isEmpty());
    // The 9 typed before the cancel must not have reached the model, which still has the 1 from
    // the first dialog.
    QCOMPARE(form.integration.integHours[0], 1);
}

void TestZ512Form::detailDialogRows_data()
{
    QTest::addColumn<QStringList>("typed"); // hours, minutes, seconds of row 1
    QTest::addColumn<QString>("read");
    QTest::newRow("in range") << QStringList {"1", "2", "3"} << "1:2:3";
    // Each part is limited on its own: hours to 99999, minutes to 59, and a negative number to 0.
    QTest::newRow("limits") << QStringList {"123456", "75", "-3"} << "99999:59:0";
    // A number too large for an int cannot be converted and counts as 0. It is not cut to 59 like
    // the 75 above, because the limit is applied only after the conversion.
    QTest::newRow("letters and too large for an int") << QStringList {"abc", "99999999999", ""} << "0:0:0";
}

void TestZ512Form::detailDialogRows()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, read);
    FrmIntegrateZ512Detail dialog;
    dialog.setUnified(true);
    // Under common control only row 1 can be edited, since the other rows take their values from
    // it.
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("intTimerH3"))->isEnabled());
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("intTimerH1"))->isEnabled());
    const char* const names[] = {"intTimerH1", "intTimerM1", "intTimerS1"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(names[i]));
        edit->setText(typed.at(i));
        emit edit->editingFinished();
    }
    // None of these is a possible timer value, so a call that left them unwritten would show in
    // the comparison.
    int h = -1, m = -1, s = -1;
    dialog.rowTimer(0, h, m, s);
    QCOMPARE(QStringLiteral("%1:%2:%3").arg(h).arg(m).arg(s), read);
    // Rows 2 to 4 follow row 1 with the limited values; row 1 keeps its text.
    dialog.rowTimer(2, h, m, s);
    QCOMPARE(QStringLiteral("%1:%2:%3").arg(h).arg(m).arg(s), read);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("intTimerH1"))->text(), typed.at(0));
    // Rows count from 0 to 3. A row that does not exist must still write its results, as zeros,
    // instead of leaving the values of the call before.
    dialog.rowTimer(7, h, m, s);
    QCOMPARE(QStringLiteral("%1:%2:%3").arg(h).arg(m).arg(s), QStringLiteral("0:0:0"));
    dialog.findChild<QCheckBox*>(QStringLiteral("chkIntUnified"))->setChecked(false);
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("intTimerH3"))->isEnabled());
}

void TestZ512Form::pictureOfTheForm()
{
    frmsetZ512 form;
    FormHarness h(&form);
    feedAll(h, readbackItems());
    // Fails only when the picture cannot be saved. What it shows is compared with nothing, so it
    // is for looking at.
    QVERIFY(h.savePicture(QStringLiteral("z512-form.png"), 390, 1500));
}

// This macro defines main(), as the one for the model tests does, so the two test classes have to
// be built as separate programs.
QTEST_MAIN(TestZ512Form)
#include "tst_Z512Form.moc"
