/*
 * Builds the real settings form of either model and checks it from both ends: what a user's action
 * makes it send, and what a reply fed to it makes its controls show. Most tests are tables whose
 * rows carry the model name; makeForm picks the form, a FormHarness clicks, types, feeds replies
 * and hands over the lines sent since the last take(). A take() before the measured step therefore
 * drops what the preparation sent. Expected control states are written as "name=value" texts,
 * which describe() rebuilds from the live widgets. Modal dialogs are handled by callbacks that
 * have to be set up before the click that opens them.
 */
#include "FormHarness.h"

#include "iec/flicker/PowerTest.h"
#include "settings/Configure.h"
#include "settings/ElementFormControls.h"
#include "settings/FrmIntegrateT537Detail.h"
#include "settings/frmsetA.h"
#include "settings/frmsetT537.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/WhenModal.h"
#include "toolkit/widgets/SwitchButton.h"
#include "toolkit/widgets/ToolBox.h"
#include "toolkit/widgets/ToolBoxButton.h"
#include "toolkit/widgets/ToolPage.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDial>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolBox>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

using FormAction = std::function<void(FormHarness&)>;
// Lets a std::function travel through a QVariant, which the data tables need for their action
// column.
Q_DECLARE_METATYPE(FormAction)

// The settings forms of the T537 (eight elements) and T573 (six elements), each test run for both
// models: the command line of every control, the wheel kept off the value controls, the wiring
// rule, the readback of a recorded reply set and its rules, the range dialog, the flicker results
// in the flicker panel, the integration detail dialog and the pages.
class TestElementForms : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slot ending in _data first and then the slot of the same name once per row.
    // A slot without such a partner, here detailDialogRows, runs once.
    void buildsItsPagesAndSendsNothing_data();
    void buildsItsPagesAndSendsNothing();
    void controlSendsItsLine_data();
    void controlSendsItsLine();
    void wheelChangesNoValueControl_data();
    void wheelChangesNoValueControl();
    void wiringChoice_data();
    void wiringChoice();
    void wiringItemsFollowTheModules_data();
    void wiringItemsFollowTheModules();
    void readbackOfARecordedReplySet_data();
    void readbackOfARecordedReplySet();
    void readbackRules_data();
    void readbackRules();
    void configureSendsTheTickedRanges_data();
    void configureSendsTheTickedRanges();
    void configureRefusesMissingRanges_data();
    void configureRefusesMissingRanges();
    void flickerResultsFillTheTable_data();
    void flickerResultsFillTheTable();
    void flickerAnswerCutShortOrMissingEndsReceiving_data();
    void flickerAnswerCutShortOrMissingEndsReceiving();
    void integrationDetailSendsItsRows_data();
    void integrationDetailSendsItsRows();
    void detailDialogRows();
    void pictureOfTheForm_data();
    void pictureOfTheForm();
};

namespace {
// Used both to pick the form and as the model text of the identification reply. The form drops an
// identification of the other model, so this text has to match what the form expects.
const QString kT537 = QStringLiteral("T537C1");
const QString kT573 = QStringLiteral("T573A1");

// The caller owns the form. Whatever is not kT537 gets the six-element form, in step with
// boundOf(), which answers 6 in the same case.
std::unique_ptr<QWidget> makeForm(const QString& model)
{
    if (model == kT537)
        return std::make_unique<frmsetT537>();
    return std::make_unique<frmsetA>();
}

// The form has to come from makeForm(), since the second cast is used without a test. The
// reference points into the form and ends with it.
ElementFormControls& controlsOf(QWidget* form)
{
    if (auto* t537 = qobject_cast<frmsetT537*>(form))
        return t537->controls;
    return qobject_cast<frmsetA*>(form)->controls;
}

ElementFormEngine& engineOf(QWidget* form)
{
    return controlsOf(form).engine;
}

// The highest element number of the model, which the loops over numbered controls use as their
// last index, counting from 1.
int boundOf(const QString& model)
{
    return model == kT537 ? 8 : 6;
}

// The modules text follows the model inside the second comma field: "T537C1" with "5A4-50A4" gives
// "T537C1-5A4-50A4", which is also what the form shows in sysEye.
QString identity(const QString& model, const QString& modules)
{
    return QStringLiteral("ZANTOR,%1-%2,SN0000001,V2.10").arg(model, modules);
}

// One part per element, the first with the header.
QString perPart(const QString& header, const QStringList& values)
{
    // The values 300 and 150 with the header ":INPUT:VOLTAGE:RANGE" give
    // ":INPUT:VOLTAGE:RANGE:ELEMENT1 300;ELEMENT2 150".
    QStringList parts;
    for (int k = 0; k < values.size(); ++k)
        parts << (k == 0 ? header + QStringLiteral(":ELEMENT1 ") : QStringLiteral("ELEMENT%1 ").arg(k + 1)) + values.at(k);
    return parts.join(QLatin1Char(';'));
}

// Gives element 1 a value of its own and the others a common one, so that a form reading the wrong
// element shows it. The first value is there even for n below 1.
QStringList repeated(const QString& first, const QString& others, int n)
{
    QStringList values {first};
    while (values.size() < n)
        values << others;
    return values;
}

// What a user sees of one control: "name=text" (or "+"/"-" for a button's check), or one of its
// properties with "name.tip", "name.enabled", "name.visible". The form's controls are looked up
// first, then the range dialog's.
QString describe(QWidget* form, const QString& key)
{
    // Cut at the first dot: "E1A50.enabled" gives the name "E1A50" and the property "enabled", and
    // a key without a dot gives an empty property.
    const QString name = key.section(QLatin1Char('.'), 0, 0);
    const QString property = key.section(QLatin1Char('.'), 1);
    QWidget* w = form->findChild<QWidget*>(name);
    if (!w)
        w = controlsOf(form).configure->findChild<QWidget*>(name);
    // An absent control becomes a value too, so a table can demand that a model does not have it,
    // as with "ch7=(none)" on the T573.
    if (!w)
        return key + QStringLiteral("=(none)");
    // Stays empty for a widget of a type not handled below. An unknown property falls through to
    // the widget's own value, which is why "cmbSyv.count" is treated apart by its test.
    QString value;
    if (property == QLatin1String("tip"))
        value = w->toolTip();
    else if (property == QLatin1String("enabled"))
        value = w->isEnabled() ? "1" : "0";
    else if (property == QLatin1String("visible"))
        value = w->isVisibleTo(form) ? "1" : "0";
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        value = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        value = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(w))
        value = label->text();
    else if (auto* lcd = qobject_cast<QLCDNumber*>(w))
        value = QString::number(lcd->value());
    else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        value = QString::number(slider->value());
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(w))
        value = QString::number(spin->value());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        value = button->isChecked() ? "+" : "-";
    return key + QLatin1Char('=') + value;
}

// Takes just the keys from the expected list and reads each control's present state, so both lists
// have the same order and length and QCOMPARE names the first entry that differs.
QStringList seen(QWidget* form, const QStringList& expected)
{
    QStringList actual;
    for (const QString& e : expected)
        actual << describe(form, e.section(QLatin1Char('='), 0, 0));
    return actual;
}

QStringList names(const QString& prefix, int from, int to, const QString& value)
{
    QStringList list;
    for (int k = from; k <= to; ++k)
        list << QStringLiteral("%1%2%3").arg(prefix).arg(k).arg(value);
    return list;
}

// Splits the list by the enabled flag, because an item that is not offered stays in the list
// greyed out. It relies on the standard item model that a QComboBox has by default.
QStringList itemsOf(QComboBox* combo, bool enabled)
{
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) {
        if (model->item(i)->isEnabled() == enabled)
            list << combo->itemText(i);
    }
    return list;
}

// A wheel turn as the window system delivers it: it goes up to the parents until one takes it.
void wheelDown(QWidget* w)
{
    // The middle of the widget, in its own coordinates; the global position is derived from the
    // same point so that the two agree.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Marks the event as coming from the window system. It has to be done before delivery, and
    // notify() leaves the mark as it is where sendEvent() would clear it.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(w, &wheel); // sendEvent would take it for the program's own

}

// The table belongs to the flicker panel, so it is looked up from there and not from the form.
int rowsOf(QWidget* form)
{
    return controlsOf(form).powerTest->findChild<QTableWidget*>(QStringLiteral("DataLog"))->rowCount();
}

// A cell without an item is written as "(none)", so a row filled only in part fails the comparison
// instead of crashing it.
QStringList rowOf(QWidget* form, int row)
{
    auto* table = controlsOf(form).powerTest->findChild<QTableWidget*>(QStringLiteral("DataLog"));
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("(none)"));
    return cells;
}

// For n = 3 this is "3:0.3,PASS,1.3,PASS,30,PASS,0.23,0.33,PASS,0.43,FAIL": the number before the
// colon and eleven comma fields, which make the twelve cells of a table row. Each number carries
// n, so a mixed-up row is noticed.
QString flickerRow(int n)
{
    const QString k = QString::number(n);
    return k + ":0." + k + ",PASS,1." + k + ",PASS," + k + "0,PASS,0.2" + k + ",0.3" + k + ",PASS,0.4" + k + ",FAIL";
}

// To be called before other columns are added: the rows stream the model first, and values are
// matched to columns by order.
void addModelColumn()
{
    QTest::addColumn<QString>("model");
}
}

// ---- Construction ----

