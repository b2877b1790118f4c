#include "FormHarness.h"

#include "iec/flicker/PowerTest.h"
#include "instrument/EquipmentShell.h"
#include "settings/Configure.h"
#include "settings/frmset.h"
#include "settings/frmsetA.h"
#include "settings/frmsetT537.h"
#include "settings/frmsetZ512.h"
#include "settings/FrmIntegrateT537Detail.h"
#include "tests/instrument/page/PageFixture.h"
#include "tests/instrument/page/WrittenSince.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/PasteText.h"
#include "tests/support/UnsafeCommandTexts.h"
#include "tests/support/WhenModal.h"
#include "toolkit/widgets/SwitchButton.h"

#include <QCheckBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// The settings forms on a real instrument page connected to the fake analyser: the form of the
// page's model beside the communication tab, its commands written to the analyser, the settings
// read back into it, and the question when there is no connection.
class TestSettingsOnPage : public QObject
{
    Q_OBJECT
private slots:
    void generalFormOnAT521Page();
    void z512ReadbackFillsTheFormAndPollingResumes();
    void z512QueryWithoutReplyIsGivenUp();
    void z512FormQueriesDuringTheReadback();
    void elementFormOnItsPage_data();
    void elementFormOnItsPage();
    void twoDevicesOfOneModelKeepTheirOwnState();
    void pageGoesWhileAFormFieldHasTheFocus_data();
    void pageGoesWhileAFormFieldHasTheFocus();
    void typedFieldsWithSeparatorsOrControlsAreRefused_data();
    void typedFieldsWithSeparatorsOrControlsAreRefused();
    void integrationDetailTimersThatCannotBeSentAreRefused();
};

namespace {
QStringList elementQueries(int element)
{
    return {QStringLiteral(":INPUT:SYNCHRONIZE:ELEMENT%1?").arg(element),
            QStringLiteral(":INPUT:FILTER:LINE:ELEMENT%1?").arg(element),
            QStringLiteral(":INPUT:FILTER:FREQUENCY:ELEMENT%1?").arg(element)};
}

// Chooses an element in the form's input page: the form asks the analyser for that element's
// inputs and says once that its queries are done. The page reads each answer while it still writes
// the query, so the form's next query goes out from inside the write of the one before: the
// analyser's log has the order.
void chooseElement(PageFixture& f, FormHarness& h, QSignalSpy& done, int element)
{
    h.choose("Ctrl", QStringLiteral("ELEM%1").arg(element));
    // The answers may all have come while the choice was being made.
    QVERIFY(done.size() > 0 || done.wait(10000));
    QCOMPARE(done.size(), 1);
    const QStringList queries = elementQueries(element);
    QCOMPARE(f.fake.commands().mid(f.fake.commands().lastIndexOf(queries.first()), 3), queries);
    QCOMPARE(h.take().size(), 3);
}

// The page's settings form out of its tabs, in a window of its own as in a floating parameter
// dock, and active; null when it does not become active.
QWidget* formInItsOwnWindow(QTabWidget& tabs)
{
    QWidget* form = tabs.widget(1);
    tabs.removeTab(1);
    form->setParent(nullptr);
    form->resize(900, 700);
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form) ? form : nullptr;
}

// Whether the page polled again after it wrote this query.
bool pollsAfter(const QStringList& log, const QString& query)
{
    return log.mid(log.lastIndexOf(query)).contains(QStringLiteral(":NUMERIC:NORMAL:VALUE?"));
}

