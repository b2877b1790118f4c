/*
 * Plays a user and an analyser against the settings form frmset and compares what comes out with
 * exact texts. User steps go in through FormHarness as clicks, choices, typed fields and dial
 * moves, and take() hands back the command lines sent since the last call. Replies go in through
 * feed(), after which the controls themselves are read. Test tables carry their user steps as
 * functions, run later on a form built fresh for that row, so no state passes from one row to the
 * next. Blanks, letter case and the order of lines all count in the comparisons.
 */
#include "FormHarness.h"

#include "settings/frmset.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "toolkit/widgets/ToolPage.h"
#include "toolkit/widgets/ToolBoxButton.h"

#include <QCheckBox>
#include <QDial>
#include <QDir>
#include <QLCDNumber>
#include <QLabel>
#include <QRadioButton>
#include <QToolBox>
#include <QtTest>

#include <functional>

using FormAction = std::function<void(FormHarness&)>;
// Lets a FormAction travel in a QVariant, which is how QtTest stores table cells; addColumn and
// QFETCH with this type do not compile without it.
Q_DECLARE_METATYPE(FormAction)

// The general settings form (T521H, T254C): the command line of every control, the settings
// readback into the controls, the range page by the analyser's options, and its pages.
class TestGeneralForm : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs the private slots in the order declared here. A slot whose name ends in _data is
    // not a test: it fills the table for its namesake, which then runs once per row, so the two
    // names must stay paired.
    void buildsItsPagesAndSendsNothing();
    void userChangesSendTheirLine_data();
    void userChangesSendTheirLine();
    void rangesFollowTheOptions_data();
    void rangesFollowTheOptions();
    void readbackSetsEveryControlAndSendsNothing();
    void brokenRepliesChangeNothing_data();
    void brokenRepliesChangeNothing();
    void typedCommandSeparatorsAreRefused();
    void optionTablesArePerForm();
    void pictureOfTheForm();
};

namespace {
// The recorded replies of a T521H to the settings readback, in the page's order.
QStringList recordedReadback()
{
    // Each entry is one whole reply and is fed on its own. Within a reply, items are parted by
    // semicolons, and a short item such as "ELEMENT2 3.000" leans on the header before it, so the
    // items cannot be reordered freely. The values are chosen to differ from the state of a new
    // form wherever a switch is checked later.
    return {"ZANTOR,T521H,SN52A2B3C4,V2.10",
            ":INPUT:CFACTOR 6;WIRING P3W3;MODE DC;VOLTAGE:RANGE 150;AUTO 1;:INPUT:CURRENT:RANGE EXTERNAL,0.5;AUTO 1;"
            ":INPUT:SCALING:STATE 0;:INPUT:SCALING:VT:ELEMENT1 2.000;ELEMENT2 3.000;ELEMENT3 4.500;"
            ":INPUT:SCALING:CT:ELEMENT1 10.000;ELEMENT2 20.000;ELEMENT3 30.000;"
            ":INPUT:SCALING:SFACTOR:ELEMENT1 1.000;ELEMENT2 1.000;ELEMENT3 0.500;"
            ":INPUT:SYNCHRONIZE CURRent;:INPUT:FILTER:FREQENCY 0",
            ":MEASURE:AVERAGING:STATE 0;TYPE EXPonent;COUNT 32;:MEASURE:MHOLD 0",
            ":HARMONICS:DISPLAY:STATE 0;ORDER 1,50;PLLSOURCE I2;THD FUNDamental",
            ":RATE 0.25",
            ":INTEGRATE:MODE NORMAL;:INTEGRATE:TIMER 1,30,0",
            ":STORE:STATE 1;INTERVAL 0,5,10",
            ":MATH DIVA"};
}

// What a user sees of the form, for comparing before and after a reply.
QStringList snapshot(const FormHarness& h)
{
    // Each entry starts with the control's object name, so a failed comparison points at the
    // control. A button reads like "CF6-e": not checked, enabled. Two snapshots compare only when
    // taken from forms with the same children in the same order, as the test does by using one
    // form twice.
    QStringList s;
    for (QAbstractButton* b : h.form()->findChildren<QAbstractButton*>())
        s << b->objectName() + (b->isChecked() ? "+" : "-") + (b->isEnabled() ? "e" : "d");
    for (QComboBox* c : h.form()->findChildren<QComboBox*>())
        s << c->objectName() + '=' + c->currentText();
    for (QLineEdit* e : h.form()->findChildren<QLineEdit*>())
        s << e->objectName() + '=' + e->text();
    for (QLCDNumber* l : h.form()->findChildren<QLCDNumber*>())
        s << l->objectName() + '=' + QString::number(l->value());
    // A dial adds whether it is enabled, not its position; the range it stands for is covered by
    // the LCD values above.
    for (QDial* d : h.form()->findChildren<QDial*>())
        s << d->objectName() + (d->isEnabled() ? "e" : "d");
    return s;
}
}