void TestElementForms::buildsItsPagesAndSendsNothing_data()
{
    addModelColumn();
    QTest::addColumn<QStringList>("methodList");
    QTest::addColumn<QStringList>("expected");
    // The expected methods are compared in order, as the form's meta-object lists them, so moving
    // a slot in a form's header fails this test as much as renaming one.
    QStringList common {"sendCmdS(QString)", "ConnectInfo(QString)", "configsend(QString)"};
    // All six voltage slots come before the six current slots: SetE1V(bool) to SetE6V(bool), then
    // SetE1A(bool) to SetE6A(bool).
    for (const char* q : {"V", "A"})
        for (int n = 1; n <= 6; ++n)
            common << QStringLiteral("SetE%1%2(bool)").arg(n).arg(QLatin1String(q));
    common << "on_dialU_valueChanged(int)" << "on_dialI_valueChanged(int)" << "on_autoU_stateChanged(int)"
           << "on_autoI_stateChanged(int)" << "on_ch1_toggled(bool)" << "on_ch0_toggled(bool)";
    QStringList t537 = common;
    QStringList t573 = common;
    // ch1 and ch0 are in the common part already, so the model's own part starts at 2 and ends at
    // its last element.
    for (int k = 2; k <= 8; ++k)
        t537 << QStringLiteral("on_ch%1_toggled(bool)").arg(k);
    for (int k = 2; k <= 6; ++k)
        t573 << QStringLiteral("on_ch%1_toggled(bool)").arg(k);
    const QStringList middle {"on_switchHold_clicked(bool)", "on_switchScaling_clicked(bool)",
                              "on_switchMaxHold_clicked(bool)", "on_cmbLineTp_textActivated(QString)",
                              "on_switchfilterL_toggled(bool)", "on_switchfilterF_toggled(bool)",
                              "on_spinF_valueChanged(double)"};
    const QStringList tail {"on_pushButton_clicked()", "on_cmbthdM_textActivated(QString)",
                            "on_cmbthdS_textActivated(QString)", "on_pushButton_2_clicked()", "on_ch0_clicked()"};
    // Both forms have on_spinFL_valueChanged, but the T537 lists it after the tail and the T573
    // before it. on_spinAVG_valueChanged exists on the T537 alone, as the T573 has a list for the
    // count.
    t537 << middle << tail << "on_spinFL_valueChanged(double)" << "on_spinAVG_valueChanged(double)" << "onIntTimerEdited()";
    t573 << middle << "on_spinFL_valueChanged(double)" << tail << "onIntTimerEdited()";

    // The state of a fresh form, before any reply. Independent integration is off, so the element
    // boxes and the button to tick all of them are disabled, although the first box is already
    // ticked.
    const QStringList shared {"cmbLineTp=1P2W", "cmbRate=10ms", "cmbSyv=U1", "cmbthdS=U1", "cmbthdM=TOTal",
                              "cmbIntMode=NORMAL", "cmbIntQMode=RMS", "cmbIntWpType=CHARGE", "ch1=+", "CF3=+",
                              "radioButton_23=+", "radioButton_25=+", "spinF=500", "spinF.enabled=0", "spinFL=500",
                              "spinFL.enabled=0", "lcdV.visible=0", "lcdK.visible=0", "lcdM.visible=0",
                              "lcdA.visible=1", "toolBox.visible=0", "intTimerH=0", "btnIntAllOn.enabled=0",
                              "chkIntElem1.enabled=0", "chkIntElem1=+", "switchIntIndependent=-"};
    // The count of synchronisation sources follows the elements: 17 is 2 x 8 + 1 here and 13 is 2
    // x 6 + 1 for the other model. The timer summary breaks after four elements.
    QTest::newRow("T537C1") << kT537 << t537
                            << (QStringList(shared) << "cmbAvgM=Lin" << "spinAVG=500" << "spinAVG.enabled=1"
                                                    << "lblIntState8=E8:Reset" << "chkIntElem8.enabled=0"
                                                    << "cmbSyv.count=17"
                                                    << "lblIntTimerSummary=E1 0:00:00   E2 0:00:00   E3 0:00:00   "
                                                       "E4 0:00:00\nE5 0:00:00   E6 0:00:00   E7 0:00:00   E8 0:00:00");
    // Demands that the controls of a seventh element and the count spin box are absent. The timer
    // summary breaks after three elements instead of four.
    QTest::newRow("T573A1") << kT573 << t573
                            << (QStringList(shared) << "cmbAvgM=LINear" << "cmbAvgC=8" << "cmbAvgC.enabled=1"
                                                    << "lblIntState6=E6:Reset" << "chkIntElem7=(none)"
                                                    << "lblIntState7=(none)" << "spinAVG=(none)" << "ch7=(none)"
                                                    << "cmbSyv.count=13"
                                                    << "lblIntTimerSummary=E1 0:00:00   E2 0:00:00   E3 0:00:00\n"
                                                       "E4 0:00:00   E5 0:00:00   E6 0:00:00");
}

void TestElementForms::buildsItsPagesAndSendsNothing()
{
    QFETCH(QString, model);
    QFETCH(QStringList, methodList);
    QFETCH(QStringList, expected);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    QVERIFY(h.take().isEmpty());
    QCOMPARE(controlsOf(form.get()).engine.ready, 1);

    QStringList pages;
    // The header text with "+" for an open page and "-" for a closed one, so one comparison covers
    // titles, order and which pages start open.
    for (ToolPage* page : form->findChildren<ToolPage*>())
        pages << page->header()->text() + (page->isExpanded() ? "+" : "-");
    QCOMPARE(pages, QStringList({"equip+", "RANGe+", "SCALing+", "WIRing/FILTer+", "MEASure-", "INTEGrate-"}));

    const QMetaObject* meta = form->metaObject();
    QStringList methods;
    // Starting at methodOffset() leaves out what the form inherits, so a Qt version with more
    // QWidget methods does not disturb the list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(methods, methodList);

    QStringList actual;
    for (const QString& e : expected) {
        const QString key = e.section(QLatin1Char('='), 0, 0);
        // A count is no property that describe() knows; it would return the current text of the
        // box instead.
        if (key == QLatin1String("cmbSyv.count"))
            actual << key + "=" + QString::number(h.control<QComboBox>("cmbSyv")->count());
        else
            actual << describe(form.get(), key);
    }
    QCOMPARE(actual, expected);
    // Each box of the page counts for one element, 1 .. the model's bound.
    for (int k = 1; k <= boundOf(model); ++k)
        QCOMPARE(describe(form.get(), QStringLiteral("lblIntState%1").arg(k)), QStringLiteral("lblIntState%1=E%1:Reset").arg(k));
}

// ---- Commands ----