// An analyser whose settings differ from the form's defaults everywhere the test looks.
void configureZ512(FakeAnalyser& a)
{
    FakeScpiSettings& s = a.settings();
    s.elements[0].voltRange = QStringLiteral("600V");
    s.elements[1].voltAuto = true;
    s.elements[2].currRange = QStringLiteral("500MA");
    s.elements[0].sync = QStringLiteral("U1");
    s.elements[1].sync = QStringLiteral("I2");
    s.elements[3].freqFilter = QStringLiteral("0.5");
    s.elements[1].vt = QStringLiteral("2.000");
    s.wiring = QStringList {"P3W3", "P3W3", "P1W2", "P1W2"};
    s.scaling = true;
    s.averagingType = QStringLiteral("EXPONENT");
    s.averagingCount = 64;
    s.phase = 360;
    s.pllSource = QStringLiteral("I3");
    s.harmonicOrder = 25;
    s.rate = QStringLiteral("500MS");
    s.independent = true;
    s.integrationStates = QStringLiteral("START");
    s.hold = true;
}
}

void TestSettingsOnPage::generalFormOnAT521Page()
{
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        PageFixture f(QStringLiteral("T521H"));
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.tabText(0), QStringLiteral("Communication"));
        QCOMPARE(tabs.tabText(1), QStringLiteral("Set  parameters"));
        auto* form = qobject_cast<frmset*>(tabs.widget(1));
        QVERIFY(form);
        QCOMPARE(form, f.page->m_frmset.data());
        FormHarness h(form);

        // Not connected: the page asks and writes nothing.
        h.control<QDial>("dialU")->setValue(3);
        QCOMPARE(h.take(), QStringList({":INPut:VOLTage:RANGe 300"}));
        QCOMPARE(f.boxes, QStringList({"Prompt|Notice:disconnect"}));
        QCOMPARE(f.fake.commands(), QStringList());

        f.fake.run([](FakeAnalyser& a) {
            a.settings().generalWiring = QStringLiteral("V3A3");
            a.settings().math = QStringLiteral("AVW2");
        });
        QVERIFY(f.connect());
        f.settle();
        QCOMPARE(h.control<QLineEdit>("sysEdit")->text(), QStringLiteral("T521H"));
        QCOMPARE(h.control<QComboBox>("cmbLine")->currentText(), QStringLiteral("V3A3"));
        QCOMPARE(h.control<QComboBox>("cmbMath")->currentText(), QStringLiteral("AVW2"));
        QCOMPARE(h.control<QComboBox>("cmbRate")->currentText(), QStringLiteral("500ms"));
        QCOMPARE(h.control<QLineEdit>("INTEGrateM")->text(), QStringLiteral("30"));
        QVERIFY(h.take().isEmpty()); // the readback sent nothing through the form

        h.control<QDial>("dialU")->setValue(4);
        QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":INPut:VOLTage:RANGe 600")));
        // A crest factor asks for the inputs again; the analyser's answer shows in the form.
        h.click("CF6");
        QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":INPut:CFACtor 6;:INPut?")));
        QTRY_COMPARE(f.formReplies().last().left(17), QStringLiteral(":INPUT:CFACTOR 6;"));
        QVERIFY(h.control<QAbstractButton>("CF6")->isChecked());

        // Disconnected again: the question, and nothing more reaches the analyser.
        QVERIFY(!EquipmentShell::instance().disconnectEquipment(f.id));
        const int written = int(f.fake.commands().size());
        f.boxes.clear();
        h.control<QDial>("dialU")->setValue(1);
        QCOMPARE(f.boxes, QStringList({"Prompt|Notice:disconnect"}));
        QCOMPARE(f.fake.commands().size(), written);
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