// Pins the state of a new form, which the other tests take as their starting point: a changed
// default here also changes which clicks and dial moves send what in the tables below.
void TestGeneralForm::buildsItsPagesAndSendsNothing()
{
    frmset form;
    FormHarness h(&form);
    // Setting the defaults while the form is being built must not count as user input, or opening
    // the form would reconfigure the analyser.
    QVERIFY(h.take().isEmpty());
    // isVisibleTo tells whether the widget would show together with the form, so the answer does
    // not depend on the window being on screen.
    QVERIFY(!h.control<QToolBox>("toolBox")->isVisibleTo(&form));
    QStringList pages;
    for (ToolPage* page : form.findChildren<ToolPage*>())
        pages << page->header()->text() + (page->isExpanded() ? "+" : "-");
    // "+" marks an expanded page. Both the order of the pages and which of them start open are
    // fixed by this list.
    QCOMPARE(pages, QStringList({"RANGe+", "SCALing+", "WIRing/FILTer+", "MEASure-", "INTEGrate/STORe-"}));
    for (const char* name : {"CYALL", "rmsM", "CF3", "radioButton_17", "radioButton_22", "radioButton_8", "vtAll",
                             "ctAll", "stAll", "extAll", "radioButton_23", "radioButton_25", "radioButton_29"})
        QVERIFY2(h.control<QAbstractButton>(name)->isChecked(), name);
    // Neither store button starts checked, so the form claims no store state until the user or a
    // reply sets one.
    QVERIFY(!h.control<QAbstractButton>("radioButton_30")->isChecked());
    QVERIFY(!h.control<QAbstractButton>("radioButton_31")->isChecked());
    // With the four "All" buttons checked, the first field of each row speaks for all elements and
    // the fields of elements 2 and 3 are locked. Tests that type into them must click the matching
    // "One" button first.
    for (const char* name : {"VT2", "VT3", "CT2", "CT3", "ST2", "ST3", "ExT2", "ExT3"})
        QVERIFY2(!h.control<QLineEdit>(name)->isEnabled(), name);
    // The timer starts blank rather than at 0, which is why a partly filled timer is later sent
    // with empty places between its commas.
    QVERIFY(h.control<QLineEdit>("INTEGrateH")->text().isEmpty());
    QCOMPARE(h.control<QComboBox>("cmbMath")->count(), 18);
    QVERIFY(!h.control<QLabel>("lcdV")->isVisibleTo(&form));
}

