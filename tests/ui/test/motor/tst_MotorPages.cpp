/*
 * Works the motor pages through their own widgets and compares what appears in the table, chart,
 * overlay, message boxes and exported file with what the fake analyser was set up to send. A test
 * calls open, which builds fake, workspace and page in that order, adjusts the fake, connects, and
 * then clicks. Page differences such as node, channels, limits and wording are kept as data rows,
 * so one test body serves several pages. The workspace owns the page, and the page shell is
 * installed globally, so cleanup has to take things down in a fixed order.
 */
#include "tests/support/DebianPython.h"
#include "tests/support/FakeMotorAnalyser.h"
#include "tests/support/NextFileDialog.h"
#include "tests/ui/test/motor/MotorPageClicks.h"
#include "tests/ui/test/motor/MotorPageHandles.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "app/UiTest.h"
#include "app/services/OutputDirectory.h"
#include "app/services/messgeWindow.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorCurvePoints.h"
#include "ui/test/motor/MotorPageRegistration.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A wave-record trace block: the factor and the samples, little-endian, and a line feed.
QByteArray scaledBlock(float scale, const QList<qint16>& samples)
{
    // Four bytes of factor and two per sample: {100, -4} gives 8 bytes, and the line feed makes 9.
    QByteArray bytes(4 + 2 * samples.size(), Qt::Uninitialized);
    // Written in little-endian order whatever the order of the machine that runs the test.
    qToLittleEndian(scale, bytes.data());
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples.at(i), bytes.data() + 4 + 2 * i);
    return bytes + '\n';
}

// Can be null: no overlay exists before a page has needed one, so callers that are not sure of it
// test the pointer.
messgeWindow* overlay()
{
    return MotorPageClicks::overlay();
}

}