void TestSettingsOnPage::z512ReadbackFillsTheFormAndPollingResumes()
{
    PageFixture f(QStringLiteral("Z512H"));
    f.fake.run(configureZ512);
    frmsetZ512* form = f.page->m_frmsetZ512;
    FormHarness h(form);
    QSignalSpy done(form, &frmsetZ512::settingsReadbackDone);
    QVERIFY(f.connect());
    f.settle();
    QStringList expected {":SYSTem:RESolution 5", "*IDN?"};
    expected << z512ReadbackQueries();
    QCOMPARE(f.fake.commands(), expected);
    QCOMPARE(f.page->m_state, QStringLiteral("call"));
    QVERIFY(h.take().isEmpty());
    QCOMPARE(done.size(), 0);

    // The form shows what the analyser holds.
    QCOMPARE(h.control<QLineEdit>("sysEdit")->text(), QStringLiteral("Z512H"));
    QCOMPARE(h.control<QLCDNumber>("lcdNumberU")->value(), 600.0);
    QCOMPARE(form->ranges.currRangeValue[2], 0.5);
    QVERIFY(form->ranges.voltAuto[1]);
    QCOMPARE(form->inputs.syncSource[1], QStringLiteral("I2"));
    QCOMPARE(form->inputs.freqFilterFreq[3], 0.5);
    QCOMPARE(h.control<QComboBox>("cmbSyv")->currentText(), QStringLiteral("U1"));
    QVERIFY(h.control<SwitchButton>("switchScaling")->isChecked());
    QCOMPARE(form->inputs.vtRatio[1], 2.0);
    QCOMPARE(h.control<QComboBox>("cmbAvgM")->currentData().toString(), QStringLiteral("EXPONENT"));
    QCOMPARE(h.control<QComboBox>("cmbAvgC")->currentText(), QStringLiteral("64"));
    QCOMPARE(h.control<QComboBox>("cmbPhase")->currentText(), QStringLiteral("360"));
    QCOMPARE(h.control<QComboBox>("cmbthdS")->currentText(), QStringLiteral("I3"));
    QCOMPARE(h.control<QLineEdit>("editHarmOrder")->text(), QStringLiteral("25"));
    QCOMPARE(h.control<QComboBox>("cmbRate")->currentText(), QStringLiteral("500ms"));
    QVERIFY(h.control<SwitchButton>("switchHold")->isChecked());
    QVERIFY(h.control<SwitchButton>("switchIntegrateIndependent")->isChecked());
    QCOMPARE(h.control<QLabel>("lblIntState4")->text(), QStringLiteral("E4:START"));
    QCOMPARE(form->wiring.wiring[1], QStringLiteral("3P3W"));

    // While polling, a new element asks the analyser for its inputs; polling pauses and comes back
    // when the form's queries are done.
    f.page->comm_start(false);
    QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":NUMERIC:NORMAL:VALUE?")));
    chooseElement(f, h, done, 2);
    QCOMPARE(h.control<QComboBox>("cmbSyv")->currentText(), QStringLiteral("I2"));
    QCOMPARE(h.control<QComboBox>("cmbLine")->currentText(), QStringLiteral("3P3W"));
    QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
    QTRY_VERIFY(pollsAfter(f.fake.commands(), elementQueries(2).last()));
    f.page->comm_stop();

    // A wiring chosen in the form goes out with the page's input query; the answer keeps it.
    h.choose("cmbLine", QStringLiteral("3P4W"));
    QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":INPUT:WIRING P1W2,P3W4,P3W4,P3W4;:INPut?")));
    QTRY_VERIFY(f.formReplies().last().startsWith(QLatin1String(":INPUT:WIRING P1W2,P3W4,P3W4,P3W4;")));
    QCOMPARE(form->wiring.wiring[3], QStringLiteral("3P4W"));
}

void TestSettingsOnPage::z512QueryWithoutReplyIsGivenUp()
{
    PageFixture f(QStringLiteral("Z512H"));
    f.fake.run([](FakeAnalyser& a) {
        configureZ512(a);
        a.setSilent(QStringLiteral(":INPUT:FILTER:LINE:ELEMENT3?"));
    });
    frmsetZ512* form = f.page->m_frmsetZ512;
    FormHarness h(form);
    QSignalSpy done(form, &frmsetZ512::settingsReadbackDone);
    QVERIFY(f.connect());
    f.settle();
    // The readback went on after the time limit: every query after the silent one went out and
    // the rest of the settings arrived.
    QStringList expected {":SYSTem:RESolution 5", "*IDN?"};
    expected << z512ReadbackQueries();
    QCOMPARE(f.fake.commands(), expected);
    QCOMPARE(form->inputs.freqFilterFreq[3], 0.5);
    QVERIFY(h.control<SwitchButton>("switchHold")->isChecked());
    QCOMPARE(f.page->m_state, QStringLiteral("call"));

    // The form's own query of that filter gets no answer either; its queue ends after its time
    // limit and the page polls again.
    f.page->comm_start(false);
    chooseElement(f, h, done, 3);
    QVERIFY(!form->inputQueryRunning());
    QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
    QTRY_VERIFY(pollsAfter(f.fake.commands(), elementQueries(3).last()));
    f.page->comm_stop();
}