// A row holds the user's steps and the complete list of lines they must send, in order. An
// unexpected extra line fails the row just as a missing one does.
void TestGeneralForm::userChangesSendTheirLine_data()
{
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<QStringList>("lines");
    // The lambdas run long after this function has returned, so they capture the pointers by
    // value. That is enough because the names are string literals, which live as long as the
    // program; a name from a temporary string would dangle.
    const auto click = [](const char* name) { return FormAction([name](FormHarness& h) { h.click(name); }); };
    const auto choose = [](const char* combo, const char* text) {
        return FormAction([combo, text](FormHarness& h) { h.choose(combo, QLatin1String(text)); });
    };
    QTest::newRow("mode AC") << click("acM") << QStringList {":INPut:MODE AC"};
    QTest::newRow("mode VMEan") << click("VMEan") << QStringList {":INPut:MODE VMEan"};
    QTest::newRow("crest factor 6") << click("CF6") << QStringList {":INPut:CFACtor 6"};
    QTest::newRow("wiring, two blanks") << choose("cmbLine", "V3A3") << QStringList {":INPut:WIRing  V3A3"};
    QTest::newRow("rate") << choose("cmbRate", "500ms") << QStringList {":RATE 500ms"};
    QTest::newRow("synchronisation") << choose("cmbSyv", "CURRent") << QStringList {":INPut:SYNChronize CURRent"};
    QTest::newRow("math") << choose("cmbMath", "CFU1") << QStringList {":MATH CFU1"};
    QTest::newRow("line filter, all elements") << choose("LineFilter", "500Hz") << QStringList {":INPUT:FILTER:LINE 500Hz"};
    // Choosing the element sends nothing by itself; it only decides the header of the next filter
    // command. The expected list therefore holds one line, with ":ELEMENT2" placed before the
    // value.
    QTest::newRow("line filter, element 2") << FormAction([](FormHarness& h) {
        h.choose("Ctrl", "ELEM2");
        h.choose("LineFilter", "5500Hz");
    }) << QStringList {":INPUT:FILTER:LINE:ELEMENT2 5500Hz"};
    QTest::newRow("frequency filter off, element 3") << FormAction([](FormHarness& h) {
        h.choose("Ctrl", "ELEM3");
        h.click("radioButton_21");
    }) << QStringList {":INPut:FILTer:FREQuency:ELEMENT3 0"};
    QTest::newRow("frequency filter on, all") << click("radioButton_22") << QStringList {":INPut:FILTer:FREQuency 1"};
    QTest::newRow("max hold off") << click("radioButton_18") << QStringList {":MEASure:MHOLd 0"};
    // This button is already checked on a new form, yet clicking it sends its line. Radio buttons
    // answer each click, unlike the combo boxes, where choosing the current entry stays silent.
    QTest::newRow("max hold on again") << click("radioButton_17") << QStringList {":MEASure:MHOLd 1"};
    QTest::newRow("scaling off, trailing blank") << click("radioButton_7") << QStringList {":INPut:SCALing:STATe 0 "};
    QTest::newRow("scaling on") << click("radioButton_8") << QStringList {":INPut:SCALing:STATe 1"};
    QTest::newRow("averaging off") << click("radioButton_24") << QStringList {":MEASure:AVERaging:STATe 0"};
    QTest::newRow("averaging type") << choose("cmbAvgM", "EXPonent") << QStringList {":MEASure:AVERaging:TYPE EXPonent"};
    QTest::newRow("averaging count") << choose("cmbAvgC", "16") << QStringList {":MEASure:AVERaging:COUNt 16"};
    QTest::newRow("harmonics display off") << click("radioButton_26") << QStringList {":HARMonics:DISPlay:STATe 0"};
    QTest::newRow("pll source") << choose("cmbthdS", "I1") << QStringList {":HARMonics:PLLSource I1"};
    QTest::newRow("distortion formula") << choose("cmbthdM", "FUNDamental") << QStringList {":HARMonics:THD FUNDamental"};
    QTest::newRow("integration start") << click("radioButton_28") << QStringList {":INTEGrate:START"};
    QTest::newRow("integration stop") << click("radioButton_27") << QStringList {":INTEGrate:STOP"};
    QTest::newRow("integration reset, upper case") << click("radioButton_29") << QStringList {":INTEGRATE:RESET"};
    QTest::newRow("store start") << click("radioButton_31") << QStringList {":STORe:STATe 1 "};
    QTest::newRow("store stop") << click("radioButton_30") << QStringList {":STORe:STATe 0 "};
    // Relies on "100ms" being the entry a new form shows.
    QTest::newRow("current item again sends nothing") << choose("cmbRate", "100ms") << QStringList {};
    // Going over to separate values first sends all three in one line, joined by semicolons, so
    // that the analyser and the fields agree. After that each edited field sends a line for its
    // own element, with the number as typed: "2" stays "2" and is not padded to "2.000".
    QTest::newRow("VT per element") << FormAction([](FormHarness& h) {
        h.click("vtOne");
        h.type("VT2", "2");
        h.type("VT3", "10");
    }) << QStringList {":INPut:SCALing:VT:ELEMent1 1.000;:INPut:SCALing:VT:ELEMent2 1.000;:INPut:SCALing:VT:ELEMent3 1.000",
                       ":INPut:SCALing:VT:ELEMent2 2", ":INPut:SCALing:VT:ELEMent3 10"};
    // The same field VT1 has two meanings. Back in the "All" mode its edit goes out under the ALL
    // header, while in per-element mode, as the CT row below shows, the first field addresses
    // element 1.
    QTest::newRow("VT all, then element 1 edit") << FormAction([](FormHarness& h) {
        h.click("vtOne");
        h.click("vtAll");
        h.type("VT1", "2.5");
    }) << QStringList {":INPut:SCALing:VT:ELEMent1 1.000;:INPut:SCALing:VT:ELEMent2 1.000;:INPut:SCALing:VT:ELEMent3 1.000",
                       ":INPut:SCALing:VT:ALL 1.000", ":INPut:SCALing:VT:ALL 2.5"};
    QTest::newRow("CT element 1 in per-element mode") << FormAction([](FormHarness& h) {
        h.click("ctOne");
        h.type("CT1", "3");
    }) << QStringList {":INPut:SCALing:CT:ELEMent1 1.000;:INPut:SCALing:CT:ELEMent2 1.000;:INPut:SCALing:CT:ELEMent3 1.000",
                       ":INPut:SCALing:CT:ELEMent1 3"};
    QTest::newRow("scaling factor all") << click("stAll") << QStringList {":INPut:SCALing:SFACtor:ALL 1.000"};
    QTest::newRow("sensor ratio element 2") << FormAction([](FormHarness& h) {
        h.click("extOne");
        h.type("ExT2", "5");
    }) << QStringList {":INPut:CURRent:SRATio:ELEMent1 1.000;:INPut:CURRent:SRATio:ELEMent2 1.000;"
                       ":INPut:CURRent:SRATio:ELEMent3 1.000",
                       ":INPut:CURRent:SRATio:ELEMent2 5"};
    // An edit of one field sends the whole timer, since the command takes hours, minutes and
    // seconds together. Hours "1" gives "1,,"; then seconds "0" gives "1,,0", the minutes still
    // being blank.
    QTest::newRow("integration timer field by field") << FormAction([](FormHarness& h) {
        h.type("INTEGrateH", "1");
        h.type("INTEGrateS", "0");
    }) << QStringList {":INTEGrate:TIMer 1,,", ":INTEGrate:TIMer 1,,0"};
    QTest::newRow("store interval") << FormAction([](FormHarness& h) { h.type("STOReS", "10"); })
                                    << QStringList {":STORe:INTerval ,,10"};
    // A new form has all elements chosen and crest factor 3, where dial position 3 means 300 V.
    QTest::newRow("voltage dial, all elements") << FormAction([](FormHarness& h) {
        h.control<QDial>("dialU")->setValue(3);
    }) << QStringList {":INPut:VOLTage:RANGe 300"};
    // At crest factor 6 the same position 3 means half as much, 150 V. Choosing element 2 adds the
    // element to the range header but not to the crest factor line, which is common to all
    // elements.
    QTest::newRow("voltage dial, element 2, crest factor 6") << FormAction([](FormHarness& h) {
        h.click("CY2");
        h.click("CF6");
        h.control<QDial>("dialU")->setValue(3);
    }) << QStringList {":INPut:CFACtor 6", ":INPut:VOLTage:RANGe:ELEMent2 150"};
    // Without an identification the form still offers a full current dial: position 5 is 5 A, and
    // the row below has position 2 as 0.5 A.
    QTest::newRow("current dial without options") << FormAction([](FormHarness& h) {
        h.control<QDial>("dialI")->setValue(5);
    }) << QStringList {":INPut:CURRent:RANGe 5"};
    QTest::newRow("current dial, element 1") << FormAction([](FormHarness& h) {
        h.click("CY1");
        h.control<QDial>("dialI")->setValue(2);
    }) << QStringList {":INPut:CURRent:RANGe:Element1 0.5"};
    QTest::newRow("voltage auto, element 1") << FormAction([](FormHarness& h) {
        h.click("CY1");
        h.click("autoU");
    }) << QStringList {":INPut:VOLTage:AUTO:ELEMent1 1"};
    // The box starts unchecked, so the first click sends 1 and the second sends 0.
    QTest::newRow("current auto on and off") << FormAction([](FormHarness& h) {
        h.click("autoI");
        h.click("autoI");
    }) << QStringList {":INPut:CURRent:AUTO 1", ":INPut:CURRent:AUTO 0"};
    QTest::newRow("element buttons send nothing") << FormAction([](FormHarness& h) {
        h.click("CY3");
        h.click("CYALL");
    }) << QStringList {};
}