void TestElementForms::controlSendsItsLine_data()
{
    addModelColumn();
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<QStringList>("lines");
    // These helpers return actions that run later, in the test body. They keep the bare name
    // pointer, so the name has to be a string literal; texts are captured as QString copies.
    const auto click = [](const char* name) { return [name](FormHarness& h) { h.click(name); }; };
    const auto choose = [](const char* combo, const QString& text) { return [combo, text](FormHarness& h) { h.choose(combo, text); }; };
    const auto dial = [](const char* name, int position) {
        return [name, position](FormHarness& h) { h.control<QDial>(name)->setValue(position); };
    };
    const auto spin = [](const char* name, double value) {
        return [name, value](FormHarness& h) { h.control<QDoubleSpinBox>(name)->setValue(value); };
    };
    const auto type = [](const char* name, const QString& text) { return [name, text](FormHarness& h) { h.type(name, text); }; };
    // The steps before the measured one send lines of their own, which are dropped.
    const auto then = [](std::initializer_list<FormAction> before, FormAction act) {
        // Copies the steps, since the array behind an initializer list is gone when the action
        // finally runs. The lambda holds this copy and the measured action by value.
        const QList<FormAction> steps(before);
        return FormAction([steps, act](FormHarness& h) {
            for (const FormAction& step : steps)
                step(h);
            // Empties the harness between preparation and measured step, so the expected lines are
            // those of the last action alone.
            h.take();
            act(h);
        });
    };

    for (const QString& model : {kT537, kT573}) {
        const bool t537 = model == kT537;
        const QString last = QString::number(boundOf(model));
        // The two models spell the same formula differently in their lists, and the chosen text
        // goes into the command as it stands.
        const QString fund = t537 ? "FUNDAMENTAL" : "FUNDamental";
        // Puts the model before the name, so the rows of the two passes keep distinct tags. It
        // holds model by reference and is used only inside this pass of the loop.
        const auto row = [&model](const char* name, FormAction action, const QStringList& lines) {
            QTest::newRow(qPrintable(model + ": " + name)) << model << action << lines;
        };
        row("voltage range of element 2", then({click("ch2")}, dial("dialU", 7)), {":INPut:VOLTage:RANGe:ELEMENT2 1500V"});
        // The dial position means another voltage at crest factor 6: position 7 is 1500 V at
        // factor 3, as in the row above, and 600 V here.
        row("voltage range, crest factor 6, all elements", then({click("CF6"), click("ch0")}, dial("dialU", 7)),
            {":INPut:VOLTage:RANGe:ALL 600V"});
        // The dial goes to 1 first, because a QDial told to take the position it already has emits
        // no change and nothing would be sent. Position 0 is 7.5 V at crest factor 6.
        row("lowest voltage range at crest factor 6", then({click("CF6"), dial("dialU", 1)}, dial("dialU", 0)),
            {":INPut:VOLTage:RANGe:ELEMENT1 7.5V"});
        // A current range goes out twice: first for the element with its unit, then without an
        // element as a bare number in ampere, so 200mA is followed by 0.2.
        row("current range below 1 A", then({dial("dialI", 1)}, dial("dialI", 0)),
            {":INPut:CURRent:RANGe:ELEMENT1 200mA", ":INPut:CURRent:RANGe 0.2"});
        row("current range of all elements", then({click("ch0")}, dial("dialI", 2)),
            {":INPut:CURRent:RANGe:ALL 1A", ":INPut:CURRent:RANGe 1"});
        // Builds the button name inside the action from a captured QString. The click() helper
        // would keep a pointer into a temporary text that no longer exists when the action runs.
        row("current range of the last element", then({[last](FormHarness& h) { h.click(qPrintable("ch" + last)); }}, dial("dialI", 7)),
            {":INPut:CURRent:RANGe:ELEMENT" + last + " 50A", ":INPut:CURRent:RANGe 50"});
        row("voltage auto range", click("autoU"), {":INPUT:VOLTAGE:AUTO:ELEMENT1 ON"});
        row("current auto range on and off", [](FormHarness& h) { h.click("autoI"); h.click("autoI"); },
            {":INPUT:CURRENT:AUTO:ELEMENT1 ON", ":INPUT:CURRENT:AUTO:ELEMENT1 OFF"});
        // The limit box stands at 500 on a fresh form, yet switching the filter on sends 300.
        row("line filter on at its limit", click("switchfilterL"), {":INPUT:FILTER:LINE:ELEMENT1 300"});
        row("line filter cut-off", then({click("switchfilterL")}, spin("spinFL", 450)), {":INPut:FILTer:LINE:ELEMENT1 450"});
        row("frequency filter on and off", [](FormHarness& h) { h.click("switchfilterF"); h.click("switchfilterF"); },
            {":INPUT:FILTER:FREQUENCY:ELEMENT1 500.0", ":INPUT:FILTER:FREQUENCY:ELEMENT1 OFF"});
        row("frequency filter cut-off", spin("spinF", 20.5), {":INPut:FILTer:FREQuency:ELEMENT1 20.5"});
        row("hold", click("switchHold"), {":HOLD ON"});
        row("maximum hold", click("switchMaxHold"), {":MEASure:MHOLd ON"});
        row("scaling", click("switchScaling"), {":INPUT:SCALING:STATE ON"});
        // Two lines per choice: one for the harmonics in general and one for the display group. A
        // fresh form has group 2 chosen, and radioButton_26 changes to group 1.
        row("THD formula of group 2", choose("cmbthdM", fund), {":HARMonics:THD " + fund, ":HARMONICS2:THD " + fund});
        // TOTal is already the current text, so the line that depends on a change is missing,
        // while the line that follows each choice by the user still goes out.
        row("THD formula chosen again", choose("cmbthdM", "TOTal"), {":HARMONICS2:THD TOTal"});
        row("PLL source of group 1", then({click("radioButton_26")}, choose("cmbthdS", "I2")),
            {":HARMonics:PLLSource I2", ":HARMONICS1:PLLSOURCE I2"});
        // With all elements chosen the line for the display group is left out and the general one
        // remains.
        row("harmonics of all elements", then({click("ch0")}, choose("cmbthdM", fund)), {":HARMonics:THD " + fund});
        // The factor is sent in the user's own writing, without rounding or added decimals, unlike
        // the readback, which shows three decimals.
        row("VT as typed", type("VT1", "2.5"), {":INPut:SCALing:VT:ELEMENT1 2.5"});
        row("CT as typed", type("CT1", "10"), {":INPut:SCALing:CT:ELEMENT1 10"});
        row("SFACtor as typed", type("ST1", "0.75"), {":INPut:SCALing:SFACtor:ELEMENT1 0.75"});
        row("EXT as typed, all elements", then({click("ch0")}, type("ExT1", "2")), {":INPut:SCALing:EXT:ALL 2"});
        // An empty field is not refused: the command goes out with nothing after the blank.
        row("VT emptied", type("VT1", ""), {":INPut:SCALing:VT:ELEMENT1 "});
        // A ';' separates commands on the line, so the text would send a second command after the
        // factor.
        row("a typed ';' is refused", type("CT1", "1;*RST"), {});
        row("a factor that is no number", type("VT1", "1:SYST:INJ"), {});
        // The number is well formed but far above what a double can hold.
        row("a factor past the scaling range", type("VT1", "1e999999"), {});
        // type() has already finished the entry and sent the line; the Enter that follows finds
        // nothing new to send.
        row("Enter pressed twice sends once", [](FormHarness& h) {
                h.type("CT1", "10");
                QTest::keyClick(h.control<QLineEdit>("CT1"), Qt::Key_Return);
            },
            {":INPut:SCALing:CT:ELEMENT1 10"});
        // Both texts are placed by the program instead of by keys, so nothing can hold back single
        // characters on the way and the check at the end of editing has to catch them.
        for (const auto& [what, text] : {std::pair {"a ';' put into a field sends nothing", "2;*RST"},
                                         std::pair {"a line end put into a field sends nothing", "2\r\n:HOLD ON"}}) {
            // The text is captured under its own name again because C++17 does not allow a
            // structured binding to be captured directly.
            row(what, [text = text](FormHarness& h) {
                    QLineEdit* edit = h.control<QLineEdit>("ST1");
                    edit->setText(QLatin1String(text));
                    // setText() clears the modified mark, so it is set again to make the field
                    // look edited by the user before editingFinished is emitted by hand.
                    edit->setModified(true);
                    emit edit->editingFinished();
                },
                {});
        }
        // Choosing a rate sends two lines that differ in their capitals; the synchronisation rows
        // below likewise expect their line twice.
        row("update rate", choose("cmbRate", "500ms"), {":Rate 500ms", ":RATE 500ms"});
        row("synchronisation of element 2", then({click("ch2")}, choose("cmbSyv", "I3")),
            {":INPut:SYNChronize:ELEMENT2 I3", ":INPut:SYNChronize:ELEMENT2 I3"});
        row("synchronisation of all elements", then({click("ch0")}, choose("cmbSyv", "NONE")),
            {":INPut:SYNChronize:ALL NONE", ":INPut:SYNChronize:ALL NONE"});
        row("crest factor 6", click("CF6"), {":INPut:CFACtor 6"});
        // A choice that is already in force is sent again when its button is clicked, unlike the
        // averaging count list of the T573, which sends nothing for the entry it already shows.
        row("crest factor 3 clicked again", click("CF3"), {":INPut:CFACtor 3"});
        row("averaging off", click("radioButton_24"), {":MEASure:AVERaging:STATe 0"});
        row("harmonics display group 1", click("radioButton_26"), {":HARMonics:DISPlay:STATe 0"});
        row("averaging type", choose("cmbAvgM", t537 ? "Exp" : "EXPonent"),
            {":MEASure:AVERaging:TYPE " + QString(t537 ? "Exp" : "EXPonent")});
        row("integration mode", choose("cmbIntMode", "RNORMAL"), {":INTEGrate:MODE RNORMAL"});
        row("integration QMODE", choose("cmbIntQMode", "DC"), {":INTEGrate:QMODe DC"});
        row("integration WPTYPE", choose("cmbIntWpType", "SOLD"), {":INTEGrate:WPTYpe SOLD"});
        // Choosing an element changes no setting of the analyser; it asks for the input settings,
        // so that the controls can show those of the new element.
        row("element button asks for the inputs", click("ch3"), {":INPut?"});
        row("independent integration", click("switchIntIndependent"), {":INTEGRATE:INDEPENDENT ON"});
        row("auto-calibration", click("switchIntAcal"), {":INTEGRATE:ACAL ON"});
        row("integration start of all", click("btnIntStart"), {":INTEGRATE:START"});
        row("integration reset of all", click("btnIntReset"), {":INTEGRATE:RESET"});
        // All boxes are unticked first, then 1 and 3 are ticked, so the list after STOP is exactly
        // "1,3".
        row("integration stop of the ticked elements",
            then({click("switchIntIndependent"), click("btnIntAllOff"), click("chkIntElem1"), click("chkIntElem3")},
                 click("btnIntStop")),
            {":INTEGRATE:STOP 1,3"});
        // With no box ticked there is no list to add, and the command is the same as the one for
        // all elements.
        row("integration start with no element ticked", then({click("switchIntIndependent"), click("btnIntAllOff")}, click("btnIntStart")),
            {":INTEGRATE:START"});
        // Each of the three fields sends the whole timer when it is finished. The lines of the
        // hour and minute steps are dropped, so the row sees the line of the seconds alone.
        row("common timer", then({type("intTimerH", "1"), type("intTimerM", "30")}, type("intTimerS", "0")),
            {":INTEGRATE:TMALL 1,30,0"});
        // A blank field counts as 0, where the "x" of the next row stops the whole line: blank is
        // a usable entry, a text that is no number is not.
        row("common timer, seconds left blank", then({type("intTimerH", "1")}, type("intTimerM", "30")),
            {":INTEGRATE:TMALL 1,30,0"});
        row("common timer, seconds that are no number", then({type("intTimerH", "1")}, type("intTimerS", "x")), {});
        // 60 minutes are not carried over into an hour; the line is not sent.
        row("common timer, minutes past the hour", type("intTimerM", "60"), {});
        row("common timer, hours past the timer", type("intTimerH", "100000"), {});
        if (t537) {
            // The averaging type is chosen first, since it decides the lower end of the count. The
            // spin box value is the measured step.
            const auto count = [&](const char* type, double value) {
                return then({choose("cmbAvgM", QLatin1String(type))}, spin("spinAVG", value));
            };
            // The count wraps around at its ends. For Exp they are 2 and 64: 65 becomes 2 and 1
            // becomes 64. For Lin they are 8 and 64: 65 becomes 8 and 7 becomes 64. A wrapped
            // value is sent twice, a value within the range, such as 16, once.
            row("averaging count above 64, exponential", count("Exp", 65), {":MEASURE:AVERAGING:COUNT 2", ":MEASURE:AVERAGING:COUNT 2"});
            row("averaging count below 2, exponential", count("Exp", 1), {":MEASURE:AVERAGING:COUNT 64", ":MEASURE:AVERAGING:COUNT 64"});
            row("averaging count below 8, linear", count("Lin", 7), {":MEASURE:AVERAGING:COUNT 64", ":MEASURE:AVERAGING:COUNT 64"});
            row("averaging count above 64, linear", count("Lin", 65), {":MEASURE:AVERAGING:COUNT 8", ":MEASURE:AVERAGING:COUNT 8"});
            row("averaging count", count("Lin", 16), {":MEASURE:AVERAGING:COUNT 16"});
        } else {
            // This model offers the counts in a list that starts at 8, so choosing 8 on a fresh
            // form changes nothing and sends nothing.
            row("averaging count", choose("cmbAvgC", "32"), {":MEASure:AVERaging:COUNt 32"});
            row("averaging count chosen again", choose("cmbAvgC", "8"), {});
            row("voltage range of element 6", then({click("ch6")}, dial("dialU", 7)), {":INPut:VOLTage:RANGe:ELEMENT6 1500V"});
        }
    }
}

void TestElementForms::controlSendsItsLine()
{
    QFETCH(QString, model);
    QFETCH(FormAction, action);
    QFETCH(QStringList, lines);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    // Presses OK in a message box that an action brings up; a modal box left open would stop the
    // test at that action.
    MessageBoxAnswerer boxes(QMessageBox::Ok);
    action(h);
    QCOMPARE(h.take(), lines);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // A typed value that is not sent says so, once.
    static const QStringList refused {"a typed ';' is refused",
                                      "a factor that is no number",
                                      "a factor past the scaling range",
                                      "a ';' put into a field sends nothing",
                                      "a line end put into a field sends nothing",
                                      "common timer, seconds that are no number",
                                      "common timer, minutes past the hour",
                                      "common timer, hours past the timer"};
    if (refused.contains(tag))
        QCOMPARE(boxes.seen.size(), 1);
}

void TestElementForms::wheelChangesNoValueControl_data()
{
    addModelColumn();
    QTest::newRow("T537C1") << kT537;
    QTest::newRow("T573A1") << kT573;
}