void TestSettingsOnPage::z512FormQueriesDuringTheReadback()
{
    PageFixture f(QStringLiteral("Z512H"));
    // The analyser is slow with the first reply after the per-element group: the form's queries
    // of a new element go out while the page still waits for its own replies. The analyser answers
    // once the form's first query has come.
    f.fake.run([](FakeAnalyser& a) {
        configureZ512(a);
        a.holdReplyUntil(QStringLiteral(":MEASure?"), elementQueries(2).first());
    });
    frmsetZ512* form = f.page->m_frmsetZ512;
    FormHarness h(form);
    QSignalSpy done(form, &frmsetZ512::settingsReadbackDone);
    QVERIFY(f.connect());
    QTRY_VERIFY(f.formReplies().contains(QStringLiteral("__Z512IQ:__REFRESH__")));
    h.choose("Ctrl", QStringLiteral("ELEM2"));
    f.settle();
    QTRY_COMPARE(done.size(), 1);
    QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
    // The form's queries went out while the page still waited for the answer to ":MEASure?".
    const QStringList log = f.fake.commands();
    const int formQuery = int(log.lastIndexOf(elementQueries(2).first()));
    QVERIFY(log.indexOf(QStringLiteral(":MEASure?")) < formQuery);
    QVERIFY(formQuery < log.indexOf(QStringLiteral(":HARMonics?")));
    // Each reply reached its own reader once: the page's tail replies the form as settings, the
    // answers to the form's queries the form's queue.
    for (const char* tail : {":MEASURE:AVERAGING", ":HARMONICS:PLLSOURCE", ":RATE ", ":INTEGRATE:INDEPENDENT",
                             ":STORE:STATE", ":HOLD "})
        QCOMPARE(f.formReplies().filter(QLatin1String(tail)).size(), 1);
    QVERIFY(h.control<SwitchButton>("switchHold")->isChecked());
    QCOMPARE(h.control<QComboBox>("cmbAvgC")->currentText(), QStringLiteral("64"));
    QCOMPARE(h.control<QComboBox>("cmbSyv")->currentText(), QStringLiteral("I2"));
    QVERIFY(!form->inputQueryRunning());
}

void TestSettingsOnPage::elementFormOnItsPage_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("modules");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("formClass");
    QTest::newRow("T537C1") << "T537C1" << "5A4-50A4" << 8 << "frmsetT537";
    QTest::newRow("T573A1") << "T573A1" << "5A3-50A3" << 6 << "frmsetA";
}

