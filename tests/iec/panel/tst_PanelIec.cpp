/*
 * Drives the IEC panel through its widgets and session against a fake meter, then checks what the
 * panel shows and which register writes reached the meter. The fixture supplies the panel, the
 * workspace around it and the meter, and they are set up anew for each test or data row. A typical
 * test opens the panel, picks a function, connects, and then acts on either the panel or the
 * meter's registers. Replies arrive through the event loop, so a test first waits for a status
 * text or session flag and then checks the rest without waiting. Handlers for modal dialogs must
 * be in place before the call that opens the dialog, because that call does not return until the
 * dialog closes.
 */
#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "app/WizardPageTest.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiTest.h"
#include "iec/link/IecBus.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"
#include "libs/docking/DockWidget.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/iec/panel/PanelFixture.h"
#include "tests/support/FakeIecMeter.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Reads a big-endian word: the bytes EF 06 at pos give 0xEF06. The quint8 casts matter because a
// plain char may be signed, and 0xEF would then be sign-extended and spoil the high bits. The
// caller must make sure that pos + 1 lies inside the array.
quint16 u16(const QByteArray& b, int pos)
{
    return quint16((quint8(b.at(pos)) << 8) | quint8(b.at(pos + 1)));
}

// The write frames (function 0x10) the meter received, as (address, values).
QList<QPair<quint16, QList<quint16>>> writes(const FakeIecMeter& meter)
{
    QList<QPair<quint16, QList<quint16>>> out;
    for (const FakeIecMeter::Request& r : meter.requests()) {
        // The size test comes first so that reading byte 1 stays in range. Nine bytes reach just
        // to the end of the first value, which occupies bytes 7 and 8.
        if (r.frame.size() < 9 || quint8(r.frame.at(1)) != 0x10)
            continue;
        QList<quint16> values;
        // The register count sits at byte 4 and the values start at byte 7, after the byte-count
        // field. A write of two registers therefore yields the words at 7 and 9.
        for (int i = 0; i < u16(r.frame, 4); ++i)
            values << u16(r.frame, 7 + 2 * i);
        out.append({u16(r.frame, 2), values});
    }
    return out;
}

} // namespace

// QObject has to be the first base class for moc. Qt Test runs the private slots as tests, while
// the helpers above them are ordinary methods and are not run by themselves.
class TestPanelIec : public QObject, public PanelFixture
{
    Q_OBJECT


    void chooseFunction(int f)
    {
        // Changing the index emits the combo's signal synchronously, so the session must already
        // hold the new function when the next line compares it. A failed compare leaves this
        // helper but not the calling test.
        panel->funcCombo->setCurrentIndex(f);
        QCOMPARE(panel->iecSession()->funcKind, f);
    }

    // Finds the strip's widget for a register by object name. The address becomes four hex digits
    // and toUpper covers the prefix too, so 0xEF06 looks for "SET_EF06". The result is null when
    // the current function has no such widget.
    QWidget* setWidget(quint16 address) const
    {
        return panel->findChild<QWidget*>(QStringLiteral("set_%1").arg(address, 4, 16, QLatin1Char('0')).toUpper());
    }

    void shot(const QString& name)
    {
        // A relative name lands in the current folder, which is why a test that changes that
        // folder has to restore it.
        QVERIFY(workspace->grab().save(name));
    }

private slots:
    void initTestCase()
    {
        PanelFixture::prepare();
    }

    void init()
    {
        // The base fixture runs first because the lines below already use the meter. These
        // defaults are in the registers before a test connects, so the first read of the settings
        // finds them.
        PanelFixture::init();
        // A harmonics test of 10 min with 750 records, and flicker settings as a meter ships them.
        meter->setRegisters(0xEF06, floatRegs(10.0f));
        // 32-bit values take two registers with the high word first, so 750 is {0, 750}.
        meter->setRegisters(0xEF08, {0, 750});
        meter->setRegisters(0xEF04, {0, 1});
        meter->setRegisters(0xF10E, {0, 120});
        meter->setRegisters(0xF10A, floatRegs(230.0f));
    }

