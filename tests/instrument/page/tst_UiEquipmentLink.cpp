/*
 * Drives an equipment page built by PageFixture against the fake analyser and checks three
 * outlets: the commands that reach the analyser, the replies handed to the settings form, and the
 * message boxes, recorded as "title|text". Functions ending in _data supply rows to the test of
 * the same name, and QFETCH finds the columns by name and type, so both sides must change
 * together. Tests of the link connect first and let the readback finish before acting, because its
 * traffic lands in the same lists. Each test has its own page, but EquipmentShell::instance() and
 * the ./tmp directory are shared, so tests that set them up also reset them or clear them first.
 */
#include "PageFixture.h"
#include "ShellWindowDouble.h"

#include "instrument/EquipmentShell.h"
#include "views/acquisition/Qctr.h"
#include "instrument/Qdata.h"
#include "instrument/UiData.h"
#include "instrument/UiEquipWave.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "settings/frmset.h"
#include "settings/frmsetA.h"
#include "settings/frmsetT537.h"
#include "settings/frmsetZ512.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// The page's SCPI link against the fake analyser on 127.0.0.1: connect checks, identification and
// settings readback for every model, commands of the settings forms, a dropped connection, and
// what the page builds per model.
class TestUiEquipmentLink : public QObject
{
    Q_OBJECT
private slots:
    void badAddressIsRejected_data();
    void badAddressIsRejected();
    void identificationAndReadback_data();
    void identificationAndReadback();
    void otherModelStopsTheReadback();
    void z512RangeReplyWithTwoFieldsSkipsAQuery();
    void formCommands_data();
    void formCommands();
    void droppedConnectionIsReported();
    void pageLayoutFollowsTheModel_data();
    void pageLayoutFollowsTheModel();
    void closedFormIsDeletedOnce();
    void saveForAnotherIdWritesNothing();
    void mainWindowSignalsReachThePage();
};

void TestUiEquipmentLink::badAddressIsRejected_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    // 65536 is one above the largest 16-bit port: it parses as a number, so only a range check can
    // refuse it, while "abc" below already fails the parse.
    QTest::newRow("port too large") << "127.0.0.1" << "65536" << "Error|Remote port setting error, please re-enter";
    QTest::newRow("port not a number") << "127.0.0.1" << "abc" << "Error|Remote port setting error, please re-enter";
    QTest::newRow("ip not an address") << "not-an-ip" << "30000"
                                       << "Error|The remote IP setting is incorrect, please re-enter.";
    // "::1" is a well-formed address, so this row pins that IPv6 gets the same message as text
    // that is no address.
    QTest::newRow("ipv6 refused") << "::1" << "30000" << "Error|The remote IP setting is incorrect, please re-enter.";
}

void TestUiEquipmentLink::badAddressIsRejected()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, message);
    PageFixture f(QStringLiteral("T521H"));
    // The row's address has to be in place before connect(), which is where the refusal is
    // expected.
    f.page->comm_init(ip, port, 50);
    QVERIFY(!f.connect());
    // Comparing the whole list also proves that there was exactly one box; the next two checks
    // prove that no socket is left behind and that nothing reached the analyser.
    QCOMPARE(f.boxes, QStringList {message});
    QVERIFY(!f.page->m_socket);
    QCOMPARE(f.fake.commands(), QStringList());
}

namespace {
// The payloads of the readback items with this tag, without the group ends.
QStringList tagged(const QStringList& replies, const char* tag)
{
    QStringList out;
    for (const QString& r : replies) {
        // Group ends carry the same tag as the items, so they are told apart by their suffix;
        // counting them would turn 16 ranges into 17. The payload is what follows the tag:
        // "__Z512IQ:0::INPUT:X" gives "0::INPUT:X".
        if (r.startsWith(QLatin1String(tag)) && !r.endsWith(QLatin1String("__REFRESH__")))
            out << r.mid(int(qstrlen(tag)));
    }
    return out;
}

}

