#include "FormHarness.h"

#include "instrument/EquipmentShell.h"
#include "settings/frmset.h"
#include "settings/frmsetZ512.h"
#include "toolkit/widgets/SwitchButton.h"
#include "tests/instrument/page/PageFixture.h"

#include <QDial>
#include <QLCDNumber>
#include <QLabel>
#include <QTabWidget>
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

QTEST_MAIN(TestSettingsOnPage)
#include "tst_SettingsOnPage.moc"
