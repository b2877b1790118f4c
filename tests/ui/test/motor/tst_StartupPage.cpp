#include "tests/support/FakeMotorAnalyser.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/ui/test/motor/MotorPageClicks.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/Startup.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/startupDrop.h"

#include "app/services/messgeWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTcpSocket>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
const QString kState = QStringLiteral(":MOTor:STARtup?");
const QString kReset = QStringLiteral(":MOTor:STARtup:RESet");
const QString kTimer = QStringLiteral(":MOTor:STARtup:STOP;:MOTor:STARtup:TIMer?;:MOTor:STARtup:RTIMe?");
const QString kStart = QStringLiteral(":MOTor:STARtup:STARt");
const QString kStop = QStringLiteral(":MOTor:STARtup:STOP");
}

// The Startup page as a user works it, against the fake motor analyser speaking the start-up
// test's node on 127.0.0.1: the real tool-bar buttons and push buttons are clicked, and what the
// page shows, the boxes it opens and the lines the analyser receives are checked.
class TstStartupPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<Startup> page;
    std::unique_ptr<MessageBoxCatcher> boxes;
    QStringList addresses;
    std::unique_ptr<RecordingPageShell> shell;

    void makePage(const QString& id = QStringLiteral("S1"))
    {
        page = std::make_unique<Startup>(id, QStringLiteral("127.0.0.1"), QString::number(fake->port()));
        page->resize(1600, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    QAction* action(const QString& name) const { return page->findChild<QAction*>(name); }
    template <class T> T* child(const QString& name) const { return page->findChild<T*>(name); }
    void click(const QString& name) { MotorPageClicks::clickTool(page.get(), name); }
    void clickButton(const QString& name) { MotorPageClicks::clickButton(page.get(), name); }
    QPushButton* callWave() const { return child<QPushButton>("CallWave"); }
    void connectPage()
    {
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QVERIFY(action("Start")->isEnabled());
        QVERIFY(callWave()->isEnabled());
    }
    int count(const QString& line) const { return fake->lines().count(line); }
    QStringList seen() const { return MotorPageClicks::seen(*boxes); }
    static messgeWindow* overlay() { return MotorPageClicks::overlay(); }
    QString cell(int row, int column) const { return MotorPageClicks::cell(page->panel()->tablegrid, row, column); }
    QStringList traceLines() const { return fake->lines().filter(QStringLiteral(":TRACe ")); }

private slots:
    void initTestCase()
    {
        // The page names its icons under "./res".
        PageTestSupport::linkRuntimeResources();
    }

    void init()
    {
        fake = std::make_unique<FakeMotorAnalyser>(QStringLiteral("STARtup"));
        fake->duration = 12;
        QVERIFY(fake->listen());
        boxes = std::make_unique<MessageBoxCatcher>();
        addresses.clear();
        shell = std::make_unique<RecordingPageShell>(addresses);
        PageShell::install(shell.get());
    }

    void cleanup()
    {
        page.reset();
        PageShell::install(nullptr);
        shell.reset();
        boxes.reset();
        fake.reset();
    }

    // What the Startup page has of its own beside the motor page design (the table of motor pages
    // checks its channels, table size and settings).
    void aNewPageShowsTheStartupControls()
    {
        makePage();
        QVERIFY(!action("Connect")->isChecked());
        QVERIFY(action("Stop")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        QVERIFY(!action("Export out data")->isVisible());
        QVERIFY(action("Export out curve")->isVisible());
        QCOMPARE(page->ipText, QStringLiteral("127.0.0.1"));
        QCOMPARE(page->portText, QString::number(fake->port()));
        QCOMPARE(page->durationBox->decimals(), 0);
        QCOMPARE(page->modeBox->geometry(), QRect(70, 30, 72, 23));
        QCOMPARE(page->durationBox->geometry(), QRect(70, 60, 71, 24));
        // The second "Reset" under "Set mode" is there but hidden.
        QVERIFY(child<QPushButton>("btnReset") && child<QPushButton>("btnReset")->isHidden());
        QVERIFY(child<QPushButton>("btnSetMode")->isVisible());

        // Each trace id heads its column, and its tree item carries its column and its colour.
        QCOMPARE(page->traceIds.size(), 19);
        QTreeWidgetItem* root = page->paraTree->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Parameter"));
        QTableView* table = page->panel()->tablegrid;
        QCOMPARE(MotorPageClicks::header(table, 0), QStringLiteral("Time(ms)"));
        for (int j = 1; j <= 18; ++j) {
            QTreeWidgetItem* item = root->child(j - 1);
            QCOMPARE(item->text(0), page->traceIds.at(j));
            QCOMPARE(MotorPageClicks::header(table, j), page->traceIds.at(j));
            QCOMPARE(item->checkState(0), Qt::Checked);
            const QStringList parts = item->whatsThis(0).split(QLatin1Char(' '));
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts.at(0), QString::number(j));
            QCOMPARE(parts.at(1).size(), 8);
            QCOMPARE(item->foreground(0).color().rgb() | 0xff000000u, parts.at(1).toUInt(nullptr, 16));
        }

        startupDrop* panel = page->panel();
        QCOMPARE(panel->plotQh->rowCount(), 0);
        QVERIFY(panel->cursorLabel && panel->cursorLine && !panel->pendingMark);
        QCOMPARE(panel->tabpg->tabText(1), QStringLiteral("Curve comparison"));
        QVERIFY(!panel->ABdata->isVisible());
        QCOMPARE(seen(), QStringList());
    }

    void connectSetModeCallStateAndReset()
    {
        fake->mode = QStringLiteral("3");
        fake->duration = 20;
        makePage();
        connectPage();
        QCOMPARE(page->modeBox->currentText(), QStringLiteral("3"));
        QCOMPARE(page->durationBox->value(), 20.0);
        QCOMPARE(fake->lines(), QStringList{kState});
        QCOMPARE(seen(), QStringList());

        page->modeBox->setCurrentText(QStringLiteral("7"));
        page->durationBox->setValue(45);
        clickButton("btnSetMode");
        QTRY_COMPARE(fake->lines().size(), 2);
        QCOMPARE(fake->lines().last(), QStringLiteral(":MOTor:STARtup:MODE 7;:MOTor:STARtup:TIMer 45"));
        QCOMPARE(seen(), QStringList{"Prompt|Set ,OK!"});

        page->modeBox->setCurrentText(QStringLiteral("1"));
        page->durationBox->setValue(1);
        clickButton("btnCallState");
        QCOMPARE(page->modeBox->currentText(), QStringLiteral("7"));
        QCOMPARE(page->durationBox->value(), 45.0);
        QCOMPARE(seen().last(), QStringLiteral("Prompt|Call State,success!"));

        // The tool bar's Reset asks first: Cancel sends nothing, Ok resets. The hidden one (not
        // on screen, so not clickable) resets at once.
        {
            boxes.reset();
            MessageBoxAnswerer answers(QMessageBox::Cancel);
            click(QStringLiteral("Reset"));
            QTRY_COMPARE(answers.seen.size(), 1);
            answers.button = QMessageBox::Ok;
            click(QStringLiteral("Reset"));
            QTRY_COMPARE(answers.seen.size(), 3);
            QCOMPARE(answers.seen,
                     (QStringList{"Prompt|Reset will clear the status and recorded data, are you sure?",
                                  "Prompt|Reset will clear the status and recorded data, are you sure?",
                                  "Prompt|Reset,OK!"}));
            QTRY_COMPARE(count(kReset), 1);
            child<QPushButton>("btnReset")->click();
            QTRY_COMPARE(answers.seen.size(), 4);
            QCOMPARE(answers.seen.last(), QStringLiteral("Prompt|Reset,OK!"));
            QTRY_COMPARE(count(kReset), 2);
            boxes = std::make_unique<MessageBoxCatcher>();
        }

        // Disconnect: the controls go back, nothing is sent.
        const int sent = fake->lines().size();
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connect"));
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!callWave()->isEnabled());
        QCOMPARE(fake->lines().size(), sent);
        QCOMPARE(count(kReset), 2);
        // What needs the link waits for it.
        for (const char* name : {"btnSetMode", "btnCallState", "btnReset"})
            QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
        QVERIFY(!action("Reset")->isEnabled());
    }

    // The page's own names reach what the motor pages share: the link's state, the retrieval's
    // buffer and flags, and the panel's handlers.
    void thePagesNamesReachItsLinkRetrievalAndPanel()
    {
        fake->length = 30;
        fake->elapsed = 3;
        makePage();
        QVERIFY(!page->socket && !page->connected);
        QVERIFY(!page->countdown.isActive());
        connectPage();
        QVERIFY(page->socket && page->socket->state() == QAbstractSocket::ConnectedState);
        QVERIFY(page->connected);
        QCOMPARE(page->sampleCount.load(), 0);

        // During a retrieval the watchdog watches, the reader takes bytes, and the last one's time
        // is kept; afterwards the link is back in text mode.
        int watching = -1;
        int expected = -1;
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            if (line.contains(QLatin1String(":TRACe U,1;"))) {
                watching = page->watchdogOn.load();
                expected = page->sampleCount.load();
            }
        });
        const double before = double(QDateTime::currentMSecsSinceEpoch());
        page->onCallWave();
        QCOMPARE(watching, 1);
        QCOMPARE(expected, 30);
        QCOMPARE(page->watchdogOn.load(), 0);
        QCOMPARE(page->sampleCount.load(), 0);
        QVERIFY(page->lastRxMs.load() >= before);
        QCOMPARE(cell(29, 18), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("I,C"), 29), 'f', 3));
        QCOMPARE(cell(29, 0), QString::number(29 * (1000.0 * 3 / 30), 'f', 3));

        // A reply line lands in replyList, split at its commas; the buffer is empty again.
        clickButton("btnCallState");
        QVERIFY(page->replyList.join(QLatin1Char(',')).startsWith(QStringLiteral(":MOTOR:STARTUP:MODE")));
        QVERIFY(page->rxBuffer.isEmpty());

        // The countdown's seconds and its timer.
        click(QStringLiteral("Start"));
        QCOMPARE(page->testSeconds, 9.0);
        QVERIFY(page->countdown.isActive());
        click(QStringLiteral("Stop"));
        QVERIFY(!page->countdown.isActive());

        // delayMs keeps the page's events going.
        bool fired = false;
        QTimer::singleShot(10, this, [&fired] { fired = true; });
        Startup::delayMs(60);
        QVERIFY(fired);

        // The panel's handlers: "scale", "Cursor", "Delete curve", "Clear all mark".
        startupDrop* panel = page->panel();
        panel->chkTick->setChecked(false);
        QVERIFY(!panel->widget_axis->xAxis->ticks());
        panel->onScaleCheckChanged(Qt::Checked);
        QVERIFY(panel->widget_axis->xAxis->ticks());
        panel->onCursorCheckChanged(Qt::Unchecked);
        QVERIFY(!panel->cursorLabel->visible());
        panel->onCursorCheckChanged(Qt::Checked);
        QVERIFY(panel->cursorLabel->visible());
        QCustomPlot* compare = panel->plotM;
        compare->addGraph(nullptr, compare->axisRect(0)->addAxis(QCPAxis::atLeft));
        panel->deleteComparison();
        QCOMPARE(compare->graphCount(), 0);
        QCOMPARE(compare->axisRect(0)->axisCount(QCPAxis::atLeft), 1);
        panel->clearAllMarks();
        QCOMPARE(panel->widget_axis->itemCount(), 0);
        QVERIFY(!panel->cursorLabel);
        // A left press on the strip lets go of the mark whose menu was pending.
        panel->pendingMark = new QCPItemText(panel->widget_axis);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        panel->onAxisStripPress(&press);
        QVERIFY(!panel->pendingMark);
        QCOMPARE(seen().filter(QStringLiteral("Error")), QStringList());
    }

    // The state reply names the traces it records, with commas between them: its mode and
    // duration are read all the same, at connect and by "Call State".
    void aStateReplyWithCommasIsRead()
    {
        fake->mode = QStringLiteral("6");
        fake->duration = 30;
        fake->stateTraces = QStringLiteral("U,1,I,1,U,A");
        makePage();
        connectPage();
        QCOMPARE(page->modeBox->currentText(), QStringLiteral("6"));
        QCOMPARE(page->durationBox->value(), 30.0);
        page->modeBox->setCurrentText(QStringLiteral("1"));
        clickButton("btnCallState");
        QCOMPARE(page->modeBox->currentText(), QStringLiteral("6"));
        QCOMPARE(seen(), QStringList{"Prompt|Call State,success!"});
    }

    // The countdown starts from what is left of the programmed time, or all of it.
    void startCountsDownFromTheTimerReply_data()
    {
        QTest::addColumn<double>("programmed");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("12 s, none run") << 12.0 << 0.0 << "12s" << "11s";
        QTest::newRow("12 s, 15 run") << 12.0 << 15.0 << "12s" << "11s";
        QTest::newRow("12 s, 3 run") << 12.0 << 3.0 << "9s" << "8s";
        QTest::newRow("fractional") << 11.5 << 0.0 << "11.5s" << "10.5s";
    }

    void startCountsDownFromTheTimerReply()
    {
        QFETCH(double, programmed);
        QFETCH(double, elapsed);
        QFETCH(QString, first);
        QFETCH(QString, second);
        fake->duration = programmed;
        fake->elapsed = elapsed;
        makePage();
        connectPage();
        QSignalSpy ticks(page->engine(), &MotorTestEngine::countdownChanged);
        click(QStringLiteral("Start"));
        QCOMPARE(action("Start")->text(), first);
        QVERIFY(!callWave()->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        QTRY_COMPARE(count(kStart), 1);
        QCOMPARE(fake->lines(), (QStringList{kState, kReset, kTimer, kStart}));
        QVERIFY(ticks.wait(3000));
        QCOMPARE(action("Start")->text(), second);

        // A click while the countdown shows sends nothing.
        click(QStringLiteral("Start"));
        QCOMPARE(count(kStart), 1);

        click(QStringLiteral("Stop"));
        QTRY_COMPARE(count(kStop), 1);
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(callWave()->isEnabled());
        QVERIFY(action("Reset")->isEnabled());
        QCOMPARE(addresses, QStringList{"S1 127.0.0.1:" + QString::number(fake->port())});
        QCOMPARE(seen(), QStringList());
    }

    void theCountdownEndsBelowOneSecond()
    {
        fake->duration = 1.5;
        makePage();
        connectPage();
        QSignalSpy ended(page->engine(), &MotorTestEngine::countdownEnded);
        click(QStringLiteral("Start"));
        QCOMPARE(action("Start")->text(), QStringLiteral("1.5s"));
        QVERIFY(ended.wait(5000));
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(callWave()->isEnabled());
        QVERIFY(action("Reset")->isEnabled());
        // The analyser ends its test itself: nothing is sent and no address reported.
        QCOMPARE(count(kStop), 0);
        QCOMPARE(addresses, QStringList());
    }

    void aStartThatCannotRunSaysSo_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("programmed 0") << QByteArray(":MOTOR:STARTUP:TIMER 0S;:MOTOR:STARTUP:RTIME 0S\n");
        QTest::newRow("no number") << QByteArray(":MOTOR:STARTUP:TIMER xS;:MOTOR:STARTUP:RTIME 0S\n");
        QTest::newRow("silent") << QByteArray();
    }

    void aStartThatCannotRunSaysSo()
    {
        QFETCH(QByteArray, reply);
        makePage();
        connectPage();
        if (reply.isEmpty())
            fake->setSilent(QStringLiteral("TIMer?"));
        else
            fake->setReply(kTimer, reply);
        click(QStringLiteral("Start"));
        QCOMPARE(seen(), QStringList{"Error|Startup failed, please check and try again!"});
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QCOMPARE(count(kStart), 0);
    }

    // Replies that give no retrieval: the page says why and asks for no trace. A length beyond what
    // the recorded duration can hold at the analyser's fastest rate is refused, not fetched.
    void aRetrievalThatCannotRunSaysSo_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("no duration") << -1.0 << 1000
                                     << "Error|The measurement duration failed, possibly because the start-up test "
                                        "was not conducted. Please retry!";
        QTest::newRow("more values than 2 s hold")
            << 2.0 << 500000
            << "Error|The analyser reports 500000 values per trace, more than a test of 2 s can have recorded (at "
               "most 409601); nothing was fetched.";
    }

    void aRetrievalThatCannotRunSaysSo()
    {
        QFETCH(double, elapsed);
        QFETCH(int, length);
        QFETCH(QString, message);
        fake->elapsed = elapsed;
        fake->length = length;
        makePage();
        connectPage();
        QTest::mouseClick(callWave(), Qt::LeftButton);
        QCOMPARE(seen(), QStringList{message});
        QCOMPARE(traceLines(), QStringList());
        QVERIFY(!overlay());
        QCOMPARE(cell(0, 0), QString());
        QVERIFY(callWave()->isEnabled() && action("Start")->isEnabled());
    }

    // Closing the overlay while a trace comes ends the retrieval after that trace: it is kept,
    // no further one is asked for, and no time column is written.
    // "Clear curve" and the page's clearCurves empty the chart alike. The page's busyWindow is the
    // overlay of the latest retrieval: the next retrieval replaces (deletes) it, and busyWindow
    // (read as retrievalOverlay) never points at the one gone, neither during the retrieval nor
    // after it.
    void clearCurvesAndTheLatestOverlay()
    {
        fake->length = 20;
        fake->elapsed = 2;
        makePage();
        connectPage();
        QTest::mouseClick(callWave(), Qt::LeftButton);
        const QPointer<messgeWindow> first = page->retrievalOverlay;
        QVERIFY(first);
        QCOMPARE(first.data(), overlay());

        QCPHighPlot* chart = page->panel()->plotQh->plot();
        const auto fill = [&] {
            page->addGraph(QStringLiteral("U,1  1 #ff0000"));
            page->addGraph(QStringLiteral("I,A  4 #00ff00"));
            QCOMPARE(chart->graphCount(), 2);
        };
        fill();
        page->clearCurves();
        QCOMPARE(chart->graphCount(), 0);
        QCOMPARE(page->curveColumns, QStringList());
        fill();
        click(QStringLiteral("Clear curve"));
        QCOMPARE(chart->graphCount(), 0);

        bool seenDuring = false;
        bool liveDuring = true;
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            if (!line.contains(QLatin1String(":TRACe U,1;")))
                return;
            seenDuring = true;
            // The first overlay is gone by now: busyWindow is null or the live one.
            liveDuring = !first && (!page->retrievalOverlay || page->retrievalOverlay.data() == overlay());
        });
        QTest::mouseClick(callWave(), Qt::LeftButton);
        QVERIFY(seenDuring);
        QVERIFY(liveDuring);
        QVERIFY(!first);
        QVERIFY(page->retrievalOverlay);
        QCOMPARE(page->retrievalOverlay.data(), overlay());
        QCOMPARE(cell(19, 1), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("U,1"), 19), 'f', 3));
        QCOMPARE(seen(), QStringList());
    }

    void closingTheOverlayEndsAfterTheTrace()
    {
        fake->length = 20;
        fake->elapsed = 2;
        makePage();
        connectPage();
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [](const QString& line) {
            if (line.contains(QLatin1String(":TRACe U,1;")))
                if (messgeWindow* o = overlay())
                    o->close();
        });
        QTest::mouseClick(callWave(), Qt::LeftButton);
        QCOMPARE(traceLines(), QStringList{":MOTor:STARtup:TRACe U,1;:MOTor:STARtup:SEND?"});
        QCOMPARE(cell(0, 1), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("U,1"), 0), 'f', 3));
        QCOMPARE(cell(19, 1), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("U,1"), 19), 'f', 3));
        QCOMPARE(cell(0, 0), QString());
        QCOMPARE(cell(0, 2), QString());
        QVERIFY(!overlay()->isVisible());
        QCOMPARE(seen(), QStringList());
    }

    void unlinkingDuringTheCountdownStopsIt()
    {
        makePage();
        connectPage();
        click(QStringLiteral("Start"));
        QCOMPARE(action("Start")->text(), QStringLiteral("12s"));
        click(QStringLiteral("Connect"));
        QVERIFY(!page->engine()->isConnected());
        QVERIFY(!action("Start")->isEnabled());
        QSignalSpy ticks(page->engine(), &MotorTestEngine::countdownChanged);
        QVERIFY(!ticks.wait(1500));
        QCOMPARE(action("Start")->text(), QStringLiteral("12s"));
    }
};

QTEST_MAIN(TstStartupPage)
#include "tst_StartupPage.moc"