// The T537 and T573 pages show their own form beside the communication tab; the settings the
// analyser reports fill it, a range change and the range dialog's configuration reach the
// analyser (whose answer ticks the dialog), and the flicker results that the flicker panel asks
// for reach the panel's table through the page.
void TestSettingsOnPage::elementFormOnItsPage()
{
    QFETCH(QString, model);
    QFETCH(QString, modules);
    QFETCH(int, elements);
    QFETCH(QString, formClass);
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        PageFixture f(model);
        const QString modelField = model + "-" + modules;
        f.fake.run([&](FakeAnalyser& a) {
            a.setIdentity(QStringLiteral("ZANTOR,%1,SN0000042,V2.10\n").arg(modelField).toLatin1());
            FakeScpiSettings& s = a.settings();
            s.channelCount = elements;
            s.channels[0].voltRange = QStringLiteral("600");
            s.channels[0].sync = QStringLiteral("I3");
            s.channelRate = QStringLiteral("0.2");
            s.channelWiring = QStringList {"P3W4", "P1W3", "P1W2"};
            s.flickerRows = QStringList {"1:0.10,PASS,1.00,PASS,10,PASS,0.20,0.30,PASS,0.40,PASS",
                                         "2:0.12,PASS,1.10,PASS,12,PASS,0.22,0.31,PASS,0.41,PASS"};
        });
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.tabText(0), QStringLiteral("Communication"));
        QCOMPARE(tabs.tabText(1), QStringLiteral("Set  parameters"));
        QWidget* form = tabs.widget(1);
        QCOMPARE(QString::fromLatin1(form->metaObject()->className()), formClass);
        QCOMPARE(form, model == "T537C1" ? static_cast<QWidget*>(f.page->m_frmsetT537.data())
                                         : static_cast<QWidget*>(f.page->m_frmsetA.data()));
        FormHarness h(form);

        QVERIFY(f.connect());
        f.settle();
        QCOMPARE(h.control<QLineEdit>("sysEye")->text(), modelField);
        QCOMPARE(h.control<QLCDNumber>("lcdNumberU")->value(), 600.0);
        QCOMPARE(h.control<QDial>("dialU")->value(), 6);
        QCOMPARE(h.control<QComboBox>("cmbSyv")->currentText(), QStringLiteral("I3"));
        QCOMPARE(h.control<QComboBox>("cmbRate")->currentText(), QStringLiteral("200ms"));
        QCOMPARE(h.control<QLabel>("lch3")->text(), QStringLiteral("3P4W"));
        QCOMPARE(h.control<QLabel>("lch4")->text(), QStringLiteral("1P3W"));
        QCOMPARE(h.control<QLabel>("lch6")->text(), QStringLiteral("1P2W"));
        QVERIFY(h.control<SwitchButton>("switchHold")->isChecked());
        QCOMPARE(h.control<QLabel>(qPrintable(QStringLiteral("lblIntState%1").arg(elements)))->text(),
                 QStringLiteral("E%1:Reset").arg(elements));
        QVERIFY(h.take().isEmpty()); // the readback sent nothing through the form

        // A range change reaches the analyser.
        h.click("ch2");
        QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":INPut?")));
        h.control<QDial>("dialU")->setValue(7);
        QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":INPut:VOLTage:RANGe:ELEMENT2 1500V")));

        // The range dialog's configuration, and the analyser's answer in the dialog.
        whenModal<Configure>([](Configure* d) {
            for (const char* box : {"E2", "E2A5", "E2A200M", "E2V300"})
                d->findChild<QCheckBox*>(box)->setChecked(true);
            d->findChild<QPushButton*>("btnOk")->click();
        });
        h.click("pushButton");
        QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":INPUT:CURRENT:CONFIG:ELEMENT2 5A,200mA;"
                                                              ":INPUT:VOLTAGE:CONFIG:ELEMENT2 300V")));
        Configure* dialog = model == "T537C1" ? f.page->m_frmsetT537->controls.configure : f.page->m_frmsetA->controls.configure;
        QTRY_VERIFY(dialog->findChild<QCheckBox*>("E1V1000")->isChecked()); // unit 1 reports all its ranges
        QVERIFY(!dialog->findChild<QCheckBox*>("E2V1000")->isChecked());
        QVERIFY(dialog->findChild<QCheckBox*>("E2V300")->isChecked());
        QVERIFY(dialog->findChild<QCheckBox*>("E2A200M")->isChecked());

        // The flicker panel from the "PowerTest" button: its length query is answered, the form
        // asks for the results and their rows fill the panel's table.
        h.click("pushButton_2");
        PowerTest* panel = model == "T537C1" ? f.page->m_frmsetT537->controls.powerTest : f.page->m_frmsetA->controls.powerTest;
        QVERIFY(panel->isVisible());
        panel->findChild<QPushButton*>("pushButton")->click();
        auto* table = panel->findChild<QTableWidget*>("DataLog");
        QTRY_COMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0.12"));
        QCOMPARE(table->item(1, 11)->text(), QStringLiteral("PASS"));
        QVERIFY(f.fake.commands().contains(QStringLiteral(":IEC:FLICKER:SEND?")));
        const ElementFormEngine& engine =
            model == "T537C1" ? f.page->m_frmsetT537->controls.engine : f.page->m_frmsetA->controls.engine;
        QCOMPARE(engine.state().flickerReceiving, 0);
        QVERIFY(h.take().contains(QStringLiteral(":IEC:FLICKER:SEND?\r\n")));
        panel->hide();
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