void TestGeneralForm::userChangesSendTheirLine()
{
    QFETCH(FormAction, action);
    QFETCH(QStringList, lines);
    frmset form;
    FormHarness h(&form);
    // The form is new and has sent nothing yet, so everything take() returns below comes from this
    // action.
    action(h);
    QCOMPARE(h.take(), lines);
}

// The third field of the identification carries the options: after its first four characters come
// two characters per element. In "1234A2A2A2" each element has "A2", which gives the 40 A input,
// so the top position of the current dial becomes 40.
void TestGeneralForm::rangesFollowTheOptions_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("display"); // lcdNumberI or lcdNumberU as it reads after the action
    const auto currentDial = [](int position) {
        return FormAction([position](FormHarness& h) { h.control<QDial>("dialI")->setValue(position); });
    };
    QTest::newRow("40 A input, top range") << "X,T521H,1234A2A2A2,1.0" << currentDial(5) << ":INPut:CURRent:RANGe 40"
                                           << "I 40";
    QTest::newRow("50 A input, 2 A range") << "X,T521H,1234B2B2B2,1.0" << currentDial(1) << ":INPut:CURRent:RANGe 2"
                                           << "I 2";
    QTest::newRow("5 A input, top range") << "X,T521H,1234929292,1.0" << currentDial(5) << ":INPut:CURRent:RANGe 5"
                                          << "I 5";
    // The third pair, "C7", belongs to element 3, so that element has to be chosen before the
    // sensor box is clicked. The empty display text marks the case where the range is shown in
    // volts.
    QTest::newRow("voltage sensor of element 3, crest factor 6")
        << "X,T521H,1234A2B3C7,1.0" << FormAction([](FormHarness& h) {
               h.click("CY3");
               h.click("extraU");
               h.click("CF6");
               // A dial reports only a change of value. Moving to 1 first makes the step to 0 a
               // change even if the dial already stood at 0; without it the row might see no line
               // for position 0.
               h.control<QDial>("dialI")->setValue(1);
               h.control<QDial>("dialI")->setValue(0);
           })
        << ":INPut:CURRent:RANGe:Element3 EXTERNAL,0.05"
        << "";
    // Two clicks on the auto box leave it unchecked again but put the form through its return to
    // manual ranges before the dial moves. They send lines of their own, one reason why the test
    // looks at the last line only.
    QTest::newRow("1000 V option tops the voltage dial") << "X,T521H,1234929292,1.0" << FormAction([](FormHarness& h) {
        h.click("autoU");
        h.click("autoU");
        h.control<QDial>("dialU")->setValue(5);
    }) << ":INPut:VOLTage:RANGe 1000"
       << "U 1000";
    // No options known (a T254C): the top range stays 1500 V instead of becoming 0.
    QTest::newRow("no options keep the top voltage range") << "X,T254C,SN00,1.0" << FormAction([](FormHarness& h) {
        // "SN00" ends after the four leading characters, so there is no pair to decode and the top
        // range must come from the form's own default.
        h.click("autoU");
        h.click("autoU");
        h.control<QDial>("dialU")->setValue(5);
    }) << ":INPut:VOLTage:RANGe 1500"
       << "U 1500";
}