void TestUiEquipmentLink::identificationAndReadback_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<int>("replies");
    QTest::addColumn<QString>("finalState");
    // The form also receives the answer to "*IDN?", so these 7 queries make 8 replies; in the
    // T573A1 row 6 queries make 7.
    const QStringList plain {":INPUT?", ":MEASure?", ":HARMonics?", ":RATE?", ":INTEGrate?", ":STORe?", ":MATH?"};
    QTest::newRow("T521H") << "T521H" << plain << 8 << "connect";
    QTest::newRow("T254C") << "T254C" << plain << 8 << "connect";
    QTest::newRow("T573A1") << "T573A1"
                            << QStringList {":INPUT?", ":MEASure?", ":HARMonics?", ":RATE?", ":INTEGrate?", ":HOLD?"}
                            << 7 << "connect";
    QTest::newRow("T537C1") << "T537C1"
                            << QStringList {":INPUT?", ":MEASure?", ":HARMonics1?", ":HARMonics2?", ":RATE?",
                                            ":INTEGrate?", ":HOLD?"}
                            << 8 << "connect";
    // 3 plain replies, 16 ranges + marker, scaling, 4 ratios, 12 filters + marker, 6 tail replies.
    QTest::newRow("Z512H") << "Z512H" << z512ReadbackQueries() << 44 << "call";
}

void TestUiEquipmentLink::identificationAndReadback()
{
    QFETCH(QString, model);
    QFETCH(QStringList, queries);
    QFETCH(int, replies);
    QFETCH(QString, finalState);
    PageFixture f(model);
    // The settings must differ per element before the page connects, since the readback starts
    // with the connection. Ratios 10.000 to 40.000 and a 600V range on element 4 alone would
    // expose replies matched to the wrong element.
    f.fake.run([](FakeAnalyser& a) {
        for (int e = 0; e < 4; ++e)
            a.settings().elements[e].sensorRatio = QStringLiteral("%1.000").arg(10 * (e + 1));
        a.settings().elements[3].voltRange = QStringLiteral("600V");
    });
    QVERIFY(f.connect());
    QVERIFY(f.page->m_connected);
    QVERIFY(f.waitForReadback(replies));
    // A surplus reply would arrive after the expected count has been reached; the pause lets it
    // show up, so that the exact comparison below can catch it.
    QTest::qWait(100);
    QCOMPARE(f.formReplies().size(), replies);
    QCOMPARE(f.page->m_state, finalState);
    // Both commands go out for every model ahead of its own queries. The resolution command is a
    // setting and brings no reply.
    QStringList expected {":SYSTem:RESolution 5", "*IDN?"};
    expected << queries;
    QCOMPARE(f.fake.commands(), expected);
    // The form gets the identification without its line end, hence trimmed().
    QCOMPARE(f.formReplies().first(), QString::fromLatin1(FakeAnalyser::identityFor(model)).trimmed());
    QCOMPARE(f.boxes, QStringList());

    if (model == QLatin1String("Z512H")) {
        const QStringList ranges = tagged(f.formReplies(), "__Z512RQ:");
        QCOMPARE(ranges.size(), 16);
        QCOMPARE(ranges.first(), QStringLiteral(":INPUT:VOLTAGE:RANGE:ELEMENT1 300V"));
        // The ranges come in query order, voltage of elements 1 to 4 first, so index 3 is element
        // 4 with the 600V set above.
        QCOMPARE(ranges.at(3), QStringLiteral(":INPUT:VOLTAGE:RANGE:ELEMENT4 600V"));
        QVERIFY(tagged(f.formReplies(), "__Z512SC:").value(0).startsWith(QLatin1String(":INPUT:SCALING:STATE OFF;")));
        QCOMPARE(tagged(f.formReplies(), "__Z512SR:"),
                 QStringList({":INPUT:CURRENT:SRATIO:ELEMENT1 10.000", ":INPUT:CURRENT:SRATIO:ELEMENT2 20.000",
                              ":INPUT:CURRENT:SRATIO:ELEMENT3 30.000", ":INPUT:CURRENT:SRATIO:ELEMENT4 40.000"}));
        const QStringList filters = tagged(f.formReplies(), "__Z512IQ:");
        QCOMPARE(filters.size(), 12);
        QCOMPARE(filters.first(), QStringLiteral("0::INPUT:SYNCHRONIZE:ELEMENT1 I1"));
        // One marker closes the ranges and one the filters; the scaling and ratio groups have
        // none.
        QCOMPARE(f.formReplies().filter(QStringLiteral("__REFRESH__")).size(), 2);
    }

    // The transcript for the notes: what went out and what the settings form received.
    QFile transcript(notesPath(QStringLiteral("instrument-readback-%1.txt").arg(model)));
    QVERIFY(transcript.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream out(&transcript);
    out << "Page " << model << " against the fake analyser on 127.0.0.1:" << f.fake.port() << "\n\n"
        << "Commands received by the analyser:\n";
    for (const QString& c : f.fake.commands())
        out << "  > " << c << "\n";
    out << "\nReplies handed to the settings form (ConnectInfo):\n";
    for (const QString& r : f.formReplies())
        out << "  < " << r << "\n";
    out << "\nFinal routing state: " << f.page->m_state << "\n";
}

void TestUiEquipmentLink::otherModelStopsTheReadback()
{
    // The second argument is the model the analyser identifies as, so the page expects T537C1 and
    // meets T573A1.
    PageFixture f(QStringLiteral("T537C1"), QStringLiteral("T573A1"));
    QVERIFY(f.connect());
    QTRY_COMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first(), QStringLiteral("Notice|The connected device is T573A1, but this page is T537C1.\n"
                                             "Device parameter reading stopped. Reconnect from the \"T537C1\" page."));
    // Queries sent despite the mismatch would show up within this wait. The list must end at
    // "*IDN?", because the model is only known from that answer.
    QTest::qWait(200);
    QCOMPARE(f.fake.commands(), QStringList({":SYSTem:RESolution 5", "*IDN?"}));
    QCOMPARE(f.page->m_state, QStringLiteral("call"));
    // A mismatch ends the readback but not the link: the page stays connected.
    QVERIFY(f.page->m_connected);
    QCOMPARE(f.boxes.size(), 1);
}