    void cleanup()
    {
        PanelFixture::cleanup();
    }

    void opensFromTheTestWizardAndConnects()
    {
        // The starting folder is remembered because the test moves to a runtime folder: the
        // picture is saved to the start folder and the current folder is put back at the end.
        const QString startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QStringLiteral("wizard"));
        std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString port = meter->portText();
        // The handler is installed before the command runs, since the wizard blocks until Finish
        // is clicked. The port is captured by value.
        whenModal<WizardUiTest>([port](WizardUiTest* wizard) {
            ShellFixture::typeButton(wizard, QStringLiteral("T537H IEC Test"))->click();
            wizard->next();
            auto* param = qobject_cast<WizardPageTestParam*>(wizard->currentPage());
            param->typeCombo->setCurrentIndex(0);
            param->ipEdit->setText(QStringLiteral("127.0.0.1"));
            param->portEdit->setText(port);
            wizard->button(QWizard::FinishButton)->click();
        });
        CommandRegistry::instance().execute(QStringLiteral("sta_operate_newtest"), false);
        // value(0) returns an empty string when no test was created, so a wizard that did not
        // finish is caught by the next check instead of by a null dock.
        const QString id = window->doc.tests.orderedKeys().value(0);
        QVERIFY(!id.isEmpty());
        auto* ws = qobject_cast<UiTest*>(window->testDocks.value(id)->widget());
        QVERIFY(ws);
        // Stores the wizard's panel in the fixture's pointer. The cast gives null if the first tab
        // holds some other widget.
        panel = qobject_cast<PanelIec*>(ws->tabs()->widget(0));
        QVERIFY2(panel, "the IEC test opens the panel, not a placeholder");
        QCOMPARE(panel->ipEdit->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(panel->portEdit->text(), port);
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Idle"));
        QCOMPARE(panel->actStart->text(), QStringLiteral("Start acquisition"));
        QVERIFY(!panel->actStart->isEnabled());

        // Clicks the tool bar button that belongs to the action rather than triggering the action,
        // so a disabled button would fail the test as it would for a user.
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actConnect), Qt::LeftButton);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        QCOMPARE(panel->actConnect->text(), QStringLiteral("Disconnect"));
        QVERIFY(panel->actConnect->isChecked());
        QVERIFY(panel->actStart->isEnabled());
        QCOMPARE(meter->openConnections(), 1);
        QVERIFY(window->grab().save(startDir + QStringLiteral("/panel-from-wizard.png")));
        // The panel belongs to the window, so the pointer is cleared before the window goes and
        // cleanup does not find a dangling one.
        panel = nullptr;
        window.reset();
        QDir::setCurrent(startDir);
    }

    // The function column is the index in the function combo: 0 normal data, 1 harmonics, 2
    // flicker. The editors column counts the input widgets in the settings strip, which normal
    // data does not have.
    void eachFunctionRebuildsToolBarUnitsAndTabs_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<int>("editors");
        QTest::addColumn<QString>("picture");
        QTest::newRow("normal") << 0 << "Start acquisition" << QStringList{"Trend", "Waveform", "Frames"}
                                << QStringList{"Unit 1", "Unit 2", "Unit 3", "Unit 4", "Unit 5", "Unit 6", "Unit 7",
                                               "Unit 8", "ΣA", "ΣB", "ΣC", "ΣD"}
                                << 0 << "panel-normal-data.png";
        QTest::newRow("harmonics") << 1 << "Start"
                                   << QStringList{"Harmonics", "5 Hz spectrum", "Groups", "Waveform", "Records", "Frames"}
                                   << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << 3
                                   << "panel-iec-harmonics.png";
        QTest::newRow("flicker") << 2 << "Start" << QStringList{"Records", "Trend", "Frames"}
                                 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << 14
                                 << "panel-iec-flicker.png";
    }

    void eachFunctionRebuildsToolBarUnitsAndTabs()
    {
        QFETCH(int, function);
        QFETCH(QString, start);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, units);
        QFETCH(int, editors);
        QFETCH(QString, picture);
        open();
        connectMeter();
        chooseFunction(function);
        // Normal data has no instrument settings, so there is no pull to wait for. For the other
        // two the wait keeps later checks from running while the settings are still being read.
        if (function > 0)
            QTRY_VERIFY(panel->iecSession()->settingsPulled);
        QCOMPARE(panel->actStart->text(), start);
        QCOMPARE(panel->actReset->isVisible(), function > 0);
        QStringList shownTabs;
        for (int i = 0; i < panel->tabBar->count(); ++i)
            shownTabs << panel->tabBar->tabText(i);
        QCOMPARE(shownTabs, tabs);
        QStringList shownUnits;
        for (int i = 0; i < panel->unitCombo->count(); ++i)
            shownUnits << panel->unitCombo->itemText(i);
        QCOMPARE(shownUnits, units);
        // Null entries and labels are skipped, as neither lets the user enter a value. That leaves
        // 3 editors for harmonics and 14 for flicker.
        int n = 0;
        for (QWidget* w : std::as_const(panel->setWidgets))
            if (w && !qobject_cast<QLabel*>(w))
                ++n;
        QCOMPARE(n, editors);
        QCOMPARE(panel->setPanel != nullptr, function > 0);
        if (function == 1) {
            // The meter's settings reached the strip.
            QTRY_COMPARE(qobject_cast<QDoubleSpinBox*>(setWidget(0xEF06))->value(), 10.0);
            QCOMPARE(qobject_cast<QSpinBox*>(setWidget(0xEF08))->value(), 750);
            QCOMPARE(qobject_cast<QComboBox*>(setWidget(0xEF04))->currentText(), QStringLiteral("60Hz"));
            QCOMPARE(panel->mainTable->rowCount(), 16);
            QCOMPARE(panel->mainTable->verticalHeaderItem(0)->text(), QStringLiteral("U1rms (V)"));
        }
        if (function == 2) {
            QTRY_COMPARE(qobject_cast<QSpinBox*>(setWidget(0xF10E))->value(), 120);
            QCOMPARE(qobject_cast<QDoubleSpinBox*>(setWidget(0xF10A))->value(), 230.0);
        }
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        shot(picture);
    }

    // Follows the status line through changes made at the meter, not in the panel. In the
    // frontPanel calls 0 starts a test, 1 stops it and 2 resets it. Each step begins from the
    // state the previous one left, so their order matters.
    void statusFollowsTheMeter()
    {
        open();
        chooseFunction(1);
        connectMeter();
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        QVERIFY(panel->actStart->isEnabled());
        // A flicker test started at the meter blocks the harmonics start.
        meter->scriptTest(FakeIecMeter::Flicker, 1000, 1);
        // Harmonics is the selected function here, so a running flicker test must show as a
        // conflict and not as an acquisition of the panel's own.
        meter->frontPanel(FakeIecMeter::Flicker, 0);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(),
                                  QStringLiteral("IEC flicker in progress · IEC harmonics cannot be started"), 10000);
        QCOMPARE(panel->actStart->text(), QStringLiteral("Start (IEC flicker running)"));
        QVERIFY(!panel->actStart->isEnabled());
        QVERIFY(panel->warnLabel->isVisible());
        QCOMPARE(panel->warnLabel->text(),
                 QStringLiteral("IEC flicker is in progress — stop it before starting IEC harmonics."));
        meter->frontPanel(FakeIecMeter::Flicker, 2);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Connected"), 10000);
        QVERIFY(panel->actStart->isEnabled());
        QVERIFY(!panel->warnLabel->isVisible());

        // A test started and stopped at the meter's front panel is followed; the stop it sees
        // while following ends the test, which then needs a reset.
        meter->scriptTest(FakeIecMeter::Harmonics, 100000, 1);
        meter->frontPanel(FakeIecMeter::Harmonics, 0);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Connected · acquiring"), 10000);
        QVERIFY(panel->iecSession()->acquiring);
        // The function cannot be switched while a test is being followed, or the panel would show
        // one function while acquiring another.
        QVERIFY(!panel->funcCombo->isEnabled());
        QVERIFY(panel->actStop->isEnabled());
        meter->frontPanel(FakeIecMeter::Harmonics, 1);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(),
                                  QStringLiteral("Test finished · instrument stopped, please reset before starting again"),
                                  10000);
        QVERIFY(panel->iecSession()->testFinished);
        QVERIFY(!panel->actStart->isEnabled());
        meter->frontPanel(FakeIecMeter::Harmonics, 2);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Instrument reset · previous data cleared"),
                                  10000);
        QVERIFY(!panel->iecSession()->testFinished);
        QVERIFY(panel->actStart->isEnabled());

        // Stopped while idle, short of its duration; then stopped with the 10 minutes run.
        meter->setRegisters(0xEF00, {0, 1});
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Connected · instrument stopped"), 10000);
        // The reset between the two stops makes the second stop a new change of state, and gives
        // the wait a distinct text to look for.
        meter->setRegisters(0xEF00, {0, 2});
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Instrument reset · previous data cleared"),
                                  10000);
        // The elapsed time is written before the state, so a read that sees the stop already finds
        // 9.96. Against the 10.0 minutes set, 9.96 counts as a full run: the panel does not ask
        // for exact equality.
        meter->setRegisters(0xEF12, floatRegs(9.96f));
        meter->setRegisters(0xEF00, {0, 1});
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(),
                                  QStringLiteral("Connected · the previous test has finished, please reset first"), 10000);
        QVERIFY(panel->iecSession()->testFinished);
    }

    void finishedTestNeedsAReset()
    {
        // The meter is already stopped with its full 10 minutes run before the panel connects, so
        // the finished state must come from the registers and not from having watched the test.
        meter->setRegisters(0xEF00, {0, 1});
        meter->setRegisters(0xEF12, floatRegs(10.0f));
        open();
        chooseFunction(1);
        connectMeter();
        QTRY_VERIFY(panel->iecSession()->testFinished);
        QVERIFY(!panel->actStart->isEnabled());
        QVERIFY(panel->actReset->isEnabled());
        // The log is emptied just before the click, so the {0, 2} write to EF00 found below can
        // only have come after it.
        meter->clearLog();
        click(panel->actReset);
        QTRY_VERIFY(!panel->iecSession()->testFinished);
        QVERIFY(writes(*meter).contains(qMakePair(quint16(0xEF00), QList<quint16>{0, 2})));
        QTRY_VERIFY(panel->actStart->isEnabled());
    }

    void settingsFieldsWriteRegisters()
    {
        open();
        chooseFunction(1);
        connectMeter();
        auto* duration = qobject_cast<QDoubleSpinBox*>(setWidget(0xEF06));
        QVERIFY(duration);
        // Waits until the meter's value is in the field; a later pull could otherwise overwrite
        // the typed text.
        QTRY_COMPARE(duration->value(), 10.0);
        meter->clearLog();
        duration->setFocus();
        // Selecting the old text makes the typed digits replace 10.0 instead of being inserted
        // into it. Return then commits the value.
        duration->selectAll();
        QTest::keyClicks(duration, QStringLiteral("12.5"));
        QTest::keyClick(duration, Qt::Key_Return);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Set \"IEC test duration\" to 12.5 min"));
        // One write of two registers at EF06: the float 12.5, high word first.
        QCOMPARE(writes(*meter), (QList<QPair<quint16, QList<quint16>>>{{0xEF06, {0x4148, 0x0000}}}));
        QCOMPARE(meter->registers(0xEF06, 2), floatRegs(12.5f));

        auto* mains = qobject_cast<QComboBox*>(setWidget(0xEF04));
        meter->clearLog();
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the signal is sent by hand. The field stood at 60Hz, index 1, and index 0
        // writes {0, 0}.
        mains->setCurrentIndex(0);
        emit mains->activated(0);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Set \"Mains frequency\" to 50Hz"));
        QCOMPARE(writes(*meter), (QList<QPair<quint16, QList<quint16>>>{{0xEF04, {0, 0}}}));

        // Values the register cannot hold are refused before anything is written.
        meter->clearLog();
        IecSession* s = panel->iecSession();
        const int countRow = s->function().rowIndex(0xEF08);
        // The four refused values differ in kind: 1001 is too many records, 7.5 is not a whole
        // number, 2 is beyond the two mains choices, and 3 is not accepted at EF10.
        QVERIFY(!s->commitSetField(countRow, 1001, QStringLiteral("1001")));
        QVERIFY(panel->statusLabel->text().startsWith(QStringLiteral("Not written: ")));
        QVERIFY(!s->commitSetField(countRow, 7.5, QStringLiteral("7.5")));
        QVERIFY(!s->commitSetField(s->function().rowIndex(0xEF04), 2, QStringLiteral("2")));
        QVERIFY(!s->commitSetField(s->function().rowIndex(0xEF10), 3, QStringLiteral("3")));
        // Gives a write that was wrongly queued time to reach the meter; checking at once would
        // pass even if one were on its way.
        QTest::qWait(50);
        QVERIFY(writes(*meter).isEmpty());
    }

    void registerMapShowsTheMetersValues()
    {
        meter->setRegisters(0xEF02, {0, 3});
        meter->setRegisters(0xEF14, {0x0134, 0xEA33}); // 20245555: no valid date
        // The high word counts 65536 and 0x8EED is 36589, which together make 102125, read as the
        // digits hhmmss.
        meter->setRegisters(0xEF16, {0x0001, 0x8EED}); // 102125 → 10:21:25
        open();
        chooseFunction(1);
        QStringList values;
        // The handler copies column 1, the address, and column 3, the value, as "address=value"
        // and then accepts the dialog. That lets the openSettings call below return with the list
        // already filled.
        whenModal<QDialog>([&values](QDialog* d) {
            auto* table = d->findChild<QTableWidget*>(QStringLiteral("registerMapTable"));
            for (int r = 0; r < table->rowCount(); ++r)
                values << table->item(r, 1)->text() + QLatin1Char('=') + table->item(r, 3)->text();
            d->accept();
        });
        // Calls openSettings by name through the meta-object system. The result is false if no
        // such invokable method exists, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(panel, "openSettings"));
        QCOMPARE(values.size(), 11);
        QCOMPARE(values.at(1), QStringLiteral("EF02H=—")); // not connected: nothing read
        connectMeter();
        // Without this the second pass would append after the first 11 entries, and the indexes
        // below would still point at the unconnected values.
        values.clear();
        whenModal<QDialog>([&values](QDialog* d) {
            auto* table = d->findChild<QTableWidget*>(QStringLiteral("registerMapTable"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Settings / register map — IEC harmonics"));
            for (int r = 0; r < table->rowCount(); ++r)
                values << table->item(r, 1)->text() + QLatin1Char('=') + table->item(r, 3)->text();
            d->accept();
        });
        QVERIFY(QMetaObject::invokeMethod(panel, "openSettings"));
        QCOMPARE(values.at(1), QStringLiteral("EF02H=C ≤25W"));
        QCOMPARE(values.at(3), QStringLiteral("EF06H=10.0 min"));
        QCOMPARE(values.at(4), QStringLiteral("EF08H=750 records"));
        QCOMPARE(values.at(8), QStringLiteral("EF16H=10:21:25"));

        chooseFunction(2);
        QTRY_VERIFY(panel->iecSession()->settingsPulled);
        int rows = 0;
        whenModal<QDialog>([&rows](QDialog* d) {
            rows = d->findChild<QTableWidget*>(QStringLiteral("registerMapTable"))->rowCount();
            d->accept();
        });
        QVERIFY(QMetaObject::invokeMethod(panel, "openSettings"));
        QCOMPARE(rows, 17);

        chooseFunction(0);
        // The catcher must exist before the call, because normal data answers with a message box
        // instead of the register table.
        MessageBoxCatcher boxes;
        QVERIFY(QMetaObject::invokeMethod(panel, "openSettings"));
        QTRY_COMPARE(boxes.texts, QStringList{"Normal data has no instrument settings."});
    }

    void droppedLinkIsShownAndReconnects()
    {
        open();
        connectMeter();
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        // The meter ends the connection here, so the panel has to notice the loss by itself and
        // return to a state from which the user can connect again.
        meter->dropLink();
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Disconnected · The remote host closed the connection · please reconnect"));
        QVERIFY(!panel->iecSession()->linkUp);
        QCOMPARE(panel->actConnect->text(), QStringLiteral("Connect"));
        QVERIFY(!panel->actConnect->isChecked());
        QVERIFY(!panel->actStart->isEnabled());
        QVERIFY(!panel->actStop->isEnabled());
        QVERIFY(panel->funcCombo->isEnabled());
        click(panel->actConnect);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        // Exactly one connection shows that reconnecting did not leave the dropped one open beside
        // the new one.
        QTRY_COMPARE(meter->openConnections(), 1);
        QVERIFY(panel->actStart->isEnabled());
    }

    // The panel closed while a blocking call waits for the meter: the call ends, nothing runs on
    // the closed panel (the sanitizer build checks that), and the session goes afterwards.
    void closingDuringAWaitEndsCleanly_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("reset write") << "reset";
        QTest::newRow("register map read") << "map";
        QTest::newRow("raw frame") << "raw";
        QTest::newRow("start") << "start";
    }

    void closingDuringAWaitEndsCleanly()
    {
        QFETCH(QString, action);
        open();
        chooseFunction(1);
        connectMeter();
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        // QPointer turns null when its object is destroyed, so these two can be tested after the
        // panel that led to them is gone.
        QPointer<IecSession> session(panel->iecSession());
        QPointer<IecBus> bus(panel->bus);
        meter->silence(100);
        MessageBoxCatcher boxes;
        // The zero timer fires on the next turn of the event loop, which happens inside the
        // blocking call started below. The panel pointer is cleared before the workspace is
        // destroyed, because the panel goes with it.
        QTimer::singleShot(0, this, [this] {
            panel = nullptr;
            workspace.reset();
        });
        if (action == QLatin1String("reset")) {
            QTest::mouseClick(panel->toolBar->widgetForAction(panel->actReset), Qt::LeftButton);
        } else if (action == QLatin1String("map")) {
            QMetaObject::invokeMethod(panel, "openSettings");
        } else if (action == QLatin1String("raw")) {
            // A Modbus read (function 03) of two registers from EF00, addressed to unit 1.
            panel->rawEdit->setText(QStringLiteral("01 03 EF 00 00 02"));
            QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("sendRawButton")), Qt::LeftButton);
        } else {
            QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStart), Qt::LeftButton);
        }
        // Checked without waiting: the workspace can only be gone already if the timer ran while
        // the call was still in progress. A call that returned without waiting for the meter would
        // fail here.
        QVERIFY(!workspace);
        // The session may outlive the panel for a moment while its call unwinds, so this check
        // waits. The bus must be gone by the time the session is.
        QTRY_VERIFY(session.isNull());
        QVERIFY(bus.isNull());
        // The ended wait must not be reported as an error in a message box, since the panel it
        // would belong to is closed.
        QVERIFY(boxes.texts.isEmpty());
    }
};

// Supplies main with an application object and runs the test slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPanelIec)
#include "tst_PanelIec.moc"