void TestGeneralForm::rangesFollowTheOptions()
{
    QFETCH(QString, identification);
    QFETCH(FormAction, action);
    QFETCH(QString, line);
    QFETCH(QString, display);
    frmset form;
    FormHarness h(&form);
    // The options must be known before the action runs, since the dial positions take their
    // meaning from them.
    h.feed(identification);
    action(h);
    const QStringList sent = h.take();
    // Stops the test here when nothing was sent, because last() may not be called on an empty
    // list.
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last(), line);
    if (display.isEmpty()) {
        // A voltage-output sensor: the range shows in volts.
        QVERIFY(h.control<QLabel>("lcdV")->isVisibleTo(&form));
        QVERIFY(!h.control<QLabel>("lcdA")->isVisibleTo(&form));
        return;
    }
    // The first letter of the display text picks the LCD and the text from the third character on
    // is the number: "U 1000" reads lcdNumberU and expects "1000".
    QLCDNumber* lcd = h.control<QLCDNumber>(display.startsWith('I') ? "lcdNumberI" : "lcdNumberU");
    QCOMPARE(QString::number(lcd->value()), display.mid(2));
}

// Covers the way from the analyser to the controls. Every reply is fed before the first check, so
// a later reply that upset an earlier control would show as well.
void TestGeneralForm::readbackSetsEveryControlAndSendsNothing()
{
    frmset form;
    FormHarness h(&form);
    for (const QString& reply : recordedReadback())
        h.feed(reply);
    // Setting a control from a reply raises the same Qt signals as a user's change. If those led
    // to commands, merely reading the settings would write them back.
    QVERIFY(h.take().isEmpty());
    QCOMPARE(h.control<QLineEdit>("sysEdit")->text(), QStringLiteral("T521H"));
    // Elements of different options: "ALL" is off and element 1 chosen; the sensor boxes wait for
    // an element button.
    QVERIFY(!h.control<QRadioButton>("CYALL")->isEnabled());
    QVERIFY(h.control<QRadioButton>("CY1")->isChecked());
    QVERIFY(!h.control<QCheckBox>("extraI")->isEnabled());
    // The tables count elements from 0, so index 1 is element 2. Its pair in "SN52A2B3C4" is "B3",
    // which gives the 50 A input.
    QCOMPARE(form.options.gCurrInput[1], 50);
    // All of these are unchecked on a new form, so each one proves that its item was read.
    // ":STORE:STATE 1", for example, checks radioButton_31, while ":MEASURE:MHOLD 0" moves the
    // choice from radioButton_17 to radioButton_18.
    for (const char* name : {"CF6", "dcM", "radioButton_7", "radioButton_21", "radioButton_24", "radioButton_18",
                             "radioButton_26", "radioButton_31", "autoU", "autoI"})
        QVERIFY2(h.control<QAbstractButton>(name)->isChecked(), name);
    // The rate is the one text that is converted: the reply gives seconds, 0.25, and the box lists
    // it as "250ms".
    const std::pair<const char*, const char*> combos[] = {{"cmbLine", "P3W3"},      {"cmbSyv", "CURRent"},
                                                          {"cmbAvgM", "EXPonent"},  {"cmbAvgC", "32"},
                                                          {"cmbthdS", "I2"},        {"cmbthdM", "FUNDamental"},
                                                          {"cmbRate", "250ms"},     {"cmbMath", "DIVA"}};
    for (const auto& [name, text] : combos)
        QCOMPARE(h.control<QComboBox>(name)->currentText(), QLatin1String(text));
    // Numbers are shown without trailing zeros, so "2.000" reads "2" and "4.500" reads "4.5". The
    // timer reply "1,30,0" is spread over three fields, as is the store interval "0,5,10".
    const std::pair<const char*, const char*> edits[] = {
        {"VT1", "2"},  {"VT2", "3"},  {"VT3", "4.5"}, {"CT1", "10"},        {"CT2", "20"},
        {"CT3", "30"}, {"ST3", "0.5"}, {"INTEGrateH", "1"}, {"INTEGrateM", "30"}, {"INTEGrateS", "0"},
        {"STOReH", "0"}, {"STOReM", "5"}, {"STOReS", "10"}};
    for (const auto& [name, text] : edits)
        QCOMPARE(h.control<QLineEdit>(name)->text(), QLatin1String(text));
    QCOMPARE(h.control<QLCDNumber>("lcdNumberU")->value(), 150.0);
    // A sensor range reads after "EXTERNAL,".
    QCOMPARE(h.control<QLCDNumber>("lcdNumberI")->value(), 0.5);
    // Both replies report "AUTO 1". While the analyser picks the range itself, the dials are
    // locked and the number is greyed.
    QVERIFY(!h.control<QDial>("dialU")->isEnabled());
    QVERIFY(!h.control<QDial>("dialI")->isEnabled());
    QCOMPARE(h.control<QLCDNumber>("lcdNumberU")->styleSheet(), QStringLiteral("background:transparent;color:#808080;"));
    // The form answers the user again after the readback.
    h.click("acM");
    QCOMPARE(h.take(), QStringList({":INPut:MODE AC"}));
}

