/*
 * Drives the transient page from outside: simulated clicks go in, and the button texts, enabled
 * states, message boxes, table cells and lines received by a fake analyser are compared
 * afterwards. Each test gets its own fake, box catcher and recording shell from init(), then
 * builds the page itself, so it can first set what the fake will answer. The usual path is
 * makePage(), connectPage(), one or more clicks, then checks through seen() and count(). The page
 * waits for replies with the event loop running, which lets some tests act in the middle of a
 * start. Functions ending in _data supply the rows for the test of the same name.
 */
#include "tests/support/FakeMotorAnalyser.h"
#include "tests/ui/test/motor/MotorPageClicks.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorPageFrame.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/transient.h"
#include "ui/test/motor/transientDrop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>

namespace {
const QString kState = QStringLiteral(":MOTor:TRANsient?");
// The timer query is one line that itself begins with the STOP command. Since count() compares
// whole lines, sending it does not raise count(kStop), so tests can tell a start from a press of
// Stop.
const QString kTimer = QStringLiteral(":MOTor:TRANsient:STOP;:MOTor:TRANsient:TIMer?;:MOTor:TRANsient:RTIMe?");
const QString kStart = QStringLiteral(":MOTor:TRANsient:STARt");
const QString kStop = QStringLiteral(":MOTor:TRANsient:STOP");
const QString kLost = QStringLiteral("The server is disconnected, please check!");
}

