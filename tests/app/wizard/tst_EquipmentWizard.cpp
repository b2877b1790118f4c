/*
 * Checks how device search replies are read, how found modules are listed, and how the equipment
 * wizard uses them. A fake module answers on loopback, so no real device is needed. The search
 * endpoints are shared state: init resets them before each test, and a test with a module then
 * puts in that module's port before its search or wizard starts. Results arrive through the event
 * loop, so the tests wait for them with the QTRY macros.
 */
#include "app/DeviceSearch.h"
#include "app/DeviceTable.h"
#include "app/WizardPageEquipment.h"
#include "app/WizardPageEquipmentConnect.h"
#include "app/WizardUiEquipment.h"
#include "tests/support/FakeCh9121Module.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

class TestEquipmentWizard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Searches go to the fake module's port on loopback, from any free local port.
        DeviceSearch::endpoints() = DeviceSearch::Endpoints{QHostAddress(QHostAddress::LocalHost), 0, 9};
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("name");
        // The length is given because a plain literal would end at the first zero: 4 characters
        // and 3 zeros make 7 bytes.
        QTest::newRow("name with zero padding") << FakeCh9121Module::replyDatagram(QByteArray("Mv-A\0\0\0", 7))
                                                << "Mv-A";
        // A reply without any name bytes gives an empty name.
        QTest::newRow("exactly 34 bytes") << FakeCh9121Module::replyDatagram(QByteArray()) << "";
        QTest::newRow("utf-8 name") << FakeCh9121Module::replyDatagram("Prüfstand") << "Prüfstand";
    }

    void replies()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, name);
        QCOMPARE(DeviceSearch::nameFromReply(datagram), name);
        // 15 characters of text and 2 more bytes make 17; without the length the array would stop
        // before the \x00.
        QCOMPARE(DeviceSearch::request(), QByteArray("CH9121_CFG_FLAG\x00\x04", 17));
    }

    void searchListsEachModuleOnceAndMarksTheSegment()
    {
        FakeCh9121Module module;
        module.addReply(QByteArray("Mv-A\0\0", 6));
        module.addReply(QByteArray("Mv-A\0\0", 6)); // the same module twice
        DeviceSearch::endpoints().remotePort = module.port();

        DeviceSearch sameSegment({"10.0.0.2", "127.0.0.20"});
        QSignalSpy found(&sameSegment, &DeviceSearch::deviceFound);
        sameSegment.start();
        // Two local addresses are given, yet a single request is expected.
        QTRY_COMPARE(module.receivedRequests.size(), 1);
        QCOMPARE(module.receivedRequests.first(), DeviceSearch::request());
        QTRY_COMPARE(found.size(), 1);
        // Leaves time for the second, equal reply to arrive; checked at once, the list could hold
        // one device merely because the other was still on its way.
        QTest::qWait(100);
        QCOMPARE(sameSegment.devices().size(), 1);
        QCOMPARE(sameSegment.devices().first().name, QString("Mv-A"));
        QCOMPARE(sameSegment.devices().first().ip, QString("127.0.0.1"));
        QVERIFY(sameSegment.devices().first().connectable);

        // "127.0.0.1" is not in the segment "127.0.0.10" would be for a substring test.
        DeviceSearch otherSegment({"127.0.0.10"});
        otherSegment.start();
        QTRY_COMPARE(otherSegment.devices().size(), 1);
        QVERIFY(otherSegment.devices().first().connectable);
        DeviceSearch elsewhere({"127.0.10.5"});
        elsewhere.start();
        QTRY_COMPARE(elsewhere.devices().size(), 1);
        QVERIFY(!elsewhere.devices().first().connectable);
    }

    void defaultsAndSearchRowInTheWizard()
    {
        FakeCh9121Module module;
        module.addReply("Bench");
        // Set before the wizard is made, since the test never starts the search itself.
        DeviceSearch::endpoints().remotePort = module.port();

        WizardUiEquipment wizard;
        wizard.show();
        QCOMPARE(wizard.windowTitle(), QString("Equip-Wizard Page"));
        QCOMPARE(wizard.field("equipment").toInt(), 2);
        wizard.next();
        auto* page = wizard.connectPage();
        QCOMPARE(page->Type->text(), QString("T573A1"));
        QCOMPARE(page->Alias->text(), QString("MvT573A1"));
        QCOMPARE(wizard.field("port").toString(), QString("30000"));

        auto* table = wizard.findChild<DeviceTable*>("tablegrid");
        QVERIFY(table);
        QTRY_VERIFY(table->item(0, 0) != nullptr);
        QCOMPARE(table->item(0, 0)->text(), QString("Bench"));
        QCOMPARE(table->item(0, 1)->text(), QString("127.0.0.1"));
        // Making a cell current is enough to copy the row's address into the page; no click is
        // needed.
        table->setCurrentCell(0, 0);
        QCOMPARE(page->EquipmentIP->text().trimmed(), QString("127.0.0.1"));
    }

    void finishRefusesAnEmptyAlias()
    {
        WizardUiEquipment wizard;
        wizard.show();
        wizard.next();
        wizard.connectPage()->Alias->clear();
        QString shown;
        // validatePage() blocks in its message box, so the answer is scheduled beforehand and runs
        // inside the box's own event loop. If no box opens, the text stays empty and the
        // comparison below fails.
        QTimer::singleShot(100, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QVERIFY(!wizard.connectPage()->validatePage());
        QCOMPARE(shown, QString("Please input Alias"));
        wizard.connectPage()->Alias->setText("Mv-A");
        QVERIFY(wizard.connectPage()->validatePage());
    }
};

QTEST_MAIN(TestEquipmentWizard)
#include "tst_EquipmentWizard.moc"