// A wheel turn over a combo box or a filtered spin box changes nothing, sends nothing and does
// not scroll the pages, where a turn over a label scrolls them and one over a dial moves it.
void TestElementForms::wheelChangesNoValueControl()
{
    QFETCH(QString, model);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    // Opens the closed pages too, so that together with the small window below there is more
    // content than fits and the scroll bar has a range to move in.
    for (ToolPage* page : form->findChildren<ToolPage*>()) {
        if (!page->isExpanded())
            page->header()->click();
    }
    form->resize(330, 500);
    form->show();
    // The scroll bar gets its real range once the window is laid out and on the screen, so it is
    // read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QScrollBar* scroll = controlsOf(form.get()).pageBox->findChild<QScrollArea*>()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 200);
    // With a maximum above 200, the position 100 leaves room on both sides, so a scroll in either
    // direction would be noticed.
    scroll->setValue(100);

    QStringList filtered;
    for (QComboBox* combo : form->findChildren<QComboBox*>()) {
        filtered << combo->objectName();
        const int index = combo->currentIndex();
        wheelDown(combo);
        QVERIFY2(combo->currentIndex() == index, qPrintable(combo->objectName()));
    }
    // The T573 has one combo box more than the T537, because its averaging count is a list where
    // the other form has a spin box. A new combo box in a form changes this number.
    QCOMPARE(filtered.size(), model == kT537 ? 9 : 10);
    for (QDoubleSpinBox* spin : form->findChildren<QDoubleSpinBox*>()) {
        // Some of these boxes start disabled, and a disabled box would not react to the wheel in
        // any case, which would prove nothing.
        spin->setEnabled(true);
        spin->setValue(16);
        // Setting the value to 16 may send a line; it is dropped so that the check after the loop
        // sees lines caused by the wheel alone.
        h.take();
        wheelDown(spin);
        QVERIFY2(spin->value() == 16, qPrintable(spin->objectName()));
    }
    QCOMPARE(scroll->value(), 100);
    QCOMPARE(h.take(), QStringList());

    // The counter-check: the same event over a label does scroll and over a dial does turn it, so
    // the stillness above is not due to an event that has no effect.
    wheelDown(h.control<QLabel>("label_3"));
    QVERIFY(scroll->value() != 100);
    QDial* dial = h.control<QDial>("dialU");
    // Position 3 is away from both ends of the dial, so a turn can move it. The line of this step
    // is dropped, and the turn itself has to send exactly one.
    dial->setValue(3);
    h.take();
    wheelDown(dial);
    QVERIFY(dial->value() != 3);
    QCOMPARE(h.take().size(), 1);
}

// ---- Wiring ----

void TestElementForms::wiringChoice_data()
{
    addModelColumn();
    QTest::addColumn<QString>("modules");  // of the identification; empty: none read yet
    QTest::addColumn<QString>("wiring");   // the analyser's wiring reply; empty: the labels as laid out
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("lines");
    // Builds one label per element from runs: {"3P4W", 3}, {"1P2W", 5} stands for three labels
    // 3P4W followed by five 1P2W.
    const auto list = [](std::initializer_list<std::pair<const char*, int>> runs) {
        QStringList l;
        for (const auto& [name, count] : runs)
            for (int k = 0; k < count; ++k)
                l << QLatin1String(name);
        return l;
    };
    // The wiring line has one token per group, in element order. P3W4 and V3A3 take three
    // elements, P1W3 and P3W3 two, P1W2 one. Single elements at the end are left out, so this line
    // ends after P3W4 although five more elements follow.
    QTest::newRow("T537C1: a group of three from element 1") << kT537 << "5A8" << "P1W2" << 1 << "3P4W"
                                                             << list({{"3P4W", 3}, {"1P2W", 5}}) << QStringList {":INPUT:WIRING P3W4"};
    // Element 2 starts a new pair inside the group 1 to 3. The old group is gone, the pair takes 2
    // and 3, and element 1 is left as a single.
    QTest::newRow("T537C1: a group of two inside a group of three") << kT537 << "5A8" << "P3W4" << 2 << "1P3W"
                                                                    << list({{"1P2W", 1}, {"1P3W", 2}, {"1P2W", 5}})
                                                                    << QStringList {":INPUT:WIRING P1W2,P1W3"};
    // The pair 1 and 2 loses element 2 to the new group 2 and 3, so element 1 falls back to single
    // wiring.
    QTest::newRow("T537C1: a group reaching into the next") << kT537 << "5A8" << "P1W3" << 2 << "3P3W"
                                                            << list({{"1P2W", 1}, {"3P3W", 2}, {"1P2W", 5}})
                                                            << QStringList {":INPUT:WIRING P1W2,P3W3"};
    // Element 4 belongs to the group 4 to 6. Making it single turns the whole group into singles,
    // while the first group keeps its wiring.
    QTest::newRow("T537C1: single wiring dissolves the group") << kT537 << "5A8" << "P3W4,V3A3" << 4 << "1P2W"
                                                               << list({{"3P4W", 3}, {"1P2W", 5}}) << QStringList {":INPUT:WIRING P3W4"};
    // When nothing but singles remain, one P1W2 is still sent, as the command needs at least one
    // token.
    QTest::newRow("T537C1: all single") << kT537 << "5A8" << "P3W4" << 2 << "1P2W" << list({{"1P2W", 8}})
                                        << QStringList {":INPUT:WIRING P1W2"};
    QTest::newRow("T537C1: the group has that wiring already") << kT537 << "5A8" << "P3W4" << 2 << "3P4W"
                                                               << list({{"3P4W", 3}, {"1P2W", 5}}) << QStringList();
    // The leading singles have to be written out, because the position of a token says which
    // elements it means: six times P1W2 for 1 to 6, then P1W3 for 7 and 8.
    QTest::newRow("T537C1: a pair at the last two elements") << kT537 << "5A8" << "P1W2" << 7 << "1P3W"
                                                             << list({{"1P2W", 6}, {"1P3W", 2}})
                                                             << QStringList {":INPUT:WIRING P1W2,P1W2,P1W2,P1W2,P1W2,P1W2,P1W3"};
    // A group of three from element 8 would need elements 9 and 10, so the labels stay and nothing
    // is sent.
    QTest::newRow("T537C1: a group that does not fit is refused") << kT537 << "5A8" << "P1W2" << 8 << "3P4W"
                                                                  << list({{"1P2W", 8}}) << QStringList();
    // Without an identification this form counts no elements, so the labels stay as laid out. The
    // T573 in the next row takes all six for present and does send.
    QTest::newRow("T537C1: before the identification nothing is sent") << kT537 << "" << "" << 1 << "1P3W"
                                                                       << list({{"3P4W", 8}}) << QStringList();
    // The layout shows 3P4W throughout, read as the groups 1 to 3 and 4 to 6. The new pair takes 1
    // and 2, element 3 becomes single and the second group is kept.
    QTest::newRow("T573A1: before the identification all six take part") << kT573 << "" << "" << 1 << "1P3W"
                                                                         << list({{"1P3W", 2}, {"1P2W", 1}, {"3P4W", 3}})
                                                                         << QStringList {":INPUT:WIRING P1W3,P1W2,P3W4"};
    QTest::newRow("T573A1: single wiring dissolves the second group") << kT573 << "5A6" << "P3W4,P3W4" << 4 << "1P2W"
                                                                      << list({{"3P4W", 3}, {"1P2W", 3}})
                                                                      << QStringList {":INPUT:WIRING P3W4"};
    QTest::newRow("T573A1: an element beyond the three counted") << kT573 << "5A3" << "P1W2" << 4 << "1P2W"
                                                                 << list({{"1P2W", 6}}) << QStringList();
    // The group fills the three elements counted, and the line names no token for the elements
    // beyond them.
    QTest::newRow("T573A1: a group of the three counted") << kT573 << "5A3" << "P1W2" << 1 << "3V3A"
                                                          << list({{"3V3A", 3}, {"1P2W", 3}}) << QStringList {":INPUT:WIRING V3A3"};
}

void TestElementForms::wiringChoice()
{
    QFETCH(QString, model);
    QFETCH(QString, modules);
    QFETCH(QString, wiring);
    QFETCH(int, element);
    QFETCH(QString, choice);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, lines);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    // The identification goes first, as it sets how many elements the wiring that follows can
    // cover. An empty column stands for a reply that has not come and is skipped.
    if (!modules.isEmpty())
        h.feed(identity(model, modules));
    if (!wiring.isEmpty())
        h.feed(":INPUT:WIRING " + wiring);
    // A fresh form has element 1 chosen already. The click on another one sends a query, which the
    // take() below drops.
    if (element != 1)
        h.click(qPrintable(QStringLiteral("ch%1").arg(element)));
    h.take();
    h.choose("cmbLineTp", choice);
    QStringList shown;
    for (int k = 1; k <= boundOf(model); ++k)
        shown << h.control<QLabel>(qPrintable(QStringLiteral("lch%1").arg(k)))->text();
    QCOMPARE(shown, labels);
    QCOMPARE(h.take(), lines);
}

void TestElementForms::wiringItemsFollowTheModules_data()
{
    addModelColumn();
    QTest::addColumn<QString>("modules");
    QTest::addColumn<int>("element");
    QTest::addColumn<QStringList>("offered");
    const QStringList all {"1P2W", "1P3W", "3P3W", "3P4W", "3V3A"};
    const QStringList pairs {"1P2W", "1P3W", "3P3W"};
    // What is offered depends on the elements left from the chosen one to the last counted: one
    // left allows 1P2W, two left add 1P3W and 3P3W, three or more allow all five. With eight
    // modules, element 8 has one left, 7 has two and 6 has three.
    QTest::newRow("T537C1: 8 x 5A, element 8") << kT537 << "5A8" << 8 << QStringList {"1P2W"};
    QTest::newRow("T537C1: 8 x 5A, element 7") << kT537 << "5A8" << 7 << pairs;
    QTest::newRow("T537C1: 8 x 5A, element 6") << kT537 << "5A8" << 6 << all;
    // Of 5A4-20mA2 four modules count. Element 3 thus has two left and element 4 one, although the
    // identification lists six modules.
    QTest::newRow("T537C1: 20 mA modules do not count") << kT537 << "5A4-20mA2" << 3 << pairs;
    QTest::newRow("T537C1: 20 mA modules do not count, element 4") << kT537 << "5A4-20mA2" << 4 << QStringList {"1P2W"};
    QTest::newRow("T537C1: before the identification") << kT537 << "" << 1 << QStringList {"1P2W"};
    QTest::newRow("T573A1: 6 x 5A, element 6") << kT573 << "5A6" << 6 << QStringList {"1P2W"};
    QTest::newRow("T573A1: 6 x 5A, element 5") << kT573 << "5A6" << 5 << pairs;
    // The modules of both kinds add up, 3 + 3 = 6, so element 4 has three left and gets the full
    // list.
    QTest::newRow("T573A1: 3 x 5A and 3 x 50A, element 4") << kT573 << "5A3-50A3" << 4 << all;
    // Element 0 is the button for all elements, which offers the full list.
    QTest::newRow("T573A1: all elements") << kT573 << "5A3-50A3" << 0 << all;
}

void TestElementForms::wiringItemsFollowTheModules()
{
    QFETCH(QString, model);
    QFETCH(QString, modules);
    QFETCH(int, element);
    QFETCH(QStringList, offered);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    auto* combo = h.control<QComboBox>("cmbLineTp");
    QCOMPARE(itemsOf(combo, true).size(), 5); // until an element is chosen
    if (!modules.isEmpty())
        h.feed(identity(model, modules));
    // Clicking ch1 on a fresh form would change nothing, as it is chosen already. For element 1
    // the test goes to element 2 and back, so that the list is worked out again.
    h.click(qPrintable(QStringLiteral("ch%1").arg(element == 1 ? 2 : element)));
    if (element == 1)
        h.click("ch1");
    QCOMPARE(itemsOf(combo, true), offered);
    QCOMPARE(combo->currentText(), QStringLiteral("1P2W"));
}