// Every motor test page as the user reaches it: the test workspace opens the page for a test whose
// name holds the page's key, and the page runs its test against the fake analyser of its node,
// through the real buttons. One table, a row per page.
class TstMotorPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<UiTest> workspace;
    // Belongs to the workspace and is valid from open until cleanup.
    QWidget* page = nullptr;
    MotorPageHandles handles;
    std::unique_ptr<MessageBoxCatcher> boxes;
    QStringList addresses;
    std::unique_ptr<RecordingPageShell> shell;
    std::unique_ptr<QTemporaryDir> output;

    // The workspace of a test named name, showing its page.
    void open(const QString& name, const QString& node)
    {
        // The fake must be listening before the workspace is made, because its port is passed to
        // the workspace's constructor.
        fake = std::make_unique<FakeMotorAnalyser>(node);
        QVERIFY(fake->listen());
        // The name decides which page is opened; T7 is the test's id and comes back in the
        // recorded address.
        workspace = std::make_unique<UiTest>(QStringLiteral("T7"), name, QStringLiteral("127.0.0.1"),
                                             QString::number(fake->port()));
        QCOMPARE(workspace->tabs()->count(), 1);
        handles = MotorPageHandles::of(workspace->tabs()->widget(0));
        page = handles.page;
        QVERIFY2(page, qPrintable(workspace->tabs()->widget(0)->metaObject()->className()));
        workspace->resize(1600, 900);
        workspace->show();
        // The buttons are clicked with real mouse events, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    }
    QAction* action(const QString& name) const { return page->findChild<QAction*>(name); }
    template <class T> T* child(const QString& name) const { return page->findChild<T*>(name); }
    void click(const QString& name) { MotorPageClicks::clickTool(page, name); }
    void clickButton(const QString& name) { MotorPageClicks::clickButton(page, name); }
    // One "title|text" entry per message box, collected since init; reading the list does not
    // empty it.
    QStringList seen() const { return MotorPageClicks::seen(*boxes); }
    // command("VOLStore", ":STOP") gives ":MOTor:VOLStore:STOP".
    QString command(const QString& node, const QString& tail) const { return ":MOTor:" + node + tail; }
    // Choosing the trace and asking for it are two commands in one line, which the fake records as
    // a single entry: ":MOTor:WAVRecord:TRACe U1;:MOTor:WAVRecord:SEND?".
    QString traceRequest(const QString& node, const QString& name) const
    {
        return command(node, ":TRACe " + name + ";") + command(node, ":SEND?");
    }
    QTableView* table() const { return handles.table; }
    QString cell(int row, int column) const { return MotorPageClicks::cell(table(), row, column); }
    // k counts from 1, so that it equals the channel's table column; column 0 holds the time.
    QTreeWidgetItem* channelItem(int k) const
    {
        return child<DragTreeWidget>("paramTree")->topLevelItem(0)->child(k - 1);
    }
    void connectPage()
    {
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
    }
    // The channel dragged from the tree onto the chart (the drop the tree's drag ends in).
    void dropOnChart(int k)
    {
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(channelItem(k)));
        // The drop is handed to the panel through a QObject pointer, because event is public in
        // QObject while widget classes may declare it protected.
        QDropEvent drop(QPointF(400, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // Straight to the panel: the application routes drops only to the target of a running drag.
        static_cast<QObject*>(handles.panel)->event(&drop);
        QApplication::processEvents();
    }
    // The click comes back when the retrieval is over, so tests read the table right after it. The
    // check before it matters because a click on a disabled button does nothing, and the test
    // would then fail at a less telling place.
    void callWave()
    {
        auto* button = child<QPushButton>("CallWave");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Value i of channel's trace as the fake analyser sends it, as the table shows it.
    QString traceText(const QString& channel, int i, bool scaled) const
    {
        // The product is formed in single precision, as the page does it; a product in double
        // could differ in the third decimal.
        const float value = scaled ? float(FakeMotorAnalyser::traceSample(channel, i)) * fake->scale
                                   : FakeMotorAnalyser::traceValue(channel, i);
        return QString::number(value, 'f', 3);
    }

    // The pages, a row each: the test's name, the classes, the node, the table and the settings.
    static void pageRows()
    {
        // Shared by the tests that run on each page. A test fetches just the columns it needs, but
        // a row must fill all of them in this order, since the values are matched to columns by
        // position.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("panelClass");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("channels"); // first, last
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("timeHeader");
        QTest::addColumn<QString>("modeLabel");
        QTest::addColumn<QStringList>("modes"); // first, last
        QTest::addColumn<int>("modeCount");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("durationMaximum");
        QTest::addColumn<Qt::Orientations>("compareZoom");
        // 1000 where the time header is in milliseconds and 1 where it is in seconds, so a step of
        // 0.05 s shows as 50.000 or 0.050.
        QTest::addColumn<double>("timeUnit"); // time column units per second
        QTest::addColumn<bool>("scaled");     // 16-bit blocks with a scale factor
        // The name inside the overlay's texts. It can differ from the node: the wave record says
        // Recwave while its node is WAVRecord.
        QTest::addColumn<QString>("callName");
        QTest::addColumn<QString>("doneText");
        QTest::addColumn<QString>("exportTitle");
        // Position and size in pixels inside the settings group; the wider mode box of some pages
        // moves the unit label to the right.
        QTest::addColumn<QRect>("modeBox");
        QTest::addColumn<QRect>("unitLabel");
        // Already of the flags type. The data logging row has to wrap its single orientation in
        // Qt::Orientations, because a streamed value must have exactly the column's type.
        const Qt::Orientations both = Qt::Horizontal | Qt::Vertical;
        QTest::newRow("data logging") << "Motor test-DatRecord" << "datRecord" << "datRecordDrop" << "DATRecord"
                                      << QStringList{"U,1", "I,C"} << 18 << 10000 << "Time(ms)" << "Mode"
                                      << QStringList{"1", "50"} << 16 << 600.0 << 99999.0
                                      << Qt::Orientations(Qt::Horizontal) << 1000.0 << false << "DATRecord"
                                      << "Call DATRecord_data,OK!" << "Data logging"
                                      << QRect(70, 30, 92, 23) << QRect(170, 63, 53, 15);
        QTest::newRow("transient") << "Motor test-TRANsient" << "transient" << "transientDrop" << "TRANsient"
                                   << QStringList{"U,1", "I,C"} << 18 << 10000 << "Time (s)" << "Mode"
                                   << QStringList{"1", "50"} << 16 << 600.0 << 9999.0 << both << 1.0 << false
                                   << "TRANsient" << "Call TRANsient_data,OK!" << "Transient test"
                                   << QRect(70, 30, 82, 23) << QRect(160, 63, 53, 15);
        QTest::newRow("voltage storage") << "Motor test-VolStore" << "volStore" << "volStoreDrop" << "VOLStore"
                                         << QStringList{"U,1", "I,C"} << 18 << 2000 << "Time (s)" << "Mode"
                                         << QStringList{"1", "50"} << 16 << 600.0 << 999.0 << both << 1.0
                                         << false << "VOLStore" << "Call VOLStore_data,OK!" << "Voltage storage"
                                         << QRect(70, 30, 72, 23) << QRect(150, 63, 53, 15);
        // Twelve channels named without a comma, and scaled 16-bit blocks. Its 512 s is the limit
        // of the first mode: 204800 rows at a rate of 400 last 512 s.
        QTest::newRow("wave record") << "Motor test-RecWave" << "RecWave" << "RecwaveDrop" << "WAVRecord"
                                     << QStringList{"U1", "I6"} << 12 << 204800 << "Time(ms)" << "Mode"
                                     << QStringList{"400", "204800"} << 10 << 512.0 << 512.0 << both << 1000.0
                                     << true << "Recwave" << "Call Recwave_data,OK!" << "Recwave"
                                     << QRect(70, 30, 72, 23) << QRect(150, 63, 53, 15);
        QTest::newRow("locked rotor") << "Motor test-Rlocked" << "Rlocked" << "RlockedDrop" << "RLOCked"
                                      << QStringList{"U,1", "I,C"} << 18 << 5000 << "Time(ms)" << "Mode:"
                                      << QStringList{"1", "8"} << 8 << 12.0 << 100.0 << both << 1000.0 << false
                                      << "Rlocked" << "Call Rlocked_data,success!" << "Locked rotor"
                                      << QRect(70, 30, 72, 23) << QRect(150, 63, 53, 15);
        QTest::newRow("start-up") << "Motor test-Startup" << "Startup" << "startupDrop" << "STARtup"
                                  << QStringList{"U,1", "I,C"} << 18 << 5000 << "Time(ms)" << "Mode:"
                                  << QStringList{"1", "8"} << 8 << 12.0 << 100.0 << both << 1000.0 << false
                                  << "Startup" << "Call Startup_data,success!" << "Startup" << QRect(70, 30, 72, 23)
                                  << QRect(150, 63, 53, 15);
    }

private slots:
    void initTestCase()
    {
        // Once for the whole run: the workspaces opened by the tests find their pages through this
        // registration.
        QVERIFY(registerMotorPages());
        PageTestSupport::linkRuntimeResources();
    }

    void init()
    {
        // Made first, so that a message box raised while a page is being opened is caught as well.
        boxes = std::make_unique<MessageBoxCatcher>();
        addresses.clear();
        shell = std::make_unique<RecordingPageShell>(addresses);
        // Installs a plain pointer; the unique_ptr keeps the ownership, which is why cleanup must
        // take the pointer out again.
        PageShell::install(shell.get());
        output = std::make_unique<QTemporaryDir>();
        // Gives each test an empty folder of its own as the place the export dialog proposes.
        OutputDirectory::instance().setPath(output->path());
    }

    void cleanup()
    {
        // Cleared first, since destroying the workspace in the next step destroys the page.
        page = nullptr;
        // The page goes while its shell, the box catcher and the fake still exist, so that
        // whatever it does on closing finds them.
        workspace.reset();
        // Taken out before the shell is deleted, so that the global pointer does not refer to a
        // destroyed object.
        PageShell::install(nullptr);
        shell.reset();
        boxes.reset();
        fake.reset();
        output.reset();
    }

    void eachPageOpensWithItsChannelsTableAndSettings_data() { pageRows(); }

    void eachPageOpensWithItsChannelsTableAndSettings()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageClass);
        QFETCH(QString, panelClass);
        QFETCH(QString, node);
        QFETCH(QStringList, channels);
        QFETCH(int, channelCount);
        QFETCH(int, rows);
        QFETCH(QString, timeHeader);
        QFETCH(QString, modeLabel);
        QFETCH(QStringList, modes);
        QFETCH(int, modeCount);
        QFETCH(double, duration);
        QFETCH(double, durationMaximum);
        QFETCH(QRect, modeBox);
        QFETCH(QRect, unitLabel);
        open(name, node);
        QCOMPARE(page->metaObject()->className(), pageClass);
        QCOMPARE(handles.panel->metaObject()->className(), panelClass);

        // Starting and fetching need a link, so both are disabled until Connect has succeeded.
        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QTreeWidgetItem* top = child<DragTreeWidget>("paramTree")->topLevelItem(0);
        QCOMPARE(top->childCount(), channelCount);
        QCOMPARE(top->child(0)->text(0), channels.first());
        QCOMPARE(top->child(channelCount - 1)->text(0), channels.last());
        // The item carries its channel number in its help text, so the last of 18 begins with "18
        // ff".
        QVERIFY(top->child(channelCount - 1)->whatsThis(0).startsWith(QString::number(channelCount) + " ff"));

        QAbstractItemModel* table = handles.table->model();
        // One column more than there are channels, for the time. The row count is the table's full
        // size although nothing has been stored yet.
        QCOMPARE(table->columnCount(), channelCount + 1);
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(MotorPageClicks::header(handles.table, 0), timeHeader);
        QCOMPARE(MotorPageClicks::header(handles.table, channelCount), channels.last());

        auto* mode = child<QComboBox>("cmbMode");
        QCOMPARE(mode->count(), modeCount);
        QCOMPARE(mode->itemText(0), modes.first());
        QCOMPARE(mode->itemText(modeCount - 1), modes.last());
        QCOMPARE(mode->currentText(), modes.first());
        // The labels are recognised by their text, so the ones in the group are gathered and
        // searched.
        QStringList labels;
        for (QLabel* label : child<QGroupBox>("settingsGroup")->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(modeLabel), qPrintable(labels.join('|')));
        QCOMPARE(mode->geometry(), modeBox);
        QLabel* unit = nullptr;
        for (QLabel* label : child<QGroupBox>("settingsGroup")->findChildren<QLabel*>())
            if (label->text() == QLatin1String("s"))
                unit = label;
        QVERIFY(unit);
        QCOMPARE(unit->geometry(), unitLabel);
        auto* spin = child<QDoubleSpinBox>("spnDuration");
        QCOMPARE(spin->value(), duration);
        QCOMPARE(spin->minimum(), 1.0);
        QCOMPARE(spin->maximum(), durationMaximum);
        // The box stops at its maximum.
        spin->setValue(durationMaximum + 1);
        // For a maximum of 100 the attempt to set 101 ends at 100.
        QCOMPARE(spin->value(), durationMaximum);
        QCOMPARE(seen(), QStringList());
    }

    // Connect reads the analyser's mode and duration, "Set mode" sends the page's, Start counts the
    // rest of the set duration down, and Stop ends the test and records the address: each with the
    // page's own node.
    void eachPageRunsItsTestOnItsNode_data() { pageRows(); }

    void eachPageRunsItsTestOnItsNode()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(QStringList, modes);
        open(name, node);
        // The last mode, while the box opens on the first, so the check after Connect cannot pass
        // unless the reply was applied.
        fake->mode = modes.last();
        // One second is the longest duration the wave record allows at its last mode, 204800, so
        // this value is within the limits of each page.
        fake->duration = 1;
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), modes.last());
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 1.0);
        QCOMPARE(fake->lines(), QStringList{command(node, "?")});

        // The mode is changed before the duration: at 204800 the wave record's box would cut the 5
        // down to 1.
        child<QComboBox>("cmbMode")->setCurrentText(modes.first());
        child<QDoubleSpinBox>("spnDuration")->setValue(5);
        clickButton("btnSetMode");
        QCOMPARE(seen(), QStringList{"Prompt|Set ,OK!"});
        QTRY_COMPARE(fake->lines().size(), 2);
        // Both settings in one line, for example ":MOTor:RLOCked:MODE 1;:MOTor:RLOCked:TIMer 5".
        QCOMPARE(fake->lines().last(), command(node, ":MODE " + modes.first() + ";") + command(node, ":TIMer 5"));
        QCOMPARE(fake->mode, modes.first());

        // Two of the 5 seconds set above have run, so Start has to show 3s.
        fake->elapsed = 2;
        QSignalSpy tick(handles.engine, &MotorTestEngine::countdownChanged);
        click(QStringLiteral("Start"));
        QCOMPARE(action("Start")->text(), QStringLiteral("3s"));
        // While the test runs, fetching and resetting are locked; Stop releases both, as checked
        // further down.
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        // Two lines so far, the state query and the set mode line, and three more from Start.
        QTRY_COMPARE(fake->lines().size(), 5);
        QCOMPARE(fake->lines().mid(2),
                 (QStringList{command(node, ":RESet"),
                              command(node, ":STOP;") + command(node, ":TIMer?;") + command(node, ":RTIMe?"),
                              command(node, ":STARt")}));
        // The countdown's first second.
        QVERIFY(tick.wait(3000));
        // The button's own text is the countdown, and one tick takes it from 3s to 2s.
        QCOMPARE(action("Start")->text(), QStringLiteral("2s"));

        click(QStringLiteral("Stop"));
        QTRY_COMPARE(fake->lines().size(), 6);
        QCOMPARE(fake->lines().last(), command(node, ":STOP"));
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(action("Reset")->isEnabled());
        // Stop reports the address once, with the test's id; Connect and Start have not added an
        // entry of their own.
        QCOMPARE(addresses, QStringList{"T7 127.0.0.1:" + QString::number(fake->port())});
        // Still the one box from "Set mode": starting and stopping work without messages.
        QCOMPARE(seen(), QStringList{"Prompt|Set ,OK!"});
    }

    // CallWave fetches every checked channel into the table under the overlay that names the
    // page's test, the curve on the chart is rebuilt from it, and "Export" writes the table that
    // Python's csv module reads back as the analyser's traces.
    void eachPageFetchesDrawsAndExportsItsTraces_data() { pageRows(); }

    void eachPageFetchesDrawsAndExportsItsTraces()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(int, channelCount);
        QFETCH(int, rows);
        QFETCH(double, timeUnit);
        QFETCH(bool, scaled);
        QFETCH(QString, callName);
        QFETCH(QString, doneText);
        QFETCH(QString, exportTitle);
        open(name, node);
        // 40 values over 2 seconds give a step of 0.05 s, which has an exact text with three
        // decimals in either time unit.
        const int n = 40;
        fake->length = n;
        fake->elapsed = 2;
        if (scaled)
            fake->blockForm = FakeMotorAnalyser::Block::ScaledInt16;
        QStringList labels;
        // The overlay's text is noted at the moment a trace request arrives, because the next
        // channel replaces it. The pointer is tested first, so a missing overlay shows up as a
        // missing label and not as a crash.
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&labels](const QString& line) {
            if (line.contains(QLatin1String(":TRACe ")))
                if (messgeWindow* o = overlay())
                    labels << o->label->text();
        });
        connectPage();
        // Channel 2 unchecked: it is not fetched.
        channelItem(2)->setCheckState(0, Qt::Unchecked);
        // Dropped before the retrieval, so the graph exists without data and has to be rebuilt
        // when the trace arrives.
        dropOnChart(1);
        QCustomPlot* chart = handles.panel->plotQh->plot();
        QCOMPARE(chart->graphCount(), 1);

        callWave();
        QCOMPARE(seen(), QStringList());
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(action("Start")->isEnabled());
        // The channels expected to be fetched, in tree order without the unchecked second one.
        QStringList names;
        for (int k = 1; k <= channelCount; ++k)
            if (k != 2)
                names << channelItem(k)->text(0);
        QStringList requests;
        for (const QString& channel : names)
            requests << traceRequest(node, channel);
        // Skips three lines: the query from connecting and two that are sent before the first
        // trace. What follows must be the trace requests and nothing else.
        QCOMPARE(fake->lines().mid(3), requests);
        QCOMPARE(labels.size(), names.size());
        QCOMPARE(labels.first(), "Call " + callName + "_data---" + names.first());
        QCOMPARE(labels.last(), "Call " + callName + "_data---" + names.last());
        // Hiding the overlay keeps the object and its last text, so the closing message can still
        // be read.
        QVERIFY(overlay() && !overlay()->isVisible());
        QCOMPARE(overlay()->label->text(), doneText);

        for (int i = 0; i < n; ++i) {
            // Row i stands for i times the elapsed time over the count: row 1 is 1 * 2.0 / 40 =
            // 0.05 s, shown as 0.050 or, in milliseconds, 50.000.
            QCOMPARE(cell(i, 0), QString::number(i * timeUnit * 2.0 / n, 'f', 3));
            QCOMPARE(cell(i, 1), traceText(names.first(), i, scaled));
            // The unchecked channel keeps its column, empty; the later channels do not move to the
            // left.
            QCOMPARE(cell(i, 2), QString());
            QCOMPARE(cell(i, channelCount), traceText(names.last(), i, scaled));
        }
        // The first row after the trace is empty in the time column too, so the times stop where
        // the values do.
        QCOMPARE(cell(n, 0), QString());
        QCOMPARE(cell(n, 1), QString());

        // The curve shows the table's column, a point per row.
        const MotorCurvePoints curve(chart->graph(0));
        QCOMPARE(curve.count(), n);
        // Steps of 13 visit the rows 0, 13, 26 and 39, so the first and the last of the 40 are
        // among them.
        for (int i = 0; i < n; i += 13) {
            // The key is the row number and not the time.
            QCOMPARE(curve.key(i), double(i));
            // The curve holds the number the cell shows, rounded to three decimals, so the
            // expected value goes through the text as well.
            QCOMPARE(curve.value(i), traceText(names.first(), i, scaled).toDouble());
        }

        // "Export" proposes the page's title followed by the time stamp in the output directory.
        const QString path = output->filePath(QStringLiteral("table.csv"));
        QString proposed;
        // Arranged before the click, because the click does not return while the dialog is open.
        // The handler notes the proposed name before it puts in the test's own path.
        whenModal<QFileDialog>([&proposed, path](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            answerFileDialog(dialog, path);
            // Queued, so the dialog accepts from its own event loop after this handler has
            // returned.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        click(QStringLiteral("Export"));
        QCOMPARE(seen(), QStringList{"Export|Success!"});
        QVERIFY2(QFileInfo(proposed).fileName().startsWith(exportTitle), qPrintable(proposed));
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(output->path()).absoluteFilePath());

        const QJsonArray head = MotorPageClicks::readCsv(path);
        // The header line and one line for each row of the table, the empty ones included: 2000
        // rows give 2001 lines.
        QCOMPARE(head.size(), rows + 1);
        QStringList header;
        for (int c = 0; c <= channelCount; ++c)
            header << MotorPageClicks::header(table(), c);
        // Each line ends with a separator, which a CSV reader takes as one more empty field; hence
        // the extra empty string here and below.
        QCOMPARE(MotorPageClicks::strings(head.at(0)), header << QString());
        for (int i = 0; i < n; ++i) {
            QStringList expected{QString::number(i * timeUnit * 2.0 / n, 'f', 3)};
            for (int k = 1; k <= channelCount; ++k)
                expected << (k == 2 ? QString() : traceText(channelItem(k)->text(0), i, scaled));
            // Shifted by one for the header line.
            QCOMPARE(MotorPageClicks::strings(head.at(i + 1)), expected << QString());
        }
        // An empty row still has its full number of fields: time, channels and the trailing one,
        // 20 for a page with 18 channels.
        QCOMPARE(MotorPageClicks::strings(head.at(n + 1)), QStringList(channelCount + 2, QString()));
    }

    // A trace longer than the table keeps the rows the table has, and the time column as many.
    void aLongTraceFillsOnlyTheTablesRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rows");
        // 5000 values meet 2000 rows, so the last 3000 have no place in the table.
        QTest::newRow("voltage storage") << "Motor test-VolStore" << "VOLStore" << 5000 << 2000;
        QTest::newRow("locked rotor") << "Motor test-Rlocked" << "RLOCked" << 8000 << 5000;
        QTest::newRow("start-up") << "Motor test-Startup" << "STARtup" << 6000 << 5000;
    }

    void aLongTraceFillsOnlyTheTablesRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(int, n);
        QFETCH(int, rows);
        open(name, node);
        fake->length = n;
        fake->elapsed = 10;
        connectPage();
        // Leaves channel 1 alone checked: one trace is enough to show the cut and keeps the test
        // short.
        for (int k = 2; k <= 18; ++k)
            channelItem(k)->setCheckState(0, Qt::Unchecked);
        callWave();
        QCOMPARE(seen(), QStringList());
        QCOMPARE(table()->model()->rowCount(), rows);
        // The last row holds the sample of its own index, 1999 for the voltage storage. The trace
        // is cut at its end and not thinned out to fit.
        QCOMPARE(cell(rows - 1, 1), QString::number(FakeMotorAnalyser::traceValue("U,1", rows - 1), 'f', 3));
        QVERIFY(!cell(rows - 1, 0).isEmpty());
    }

    // A length reply of 0 names the page's test in its warning.
    void noRecordedValuesNameThePagesTest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("message");
        // The name in the message is the page's own wording and follows neither the node nor the
        // class: volStore here, "start-up" for the Startup page.
        QTest::newRow("voltage storage")
            << "Motor test-VolStore" << "VOLStore"
            << "Error|Test call failed, possibly no volStore test has been conducted, please try again!";
        QTest::newRow("wave record")
            << "Motor test-RecWave" << "WAVRecord"
            << "Error|Test call failed, possibly no Recwave test has been conducted, please try again!";
        QTest::newRow("locked rotor")
            << "Motor test-Rlocked" << "RLOCked"
            << "Error|Test call failed, possibly no Rlocked test has been conducted, please try again!";
        QTest::newRow("data logging")
            << "Motor test-DatRecord" << "DATRecord"
            << "Error|Test call failed, possibly no DATRecord test has been conducted, please try again!";
        QTest::newRow("start-up")
            << "Motor test-Startup" << "STARtup"
            << "Error|Test call failed, possibly no start-up test has been conducted, please try again!";
    }

    void noRecordedValuesNameThePagesTest()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(QString, message);
        open(name, node);
        fake->length = 0;
        connectPage();
        callWave();
        QCOMPARE(seen(), QStringList{message});
        // The retrieval ends before an overlay has been made at all, so the pointer is null and
        // not just hidden.
        QVERIFY(!overlay());
        QCOMPARE(cell(0, 0), QString());
    }

    // The wave-record page's blocks: each 16-bit little-endian sample times the block's scale factor,
    // multiplied in single precision, with three decimals.
    void waveRecordSamplesAreScaled_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("halves") << scaledBlock(0.5f, {100, -4}) << QStringList{"50.000", "-2.000"};
        // The sample bytes are overwritten by hand, so this row does not depend on how the helper
        // orders them. Bytes 0 to 3 are the factor and the samples start at 4: 01 80 reads as
        // 0x8001, which is -32767, and ff 7f as 32767. In the opposite order they would be 384 and
        // -129.
        QByteArray raw = scaledBlock(1.0f, {0, 0});
        raw[4] = char(0x01);
        raw[5] = char(0x80);
        raw[6] = char(0xff);
        raw[7] = char(0x7f);
        QTest::newRow("little-endian bytes") << raw << QStringList{"-32767.000", "32767.000"};
        // The ends of the 16-bit range: -32768 * 0.25 = -8192 and 32767 * 0.25 = 8191.75.
        QTest::newRow("range ends") << scaledBlock(0.25f, {-32768, 32767}) << QStringList{"-8192.000", "8191.750"};
        // The expected text is computed in float here too, because 0.001 has no exact binary form
        // and the page multiplies in single precision.
        QTest::newRow("single precision")
            << scaledBlock(0.001f, {32767, -1})
            << QStringList{QString::number(32767.0f * 0.001f, 'f', 3), QString::number(-0.001f, 'f', 3)};
        // A negative factor is valid and turns the sign: 3 * -2 = -6.
        QTest::newRow("negative factor") << scaledBlock(-2.0f, {3, -3}) << QStringList{"-6.000", "6.000"};
    }

    void waveRecordSamplesAreScaled()
    {
        QFETCH(QByteArray, block);
        QFETCH(QStringList, values);
        open(QStringLiteral("Motor test-RecWave"), QStringLiteral("WAVRecord"));
        // Two samples over one second: the second lies at half a second, shown as 500.000 ms.
        fake->length = 2;
        fake->elapsed = 1;
        // Replaces the whole reply to this one request, so the other channels are unchecked below.
        fake->setReply(traceRequest("WAVRecord", "U1"), block);
        connectPage();
        for (int k = 2; k <= 12; ++k)
            channelItem(k)->setCheckState(0, Qt::Unchecked);
        callWave();
        QCOMPARE(seen(), QStringList());
        QCOMPARE((QStringList{cell(0, 1), cell(1, 1)}), values);
        QCOMPARE((QStringList{cell(0, 0), cell(1, 0)}), (QStringList{"0.000", "500.000"}));
    }

    // A block whose scale factor cannot scale its samples is refused with a message: nothing of
    // it, and no time column, goes into the table.
    void waveRecordRefusesAnUnusableScale_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("0") << 0.0f;
        // Compares equal to 0 although its bits differ, so it has to be refused like 0.
        QTest::newRow("-0") << -0.0f;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
        QTest::newRow("-infinity") << -std::numeric_limits<float>::infinity();
    }

    void waveRecordRefusesAnUnusableScale()
    {
        QFETCH(float, scale);
        open(QStringLiteral("Motor test-RecWave"), QStringLiteral("WAVRecord"));
        fake->length = 3;
        fake->elapsed = 1;
        // I1 is the second channel to be fetched, so the test sees one good trace before the
        // refused one. The remaining channels would be answered with usable blocks.
        fake->setReply(traceRequest("WAVRecord", "I1"), scaledBlock(scale, {1, 2, 3}));
        fake->blockForm = FakeMotorAnalyser::Block::ScaledInt16;
        connectPage();
        callWave();
        QCOMPARE(seen().size(), 1);
        QVERIFY2(seen().first().startsWith("Error|The trace of I1 came with the scale factor"), qPrintable(seen().first()));
        // The channel before it stays; the refused one and those after it are not there.
        QCOMPARE(cell(0, 1), traceText("U1", 0, true));
        QCOMPARE(cell(0, 2), QString());
        QCOMPARE(cell(0, 3), QString());
        // The times are written after the last trace, so a retrieval that ends early leaves this
        // column empty.
        QCOMPARE(cell(0, 0), QString());
        // U1 and I1: no request goes out after the refusal.
        QCOMPARE(fake->lines().filter(":TRACe ").size(), 2);
        QVERIFY(!overlay()->isVisible());
        // The link is back in text mode: the page's commands work again.
        clickButton("btnCallState");
        QCOMPARE(seen().last(), QStringLiteral("Prompt|Call State,success!"));
    }

    // The overlay's Stop, pressed while the third channel is fetched, lets that channel finish and
    // be stored, closes the overlay and fetches no further channel; the time column stays empty.
    void waveRecordStopsAfterTheTraceInProgress()
    {
        open(QStringLiteral("Motor test-RecWave"), QStringLiteral("WAVRecord"));
        fake->length = 20000;
        fake->elapsed = 1;
        fake->blockForm = FakeMotorAnalyser::Block::ScaledInt16;
        bool stopShown = false;
        bool stopped = false;
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            // The second half of the condition matters further down: the next retrieval asks for
            // U2 again and must run through unstopped.
            if (line != traceRequest("WAVRecord", "U2") || stopped)
                return;
            stopped = true;
            messgeWindow* o = overlay();
            QVERIFY(o && o->isVisible());
            // Noted here and checked in the test body, because a failed check inside this handler
            // leaves the handler alone and not the test.
            stopShown = o->stopButton->isVisible();
            // Pressed when the request has just arrived, before the fake has answered it, so the
            // trace of U2 is still to come.
            QTest::mouseClick(o->stopButton, Qt::LeftButton);
        });
        connectPage();
        callWave();
        QVERIFY(stopShown);
        QCOMPARE(seen(), QStringList());
        QCOMPARE(fake->lines().filter(":TRACe "),
                 (QStringList{traceRequest("WAVRecord", "U1"), traceRequest("WAVRecord", "I1"),
                              traceRequest("WAVRecord", "U2")}));
        // First, middle and last row: U2 in column 3 is complete although Stop was pressed before
        // its data came. Column 4, the next channel, is empty.
        for (int i : {0, 9999, 19999}) {
            QCOMPARE(cell(i, 1), traceText("U1", i, true));
            QCOMPARE(cell(i, 3), traceText("U2", i, true));
            QCOMPARE(cell(i, 4), QString());
            QCOMPARE(cell(i, 0), QString());
        }
        QVERIFY(!overlay()->isVisible());
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        // The next retrieval runs through again.
        fake->length = 4;
        // Four values over one second are 250 ms apart. The earlier stop must not carry over, so
        // the last channel and the time column are filled this time.
        callWave();
        QCOMPARE(seen(), QStringList());
        QCOMPARE((QStringList{cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0)}),
                 (QStringList{"0.000", "250.000", "500.000", "750.000"}));
        QCOMPARE(cell(3, 12), traceText("I6", 3, true));
    }

    // The analyser falling silent during a trace ends the retrieval with the page's own failure
    // text on the overlay; the traces before stay, the link is back in text mode.
    void silenceEndsTheRetrievalInThePagesWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("failed");
        // The closing words differ from page to page in punctuation and capitals, so each is
        // compared as a whole.
        QTest::newRow("wave record") << "Motor test-RecWave" << "WAVRecord" << "Call Recwave_data,failed";
        QTest::newRow("voltage storage") << "Motor test-VolStore" << "VOLStore" << "Call VOLStore_data,failed!";
        QTest::newRow("start-up") << "Motor test-Startup" << "STARtup" << "Call Startup_data,Failed!";
    }

    void silenceEndsTheRetrievalInThePagesWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(QString, failed);
        open(name, node);
        fake->length = 100;
        fake->elapsed = 1;
        if (node == QLatin1String("WAVRecord"))
            fake->blockForm = FakeMotorAnalyser::Block::ScaledInt16;
        // Read from the tree, because the channels are named differently on the wave record page.
        const QString second = channelItem(2)->text(0);
        // The second trace begins and then stops partway, so the first channel is complete and the
        // rest is not asked for.
        fake->stallTrace(second, 50);
        connectPage();
        callWave();
        QCOMPARE(overlay()->label->text(), failed);
        // This failure is told on the overlay alone, without a message box.
        QCOMPARE(seen(), QStringList());
        QVERIFY(!cell(0, 1).isEmpty());
        QCOMPARE(cell(0, 2), QString());
        QCOMPARE(cell(0, 0), QString());
        QCOMPARE(fake->lines().filter(":TRACe ").size(), 2);
        // Needs an ordinary text reply, which can be read only if the broken binary transfer has
        // been put away.
        clickButton("btnCallState");
        QCOMPARE(seen(), QStringList{"Prompt|Call State,success!"});
    }

    // The wheel over the comparison plot zooms it as the page's panel says; dragging is both ways.
    void theComparisonPlotZoomsAsThePanelSays_data() { pageRows(); }

    void theComparisonPlotZoomsAsThePanelSays()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(Qt::Orientations, compareZoom);
        open(name, node);
        QCustomPlot* compare = handles.plotM;
        // The comparison plot is on the second tab and has to be visible before it can take the
        // wheel.
        handles.panel->tabpg->setCurrentIndex(1);
        QTRY_VERIFY(compare->isVisible());
        QCOMPARE(compare->axisRect(0)->rangeDrag(), Qt::Horizontal | Qt::Vertical);
        // Both axes start with a width of 100, so a width below that means the axis was zoomed in.
        compare->xAxis->setRange(0, 100);
        compare->yAxis->setRange(0, 100);
        compare->replot();
        // The pointer has to be over the axis rectangle, since QCustomPlot gives the wheel to the
        // one under the cursor.
        const QPointF centre = compare->axisRect(0)->rect().center();
        // An angle of 120 is one notch of a common mouse wheel, turned forward.
        QWheelEvent wheel(centre, compare->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(compare, &wheel);
        QVERIFY(compare->xAxis->range().size() < 100.0);
        // The horizontal axis zooms on each page. The vertical one must do so exactly where the
        // row says so, and stay at 100 for the data logging page.
        QCOMPARE(compare->yAxis->range().size() < 100.0, bool(compareZoom & Qt::Vertical));
    }

    // The wave-record page's modes are sample rates: each halves the longest duration, and a
    // duration above it comes down to it.
    void waveRecordModesLimitTheDuration()
    {
        open(QStringLiteral("Motor test-RecWave"), QStringLiteral("WAVRecord"));
        auto* mode = child<QComboBox>("cmbMode");
        auto* spin = child<QDoubleSpinBox>("spnDuration");
        // One pick from the list, with the limit and the duration the spin box must show after it.
        struct Step
        {
            QString mode;
            double maximum;
            double value;
        };
        // Rate times longest duration is 204800 throughout: 800 * 256, 1600 * 128, 204800 * 1. A
        // limit that falls pulls the value down with it, from 512 to 256 in the first step. A
        // limit that rises leaves the value alone, so it stays at 256 and, after the 204800 step,
        // at 1.
        const QList<Step> steps = {{"800", 256, 256},   {"400", 512, 256},    {"1600", 128, 128}, {"204800", 1, 1},
                                   {"102400", 2, 1},    {"51200", 4, 1},      {"25600", 8, 1},     {"12800", 16, 1},
                                   {"6400", 32, 1},     {"3200", 64, 1},      {"400", 512, 1}};
        for (const Step& step : steps) {
            // As the user picks it from the list.
            mode->setCurrentIndex(mode->findText(step.mode));
            QCOMPARE(spin->maximum(), step.maximum);
            QCOMPARE(spin->value(), step.value);
        }
        // Connect's state reply selects the rate, and the limit follows.
        fake->mode = QStringLiteral("25600");
        // Exactly the limit at 25600, as 204800 / 25600 = 8, so the value must be taken without
        // being cut.
        fake->duration = 8;
        click(QStringLiteral("Connect"));
        QCOMPARE(mode->currentText(), QStringLiteral("25600"));
        QCOMPARE(spin->maximum(), 8.0);
        QCOMPARE(spin->value(), 8.0);
    }

    // A state reply naming a mode the page does not have leaves the mode box as it is.
    void anUnknownModeInTheStateLeavesTheBox()
    {
        open(QStringLiteral("Motor test-Rlocked"), QStringLiteral("RLOCked"));
        // The page's eight modes run from 1 to 8, so 9 is just outside the list.
        fake->mode = QStringLiteral("9");
        fake->duration = 40;
        click(QStringLiteral("Connect"));
        // The unknown mode is no reason to fail the connection, and the duration of the same reply
        // is still taken over.
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), QStringLiteral("1"));
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 40.0);
    }
};

QTEST_MAIN(TstMotorPages)
#include "tst_MotorPages.moc"