// Two pages of one model on two analysers with different element counts: each form offers the
// elements of its own analyser, and a flicker transfer on one page takes only its own analyser's
// rows while the other page's analyser answers a settings query in the meantime.
void TestSettingsOnPage::twoDevicesOfOneModelKeepTheirOwnState()
{
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        const auto identify = [](PageFixture& f, const QString& modules, int elements, const QStringList& rows) {
            f.fake.run([=](FakeAnalyser& a) {
                a.setIdentity(QStringLiteral("ZANTOR,T537C1-%1,SN0000042,V2.10\n").arg(modules).toLatin1());
                a.settings().channelCount = elements;
                a.settings().flickerRows = rows;
            });
        };
        PageFixture eight(QStringLiteral("T537C1"));
        PageFixture two(QStringLiteral("T537C1"));
        const QStringList eightRows {"1:0.10,PASS,1.00,PASS,10,PASS,0.20,0.30,PASS,0.40,PASS",
                                     "2:0.12,PASS,1.10,PASS,12,PASS,0.22,0.31,PASS,0.41,PASS"};
        identify(eight, QStringLiteral("5A4-50A4"), 8, eightRows);
        identify(two, QStringLiteral("5A2"), 2, {QStringLiteral("9:0.90,FAIL,9.00,FAIL,90,FAIL,0.90,0.90,FAIL,0.90,FAIL")});
        QVERIFY(eight.connect());
        eight.settle();
        QVERIFY(two.connect());
        two.settle();
        FormHarness a(eight.page->m_frmsetT537);
        FormHarness b(two.page->m_frmsetT537);
        const ElementFormEngine& engineA = eight.page->m_frmsetT537->controls.engine;
        const ElementFormEngine& engineB = two.page->m_frmsetT537->controls.engine;
        QCOMPARE(engineA.usedElementCount(), 8);
        QCOMPARE(engineB.usedElementCount(), 2);
        for (int k = 1; k <= 8; ++k) {
            const QString button = QStringLiteral("ch%1").arg(k);
            QVERIFY2(a.control<QAbstractButton>(qPrintable(button))->isEnabled(), qPrintable(button));
            QCOMPARE(b.control<QAbstractButton>(qPrintable(button))->isEnabled(), k <= 2);
        }
        // Element 4 of the eight-element analyser still takes a range.
        a.click("ch4");
        QTRY_VERIFY(eight.fake.commands().contains(QStringLiteral(":INPut?")));
        a.control<QDial>("dialU")->setValue(7);
        QTRY_VERIFY(eight.fake.commands().contains(QStringLiteral(":INPut:VOLTage:RANGe:ELEMENT4 1500V")));

        // The first page's flicker answer comes late; meanwhile the second page's analyser answers.
        eight.fake.run([](FakeAnalyser& f) { f.delayReply(QStringLiteral(":IEC:FLICKER:SEND?"), 1500); });
        a.click("pushButton_2");
        b.click("pushButton_2");
        PowerTest* panelA = eight.page->m_frmsetT537->controls.powerTest;
        PowerTest* panelB = two.page->m_frmsetT537->controls.powerTest;
        auto* tableA = panelA->findChild<QTableWidget*>("DataLog");
        auto* tableB = panelB->findChild<QTableWidget*>("DataLog");
        panelA->findChild<QPushButton*>("pushButton")->click();
        QTRY_COMPARE(engineA.state().flickerReceiving, 1);
        const int before = int(two.fake.commands().size());
        b.click("ch2");
        QTRY_VERIFY(two.fake.commands().mid(before).contains(QStringLiteral(":INPut?")));
        QTest::qWait(300);
        QCOMPARE(tableB->rowCount(), 0);
        QCOMPARE(engineB.state().flickerReceiving, 0);
        QCOMPARE(engineA.state().flickerReceiving, 1);
        QTRY_COMPARE_WITH_TIMEOUT(tableA->rowCount(), 2, 5000);
        QCOMPARE(tableA->item(0, 0)->text(), QStringLiteral("2"));
        QCOMPARE(tableA->item(1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(engineA.state().flickerReceiving, 0);
        QCOMPARE(tableB->rowCount(), 0);
        panelA->hide();
        panelB->hide();
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

void TestSettingsOnPage::pageGoesWhileAFormFieldHasTheFocus_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("general form") << "T521H";
    QTest::newRow("Z512 form") << "Z512H";
    QTest::newRow("T537 form") << "T537C1";
    QTest::newRow("T573 form") << "T573A1";
}

// The field being typed into still says it finished editing while its form goes with the page:
// nothing of the form runs then, and nothing more is sent.
void TestSettingsOnPage::pageGoesWhileAFormFieldHasTheFocus()
{
    QFETCH(QString, model);
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        auto f = std::make_unique<PageFixture>(model);
        QVERIFY(f->connect());
        f->settle();
        QWidget* form = formInItsOwnWindow(tabs);
        QVERIFY(form);
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("VT1"));
        QVERIFY(field);
        field->setEnabled(true);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("7"));
        QSignalSpy sent(form, SIGNAL(sendCmdS(QString)));
        // The field does say it finished editing as the form goes.
        int finished = 0;
        QObject::connect(field, &QLineEdit::editingFinished, [&finished] { ++finished; });
        const int before = int(f->fake.commands().size());
        f->page.reset();
        QCOMPARE(finished, 1);
        QCOMPARE(sent.size(), 0);
        QTest::qWait(100);
        QCOMPARE(f->fake.commands().size(), before);
        f.reset();
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

void TestSettingsOnPage::typedFieldsWithSeparatorsOrControlsAreRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("sent"); // with the other fields as the analyser reported them
    QTest::newRow("general form, VT") << "T521H" << "VT1" << "VT of element 1" << "2"
                                      << ":INPut:SCALing:VT:ALL 2";
    QTest::newRow("general form, integration timer") << "T521H" << "INTEGrateH" << "INTEGrate TIMer (hours)" << "2"
                                                     << ":INTEGrate:TIMer 2,30,0";
    QTest::newRow("Z512 form, CT") << "Z512H" << "CT1" << "CT" << "2" << ":INPut:SCALing:CT:ELEMent1 2";
    QTest::newRow("T537 form, VT") << "T537C1" << "VT1" << "VT" << "2" << ":INPut:SCALing:VT:ELEMENT1 2";
    QTest::newRow("T537 form, timer hours") << "T537C1" << "intTimerH" << "Timer (hours)" << "2"
                                            << ":INTEGRATE:TMALL 2,10,0";
    QTest::newRow("T573 form, EXT") << "T573A1" << "ExT1" << "EXT" << "2" << ":INPut:SCALing:EXT:ELEMENT1 2";
    QTest::newRow("T573 form, timer seconds") << "T573A1" << "intTimerS" << "Timer (seconds)" << "30"
                                              << ":INTEGRATE:TMALL 0,10,30";
}