// ---- Readback ----

namespace {
// The replies of the analyser to the page's readback, then to the range dialog's query.
QStringList recordedReplies(const QString& model)
{
    const bool t537 = model == kT537;
    const int n = boundOf(model);
    QStringList replies;
    // The identification comes first, since the module count governs what the later replies may
    // enable and tick. The last reply belongs to the range dialog.
    replies << (t537 ? identity(model, "5A4-50A4") : identity(model, "5A3-50A3"));
    // Joined with ';' into one reply, as the analyser's answer to a single query. Element 1
    // differs from the others in each setting that has a value per element.
    replies << QStringList {":INPUT:WIRING P3W4,P1W3,P1W2,P1W2,P1W2", ":INPUT:CFACTOR 6",
                            perPart(":INPUT:VOLTAGE:RANGE", repeated("300", "150", n)),
                            perPart(":INPUT:CURRENT:RANGE", repeated("5", "0.5", n)),
                            perPart(":INPUT:VOLTAGE:AUTO", repeated("1", "0", n)),
                            perPart(":INPUT:CURRENT:AUTO", repeated("0", "1", n)),
                            ":INPUT:SCALING:STATE 1",
                            ":INPUT:SCALING:VT " + repeated("2.000", "3.000", n).join(", "),
                            ":INPUT:SCALING:CT " + repeated("10.000", "1.000", n).join(", "),
                            ":INPUT:SCALING:SFACTOR " + repeated("1.25", "1.000", n).join(", "),
                            ":INPUT:SCALING:EXT " + repeated("0.5", "1.000", n).join(", "),
                            ":INPUT:SYNCHRONIZE " + repeated("I2", "U1", n).join(", "),
                            ":INPUT:FILTER:LINE " + repeated("0.5", "OFF", n).join(", "),
                            ":INPUT:FILTER:FREQUENCY " + repeated("OFF", "1.0", n).join(", ")}
                   .join(';');
    QStringList groups;
    // Element 1 is put in group 1 on the T537 and in group 2 on the T573, so the two rows expect
    // different group buttons. The other elements are in group 1.
    for (int k = 1; k <= n; ++k)
        groups << QStringLiteral("ELEMENT%1 %2").arg(k).arg(k == 1 ? (t537 ? 1 : 2) : 1);
    // This model has a numbered reply for each harmonics group. The two differ in source and
    // formula, so the controls show which one was taken; the other model has one reply without a
    // number.
    if (t537) {
        replies << ":MEASURE:AVERAGING:STATE 1;TYPE EXPONENT;COUNT 16;:MEASURE:MHOLD 1";
        replies << ":HARMONICS1:ORDER 1,500;PLLSOURCE U2;THD FUNDAMENTAL;:HARMONICS1:CONFIGURE:" + groups.join(',');
        replies << ":HARMONICS2:ORDER 1,500;PLLSOURCE I1;THD TOTal;:HARMONICS2:CONFIGURE:" + groups.join(',');
        replies << ":RATE 0.5";
    } else {
        replies << ":MEASURE:AVERAGING:STATE 1;TYPE LINEAR;COUNT 12;:MEASURE:MHOLD 0";
        replies << ":HARMONICS:ORDER 1,500;PLLSOURCE I2;THD FUNDamental;:HARMONICS:CONFIGURE:" + groups.join(',');
        replies << ":RATE 2";
    }
    // TMALL comes before TIMER2 and sets all timers to an hour, which TIMER2 then replaces for
    // element 2 alone. The state list has eight entries for both models; the T573 has labels for
    // the first six.
    replies << ":INTEGRATE:INDEPENDENT ON;:INTEGRATE:ACAL 1;:INTEGRATE:MODE RNORMAL;"
               ":INTEGRATE:QMODE:ELEMENT1 DC;ELEMENT2 MEAN;:INTEGRATE:WPTYPE:ELEMENT1 SOLD;"
               ":INTEGRATE:STATE START,STOP,RESET,READY,TIMEUP,RESET,RESET,START;"
               ":INTEGRATE:TMALL 1,0,0;:INTEGRATE:TIMER2 0,5,0;"
               ":INTEGRATE:RTIME3:START 2024,5,1,8,0,0;END 2024,5,1,18,0,0";
    replies << ":HOLD 1";
    // Current and voltage are filled the opposite way round: element 1 has ALL for current and two
    // ranges for voltage, the others two for current and ALL for voltage.
    replies << perPart(":INPUT:CURRENT:CONFIG", repeated("ALL", "5.0E+00,1.0E+00", n)) + ";"
                   + perPart(":INPUT:VOLTAGE:CONFIG", repeated("1.0E+03,6.0E+02", "ALL", n));
    return replies;
}
}

void TestElementForms::readbackOfARecordedReplySet_data()
{
    addModelColumn();
    QTest::addColumn<QStringList>("expected");
    // At crest factor 6 a current range is displayed at half its value, so the reply 5 gives
    // lcdNumberI=2.5. The voltage 300 is shown as it is and stands at dial position 6. Scaling
    // factors get three decimals: 1.25 becomes 1.250.
    const QStringList shared {
        "lch1=3P4W", "lch2=3P4W", "lch3=3P4W", "lch4=1P3W", "lch5=1P3W", "lch6=1P2W", "cmbLineTp=3P4W", "CF6=+",
        "dialU=6", "lcdNumberU=300", "lcdNumberI=2.5", "dialI=0", "autoU=+", "autoI=-", "switchScaling=+",
        "VT1=2.000", "CT1=10.000", "ST1=1.250", "ExT1=0.500", "cmbSyv=I2", "switchfilterL=+", "spinFL=0.5",
        "spinFL.enabled=1", "switchfilterF=-", "spinF=500", "radioButton_23=+", "switchHold=+",
        "switchIntIndependent=+", "switchIntAcal=+", "cmbIntMode=RNORMAL", "cmbIntQMode=DC", "cmbIntWpType=SOLD",
        "lblIntState1=E1:Start", "lblIntState2=E2:Stop", "lblIntState3=E3:Reset", "lblIntState4=E4:Ready",
        "lblIntState5=E5:Time up", "intTimerH=1", "intTimerM=0", "chkIntElem1.enabled=1", "btnIntAllOn.enabled=1",
        "E1=+", "E1A50=+", "E1A200M=+", "E2=+", "E2A5=+", "E2A1=+", "E2A10=-", "E1V1000=+", "E1V600=+", "E1V300=-",
        "E2V15=+", "E6=+", "ch1.tip=5A"};
    // The button tips give the module behind each element, counted in the order of the
    // identification: 5A4-50A4 makes 1 to 4 the 5A modules, so the tip changes at element 5. For
    // 5A3-50A3 it changes at element 4.
    QTest::newRow("T537C1, 8 elements")
        << kT537
        << (QStringList(shared) << "sysEye=T537C1-5A4-50A4" << "lch7=1P2W" << "lch8=1P2W" << "ch4.tip=5A"
                                << "ch5.tip=50A" << "ch8.enabled=1" << "cmbAvgM=Exp" << "spinAVG=16"
                                << "switchMaxHold=+" << "radioButton_26=+" << "cmbthdM=FUNDAMENTAL" << "cmbthdS=U2"
                                << "cmbRate=500ms" << "lblIntState8=E8:Start"
                                << "lblIntTimerSummary=E1 1:00:00   E2 0:05:00   E3 1:00:00   E4 1:00:00\n"
                                   "E5 1:00:00   E6 1:00:00   E7 1:00:00   E8 1:00:00");
    QTest::newRow("T573A1, 6 elements")
        << kT573
        << (QStringList(shared) << "sysEye=T573A1-5A3-50A3" << "ch3.tip=5A" << "ch4.tip=50A" << "ch6.enabled=1"
                                << "cmbAvgM=LINear" << "cmbAvgC=12" << "switchMaxHold=-" << "radioButton_25=+"
                                << "cmbthdM=FUNDamental" << "cmbthdS=I2" << "cmbRate=2s" << "lblIntState6=E6:Reset"
                                << "lblIntTimerSummary=E1 1:00:00   E2 0:05:00   E3 1:00:00\n"
                                   "E4 1:00:00   E5 1:00:00   E6 1:00:00");
}

void TestElementForms::readbackOfARecordedReplySet()
{
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    for (const QString& reply : recordedReplies(model))
        h.feed(reply);
    QCOMPARE(seen(form.get(), expected), expected);
    QCOMPARE(h.take(), QStringList()); // the readback echoes nothing
    const ElementFormEngine& engine = controlsOf(form.get()).engine;
    QCOMPARE(engine.usedElementCount(), boundOf(model));
    QCOMPARE(engine.state().elementCount, boundOf(model));
    QCOMPARE(engine.crestFactor, 6);
    // These lists count from 0, so index 2 is element 3, the one the RTIME3 reply was for. No
    // control of the page shows this window, so it is read from the engine.
    QCOMPARE(engine.integration.intRtStart[2], (RtTimeParts {2024, 5, 1, 8, 0, 0}));
    QCOMPARE(engine.integration.intRtEnd[2], (RtTimeParts {2024, 5, 1, 18, 0, 0}));
    QCOMPARE(engine.integration.intQModes[1], QStringLiteral("MEAN"));
    QCOMPARE(engine.ready, 1);
}