// The rows cut replies short at different places: no value after a known header, a value that is
// no number, a list with too few places, an unknown word. Others are not settings at all, such as
// an error message, control characters around a known item name, or 100000 digits without a
// separator.
void TestGeneralForm::brokenRepliesChangeNothing_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty") << "";
    QTest::newRow("separators only") << ";;;";
    QTest::newRow("range without value") << "VOLTAGE:RANGE;AUTO";
    QTest::newRow("current range without value") << ":INPUT:CURRENT:RANGE;AUTO";
    QTest::newRow("range not a number") << "VOLTAGE:RANGE abc;AUTO maybe";
    QTest::newRow("wiring without value") << "WIRING";
    QTest::newRow("wiring unknown") << "WIRING P9W9";
    QTest::newRow("rate not a number") << ":RATE fast";
    QTest::newRow("timer cut short") << ":INTEGRATE:TIMER 1";
    QTest::newRow("store state without value") << ":STORE:STATE";
    QTest::newRow("averaging without its items") << ":MEASURE:AVERAGING:STATE";
    QTest::newRow("scaling state not a switch") << ":INPUT:SCALING:STATE maybe";
    QTest::newRow("identification of one field") << "T521";
    QTest::newRow("error reply") << "-113,\"Undefined header\"";
    QTest::newRow("binary garbage") << QString::fromLatin1("\x01\x02\xff;\x7f WIRING \x01");
    QTest::newRow("very long") << QString(100000, QLatin1Char('9'));
}

