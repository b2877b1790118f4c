#include "FormHarness.h"

#include "instrument/EquipmentShell.h"
#include "settings/frmset.h"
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
};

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

QTEST_MAIN(TestSettingsOnPage)
#include "tst_SettingsOnPage.moc"
