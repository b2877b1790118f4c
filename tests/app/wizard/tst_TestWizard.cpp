/*
 * Drives the test wizard through its two pages: the kind of test picked on the first decides what
 * the lists on the second offer. A fake module on loopback answers the device search, whose
 * results fill a table on the second page. Each test makes a new wizard, because choices made in
 * one can last, as the IEC test shows.
 */
#include "app/DeviceSearch.h"
#include "app/DeviceTable.h"
#include "app/WizardPageTest.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiTest.h"
#include "tests/support/FakeCh9121Module.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The title is in a label inside the button, not in the button's own text, and must match exactly;
// otherwise the result is null.
QPushButton* typeButton(WizardUiTest& wizard, const QString& title)
{
    const auto buttons = wizard.typePage()->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        for (QLabel* label : button->findChildren<QLabel*>()) {
            if (label->text() == title)
                return button;
        }
    }
    return nullptr;
}

QStringList items(QComboBox* combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

} // namespace

class TestTestWizard : public QObject
{
    Q_OBJECT

private slots:
    // The endpoints are shared by all searches, so a port set by one test must not reach the next.
    void init()
    {
        DeviceSearch::endpoints() = DeviceSearch::Endpoints{QHostAddress(QHostAddress::LocalHost), 0, 9};
    }

    void defaultsAreAMotorRecordingTest()
    {
        WizardUiTest wizard;
        wizard.show();
        QCOMPARE(wizard.windowTitle(), QString("Test-Wizard Page"));
        QCOMPARE(wizard.field("test_type").toInt(), 1);
        wizard.next();
        QCOMPARE(wizard.field("type").toInt(), 0);
        QCOMPARE(items(wizard.paramPage()->typeCombo).first(), QString("RecWave"));
        QCOMPARE(wizard.field("port").toString(), QString("30000"));
    }

    void doubleClickOnVrtGoesOnWithLvrtAndHvrt()
    {
        WizardUiTest wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QPushButton* vrt = typeButton(wizard, "VRT");
        QVERIFY(vrt);
        QTest::mouseDClick(vrt, Qt::LeftButton);
        // Nothing here calls next(): the double click both selects the test and turns the page.
        QCOMPARE(wizard.currentId(), 1);
        QCOMPARE(wizard.field("test_type").toInt(), 0);
        QCOMPARE(items(wizard.paramPage()->typeCombo), QStringList({"LVRT", "HVRT"}));
    }

    void iecReplacesTheDeviceListForGood()
    {
        WizardUiTest wizard;
        wizard.show();
        typeButton(wizard, "T537H IEC Test")->click();
        wizard.next();
        QCOMPARE(items(wizard.paramPage()->typeCombo), QStringList({"IEC test"}));
        QCOMPARE(items(wizard.paramPage()->deviceCombo), QStringList({"T537H"}));
        // Going back and choosing VRT does not bring the earlier devices back; T537H remains the
        // only entry for the rest of this wizard's life.
        wizard.back();
        typeButton(wizard, "VRT")->click();
        wizard.next();
        QCOMPARE(items(wizard.paramPage()->deviceCombo), QStringList({"T537H"}));
    }

    void searchRowCopiesItsAddressEvenWhenNotConnectable()
    {
        FakeCh9121Module module;
        module.addReply("Far");
        DeviceSearch::endpoints().remotePort = module.port();
        WizardUiTest wizard;
        wizard.show();
        auto* table = wizard.paramPage()->findChild<DeviceTable*>("tablegrid");
        // The table fills although next() was never called, so the search does not wait for its
        // page to be shown.
        QTRY_VERIFY(table->item(0, 1) != nullptr);
        // A different address is put in first, so that the copy from the row can be seen.
        wizard.paramPage()->ipEdit->setText("10.1.1.1");
        // The current cell is in column 2, not in the address column, yet the row's address is
        // still the one taken.
        table->setCurrentCell(0, 2);
        QCOMPARE(wizard.paramPage()->ipEdit->text().trimmed(), QString("127.0.0.1"));
    }
};

QTEST_MAIN(TestTestWizard)
#include "tst_TestWizard.moc"