// A reply is taken whole or not at all as far as the user can see: text that cannot be read must
// leave each recorded control as it was, rather than fall back to 0 or to the first entry of a
// list.
void TestGeneralForm::brokenRepliesChangeNothing()
{
    QFETCH(QString, reply);
    frmset form;
    FormHarness h(&form);
    const QStringList before = snapshot(h);
    h.feed(reply);
    QCOMPARE(snapshot(h), before);
    QVERIFY(h.take().isEmpty());
    // Holds for a reply dropped half way too: armed has to read 1 once feed() is done, so an early
    // return in the reply handling must not skip setting it back.
    QCOMPARE(form.armed, 1);
}

// A field whose text holds a separator, or that is no number within the field's range, is refused
// with a message that names the field: nothing of it reaches the analyser.
void TestGeneralForm::typedCommandSeparatorsAreRefused()
{
    frmset form;
    FormHarness h(&form);
    // Has to exist before the first refused text. It answers the message boxes with Ok, where a
    // modal box would otherwise wait for a user, and records each one in seen as title, bar and
    // message.
    MessageBoxAnswerer boxes(QMessageBox::Ok);
    h.type("VT1", "2;*RST");
    // The refused text stays in the field, so the user can correct it instead of typing it again.
    QCOMPARE(h.control<QLineEdit>("VT1")->text(), QStringLiteral("2;*RST"));
    QVERIFY(h.take().isEmpty());
    QCOMPARE(boxes.seen,
             QStringList {"Prompt|The field \"VT of element 1\" holds \";\": nothing was sent to the analyser."});
    // A colon is not reported as a separator; this text fails the number check instead. The text
    // before it failed both checks and was reported for its semicolon, so the character check
    // comes first.
    h.type("VT1", "1:SYST:INJ");
    QVERIFY(h.take().isEmpty());
    QCOMPARE(boxes.seen.last(), QStringLiteral("Prompt|The field \"VT of element 1\" holds \"1:SYST:INJ\", which is no "
                                               "number: nothing was sent to the analyser."));
    // The whole text has to be a number. Leading digits are not enough, so "30min" is not read as
    // 30.
    h.type("INTEGrateM", "30min");
    QVERIFY(h.take().isEmpty());
    QCOMPARE(boxes.seen.last(), QStringLiteral("Prompt|The field \"INTEGrate TIMer (minutes)\" holds \"30min\", which "
                                               "is no whole number: nothing was sent to the analyser."));
    h.type("INTEGrateM", "60");
    QVERIFY(h.take().isEmpty());
    QCOMPARE(boxes.seen.last(), QStringLiteral("Prompt|The field \"INTEGrate TIMer (minutes)\" holds 60, outside 0 to "
                                               "59: nothing was sent to the analyser."));
    // An accepted text is sent exactly as typed. The blanks around "1.5e2" pass the number check
    // and go along, which gives two blanks after ALL and one at the end.
    h.type("VT1", " 1.5e2 ");
    QCOMPARE(h.take(), QStringList({":INPut:SCALing:VT:ALL  1.5e2 "}));
    // ...and a text that holds a line end, as the field was left, is not sent.
    QLineEdit* hours = h.control<QLineEdit>("INTEGrateH");
    // setText clears the modified flag, so the flag is set by hand and the signal emitted directly
    // to make the text count as an edit by the user.
    hours->setText(QStringLiteral("1\n:SYSTem:RESet"));
    hours->setModified(true);
    emit hours->editingFinished();
    QVERIFY(h.take().isEmpty());
    QCOMPARE(boxes.seen.last(), QStringLiteral("Prompt|The field \"INTEGrate TIMer (hours)\" holds the control "
                                               "character U+000A: nothing was sent to the analyser."));
}

// Both forms are alive and identified before either dial moves. With tables shared between forms,
// the second identification would overwrite the first and the first form would send 5 instead of
// 40.
void TestGeneralForm::optionTablesArePerForm()
{
    frmset first;
    frmset second;
    FormHarness a(&first);
    FormHarness b(&second);
    a.feed(QStringLiteral("X,T521H,1234A2A2A2,1.0"));
    b.feed(QStringLiteral("X,T521H,1234929292,1.0"));
    a.control<QDial>("dialI")->setValue(5);
    b.control<QDial>("dialI")->setValue(5);
    QCOMPARE(a.take(), QStringList({":INPut:CURRent:RANGe 40"}));
    QCOMPARE(b.take(), QStringList({":INPut:CURRent:RANGe 5"}));
}

// Fills the form with the recorded replies so that the picture shows real values. The test passes
// when the picture could be saved; its content is not compared with anything.
void TestGeneralForm::pictureOfTheForm()
{
    frmset form;
    FormHarness h(&form);
    for (const QString& reply : recordedReadback())
        h.feed(reply);
    QVERIFY(h.savePicture(QStringLiteral("general-form.png"), 340, 1180));
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestGeneralForm)
#include "tst_GeneralForm.moc"