void TestUiEquipmentLink::z512RangeReplyWithTwoFieldsSkipsAQuery()
{
    PageFixture f(QStringLiteral("Z512H"));
    // Two fields in one reply answer elements 1 and 2 together, so the page must go on with
    // element 3 instead of asking for element 2.
    f.fake.run([](FakeAnalyser& a) { a.setReply(":INPUT:VOLTAGE:RANGE:ELEMENT1?", "300;150\n"); });
    QVERIFY(f.connect());
    QVERIFY(f.waitForReadback(43));
    const QStringList sent = f.fake.commands();
    const int first = int(sent.indexOf(":INPUT:VOLTAGE:RANGE:ELEMENT1?"));
    // The resolution and "*IDN?" commands come first, so a valid index is above 0. The check also
    // stops a -1 from indexOf, which would make the next line read element 0.
    QVERIFY(first > 0);
    QCOMPARE(sent.at(first + 1), QStringLiteral(":INPUT:VOLTAGE:RANGE:ELEMENT3?"));
    // The fields reach the form as two separate items, just as they were sent.
    QCOMPARE(tagged(f.formReplies(), "__Z512RQ:").mid(0, 2), QStringList({"300", "150"}));
    QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
}

void TestUiEquipmentLink::formCommands_data()
{
    // "command" is what a form hands over and "written" what the analyser must receive: the page
    // appends ";:INPut?" to some settings so that the form sees their effect on the inputs.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("state");
    QTest::newRow("wiring asks for the inputs") << "T537C1" << ":INPUT:WIRING P1W3" << ":INPUT:WIRING P1W3;:INPut?"
                                                << "call";
    QTest::newRow("crest factor on Z512H unchanged") << "Z512H" << ":INPUT:CFACtor 3" << ":INPUT:CFACtor 3" << "input";
    QTest::newRow("crest factor elsewhere asks for inputs") << "T521H" << ":INPUT:CFACtor 3"
                                                            << ":INPUT:CFACtor 3;:INPut?" << "call";
    QTest::newRow("scaling query in any case") << "T573A1" << ":input:scaling?" << ":input:scaling?" << "setread";
}