// Each separator, control character and character past Latin-1 pasted into a settings field of a
// connected page, and Enter pressed: a box names the field and what it holds, and the analyser
// receives nothing at all. A number that fits goes out once, however often the user ends the edit.
void TestSettingsOnPage::typedFieldsWithSeparatorsOrControlsAreRefused()
{
    QFETCH(QString, model);
    QFETCH(QString, edit);
    QFETCH(QString, field);
    QFETCH(QString, good);
    QFETCH(QString, sent);
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        PageFixture f(model);
        QVERIFY(f.connect());
        f.settle();
        QWidget* form = formInItsOwnWindow(tabs);
        QVERIFY(form);
        auto* line = form->findChild<QLineEdit*>(edit);
        QVERIFY(line);
        QVERIFY(line->isEnabled());
        MessageBoxAnswerer boxes(QMessageBox::Ok);
        const auto typeAndEnter = [&](const QString& text) {
            line->setFocus();
            enterText(line, text);
            QCOMPARE(line->text(), text);
            QTest::keyClick(line, Qt::Key_Return);
        };
        for (const UnsafeCommandText& t : unsafeCommandTexts()) {
            const qsizetype mark = f.fake.received().size();
            boxes.seen.clear();
            typeAndEnter(t.text);
            const QString expected =
                QStringLiteral("Prompt|The field \"%1\" holds %2: nothing was sent to the analyser.").arg(field, t.reason);
            QTRY_VERIFY2(boxes.seen == QStringList {expected}, qPrintable(QStringLiteral("%1: %2").arg(t.name, boxes.seen.join('\n'))));
            QVERIFY2(writtenSince(f.page.get(), f.fake, mark).isEmpty(), t.name);
        }
        QVERIFY(!f.fake.received().contains(kUnsafeMarker));

        // What fits goes out once: Enter again, and leaving the field, send nothing more.
        const qsizetype mark = f.fake.received().size();
        boxes.seen.clear();
        typeAndEnter(good);
        QTest::keyClick(line, Qt::Key_Return);
        line->clearFocus();
        QCOMPARE(boxes.seen, QStringList());
        const QByteArray written = writtenSince(f.page.get(), f.fake, mark);
        QVERIFY2(written.count(sent.toLatin1()) == 1, written.constData());
        const QPointer<QWidget> kept(form);
        f.page.reset();
        delete kept.data(); // unless the page took its form along
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

// The integration detail dialog of the T537 form: a row's timer that cannot be sent keeps the
// dialog open with a box that names the element and the field; Cancel then sends nothing.
void TestSettingsOnPage::integrationDetailTimersThatCannotBeSentAreRefused()
{
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        PageFixture f(QStringLiteral("T537C1"));
        QVERIFY(f.connect());
        f.settle();
        FormHarness h(tabs.widget(1));
        MessageBoxAnswerer boxes(QMessageBox::Ok);
        QList<UnsafeCommandText> texts = unsafeCommandTexts();
        texts << UnsafeCommandText {"minutes past the hour", QStringLiteral("60"), QStringLiteral("60, outside 0 to 59")}
              << UnsafeCommandText {"no number", QStringLiteral("1:SYST:INJ"),
                                    QStringLiteral("\"1:SYST:INJ\", which is no whole number")};
        for (const UnsafeCommandText& t : std::as_const(texts)) {
            const qsizetype mark = f.fake.received().size();
            boxes.seen.clear();
            bool stayedOpen = false;
            whenModal<FrmIntegrateT537Detail>([&](FrmIntegrateT537Detail* dialog) {
                auto* minutes = dialog->findChild<QLineEdit*>(QStringLiteral("intTimerM1"));
                minutes->setFocus();
                enterText(minutes, t.text);
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                stayedOpen = dialog->isVisible();
                dialog->reject();
            });
            h.click("btnIntDetail");
            QVERIFY2(stayedOpen, t.name);
            const QString expected = QStringLiteral("Prompt|The field \"Timer of element 1 (minutes)\" holds %1: nothing was "
                                                    "sent to the analyser.")
                                         .arg(t.reason);
            QVERIFY2(boxes.seen == QStringList {expected}, qPrintable(QStringLiteral("%1: %2").arg(t.name, boxes.seen.join('\n'))));
            QVERIFY2(writtenSince(f.page.get(), f.fake, mark).isEmpty(), t.name);
        }
        QVERIFY(!f.fake.received().contains(kUnsafeMarker));
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

QTEST_MAIN(TestSettingsOnPage)
#include "tst_SettingsOnPage.moc"