void TestElementForms::readbackRules_data()
{
    addModelColumn();
    // The element chosen before the replies come; 0 is the button for all elements.
    QTest::addColumn<int>("element");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QStringList>("expected");
    for (const QString& model : {kT537, kT573}) {
        const bool t537 = model == kT537;
        const auto row = [&model](const char* name, int element, const QStringList& replies, const QStringList& expected) {
            QTest::newRow(qPrintable(model + ": " + name)) << model << element << replies << expected;
        };
        // The display keeps the value as received, while the dial goes to a position below it: 225
        // gives 4, where 600 gives 6.
        row("a voltage range between two ranges", 1, {":INPUT:VOLTAGE:RANGE:ELEMENT1 225"}, {"dialU=4", "lcdNumberU=225"});
        // A text that is no number leaves the display at 30 and the dial at 0; the rest of the
        // form is not disturbed.
        row("a voltage range that is no number", 1, {":INPUT:VOLTAGE:RANGE:ELEMENT1 abc"}, {"dialU=0", "lcdNumberU=30"});
        // The crest factor has to come first, since the display of the current depends on it: 5 is
        // shown as 2.5 once factor 6 has been read.
        row("the current display at crest factor 6, written in small letters", 1,
            {":input:cfactor 6", ":INPUT:CURRENT:RANGE:ELEMENT1 5"}, {"CF6=+", "lcdNumberI=2.5"});
        row("the part of element 3", 3, {":INPUT:VOLTAGE:RANGE:ELEMENT1 15;ELEMENT2 30;ELEMENT3 600"},
            {"lcdNumberU=600", "dialU=6"});
        // With all elements chosen there is no single element to look for, so the first part
        // speaks for all: 15 V, dial position 0.
        row("the first part for all elements", 0, {":INPUT:VOLTAGE:RANGE:ELEMENT1 15;ELEMENT2 30;ELEMENT3 600"},
            {"lcdNumberU=15", "dialU=0"});
        // The reply has two parts and element 3 is chosen. The control keeps its state instead of
        // taking the last part or being switched off.
        row("a part beyond the reply changes nothing", 3, {":INPUT:CURRENT:AUTO:ELEMENT1 1;ELEMENT2 1"}, {"autoI=-"});
        row("auto ranging of all elements", 3, {":INPUT:VOLTAGE:AUTO:ALL 1"}, {"autoU=+"});
        row("update rate below a second", 1, {":RATE 0.05"}, {"cmbRate=50ms"});
        row("update rate of a second", 1, {":RATE 1"}, {"cmbRate=1s"});
        row("scaling of element 2", 2, {":INPUT:SCALING:CT 1.000, 25.5"}, {"CT1=25.500"});
        // The two forms read a small "off" differently. The T537 leaves the filter on with 0 as
        // its limit, the T573 switches it off and shows 300.
        row("line filter off in small letters", 1, {":INPUT:FILTER:LINE off"},
            t537 ? QStringList {"switchfilterL=+", "spinFL=0"} : QStringList {"switchfilterL=-", "spinFL=300"});
        // One field for all, with element 4 chosen: the T537 finds no fourth field and keeps its
        // controls, the T573 takes the single field as valid for element 4.
        row("frequency filter of one field, element 4", 4, {":INPUT:FILTER:FREQUENCY 50"},
            t537 ? QStringList {"switchfilterF=-", "spinF=500"} : QStringList {"switchfilterF=+", "spinF=50"});
        // The state is read by both models. The type without a count is taken by the T537 but not
        // by the T573, which stays at LINear.
        row("averaging state without type and count", 1, {":MEASURE:AVERAGING:STATE 0;TYPE EXPONENT"},
            {"radioButton_24=+", QStringLiteral("cmbAvgM=") + (t537 ? "Exp" : "LINear")});
        row("maximum hold off", 1, {":MEASURE:MHOLD 0"}, {"switchMaxHold=-"});
        row("hold", 1, {":HOLD 1"}, {"switchHold=+"});
        // The hold text sits in the same part as the model name, behind a blank, so it is dropped
        // together with that part.
        row("an identification part without a comma is dropped", 1, {model + " :HOLD 1"}, {"switchHold=-", "sysEye="});
        row("the other model's identification is not read", 1, {identity(t537 ? kT573 : kT537, "5A2")}, {"sysEye="});
        // Two modules of 5A and one of 50A make three elements: the tips change at element 3, and
        // element 4 is disabled.
        row("module counts", 1, {identity(model, "5A2-50A1")},
            {"sysEye=" + model + "-5A2-50A1", "ch2.tip=5A", "ch3.tip=50A", "ch3.enabled=1", "ch4.enabled=0"});
        // Where no module text can be read, the elements stay usable and the tip falls back to
        // 50A.
        row("no module texts", 1, {identity(model, "X")}, {"ch1.tip=50A", "ch1.enabled=1", "ch6.enabled=1"});
        // The 5A modules are counted first and fill all the elements, so the last one still shows
        // 5A and none is left for 50A.
        row("module counts beyond the elements", 1, {identity(model, "5A9-50A9")},
            {"ch6.enabled=1", QStringLiteral("ch%1.tip=5A").arg(boundOf(model))});
        // The T537 counts all the modules, 2 + 2 + 1 = 5, so element 6 is the first one disabled.
        // The T573 counts the single 5A module and disables element 2.
        row("20 mA and 500 mA modules", 1, {identity(model, "500mA2-20mA2-5A1")},
            t537 ? QStringList {"ch5.enabled=1", "ch6.enabled=0"} : QStringList {"ch1.enabled=1", "ch2.enabled=0"});
        // The tokens cover 1 to 3, 4 to 6, 7 and 8, so element 5 shows the wiring of the second
        // group. On the T573 the first two tokens already use up its six elements.
        row("the wiring of element 5", 5, {":INPUT:WIRING P3W4,P3W4,P1W2,P1W2"},
            t537 ? QStringList {"lch5=3P4W", "lch7=1P2W", "lch8=1P2W", "cmbLineTp=3P4W"}
                 : QStringList {"lch5=3P4W", "lch6=3P4W", "cmbLineTp=3P4W"});
        // The unreadable field is skipped without using up an element: P1W3 is applied from
        // element 1, and the elements after it become single.
        row("a first wiring field that is no token", 1, {":INPUT:WIRING X,P1W3"}, {"lch1=1P3W", "lch2=1P3W", "lch3=1P2W"});
        // Four modules, so the boxes of units 5 and 6 are disabled. Unit 4 is ticked, but its
        // "1000" is not the notation of the range, 1.0E+03, and ticks no box.
        row("range configuration of four elements", 1,
            {identity(model, "5A4"), ":INPUT:VOLTAGE:CONFIG:ELEMENT1 ALL;ELEMENT2 1.0E+03,6.0E+02;ELEMENT3 ALL;ELEMENT4 1000"},
            {"E1=+", "E1V15=+", "E2=+", "E2V1000=+", "E2V600=+", "E2V300=-", "E3V60=+", "E4=+", "E4V1000=-",
             "E5=-", "E5.enabled=0", "E5V1000.enabled=0", "E6.enabled=0", "E4.enabled=1"});
        // The modules are not known yet, so the reply ticks nothing and disables the unit and its
        // current boxes. The voltage boxes are left alone, as the reply is about current.
        row("range configuration before the identification", 1, {":INPUT:CURRENT:CONFIG:ELEMENT1 ALL"},
            {"E1=-", "E1A50=-", "E1.enabled=0", "E1A50.enabled=0", "E1V1000.enabled=1"});
        // Timer 7 is an element of its own on the T537 but lies past the six of the T573, where it
        // sets all timers. Independent control has to be on for each label to show its own state.
        row("integration timers and states", 1,
            {":INTEGRATE:INDEPENDENT ON;:INTEGRATE:TIMER7 0,1,0;:INTEGRATE:STATE RESET,START,STOP,READY,RESET,START,STOP,TIMEUP"},
            t537 ? QStringList {"lblIntState7=E7:Stop", "lblIntState8=E8:Time up", "lblIntTimerSummary=E1 0:00:00   E2 0:00:00   "
                                                                                        "E3 0:00:00   E4 0:00:00\nE5 0:00:00   "
                                                                                        "E6 0:00:00   E7 0:01:00   E8 0:00:00"}
                 : QStringList {"lblIntState6=E6:Start", "lblIntTimerSummary=E1 0:01:00   E2 0:01:00   E3 0:01:00\n"
                                                                           "E4 0:01:00   E5 0:01:00   E6 0:01:00"});
        // Independent control is off here, so the elements run together: element 2 shows Start,
        // though the list has RESET for it.
        row("common integration shows element 1's state", 1, {"START,RESET"}, {"lblIntState1=E1:Start", "lblIntState2=E2:Start"});
        row("a mode echoed with its header", 1, {":INTEGRATE:MODE CONTINUOUS", ":INTEGRATE:MODE :INTEGRATE:MODE"},
            {"cmbIntMode=CONTINUOUS"});
        row("the QMODE of element 2 while it is chosen", 2, {":INTEGRATE:QMODE:ELEMENT1 RMS;ELEMENT2 MEAN"}, {"cmbIntQMode=MEAN"});
        if (t537) {
            // Element 2 is in group 2, so the reply of group 1 leaves the controls alone and the
            // texts of the second reply are shown.
            row("harmonics of group 2 shown for its element", 2,
                {":HARMONICS1:ORDER 1,500;PLLSOURCE U3;THD TOTal;:HARMONICS1:CONFIGURE:ELEMENT1 1,ELEMENT2 2",
                 ":HARMONICS2:ORDER 1,500;PLLSOURCE I3;THD FUNDAMENTAL;:HARMONICS2:CONFIGURE:ELEMENT1 1,ELEMENT2 2"},
                {"radioButton_25=+", "cmbthdM=FUNDAMENTAL", "cmbthdS=I3"});
            // With all elements chosen no group can be picked for them, so the source in the reply
            // is not taken and U1 stays.
            row("harmonics of group 1 for all elements change nothing", 0,
                {":HARMONICS1:ORDER 1,500;PLLSOURCE U3;:HARMONICS1:CONFIGURE:ELEMENT1 1"}, {"cmbthdS=U1"});
        } else {
            row("harmonics group of element 2", 2, {":HARMONICS:CONFIGURE:ELEMENT1 2,ELEMENT2 1"}, {"radioButton_26=+"});
            row("harmonics group of element 1", 1, {":HARMONICS:CONFIGURE:ELEMENT1 2,ELEMENT2 1"}, {"radioButton_25=+"});
            // This model has no numbered group replies, so neither line is recognised and the
            // button of a fresh form stays chosen.
            row("the second group's configuration is no key", 1, {":HARMONICS2:CONFIGURE:ELEMENT1 1", "x"}, {"radioButton_25=+"});
            row("harmonics texts shown at once", 1, {":HARMONICS:ORDER 1,500;PLLSOURCE I3;THD FUNDamental"},
                {"cmbthdS=I3", "cmbthdM=FUNDamental"});
            // 12 is not among the listed counts, yet it has to be shown, since it is what the
            // analyser uses. The type in small letters appears in the spelling of the list.
            row("an averaging count not in the list", 1, {":MEASURE:AVERAGING:STATE 1;TYPE exponent;COUNT 12"},
                {"cmbAvgC=12", "cmbAvgM=EXPonent", "radioButton_23=+"});
            row("a QMODE of element 7 changes nothing", 1, {":INTEGRATE:QMODE:ELEMENT7 DC"}, {"cmbIntQMode=RMS"});
        }
    }
}

void TestElementForms::readbackRules()
{
    QFETCH(QString, model);
    QFETCH(int, element);
    QFETCH(QStringList, replies);
    QFETCH(QStringList, expected);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    if (element != 1)
        h.click(qPrintable(QStringLiteral("ch%1").arg(element)));
    // Choosing the element has sent its query; dropping it lets the last check show that the
    // replies themselves send nothing.
    h.take();
    for (const QString& reply : replies)
        h.feed(reply);
    QCOMPARE(seen(form.get(), expected), expected);
    QCOMPARE(h.take(), QStringList());
}

