/*
 * Drives the power quality page inside a real workspace window against a fake analyser reached
 * over a socket. Each test starts its own analyser, builds the workspace with open, usually clicks
 * the connect button, and then compares the table, the message boxes and the commands the analyser
 * logged. The page belongs to the workspace, so the page pointer is good only until the workspace
 * is reset.
 */
#include "app/UiTest.h"
#include "iec/flicker/PowerQuality.h"
#include "iec/flicker/PowerQualityRegistration.h"
#include "tests/iec/PdfToText.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "ui_PowerTest.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const char* TimeFormat = "yyyy-MM-dd hh:mm:ss:zzz";

// A cell without an item reads as an empty string, so short rows can be compared as plain lists.
QStringList rowTexts(QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return texts;
}

} // namespace

class TestPowerQuality : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAnalyser> analyser;
    // Owns the page. Whoever resets it must also clear the page pointer, as cleanup does.
    std::unique_ptr<UiTest> workspace;
    PowerQuality* page = nullptr;

    // The page as the workspace makes it for a test whose name holds "PowerQuality".
    void open(const QString& ip, const QString& port)
    {
        workspace = std::make_unique<UiTest>(QStringLiteral("t1"), QStringLiteral("Grid-PowerQuality"), ip, port);
        QCOMPARE(workspace->tabs()->count(), 1);
        page = qobject_cast<PowerQuality*>(workspace->tabs()->widget(0));
        QVERIFY(page);
        workspace->resize(1500, 900);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    }

    // Clicks the button the tool bar made for the action instead of triggering the action, so the
    // button's own wiring is tested too.
    void clickConnect()
    {
        auto* bar = page->findChild<QToolBar*>();
        QAction* action = page->findChild<QAction*>(QStringLiteral("connectAction"));
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    }

    // Keeps only the measurement and waveform commands, so that other traffic does not disturb the
    // comparisons.
    QStringList flickerCommands() const
    {
        QStringList lines;
        for (const QString& line : analyser->commands())
            if (line.startsWith(QStringLiteral(":IEC:")) || line.startsWith(QStringLiteral(":WAV:")))
                lines << line;
        return lines;
    }