void TestUiEquipmentLink::formCommands()
{
    QFETCH(QString, model);
    QFETCH(QString, command);
    QFETCH(QString, written);
    QFETCH(QString, state);
    PageFixture f(model);
    QVERIFY(f.connect());
    f.settle();
    // Models end their readback in different states, T521H in "connect" and Z512H in "call".
    // Setting the state here gives each row the same starting point.
    f.page->m_state = QStringLiteral("call");
    // The readback replies are already in the list, so new ones are counted from here.
    const int before = int(f.formReplies().size());
    f.page->sendCmdS(command);
    QTRY_VERIFY(f.fake.commands().contains(written));
    if (state != QLatin1String("input"))
        QTRY_COMPARE(f.page->m_state, state);
    // The appended query brings exactly one further reply to the form.
    if (written.endsWith(QLatin1String(":INPut?")))
        QTRY_COMPARE(f.formReplies().size(), before + 1);
    QVERIFY(!f.page->m_pollTimer.isActive());
}

void TestUiEquipmentLink::droppedConnectionIsReported()
{
    PageFixture f(QStringLiteral("T521H"));
    QVERIFY(f.connect());
    QVERIFY(f.waitForReadback(8));
    // The analyser closes the link from its side, so the page has to notice by itself rather than
    // through its own disconnect.
    f.fake.run([](FakeAnalyser& a) { a.closeClients(); });
    QTRY_VERIFY(!f.page->m_connected);
    // After the drop the page must have let go of its socket, named the device in the box and
    // released the Connect action, so that the display agrees with the link.
    QVERIFY(!f.page->m_socket);
    QVERIFY(f.boxes.contains(QStringLiteral("Error|The server is disconnected, please check!T521H")));
    QVERIFY(f.page->m_equipLabel->text().contains(QStringLiteral("Device DisConnect")));
    QVERIFY(!f.page->m_wave->actConnect->isChecked());
}

void TestUiEquipmentLink::pageLayoutFollowsTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("harmColumns");
    QTest::addColumn<int>("harmRows");
    QTest::addColumn<int>("waveRows");
    QTest::addColumn<bool>("waveTabs");
    QTest::addColumn<QString>("formTab");
    // The rows differ in table sizes, in whether the two wave tabs show, and in the class of the
    // settings form. The "device1" row stands for a model the page does not know.
    QTest::newRow("T537C1") << "T537C1" << 17 << 502 << 2048 << true << "frmsetT537";
    QTest::newRow("T573A1") << "T573A1" << 13 << 502 << 2048 << true << "frmsetA";
    QTest::newRow("T254C") << "T254C" << 3 << 52 << 0 << false << "frmset";
    QTest::newRow("Z512H") << "Z512H" << 9 << 52 << 0 << false << "frmsetZ512";
    QTest::newRow("other") << "device1" << 17 << 52 << 0 << true << "";
}

void TestUiEquipmentLink::pageLayoutFollowsTheModel()
{
    QFETCH(QString, model);
    QFETCH(int, harmColumns);
    QFETCH(int, harmRows);
    QFETCH(int, waveRows);
    QFETCH(bool, waveTabs);
    QFETCH(QString, formTab);
    // The shell keeps a plain pointer to these tabs. They are declared outside the inner block so
    // that they outlive the page, and the pointer is cleared at the end, before they go out of
    // scope.
    QTabWidget tabs;
    EquipmentShell::instance().fallbackParameterTabs = &tabs;
    {
        // The page fills the parameter tabs while it is built, so the shell must know them by now.
        PageFixture f(model);
        Qdata* data = f.page->dataView();
        QCOMPARE(data->tableHarm->columnCount(), harmColumns);
        QCOMPARE(data->tableHarm->rowCount(), harmRows);
        QCOMPARE(data->tableWave->rowCount(), waveRows);
        QCOMPARE(data->tabpg->isTabVisible(3), waveTabs);
        QCOMPARE(data->tabpg->isTabVisible(4), waveTabs);
        QCOMPARE(tabs.tabText(0), QStringLiteral("Communication"));
        // Without a form only the "Communication" tab is there; an empty formTab in the row stands
        // for that case.
        QCOMPARE(tabs.count(), formTab.isEmpty() ? 1 : 2);
        if (!formTab.isEmpty()) {
            QCOMPARE(tabs.tabText(1), QStringLiteral("Set  parameters"));
            // The class name comes from the form's meta-object, so the row's text must be the
            // exact C++ class name.
            QCOMPARE(QString::fromLatin1(tabs.widget(1)->metaObject()->className()), formTab);
        }
        if (model == QLatin1String("T254C"))
            QVERIFY(!f.page->m_frmset->findChild<QComboBox*>(QStringLiteral("cmbLine"))->isEnabled());
        // Replies of a model outside the table go to frmset (it reads no settings back itself).
        if (model == QLatin1String("device1")) {
            QVERIFY(f.connect());
            QTest::qWait(200);
            QCOMPARE(f.formReplies().size(), 0);
            f.page->sendCmdS(QStringLiteral(":INPut?"));
            QTRY_COMPARE(f.formReplies().size(), 1);
        }
        // sendEvent() delivers the event at once and does not take ownership, so it can live on
        // the stack. The page need not be shown for its resize handling to run.
        QResizeEvent resize(QSize(800, 500), QSize(800, 700));
        QApplication::sendEvent(f.page.get(), &resize);
        QCOMPARE(f.page->m_wave->minimumHeight(), 100);
        QCOMPARE(f.page->m_data->minimumHeight(), 100);
    }
    EquipmentShell::instance().fallbackParameterTabs = nullptr;
}