// ---- Range configuration dialog ----

void TestElementForms::configureSendsTheTickedRanges_data()
{
    addModelColumn();
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QString>("line");
    for (const QString& model : {kT537, kT573}) {
        // The line is built from the form's order and not the order of ticking: the current ranges
        // of all units first, then the voltages, and within a unit from the highest down. So 5A,
        // ticked before 50A, comes after it.
        QTest::newRow(qPrintable(model + ": two units"))
            << model << QStringList {"E1", "E1A5", "E1A50", "E1V600", "E1V1000", "E2", "E2A1", "E2V15"}
            << ":INPUT:CURRENT:CONFIG:ELEMENT1 50A,5A;:INPUT:CURRENT:CONFIG:ELEMENT2 1A;"
               ":INPUT:VOLTAGE:CONFIG:ELEMENT1 1000V,600V;:INPUT:VOLTAGE:CONFIG:ELEMENT2 15V";
        // The two smallest current ranges are the exception to the falling order. E4V15 is ticked
        // without its unit E4 and is left out of the line.
        QTest::newRow(qPrintable(model + ": 200 mA before 500 mA"))
            << model << QStringList {"E3", "E3A500M", "E3A200M", "E3V30", "E4V15"}
            << ":INPUT:CURRENT:CONFIG:ELEMENT3 200mA,500mA;:INPUT:VOLTAGE:CONFIG:ELEMENT3 30V";
        QTest::newRow(qPrintable(model + ": unit 6 with every range"))
            << model << (QStringList {"E6"} << "E6A50" << "E6A20" << "E6A10" << "E6A5" << "E6A2"
                                            << "E6A1" << "E6A500M" << "E6A200M" << "E6V1000" << "E6V600" << "E6V300"
                                            << "E6V150" << "E6V100" << "E6V60" << "E6V30" << "E6V15")
            << ":INPUT:CURRENT:CONFIG:ELEMENT6 50A,20A,10A,5A,2A,1A,200mA,500mA;"
               ":INPUT:VOLTAGE:CONFIG:ELEMENT6 1000V,600V,300V,150V,100V,60V,30V,15V";
    }
}

// Through the form's "Configure" button: OK sends the dialog's line through the form and then the
// query of the configuration; the ticks stay for the next opening; the form's SetE slots tick a
// unit's eight boxes without sending.
void TestElementForms::configureSendsTheTickedRanges()
{
    QFETCH(QString, model);
    QFETCH(QStringList, ticks);
    QFETCH(QString, line);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    // The dialog is kept by the form and used again for each opening, so the pointer stays good
    // after it is closed and the ticks can be read from it.
    Configure* dialog = controlsOf(form.get()).configure;
    // Has to be set up before the click, because the click runs the dialog's own event loop and
    // returns once the dialog is closed.
    whenModal<Configure>([&ticks](Configure* d) {
        for (const QString& box : ticks)
            d->findChild<QCheckBox*>(box)->setChecked(true);
        d->findChild<QPushButton*>("btnOk")->click();
    });
    h.click("pushButton");
    QCOMPARE(h.take(), QStringList({line + "\r\n", ":INPUT:CURRENT:CONFIG?;:INPUT:VOLTAGE:CONFIG?"}));

    whenModal<Configure>([](Configure* d) { d->findChild<QPushButton*>("btnCancel")->click(); });
    h.click("pushButton");
    QCOMPARE(h.take(), QStringList());
    for (const QString& box : ticks)
        QVERIFY2(dialog->findChild<QCheckBox*>(box)->isChecked(), qPrintable(box));

    // Called by name, as a connection from outside would do it, so the slot has to stay known to
    // the meta-object. Unit 5 is in none of the rows, so its boxes start unticked.
    QVERIFY(QMetaObject::invokeMethod(form.get(), "SetE5V", Q_ARG(bool, true)));
    QCOMPARE(describe(form.get(), "E5V1000"), QStringLiteral("E5V1000=+"));
    QCOMPARE(describe(form.get(), "E5V15"), QStringLiteral("E5V15=+"));
    // The slot for voltage must not reach over to the current boxes of the same unit.
    QCOMPARE(describe(form.get(), "E5A50"), QStringLiteral("E5A50=-"));
    QVERIFY(QMetaObject::invokeMethod(form.get(), "SetE5V", Q_ARG(bool, false)));
    QCOMPARE(describe(form.get(), "E5V15"), QStringLiteral("E5V15=-"));
    QCOMPARE(h.take(), QStringList());
}

void TestElementForms::configureRefusesMissingRanges_data()
{
    addModelColumn();
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QString>("message");
    const QString ranges = "Please select at least one voltage and current range for each unit in the settings";
    for (const QString& model : {kT537, kT573}) {
        // Ranges are ticked but their unit is not, and a range counts only together with its unit,
        // so this is the case of no unit at all.
        QTest::newRow(qPrintable(model + ": no unit")) << model << QStringList {"E1A5", "E1V15"}
                                                       << "Please select at least one unit in the settings";
        QTest::newRow(qPrintable(model + ": a unit without a current range")) << model << QStringList {"E2", "E2V15"} << ranges;
        // Unit 1 is complete; one incomplete unit is enough to refuse the whole setting.
        QTest::newRow(qPrintable(model + ": a unit without a voltage range"))
            << model << QStringList {"E1", "E1A5", "E1V15", "E3", "E3A1"} << ranges;
    }
}

// Nothing is sent and the dialog stays open for the correction: the user's Cancel then closes it.
void TestElementForms::configureRefusesMissingRanges()
{
    QFETCH(QString, model);
    QFETCH(QStringList, ticks);
    QFETCH(QString, message);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    QString shown;
    whenModal<Configure>([&ticks, &shown](Configure* d) {
        for (const QString& box : ticks)
            d->findChild<QCheckBox*>(box)->setChecked(true);
        // The callbacks are nested in the order in which the windows come up. The one for the
        // message box is set up before OK is pressed, and the one for the dialog before the box is
        // closed, since control returns to the waiting dialog then.
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->windowTitle() + "|" + box->text();
            whenModal<Configure>([](Configure* again) { again->findChild<QPushButton*>("btnCancel")->click(); });
            box->accept();
        });
        d->findChild<QPushButton*>("btnOk")->click();
    });
    h.click("pushButton");
    // Title and text are joined with "|" so that one comparison covers both. An empty text here
    // would mean that no message box appeared.
    QCOMPARE(shown, "Prompt|" + message);
    QCOMPARE(h.take(), QStringList());
}

// ---- Flicker results ----

void TestElementForms::flickerResultsFillTheTable_data()
{
    addModelColumn();
    QTest::newRow("T537C1") << kT537;
    QTest::newRow("T573A1") << kT573;
}

// The "PowerTest" button opens the flicker panel, whose commands leave through the form; the
// length reply asks for the results once, and their rows go to the top of the panel's table. The
// answer can come while the length reply is still applied (the page reads it while it writes the
// request): it is applied right after, once. Another form, of either model, keeps its own transfer.
void TestElementForms::flickerResultsFillTheTable()
{
    QFETCH(QString, model);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    PowerTest* panel = controlsOf(form.get()).powerTest;
    QVERIFY(!panel->isVisible());
    h.click("pushButton_2");
    QVERIFY(panel->isVisible());
    QVERIFY(panel->isWindow());
    // A second click must bring up the same panel and not make a new one, whose table would start
    // empty.
    h.click("pushButton_2");
    QCOMPARE(controlsOf(form.get()).powerTest, panel);
    // The panel's own "pushButton"; the button of that name on the form opens the range dialog.
    panel->findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(h.take(), QStringList({":IEC:FLICKER:LENGTH?\r\n"}));

    h.feed(":IEC:FLICKER:LENGTH 3");
    QCOMPARE(h.take(), QStringList({":IEC:FLICKER:SEND?\r\n"}));
    QCOMPARE(engineOf(form.get()).state().flickerReceiving, 1);
    h.feed(flickerRow(1) + ";" + flickerRow(2) + ";" + flickerRow(3));
    QCOMPARE(engineOf(form.get()).state().flickerReceiving, 0);
    // The rows are put in at the top one after the other, so the last row of the answer, 3, ends
    // up first and row 1 is at index 2.
    QCOMPARE(rowsOf(form.get()), 3);
    QCOMPARE(rowOf(form.get(), 0),
             QStringList({"3", "0.3", "PASS", "1.3", "PASS", "30", "PASS", "0.23", "0.33", "PASS", "0.43", "FAIL"}));
    QCOMPARE(rowOf(form.get(), 2).first(), QStringLiteral("1"));
    // Three rows were announced and three came, so the transfer is over and this reply is read as
    // a setting again.
    h.feed(":HOLD 1");
    QCOMPARE(rowsOf(form.get()), 3);
    QVERIFY(h.control<QAbstractButton>("switchHold")->isChecked());

    // The answer comes in while the length reply is applied.
    QMetaObject::Connection answer = QObject::connect(&controlsOf(form.get()).engine, &ElementFormEngine::sendCmdS, form.get(),
                                                      [&h](const QString& line) {
                                                          if (line.startsWith(":IEC:FLICKER:SEND?"))
                                                              h.feed(flickerRow(4) + ";" + flickerRow(5));
                                                      });
    h.feed(":IEC:FLICKER:LENGTH 2");
    // Without this the requests in the loop below would be answered at once and their receiving
    // state could not be observed.
    QObject::disconnect(answer);
    // The three earlier rows and two new ones; a larger number would mean that the answer was
    // applied twice.
    QCOMPARE(rowsOf(form.get()), 5);
    QCOMPARE(rowOf(form.get(), 0).first(), QStringLiteral("5"));
    QCOMPARE(engineOf(form.get()).state().flickerReceiving, 0);
    QCOMPARE(controlsOf(form.get()).engine.ready, 1);

    // A length reply read by this form: a reply of the other form's analyser is no row of either.
    for (const QString& otherModel : {model, model == kT537 ? kT573 : kT537}) {
        // First a second form of the same model, then one of the other model, so neither state
        // shared by all forms nor state shared per model goes unnoticed.
        std::unique_ptr<QWidget> other = makeForm(otherModel);
        h.feed(":IEC:FLICKER:LENGTH 1");
        QCOMPARE(engineOf(form.get()).state().flickerReceiving, 1);
        FormHarness otherHarness(other.get());
        // The other form did not ask for results, so it must not take this as a row, although the
        // first form is waiting for one.
        otherHarness.feed(flickerRow(6));
        QCOMPARE(rowsOf(other.get()), 0);
        QCOMPARE(engineOf(other.get()).state().flickerReceiving, 0);
        h.feed(flickerRow(7));
        // Each pass adds one row to the five above: 6 after the first and 7 after the second.
        QCOMPARE(rowsOf(form.get()), 6 + (otherModel == model ? 0 : 1));
        QCOMPARE(rowOf(form.get(), 0).first(), QStringLiteral("7"));
        QCOMPARE(engineOf(form.get()).state().flickerReceiving, 0);
    }
}