private slots:
    // Has to run before the first open, which expects the page to be the workspace's single tab.
    void initTestCase()
    {
        QVERIFY(registerPowerQualityPage());
    }

    void init()
    {
        // A fresh analyser for each test gives an empty command log. It must be listening before a
        // test asks for its port.
        analyser = std::make_unique<FakeAnalyser>();
        QVERIFY(analyser->listen());
    }

    // The workspace goes first, so the page shuts its connection while the analyser is still there
    // to receive what it sends.
    void cleanup()
    {
        workspace.reset();
        page = nullptr;
        analyser.reset();
    }

    void repliesBecomeRowsAndCommandsReachTheAnalyser()
    {
        // The replies differ in field count and line ending, and hold inf and nan. The cells must
        // show the fields as received, without the line ending: "2\r\n" becomes "2".
        analyser->setReply(QStringLiteral(":IEC:FLICKER:START"), "1.5,inf,2\r\n");
        analyser->setReply(QStringLiteral(":IEC:FLICKER:STOP"), "0.25,-inf,nan\n");
        analyser->setReply(QStringLiteral(":IEC:FLICKER:SEND?"),
                           "0.41,1,0.37,1,105.2,1,0.52,0.55,1,0.48,1,9\n");
        open(analyser->address(), QString::number(analyser->port()));
        MessageBoxCatcher boxes;
        clickConnect();
        // Checked without polling: the page is connected by the time the click returns. The
        // analyser notices the connection in its own time, so that count is polled.
        QVERIFY(page->isConnected());
        QTRY_COMPARE(analyser->openConnections(), 1);
        QVERIFY(boxes.texts.isEmpty());
        QAction* action = page->findChild<QAction*>(QStringLiteral("connectAction"));
        QCOMPARE(action->text(), QStringLiteral("Connected"));

        QTableWidget* table = page->form()->DataLog;
        const QDateTime before = QDateTime::currentDateTime();
        QTest::mouseClick(page->form()->START, Qt::LeftButton);
        QTRY_COMPARE(table->rowCount(), 1);
        QTest::mouseClick(page->form()->STOP, Qt::LeftButton);
        QTRY_COMPARE(table->rowCount(), 2);
        // No reply is set for RESET, so the third row comes from the results request that follows.
        QTest::mouseClick(page->form()->RESET, Qt::LeftButton);
        QTest::mouseClick(page->form()->pushButton, Qt::LeftButton); // get test results
        QTRY_COMPARE(table->rowCount(), 3);
        const QDateTime after = QDateTime::currentDateTime();
        // The bare form emits LENGTH? for the results button (see tst_PowerTest.cpp), but what
        // reaches the analyser from this page is SEND?.
        QTRY_COMPARE(flickerCommands(), (QStringList{":IEC:FLICKER:START", ":IEC:FLICKER:STOP", ":IEC:FLICKER:RESET",
                                                     ":IEC:FLICKER:SEND?"}));

        // Each row carries its arrival time and the seconds since the row before.
        QDateTime previous;
        // New rows go to the bottom, so row 0 is the oldest and each row is measured against the
        // one above it.
        for (int r = 0; r < 3; ++r) {
            const QDateTime at = QDateTime::fromString(table->item(r, 0)->text(), QString::fromLatin1(TimeFormat));
            QVERIFY(at.isValid());
            QVERIFY(at >= before.addMSecs(-1) && at <= after.addMSecs(1));
            const double since = table->item(r, 1)->text().toDouble();
            // Computed from the two displayed stamps, so both columns must come from the same
            // clock reading: stamps 250 ms apart must show 0.25.
            QCOMPARE(since, r == 0 ? 0.0 : previous.msecsTo(at) / 1000.0);
            previous = at;
        }
        // Three fields fill columns 2 to 4, and the next cell stays empty.
        QCOMPARE(rowTexts(table, 0).mid(2, 4), (QStringList{"1.5", "inf", "2", ""}));
        QCOMPARE(rowTexts(table, 1).mid(2, 3), (QStringList{"0.25", "-inf", "nan"}));
        // Twelve fields: the first ten are shown.
        QCOMPARE(rowTexts(table, 2).mid(2),
                 (QStringList{"0.41", "1", "0.37", "1", "105.2", "1", "0.52", "0.55", "1", "0.48"}));

        QVERIFY(workspace->grab().save(QStringLiteral("power-quality-page.png")));

        // The report's PDF holds the rows.
        const QString pdf = TestPaths::freshDir(QStringLiteral("pq")) + QStringLiteral("/report.pdf");
        // Set up before the trigger, because the PDF is read straight after it: the dialog has to
        // be answered while trigger is still running.
        whenModal<QFileDialog>([&](QFileDialog* d) {
            answerFileDialog(d, pdf);
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        });
        page->findChild<QAction*>(QStringLiteral("pdfAction"))->trigger();
        QVERIFY(boxes.texts.isEmpty());
        // Needs pdftotext on the path. Without it the page list is empty and the next check fails
        // with empty text.
        const QString text = PdfToText::pages(pdf).join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("Power quality test report")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("3 results received")));
        const QStringList stamp = table->item(2, 0)->text().split(QLatin1Char(' ')); // a narrow column wraps it
        for (const QString& value : {QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("105.2"), stamp.at(0),
                                     stamp.at(1)})
            QVERIFY2(text.contains(value), qPrintable(value));

        // Closing the page stops the stream once and ends the connection.
        workspace.reset();
        // The page died with the workspace; cleared so that nothing reaches it through the old
        // pointer.
        page = nullptr;
        QTRY_COMPARE(analyser->openConnections(), 0);
        QCOMPARE(flickerCommands().last(), QStringLiteral(":WAV:DTXE OFF;"));
        // The stop command is sent on closing, and just once.
        QCOMPARE(flickerCommands().count(QStringLiteral(":WAV:DTXE OFF;")), 1);
    }

    void aButtonWithoutAConnectionSaysSo()
    {
        open(analyser->address(), QString::number(analyser->port()));
        MessageBoxCatcher boxes;
        QTest::mouseClick(page->form()->START, Qt::LeftButton);
        QTRY_COMPARE(boxes.titles, QStringList{"Notice"});
        QVERIFY(boxes.texts.first().contains(QStringLiteral("Not connected")));
        // Choosing a setting while not connected sends nothing and asks nothing.
        page->form()->RatedFrequency->setCurrentIndex(1);
        // Gives a queued message box the chance to appear before the boxes are counted again.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts.size(), 1);
        // Closing a page that was never connected must send nothing either, not even the stop
        // command, so the whole unfiltered log is checked afterwards.
        workspace.reset();
        QVERIFY(analyser->commands().isEmpty());
    }

    void badAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        // One row per kind of refusal: a port above 65535, a name where an IP address is expected,
        // and a valid address on whose port nothing is expected to listen.
        QTest::newRow("port") << "127.0.0.1" << "70000" << "Remote port setting error, please re-enter";
        QTest::newRow("ip") << "analyser" << "5025" << "The remote IP setting is incorrect, please re-enter.";
        QTest::newRow("nobody there") << "127.0.0.1" << "1" << "Connection timed out or server not started!";
    }

    void badAddressesAreRefused()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, message);
        open(ip, port);
        MessageBoxCatcher boxes;
        clickConnect();
        // Compares the whole list, so a second box for the same mistake would fail the test.
        QTRY_COMPARE(boxes.texts, QStringList{message});
        QVERIFY(!page->isConnected());
    }

    void theAnalyserClosingTheLinkIsShown()
    {
        open(analyser->address(), QString::number(analyser->port()));
        MessageBoxCatcher boxes;
        clickConnect();
        // The analyser must have accepted the connection before it can close it.
        QTRY_COMPARE(analyser->openConnections(), 1);
        analyser->closeClients();
        QTRY_COMPARE(boxes.texts, QStringList{"The server is disconnected, please check!"});
        QCOMPARE(page->findChild<QAction*>(QStringLiteral("connectAction"))->text(), QStringLiteral("Connect"));
    }
};

QTEST_MAIN(TestPowerQuality)
#include "tst_PowerQuality.moc"