void TestUiEquipmentLink::closedFormIsDeletedOnce()
{
    PageFixture f(QStringLiteral("T573A1"));
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching the dead form.
    QPointer<frmsetA> form = f.page->m_frmsetA.data();
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    form->show();
    form->close();
    // With WA_DeleteOnClose, close() only schedules the deletion; the retrying check runs the
    // event loop that carries it out.
    QTRY_VERIFY(form.isNull());
    f.page.reset(); // must not delete the form a second time
}

void TestUiEquipmentLink::saveForAnotherIdWritesNothing()
{
    // Files of an earlier run would satisfy the checks below, so the directory starts out empty.
    QDir(QStringLiteral("./tmp")).removeRecursively();
    QDir().mkpath(QStringLiteral("./tmp"));
    PageFixture f(QStringLiteral("T521H"));
    QFile::remove(QStringLiteral("./tmp/other.csv"));
    emit EquipmentShell::instance().equipmentSave(QStringLiteral("other"));
    QVERIFY(!QFile::exists(QStringLiteral("./tmp/other.csv")));
    // The page must ignore the foreign id altogether, not save under its own name instead.
    QVERIFY(!QFile::exists(QStringLiteral("./tmp/%1.csv").arg(f.id)));
    emit EquipmentShell::instance().equipmentSave(f.id);
    // There is no wait after the signal: the save has to be complete when emit returns. It leaves
    // four files named after the page's id.
    QVERIFY(QFile::exists(QStringLiteral("./tmp/%1.csv").arg(f.id)));
    QVERIFY(QFile::exists(QStringLiteral("./tmp/%1Harm.csv").arg(f.id)));
    QVERIFY(QFile::exists(QStringLiteral("./tmp/%1Select.csv").arg(f.id)));
    QVERIFY(QFile::exists(QStringLiteral("./tmp/%1.xml").arg(f.id)));
}

void TestUiEquipmentLink::mainWindowSignalsReachThePage()
{
    {
        // Locals are destroyed in reverse order, so the page goes before the window it talks
        // through.
        ShellWindowDouble window;
        EquipmentShell::instance().attach(&window);
        PageFixture f(QStringLiteral("T521H"));
        // The page's own Connect action goes through the window, whose signal reaches the page.
        QVERIFY(f.page->commConnect(true));
        QCOMPARE(window.calls, QStringList {"connect " + f.id});
        QVERIFY(f.page->m_connected);
        f.settle();
        emit window.AllStart(f.id, true);
        QVERIFY(f.page->m_polling);
        emit window.AllStart(f.id, false);
        QVERIFY(!f.page->m_polling);
        // False asks the page to disconnect.
        bool ok = false;
        emit window.equipmentConnectChanged(f.id, ok);
        QVERIFY(!ok);
        QVERIFY(!f.page->m_connected);
        // Applying the panel's selection records the device's address in the window.
        MessageBoxAnswerer answer(QMessageBox::Ok);
        f.page->m_ctr->pushBtnAxis->click();
        QCOMPARE(window.calls.last(), QStringLiteral("address %1 127.0.0.1 %2 50").arg(f.id).arg(f.fake.port()));
    }
    // With the window gone, requests reach the pages directly again.
    PageFixture g(QStringLiteral("T521H"));
    QVERIFY(g.connect());
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(TestUiEquipmentLink)
#include "tst_UiEquipmentLink.moc"