// The transient page as a user works it, against the fake motor analyser on 127.0.0.1: the real
// tool-bar buttons and push buttons are clicked, and what the page shows, the boxes it opens and
// the lines the analyser receives are checked.
class TstTransientPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<transient> page;
    std::unique_ptr<MessageBoxCatcher> boxes;
    // Filled through the shell with one entry for a recorded address. It is declared before the
    // shell that writes to it and must outlive it.
    QStringList addresses;
    std::unique_ptr<RecordingPageShell> shell;

    // Needs the fake to be listening already, because its port is written into the page here. Set
    // fake->mode, duration or elapsed before connecting, since the page reads them then. A failing
    // QVERIFY leaves only this helper; the calling test runs on with the failure recorded.
    void makePage(const QString& id = QStringLiteral("T1"))
    {
        page = std::make_unique<transient>(id, QStringLiteral("127.0.0.1"), QString::number(fake->port()));
        page->resize(1600, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    QAction* action(const QString& name) const { return page->findChild<QAction*>(name); }
    template <class T> T* child(const QString& name) const { return page->findChild<T*>(name); }
    // A click on the tool bar's button of that action.
    void click(const QString& name) { MotorPageClicks::clickTool(page.get(), name); }
    // The click goes through the widget as a mouse event, so a disabled button ignores it.
    // theAnalyserDroppingTheLinkIsSaidOnce() relies on this to show that btnSetMode does nothing
    // without a link.
    void clickButton(const QString& name)
    {
        auto* button = child<QPushButton>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Connect is a toggle: called on a linked page this would cut the link and fail on the text.
    // Use it only while disconnected. The text is compared without a retry, so the click has to
    // return with the connection settled.
    void connectPage()
    {
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QVERIFY(action("Start")->isEnabled());
    }
    // Counts exact, whole lines, so a command inside a longer combined line is not counted.
    int count(const QString& line) const { return fake->lines().count(line); }
    // Boxes appear as "title|text" in the order they came. Reading does not clear them, so a later
    // check in the same test must expect the earlier boxes too.
    QStringList seen() const { return MotorPageClicks::seen(*boxes); }

private slots:
    void initTestCase()
    {
        // The page names its icons under "./res".
        PageTestSupport::linkRuntimeResources();
    }

    // Qt Test runs this before each test function and before each data row, so no row sees lines,
    // boxes or addresses from another. The shell is installed before any page exists.
    void init()
    {
        fake = std::make_unique<FakeMotorAnalyser>();
        QVERIFY(fake->listen());
        boxes = std::make_unique<MessageBoxCatcher>();
        addresses.clear();
        shell = std::make_unique<RecordingPageShell>(addresses);
        PageShell::install(shell.get());
    }

    // Runs after a failed test as well. The page goes first, while the shell, box catcher and
    // analyser it may still use are alive. The shell is uninstalled before it is destroyed, so
    // PageShell is not left with a dangling pointer.
    void cleanup()
    {
        page.reset();
        PageShell::install(nullptr);
        shell.reset();
        boxes.reset();
        fake.reset();
    }

    void aNewPageIsDisconnectedWithItsChannelsAndTable()
    {
        makePage();
        QVERIFY(action("Connect")->isEnabled() && !action("Connect")->isChecked());
        // What needs the analyser waits for the link; Stop is always there.
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(action("Stop")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(!child<QPushButton>("btnSetMode")->isEnabled());
        QVERIFY(!child<QPushButton>("btnCallState")->isEnabled());
        QVERIFY(!action("Export out data")->isVisible());
        QVERIFY(action("Export out curve")->isVisible());
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>("cmbMode")->count(), 16);
        // These are the values before any connection; connecting replaces the mode and the
        // duration with what the analyser reports.
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 600.0);
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->minimum(), 1.0);
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->maximum(), 9999.0);

        auto* tree = child<DragTreeWidget>("paramTree");
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        QCOMPARE(top->text(0), QStringLiteral("parameter"));
        // The 18 channels line up with the table: child n belongs to column n + 1, because column
        // 0 is the time. So child 17, "I,C", is column 18, and the table has 18 + 1 = 19 columns.
        QCOMPARE(top->childCount(), 18);
        QCOMPARE(top->child(0)->text(0), QStringLiteral("U,1"));
        QCOMPARE(top->child(17)->text(0), QStringLiteral("I,C"));
        QVERIFY(top->child(0)->whatsThis(0).startsWith(QStringLiteral("1 ff")));
        QVERIFY(top->child(17)->whatsThis(0).startsWith(QStringLiteral("18 ff")));
        // The text is the column number, a space and eight more characters. For column 18 the
        // prefix "18 " takes three, giving 3 + 8 = 11.
        QCOMPARE(top->child(17)->whatsThis(0).size(), 3 + 8);
        QCOMPARE(top->child(5)->checkState(0), Qt::Checked);

        QTableView* table = page->panel()->tablegrid;
        QCOMPARE(table->model()->columnCount(), 19);
        // The rows are there before any data, so an empty table is recognised by its blank cells
        // and not by its row count.
        QCOMPARE(table->model()->rowCount(), 10000);
        QCOMPARE(MotorPageClicks::header(table, 0), QStringLiteral("Time (s)"));
        QCOMPARE(MotorPageClicks::header(table, 18), QStringLiteral("I,C"));
        QCOMPARE(MotorPageClicks::cell(table, 0, 1), QString());

        // The panel: a chart without rows, the strip's switches on, the comparison tab.
        transientDrop* panel = page->panel();
        QCOMPARE(panel->plotQh->rowCount(), 0);
        // isVisible() on a widget is true only if its parents are shown too, so these checks
        // depend on makePage() having shown the page.
        QVERIFY(panel->chkTick->isVisible() && panel->chkTick->isChecked());
        QVERIFY(panel->chkTrack->isVisible() && panel->chkTrack->isChecked());
        QVERIFY(panel->cursorText && panel->cursorLine);
        QCOMPARE(panel->tabpg->tabText(1), QStringLiteral("Curve comparison"));
        QVERIFY(!panel->ABdata->isVisible());
        QCOMPARE(seen(), QStringList());
    }

    void channelHuesSkipTheBlueBand_data()
    {
        // "draws" lists the numbers the random source hands out in turn, and "hue" is the result
        // expected from them.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("hue");
        QTest::newRow("29 kept") << QList<int>{29} << 29;
        // A draw is reduced to the 360 degrees of the hue circle: 390 - 360 = 30.
        QTest::newRow("30 kept") << QList<int>{390} << 30;
        QTest::newRow("239 kept") << QList<int>{239} << 239;
        // A first hue from 240 to 269 is refused and a second number is drawn, which counts from
        // 295: 0 gives 295, and 64 in the next row gives 295 + 64 = 359. The rows for 239 and 270
        // pin the two edges of the band.
        QTest::newRow("240 drawn again") << QList<int>{240, 0} << 295;
        QTest::newRow("269 drawn again") << QList<int>{269, 64} << 359;
        QTest::newRow("270 kept") << QList<int>{270} << 270;
    }

    void channelHuesSkipTheBlueBand()
    {
        QFETCH(QList<int>, draws);
        QFETCH(int, hue);
        int next = 0;
        QCOMPARE(MotorPageFrame::channelHue([&] { return draws.at(next++); }), hue);
        // Checks that a second number is taken just when the first is refused. It also catches a
        // draw that was left unused.
        QCOMPARE(next, draws.size());
    }

    void theStripSwitchesShowTicksAndTheCursor()
    {
        makePage();
        transientDrop* panel = page->panel();
        // The click is placed 5 pixels from the left edge at mid height, on the box itself. A
        // check box reacts only over its indicator and label, so the default click in the centre
        // of a wide widget could miss.
        QTest::mouseClick(panel->chkTick, Qt::LeftButton, {}, QPoint(5, panel->chkTick->height() / 2));
        QVERIFY(!panel->widget_axis->xAxis->ticks());
        QVERIFY(!panel->widget_axis->xAxis->grid()->visible());
        QTest::mouseClick(panel->chkTrack, Qt::LeftButton, {}, QPoint(5, panel->chkTrack->height() / 2));
        QVERIFY(!panel->cursorText->visible());
        QVERIFY(!panel->cursorLine->visible());
        QTest::mouseClick(panel->chkTrack, Qt::LeftButton, {}, QPoint(5, panel->chkTrack->height() / 2));
        QVERIFY(panel->cursorText->visible());

        // "Delete curve" leaves one hidden axis a side and no curve.
        QCustomPlot* compare = panel->plotM;
        QCPAxisRect* rect = compare->axisRect(0);
        // Adds three axes on the left and two on the right, each with a graph, so that the
        // deletion has to clear both sides and an uneven number. With a null key axis QCustomPlot
        // uses its own xAxis.
        for (int i = 0; i < 3; ++i)
            compare->addGraph(nullptr, rect->addAxis(QCPAxis::atLeft));
        for (int i = 0; i < 2; ++i)
            compare->addGraph(nullptr, rect->addAxis(QCPAxis::atRight));
        panel->tabpg->setCurrentIndex(1);
        clickButton("delALL");
        QCOMPARE(compare->graphCount(), 0);
        QCOMPARE(rect->axisCount(QCPAxis::atLeft), 1);
        QCOMPARE(rect->axisCount(QCPAxis::atRight), 1);
        // QCustomPlot sets yAxis to null when that axis is removed, so the one axis kept on the
        // left must be the original yAxis for this line to work.
        QVERIFY(!compare->yAxis->visible());
    }

    void connectReadsTheStateAndSetModeSendsItsLine()
    {
        fake->mode = QStringLiteral("12");
        fake->duration = 120;
        makePage();
        connectPage();
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), QStringLiteral("12"));
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 120.0);
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        // Connecting sends the state query and nothing else; the later line counts in this test
        // build on that.
        QCOMPARE(fake->lines(), QStringList{kState});
        QCOMPARE(seen(), QStringList());

        // The mode goes out as the text shown, not as the position in the list: with 16 entries an
        // index could not reach 25.
        child<QComboBox>("cmbMode")->setCurrentText(QStringLiteral("25"));
        child<QDoubleSpinBox>("spnDuration")->setValue(45);
        clickButton("btnSetMode");
        // The click can return before the fake has read the line, so the check retries while
        // events are processed.
        QTRY_COMPARE(fake->lines().size(), 2);
        QCOMPARE(fake->lines().last(), QStringLiteral(":MOTor:TRANsient:MODE 25;:MOTor:TRANsient:TIMer 45"));
        QCOMPARE(seen(), QStringList{"Prompt|Set ,OK!"});

        // Call State reads back what the analyser holds.
        child<QComboBox>("cmbMode")->setCurrentText(QStringLiteral("1"));
        clickButton("btnCallState");
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), QStringLiteral("25"));
        QCOMPARE(seen().last(), QStringLiteral("Prompt|Call State,success!"));

        // Disconnect: the controls go back, nothing is sent.
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connect"));
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        // State query, set line and second state query make three; disconnecting must not add a
        // fourth.
        QCOMPARE(fake->lines().size(), 3);
    }

    void startCountsDownAndStopRecordsTheAddress()
    {
        fake->duration = 10;
        fake->elapsed = 3;
        makePage();
        connectPage();
        click(QStringLiteral("Start"));
        // The label shows the time left, not the set duration: 10 s set minus 3 s already run
        // gives "7s".
        QCOMPARE(action("Start")->text(), QStringLiteral("7s"));
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        QTRY_COMPARE(count(kStart), 1);
        // The order matters: the reset comes first, then the timer query whose answer decides
        // whether to start, and only then the start command.
        QCOMPARE(fake->lines(), (QStringList{kState, QStringLiteral(":MOTor:TRANsient:RESet"), kTimer, kStart}));
        QTRY_COMPARE_WITH_TIMEOUT(action("Start")->text(), QStringLiteral("6s"), 3000);

        // A click while the countdown shows sends nothing.
        click(QStringLiteral("Start"));
        // That nothing was sent cannot be waited for as an event, so the test allows 100 ms for an
        // unwanted line to arrive before counting.
        QTest::qWait(100);
        QCOMPARE(count(kStart), 1);

        click(QStringLiteral("Stop"));
        QTRY_COMPARE(count(kStop), 1);
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(action("Reset")->isEnabled());
        // Stop records the page's id followed by the address and port it was connected to.
        QCOMPARE(addresses, QStringList{"T1 127.0.0.1:" + QString::number(fake->port())});
        QCOMPARE(seen(), QStringList());
    }

    void theEndOfTheCountdownRestoresTheControls()
    {
        // A fraction of a second checks that the remaining time is neither rounded in the label
        // nor unable to reach its end.
        fake->duration = 2.5;
        makePage();
        connectPage();
        // The spy has to exist before the click, or a signal sent early would be missed.
        QSignalSpy ended(page->engine(), &MotorTestEngine::countdownEnded);
        click(QStringLiteral("Start"));
        QCOMPARE(action("Start")->text(), QStringLiteral("2.5s"));
        QVERIFY(ended.wait(5000));
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(action("Reset")->isEnabled());
        // A countdown that runs out does not send the separate stop line; only the STOP inside the
        // timer query has gone out.
        QCOMPARE(count(kStop), 0);
    }

    void theAnalyserDroppingTheLinkIsSaidOnce()
    {
        makePage();
        connectPage();
        click(QStringLiteral("Start"));
        // Makes sure the link is cut during a running countdown, which must then be undone along
        // with the connection.
        QVERIFY(page->engine()->isRunning());
        fake->closeClients();
        QTRY_COMPARE(seen(), QStringList{"Error|" + kLost});
        QVERIFY(!action("Connect")->isChecked());
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connect"));
        QVERIFY(!action("Start")->isEnabled());
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        // Nothing that needs the link is offered without it, and nothing claims success.
        QVERIFY(!action("Reset")->isEnabled());
        QVERIFY(!child<QPushButton>("btnSetMode")->isEnabled());
        QVERIFY(!child<QPushButton>("btnCallState")->isEnabled());
        clickButton("btnSetMode");
        QCOMPARE(seen(), QStringList{"Error|" + kLost});

        // The next click on Connect connects again.
        connectPage();
        // The fake counts connections over its whole life: the first one and the one made after
        // the drop.
        QCOMPARE(fake->connectionCount(), 2);
    }

    // A reply the page does not expect gives the failure message and leaves the controls.
    void aMalformedOrLateReplyFails_data()
    {
        // Each row names the button to press, the query whose answer is replaced, the raw bytes
        // sent instead and the box expected as "title|text".
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("state: garbage") << "btnCallState" << kState << QByteArray("garbage\n")
                                        << "Prompt|Call State,failed!";
        QTest::newRow("state: no number")
            << "btnCallState" << kState << QByteArray(":MOTOR:TRANSIENT:MODE 5;TIMER xS;TRACE ALL\n")
            << "Prompt|Call State,failed!";
        QTest::newRow("state: silent") << "btnCallState" << kState << QByteArray() << "Prompt|Call State,failed!";
        // A well-formed answer to the wrong question: it holds a duration of 60 but is no reply to
        // the timer query, so the start must fail.
        QTest::newRow("timer: a state reply")
            << "Start" << kTimer << QByteArray(":MOTOR:TRANSIENT:MODE 5;TIMER 60S;TRACE ALL\n")
            << "Error|Startup failed, please check and try again!";
        QTest::newRow("timer: zero") << "Start" << kTimer << QByteArray(":MOTOR:TRANSIENT:TIMER 0S;:MOTOR:TRANSIENT:RTIME\n")
                                     << "Error|Startup failed, please check and try again!";
        // Numbers that are no time a test can have.
        for (const char* timer : {"NAN", "nan", "INF", "-inf", "1e300", "1e7"})
            QTest::newRow(qPrintable(QStringLiteral("timer: %1").arg(timer)))
                << "Start" << kTimer
                << QByteArray(":MOTOR:TRANSIENT:TIMER ") + timer + "S;:MOTOR:TRANSIENT:RTIME 3S\n"
                << "Error|Startup failed, please check and try again!";
        // The set time is a good 60 s here, so the failure can come only from the time already
        // run.
        for (const char* elapsed : {"NAN", "INF", "-2"})
            QTest::newRow(qPrintable(QStringLiteral("timer: time run %1").arg(elapsed)))
                << "Start" << kTimer
                << QByteArray(":MOTOR:TRANSIENT:TIMER 60S;:MOTOR:TRANSIENT:RTIME ") + elapsed + "S\n"
                << "Error|Startup failed, please check and try again!";
        // The mode in these replies is valid and only the duration is bad, so the whole reply has
        // to be refused, not just one half of it.
        for (const char* duration : {"NAN", "INF", "1e300", "-5"})
            QTest::newRow(qPrintable(QStringLiteral("state: duration %1").arg(duration)))
                << "btnCallState" << kState
                << QByteArray(":MOTOR:TRANSIENT:MODE 5;TIMER ") + duration + "S;TRACE ALL\n"
                << "Prompt|Call State,failed!";
    }

    void aMalformedOrLateReplyFails()
    {
        QFETCH(QString, button);
        QFETCH(QString, line);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        makePage();
        connectPage();
        // Replaced only after connecting, because connecting sends the same state query and needs
        // a good answer.
        fake->setReply(line, reply);
        // Start is an action on the tool bar, while the others are push buttons, so each needs its
        // own way of being clicked.
        if (button == QLatin1String("Start"))
            click(button);
        else
            clickButton(button);
        // Compared without a retry: the page must have given up waiting and shown its box before
        // the click returns.
        QCOMPARE(seen(), QStringList{message});
        // Several of the bad replies carry mode 5, so a 1 here shows that no part of a refused
        // reply reached the controls.
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), QStringLiteral("1"));
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 600.0);
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QCOMPARE(count(kStart), 0);
    }

    // Only a set duration above 0 starts the test; the others say that it could not start.
    void onlyAPositiveSetDurationStarts_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("starts");
        QTest::newRow("-5 s") << -5.0 << false;
        QTest::newRow("0 s") << 0.0 << false;
        QTest::newRow("5 s") << 5.0 << true;
    }

    void onlyAPositiveSetDurationStarts()
    {
        QFETCH(double, duration);
        QFETCH(bool, starts);
        fake->duration = duration;
        makePage();
        connectPage();
        click(QStringLiteral("Start"));
        // The timer query is sent in all three rows, since its answer is what tells the page
        // whether it may start. Once it has arrived, the short wait below gives a start line time
        // to follow.
        QTRY_COMPARE(count(kTimer), 1);
        QTest::qWait(100);
        QCOMPARE(count(kStart), starts ? 1 : 0);
        QCOMPARE(action("Start")->text(), starts ? QStringLiteral("5s") : QStringLiteral("Start"));
        QCOMPARE(seen(), starts ? QStringList() : QStringList{"Error|Startup failed, please check and try again!"});
        QCOMPARE(child<QPushButton>("CallWave")->isEnabled(), !starts);
    }

    // The controls follow the link: without it nothing that needs the analyser is offered, after
    // a Stop as after a link cut during a retrieval.
    void theControlsFollowTheLink()
    {
        // A trace of 2000 points fills rows 0 to 1999, which is why the last check of this test
        // reads row 1999.
        fake->length = 2000;
        fake->elapsed = 1;
        makePage();
        connectPage();
        click(QStringLiteral("Start"));
        QVERIFY(page->engine()->isRunning());
        // Unlinked during the countdown: Start keeps its seconds until Stop, and Stop brings back
        // nothing that needs the link.
        click(QStringLiteral("Connect"));
        // The text is kept and tested only for its ending, because the countdown may have moved on
        // by a second.
        const QString seconds = action("Start")->text();
        QVERIFY(seconds.endsWith(QLatin1Char('s')) && seconds != QStringLiteral("Start"));
        QVERIFY(!action("Start")->isEnabled());
        click(QStringLiteral("Stop"));
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        for (const char* name : {"CallWave", "btnSetMode", "btnCallState"})
            QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        QVERIFY(action("Stop")->isEnabled());

        // The analyser cuts the link while a trace comes.
        connectPage();
        QVERIFY(action("Reset")->isEnabled() && child<QPushButton>("btnSetMode")->isEnabled());
        // U,1 comes before I,1 in the channel order, so one whole trace is received before the
        // link is cut on the second request.
        fake->dropOn(QStringLiteral(":TRACe I,1;"));
        clickButton("CallWave");
        // A retrieval that breaks off gives the one message about the lost link and no further box
        // of its own. The earlier disconnection by the user gave none either.
        QCOMPARE(seen(), QStringList{"Error|" + kLost});
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connect"));
        QVERIFY(!action("Connect")->isChecked());
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        // The trace that came before the cut is in the table.
        QCOMPARE(MotorPageClicks::cell(page->panel()->tablegrid, 1999, 1),
                 QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("U,1"), 1999), 'f', 3));
    }

    // Clicks while the start waits for the analyser are ignored: one start, one timer query.
    void clicksWhileTheStartWaitsAreIgnored()
    {
        makePage();
        connectPage();
        bool clicked = false;
        // The handler runs inside the click on Start below, because the page processes events
        // while it waits for the analyser.
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            // The reset is the first line of a start, so the timer query and the start command are
            // still to come at this point. The flag limits the extra clicks to one round.
            if (line != QStringLiteral(":MOTor:TRANsient:RESet") || clicked)
                return;
            clicked = true;
            click(QStringLiteral("Start"));
            clickButton("btnCallState");
            clickButton("btnSetMode");
            click(QStringLiteral("Connect"));
        });
        click(QStringLiteral("Start"));
        QVERIFY(clicked);
        QTRY_COMPARE(count(kStart), 1);
        QCOMPARE(count(kTimer), 1);
        // The one state query is from connecting, so the click on btnCallState sent nothing.
        QCOMPARE(count(kState), 1);
        // An accepted click on Connect would have cut the link, so the button still being checked
        // shows that it was ignored.
        QVERIFY(action("Connect")->isChecked());
        QCOMPARE(action("Start")->text(), QStringLiteral("600s"));
        QCOMPARE(seen(), QStringList());
    }

    // The page closed while the start waits for the analyser: the start ends, nothing is left behind.
    void closingThePageWhileTheStartWaits()
    {
        makePage();
        connectPage();
        // Becomes null by itself when the page is destroyed, so the test can watch the deletion
        // without owning the page.
        QPointer<transient> closing = page.get();
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            if (line == QStringLiteral(":MOTor:TRANsient:RESet"))
                page.release()->deleteLater();
        });
        // Triggers the action directly, so no simulated mouse click is still under way on a button
        // of the page being closed.
        action("Start")->trigger();
        QTRY_VERIFY(!closing);
        QCOMPARE(seen(), QStringList());
    }

    void aBadAddressOrNoAnalyserIsSaid_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stillChecked");
        // 65536 is one above the highest port number, 65535. Settings refused before any attempt
        // leave the button checked, while a failed attempt, as in the last row, unchecks it.
        QTest::newRow("port") << "127.0.0.1" << "65536" << "Error|Remote port setting error, please re-enter" << true;
        QTest::newRow("ip") << "analyser" << "30000" << "Error|The remote IP setting is incorrect, please re-enter."
                            << true;
        // "closed" is not typed into the page; the test swaps it for a real port on which nobody
        // listens.
        QTest::newRow("nobody") << "127.0.0.1" << "closed" << "Error|Connection timed out or server not started!"
                                << false;
    }

    void aBadAddressOrNoAnalyserIsSaid()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, message);
        QFETCH(bool, stillChecked);
        makePage();
        if (port == QLatin1String("closed")) {
            // Listening for a moment yields a port number that is valid and was free. The analyser
            // is destroyed at the end of this block, so the page then finds nothing there.
            FakeMotorAnalyser gone;
            QVERIFY(gone.listen());
            port = QString::number(gone.port());
        }
        child<QLineEdit>("ipEdit")->setText(ip);
        child<QLineEdit>("portEdit")->setText(port);
        click(QStringLiteral("Connect"));
        QCOMPARE(seen(), QStringList{message});
        QCOMPARE(action("Connect")->isChecked(), stillChecked);
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!page->engine()->isConnected());
    }

    // The page as the user sees it once connected, kept as "transient-connected.png" in the test's
    // working folder.
    void theConnectedPageIsShown()
    {
        fake->mode = QStringLiteral("5");
        fake->duration = 30;
        makePage();
        connectPage();
        // Gives the page time to repaint with the values just read before the picture is taken.
        QTest::qWait(50);
        const QImage image = page->grab().toImage();
        QVERIFY(image.save(QStringLiteral("transient-connected.png")));
        // The grabbed image is measured in device pixels and the page in logical ones: at a ratio
        // of 2, a page 1600 wide gives an image 3200 wide.
        QCOMPARE(image.size(), page->size() * page->devicePixelRatio());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstTransientPage)
#include "tst_TransientPage.moc"