void TestElementForms::flickerAnswerCutShortOrMissingEndsReceiving_data()
{
    addModelColumn();
    QTest::newRow("T537C1") << kT537;
    QTest::newRow("T573A1") << kT573;
}

// An answer with fewer rows than announced ends receiving with it, and an answer that never comes
// ends it after the time limit: the next reply is read as settings again, not as a row.
void TestElementForms::flickerAnswerCutShortOrMissingEndsReceiving()
{
    QFETCH(QString, model);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    h.feed(":IEC:FLICKER:LENGTH 3");
    h.feed(flickerRow(1) + ";" + flickerRow(2));
    QCOMPARE(rowsOf(form.get()), 2);
    QCOMPARE(engineOf(form.get()).state().flickerReceiving, 0);
    // The missing third row is written off as well, so that it does not count towards the next
    // transfer.
    QCOMPARE(engineOf(form.get()).state().flickerRowsExpected, 0);
    h.feed(":HOLD 1");
    QCOMPARE(rowsOf(form.get()), 2);
    QVERIFY(h.control<QAbstractButton>("switchHold")->isChecked());

    // With no rows announced there is nothing to wait for, and receiving is not started.
    h.feed(":IEC:FLICKER:LENGTH 0");
    QCOMPARE(engineOf(form.get()).state().flickerReceiving, 0);
    // Set before the length reply, since that reply starts the waiting. The short limit keeps the
    // test quick.
    controlsOf(form.get()).engine.setFlickerTimeLimit(100);
    h.take();
    h.feed(":IEC:FLICKER:LENGTH 2");
    QCOMPARE(h.take(), QStringList({":IEC:FLICKER:SEND?\r\n"}));
    QCOMPARE(engineOf(form.get()).state().flickerReceiving, 1);
    // Keeps the event loop running while it waits, so the engine's timer can fire; a plain
    // comparison would look too early.
    QTRY_COMPARE(engineOf(form.get()).state().flickerReceiving, 0);
    h.feed(":HOLD 0");
    QCOMPARE(rowsOf(form.get()), 2);
    QVERIFY(!h.control<QAbstractButton>("switchHold")->isChecked());
}

// ---- Integration detail dialog ----

void TestElementForms::integrationDetailSendsItsRows_data()
{
    addModelColumn();
    QTest::newRow("T537C1") << kT537;
    QTest::newRow("T573A1") << kT573;
}

void TestElementForms::integrationDetailSendsItsRows()
{
    QFETCH(QString, model);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    // Two modules, so the dialog shows two element rows and hides the others.
    h.feed(identity(model, "5A2"));
    h.click("switchIntIndependent");
    h.take();
    // The handlers below hold this by reference. That works because they run during the click that
    // opens the dialog, while this function is still active.
    const auto ok = [](FrmIntegrateT537Detail* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); };

    // Independent control, per element: two timers, then each element's real-time window.
    whenModal<FrmIntegrateT537Detail>([&ok](FrmIntegrateT537Detail* d) {
        QCOMPARE(d->elementCount(), 2);
        QVERIFY(d->findChild<QWidget*>("intTimerH2")->isVisibleTo(d));
        QVERIFY(!d->findChild<QWidget*>("intTimerH3")->isVisibleTo(d));
        QVERIFY(d->isUnified()); // the rows are all alike
        // Unified control has to go off first, or row 2 would be closed and follow row 1.
        d->findChild<QCheckBox*>("chkIntUnified")->click();
        d->setTimer(1, 1, 30, 0);
        d->setTimer(2, 0, 0, 5);
        d->setRtStart(1, 2024, 5, 1, 8, 0, 0);
        ok(d);
    });
    h.click("btnIntDetail");
    // The timers of all elements go out first, then start and end of each window. Only the start
    // of element 1 was set, so the other times are the defaults, 2001 for the start and 2099 for
    // the end.
    QCOMPARE(h.take(), QStringList({":INTEGRATE:TIMER1 1,30,0", ":INTEGRATE:TIMER2 0,0,5",
                                    ":INTEGRATE:RTIME1:START 2024,5,1,8,0,0", ":INTEGRATE:RTIME1:END 2099,12,31,23,59,59",
                                    ":INTEGRATE:RTIME2:START 2001,1,1,0,0,0", ":INTEGRATE:RTIME2:END 2099,12,31,23,59,59"}));
    QCOMPARE(h.control<QLabel>("lblIntTimerSummary")->text().section('\n', 0, 0), QStringLiteral("E1 1:30:00   E2 0:00:05"));

    // Unified Control: row 1 for all, also in independent mode; the rows 2 follow row 1.
    whenModal<FrmIntegrateT537Detail>([&ok](FrmIntegrateT537Detail* d) {
        QVERIFY(!d->isUnified());
        d->findChild<QCheckBox*>("chkIntUnified")->click();
        QVERIFY(!d->findChild<QWidget*>("intTimerH2")->isEnabled());
        // Row 1 is changed after the box was ticked, so the value reaches the other rows when OK
        // copies them again.
        d->setTimer(1, 2, 0, 0);
        ok(d);
    });
    h.click("btnIntDetail");
    QCOMPARE(h.take(), QStringList({":INTEGRATE:TMALL 2,0,0", ":INTEGRATE:RTALL:START 2024,5,1,8,0,0",
                                    ":INTEGRATE:RTALL:END 2099,12,31,23,59,59"}));
    // Index 1 is element 2: the common timer is stored for each element and not just for the
    // first.
    QCOMPARE(controlsOf(form.get()).engine.integration.intHours[1], 2);

    // Without independent control the rows go out as one setting; Cancel changes nothing.
    h.click("switchIntIndependent");
    h.take();
    whenModal<FrmIntegrateT537Detail>([](FrmIntegrateT537Detail* d) {
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    h.click("btnIntDetail");
    QCOMPARE(h.take(), QStringList());
    whenModal<FrmIntegrateT537Detail>([&ok](FrmIntegrateT537Detail* d) {
        // Row 2 gets a timer of its own, yet without independent control the line carries the
        // value of row 1, the 2 hours set above.
        d->findChild<QCheckBox*>("chkIntUnified")->setChecked(false);
        d->setTimer(2, 0, 7, 0);
        ok(d);
    });
    h.click("btnIntDetail");
    // The window lines that follow the timer are not compared here.
    QCOMPARE(h.take().first(), QStringLiteral(":INTEGRATE:TMALL 2,0,0"));
}

void TestElementForms::detailDialogRows()
{
    FrmIntegrateT537Detail d;
    d.setElementCount(1);
    QVERIFY(!d.findChild<QWidget*>("rtStart2")->isVisibleTo(&d));
    d.setElementCount(8);
    d.findChild<QLineEdit*>("intTimerH1")->setText(" 7 ");
    d.findChild<QLineEdit*>("intTimerM1")->setText("abc");
    d.findChild<QLineEdit*>("intTimerS1")->clear();
    // Starts at -1, a value no timer can have, so a call that wrote nothing would be noticed.
    int hh = -1, mm = -1, ss = -1;
    d.timer(1, &hh, &mm, &ss);
    // Blanks around a number do not matter, while a text that is no number and an empty field both
    // read as 0.
    QCOMPARE(QList<int>({hh, mm, ss}), QList<int>({7, 0, 0}));
    // There are eight rows, counted from 1. Reading one outside them gives 0 in all three values,
    // and setting row 9 or 0 below has to be harmless.
    d.timer(9, &hh, &mm, &ss);
    QCOMPARE(QList<int>({hh, mm, ss}), QList<int>({0, 0, 0}));
    d.setTimer(9, 1, 1, 1);
    d.setTimer(0, 1, 1, 1);

    RtTimeParts start;
    d.setRtStart(2, 0, 0, 0, 0, 0, 0); // no such date: unchanged
    d.rtStart(2, &start);
    QCOMPARE(start, (RtTimeParts {2001, 1, 1, 0, 0, 0}));
    d.setRtStart(2, 2024, 5, 1, 8, 0, 0);
    d.setRtStart(3, 1999, 12, 31, 23, 0, 0); // before the lowest: the lowest
    d.rtStart(3, &start);
    QCOMPARE(start, (RtTimeParts {2001, 1, 1, 0, 0, 0}));

    // Ticking copies row 1 to all rows and closes them; OK copies again what row 1 holds then.
    d.setTimer(1, 1, 30, 0);
    d.findChild<QCheckBox*>("chkIntUnified")->setChecked(true);
    d.timer(8, &hh, &mm, &ss);
    QCOMPARE(QList<int>({hh, mm, ss}), QList<int>({1, 30, 0}));
    QVERIFY(!d.findChild<QWidget*>("rtEnd5")->isEnabled());
    QVERIFY(d.findChild<QWidget*>("rtEnd1")->isEnabled());
    // While the box is ticked, a change of row 1 is not yet in the other rows; accept() copies it,
    // which row 5 shows.
    d.setTimer(1, 4, 0, 0);
    d.accept();
    d.timer(5, &hh, &mm, &ss);
    QCOMPARE(hh, 4);
    // Unticking opens the rows again.
    d.findChild<QCheckBox*>("chkIntUnified")->setChecked(false);
    QVERIFY(d.findChild<QWidget*>("rtEnd5")->isEnabled());
}

// ---- Pictures ----

void TestElementForms::pictureOfTheForm_data()
{
    addModelColumn();
    QTest::addColumn<QString>("file");
    QTest::newRow("T537C1") << kT537 << "t537-form.png";
    QTest::newRow("T573A1") << kT573 << "t573-form.png";
}

void TestElementForms::pictureOfTheForm()
{
    QFETCH(QString, model);
    QFETCH(QString, file);
    std::unique_ptr<QWidget> form = makeForm(model);
    FormHarness h(form.get());
    for (const QString& reply : recordedReplies(model))
        h.feed(reply);
    // A narrow and very tall picture, so that the pages are seen one below the other without
    // scrolling. The file is written to the current directory, where the next line looks for it.
    QVERIFY(h.savePicture(file, 340, 1900));
    // A picture with no more than a blank area would compress to far less than 10000 bytes, so the
    // size tells that something was drawn.
    QVERIFY(QFileInfo(QDir::current().filePath(file)).size() > 10000);
}

// Makes a full QApplication, which widgets need, in contrast to a test of the engine alone.
QTEST_MAIN(TestElementForms)
#include "tst_ElementForms.moc"
