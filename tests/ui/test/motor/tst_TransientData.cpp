#include "tests/support/DebianPython.h"
#include "tests/support/FakeMotorAnalyser.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NextFileDialog.h"
#include "tests/ui/test/motor/MotorPageClicks.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "app/services/OutputDirectory.h"
#include "app/services/messgeWindow.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorDataExport.h"
#include "ui/test/motor/MotorRetrievalView.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTableModel.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/engine/MotorTraceTable.h"
#include "ui/test/motor/transient.h"
#include "ui/test/motor/transientDrop.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>

namespace {
QString traceRequest(const QString& name)
{
    return QStringLiteral(":MOTor:TRANsient:TRACe ") + name + QStringLiteral(";:MOTor:TRANsient:SEND?");
}
const QString kLength = QStringLiteral(":MOTor:TRANsient:LENGth?");
const QString kDuration = QStringLiteral(":MOTor:TRANsient:RTIMe?");

// What the overlay showed while a trace was requested.
struct OverlaySight
{
    bool visible = false;
    bool modal = false;
    QString title;
    QString label;
    int maximum = -1;
    bool valueText = false;
};

}

// The transient page's recorded data as a user fetches and exports it, against the fake motor
// analyser on 127.0.0.1: "CallWave" is clicked, the table, the overlay and the boxes are checked,
// and the exported files are read back by Python's csv module and Qt's image reader.
class TstTransientData : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<transient> page;
    std::unique_ptr<MessageBoxCatcher> boxes;
    std::unique_ptr<QTemporaryDir> output;
    QStringList addresses;
    std::unique_ptr<RecordingPageShell> shell;
    QList<OverlaySight> sights;

    QTableView* table() const { return page->panel()->tablegrid; }
    MotorTraceTable& data() const { return page->engine()->retrieval()->table(); }
    QTreeWidgetItem* channelItem(int k) const
    {
        return page->findChild<DragTreeWidget*>("paramTree")->topLevelItem(0)->child(k - 1);
    }
    static messgeWindow* overlay() { return MotorPageClicks::overlay(); }
    void makePage()
    {
        page = std::make_unique<transient>(QStringLiteral("T1"), QStringLiteral("127.0.0.1"),
                                           QString::number(fake->port()));
        page->resize(1600, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [this](const QString& line) {
            if (!line.contains(QLatin1String(":TRACe ")))
                return;
            OverlaySight s;
            if (messgeWindow* o = overlay()) {
                s.visible = o->isVisible();
                s.modal = o->windowModality() == Qt::ApplicationModal;
                s.title = o->windowTitle();
                s.label = o->label->text();
                s.maximum = o->progressBar->maximum();
                s.valueText = o->progressBar->isTextVisible();
            }
            sights << s;
        });
    }
    void clickTool(const QString& name) { MotorPageClicks::clickTool(page.get(), name); }
    void connectPage()
    {
        clickTool(QStringLiteral("Connect"));
        QCOMPARE(page->findChild<QAction*>("Connect")->text(), QStringLiteral("Connected"));
    }
    void callWave()
    {
        auto* button = page->findChild<QPushButton*>("CallWave");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString cell(int row, int column) const { return MotorPageClicks::cell(table(), row, column); }
    bool hasCell(int row, int column) const { return !cell(row, column).isNull(); }
    QStringList seen() const { return MotorPageClicks::seen(*boxes); }
    // Curves on the chart as the channel tree's drop makes them: one row per curve, its graph
    // named after the channel, its points the table column's cells.
    void showCurves(const QStringList& names, const QStringList& columns)
    {
        QCPHighChart* chart = page->panel()->plotQh;
        for (const QString& name : names) {
            chart->insertRow(chart->rowCount(), true);
            chart->plot()->graph(chart->plot()->graphCount() - 1)->setName(name);
        }
        MotorRetrievalView::rebuildCurves(chart->plot(), columns, data());
    }

private slots:
    void initTestCase()
    {
        PageTestSupport::linkRuntimeResources();
    }

    void init()
    {
        fake = std::make_unique<FakeMotorAnalyser>();
        QVERIFY(fake->listen());
        fake->elapsed = 12.0;
        boxes = std::make_unique<MessageBoxCatcher>();
        output = std::make_unique<QTemporaryDir>();
        OutputDirectory::instance().setPath(output->path());
        addresses.clear();
        shell = std::make_unique<RecordingPageShell>(addresses);
        PageShell::install(shell.get());
        sights.clear();
    }

    void cleanup()
    {
        page.reset();
        PageShell::install(nullptr);
        shell.reset();
        boxes.reset();
        fake.reset();
        output.reset();
    }

    // Every checked channel is fetched in tree order under the modal overlay; its column holds
    // the analyser's values, the time column i x duration / n; rows beyond the table are not kept.
    void callWaveFetchesEveryCheckedChannel_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("1000 values") << 1000;
        QTest::newRow("more values than rows") << 12000;
    }
    void callWaveFetchesEveryCheckedChannel()
    {
        QFETCH(int, n);
        fake->length = n;
        makePage();
        connectPage();
        const QList<int> unchecked{2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        for (int k : unchecked)
            channelItem(k)->setCheckState(0, Qt::Unchecked);
        const QList<int> checked{1, 3, 4, 18};
        callWave();

        QStringList requests;
        for (const QString& line : fake->lines())
            if (line.contains(QLatin1String(":TRACe ")))
                requests << line;
        QStringList expected;
        for (int k : checked)
            expected << traceRequest(channelItem(k)->text(0));
        QCOMPARE(requests, expected);
        QCOMPARE(sights.size(), checked.size());
        for (int i = 0; i < sights.size(); ++i) {
            QVERIFY(sights.at(i).visible && sights.at(i).modal);
            QCOMPARE(sights.at(i).title, QStringLiteral("Call"));
            QCOMPARE(sights.at(i).label, QStringLiteral("Call TRANsient_data---") + channelItem(checked.at(i))->text(0));
            QCOMPARE(sights.at(i).maximum, n + 5);
            QVERIFY(sights.at(i).valueText);
        }

        const int rows = std::min(n, 10000);
        for (int k : checked) {
            const QString name = channelItem(k)->text(0);
            for (int i = 0; i < rows; ++i)
                if (cell(i, k) != QString::number(FakeMotorAnalyser::traceValue(name, i), 'f', 3))
                    QFAIL(qPrintable(QStringLiteral("%1 row %2: %3").arg(name).arg(i).arg(cell(i, k))));
        }
        for (int i = 0; i < rows; ++i)
            QCOMPARE(cell(i, 0), QString::number(i * (12.0 / n), 'f', 3));
        for (int k : unchecked)
            QVERIFY(!hasCell(0, k));
        if (rows < 10000)
            QVERIFY(!hasCell(rows, 0) && !hasCell(rows, 1));
        QCOMPARE(table()->model()->rowCount(), 10000);

        messgeWindow* o = overlay();
        QVERIFY(o);
        QCOMPARE(o->label->text(), QStringLiteral("Call TRANsient_data,OK!"));
        QVERIFY(!o->isVisible());
        QVERIFY(page->findChild<QPushButton*>("CallWave")->isEnabled());
        QVERIFY(page->findChild<QAction*>("Start")->isEnabled());
        QCOMPARE(seen(), QStringList());
    }

    // The analyser falls silent in the middle of a block: after 3000 ms without a byte the
    // retrieval ends with the overlay's "failed!"; the traces fetched before stay, the partial one
    // and the time column are not written, and the page answers the next click.
    void silenceMidBlockEndsTheRetrieval()
    {
        fake->length = 1000;
        fake->stallTrace(QStringLiteral("I,1"), 1500);
        makePage();
        connectPage();
        QElapsedTimer clock;
        QObject scope;
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, &scope, [&clock](const QString& line) {
            if (line == traceRequest(QStringLiteral("I,1")))
                clock.start();
        });
        callWave();
        QVERIFY2(clock.elapsed() > 3000, qPrintable(QString::number(clock.elapsed())));
        messgeWindow* o = overlay();
        QVERIFY(o);
        QCOMPARE(o->label->text(), QStringLiteral("Call TRANsient_data,failed!"));
        QTRY_VERIFY(!o->isVisible());
        QCOMPARE(fake->lines().filter(QStringLiteral(":TRACe ")).size(), 2);
        QCOMPARE(cell(999, 1), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("U,1"), 999), 'f', 3));
        QVERIFY(!hasCell(0, 2));
        QVERIFY(!hasCell(0, 0));
        QCOMPARE(seen(), QStringList());

        // The page is usable: its buttons are back and a text command is answered.
        QVERIFY(page->findChild<QPushButton*>("CallWave")->isEnabled());
        QVERIFY(page->findChild<QAction*>("Start")->isEnabled());
        QTest::mouseClick(page->findChild<QPushButton*>("btnCallState"), Qt::LeftButton);
        QCOMPARE(seen(), QStringList{"Prompt|Call State,success!"});
        fake->stallTrace(QString(), -1);
        callWave();
        QCOMPARE(cell(999, 2), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("I,1"), 999), 'f', 3));
        QCOMPARE(overlay()->label->text(), QStringLiteral("Call TRANsient_data,OK!"));
    }

    // Where a page shows the overlay's Stop, a click on it ends the retrieval: at once, or after
    // the trace in progress; the traces stored before stay and no further one is requested.
    void theOverlaysStopEndsTheRetrieval_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("at once") << true;
        QTest::newRow("after the trace") << false;
    }
    void theOverlaysStopEndsTheRetrieval()
    {
        QFETCH(bool, atOnce);
        fake->length = 1000;
        // The second trace comes in two parts; Stop is clicked between them.
        fake->stallTrace(QStringLiteral("I,1"), 2000);
        makePage();
        MotorTraceFormat format;
        format.stopButton = true;
        format.stop = atOnce ? MotorTraceFormat::Stop::AtOnce : MotorTraceFormat::Stop::AfterTrace;
        page->engine()->retrieval()->setFormat(format);
        connectPage();
        QString labelAfterStop;
        // What the handlers below capture lives in this function; so do they.
        QObject scope;
        connect(page->engine()->retrieval(), &MotorRetrieval::progressed, &scope, [&](int values) {
            messgeWindow* o = overlay();
            if (values != 500 || !o || o->keepRunning == 0)
                return;
            QVERIFY(o->stopButton->isVisible());
            QTest::mouseClick(o->stopButton, Qt::LeftButton);
            fake->stallTrace(QString(), -1);
            fake->setReply(QStringLiteral("rest"), fake->traceBlock(QStringLiteral("I,1")).mid(2000));
            page->engine()->send("rest");
            QTimer::singleShot(0, &scope, [&labelAfterStop] {
                if (messgeWindow* now = overlay())
                    labelAfterStop = now->label->text();
            });
        });
        callWave();
        QCOMPARE(fake->lines().filter(QStringLiteral(":TRACe ")).size(), 2);
        QVERIFY(hasCell(999, 1));
        QCOMPARE(hasCell(999, 2), !atOnce);
        QVERIFY(!hasCell(0, 3) && !hasCell(0, 0));
        QVERIFY(!overlay()->isVisible());
        if (!atOnce)
            QCOMPARE(labelAfterStop, QStringLiteral("Data processing... please wait"));
        QCOMPARE(seen(), QStringList());
        QVERIFY(page->findChild<QPushButton*>("CallWave")->isEnabled());
    }

    // The duration and length replies are read by their shape, whatever header the analyser puts
    // before the number: the duration's number is followed by "S", the length's is a whole number,
    // so a late line of the one is not taken for the other.
    void durationAndLengthRepliesAreReadByTheirShape_data()
    {
        QTest::addColumn<QByteArray>("duration");
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<QString>("message"); // empty: the traces are fetched
        const QString noDuration = QStringLiteral(
            "Error|The measurement duration failed, possibly because the TRANsient test was not conducted. Please retry!");
        const QString noLength =
            QStringLiteral("Error|Test call failed, possibly no TRANsient test has been conducted, please try again!");
        QTest::newRow("long headers") << QByteArray(":MOTOR:TRANSIENT:RTIME 12S\n")
                                      << QByteArray(":MOTOR:TRANSIENT:LENGTH 100\n") << QString();
        QTest::newRow("no leading colon") << QByteArray("MOTOR:TRANSIENT:RTIME 12S\n")
                                          << QByteArray("MOTOR:TRANSIENT:LENGTH 100\n") << QString();
        QTest::newRow("short headers") << QByteArray(":MOT:TRAN:RTIM 12S\n") << QByteArray(":MOT:TRAN:LENG 100\n")
                                       << QString();
        QTest::newRow("bare short headers") << QByteArray("RTIME 12S\n") << QByteArray("LENG 100\n") << QString();
        QTest::newRow("line ends in CR LF") << QByteArray("RTIME 12S\r\n") << QByteArray("LENGTH 100\r\n")
                                            << QString();
        QTest::newRow("a late length line before the duration")
            << QByteArray(":MOTOR:TRANSIENT:LENGTH 300\n:MOTOR:TRANSIENT:RTIME 12S\n")
            << QByteArray(":MOTOR:TRANSIENT:LENGTH 100\n") << QString();
        QTest::newRow("only a late length line") << QByteArray(":MOTOR:TRANSIENT:LENGTH 300\n")
                                                 << QByteArray(":MOTOR:TRANSIENT:LENGTH 100\n") << noDuration;
        QTest::newRow("a late duration line for the length") << QByteArray("RTIME 12S\n") << QByteArray("RTIME 12S\n")
                                                             << noLength;
        QTest::newRow("duration without its S") << QByteArray("RTIME 12\n") << QByteArray("LENGTH 100\n")
                                                << noDuration;
        // Numbers that are no recorded duration.
        for (const char* seconds : {"NAN", "INF", "-1", "4.5e13", "1e300"})
            QTest::newRow(qPrintable(QStringLiteral("duration %1").arg(seconds)))
                << QByteArray("RTIME ") + seconds + "S\n" << QByteArray("LENGTH 100\n") << noDuration;
    }
    void durationAndLengthRepliesAreReadByTheirShape()
    {
        QFETCH(QByteArray, duration);
        QFETCH(QByteArray, length);
        QFETCH(QString, message);
        fake->length = 100;
        fake->setReply(kDuration, duration);
        fake->setReply(kLength, length);
        makePage();
        connectPage();
        for (int k = 2; k <= 18; ++k)
            channelItem(k)->setCheckState(0, Qt::Unchecked);
        callWave();
        if (!message.isEmpty()) {
            QCOMPARE(seen(), QStringList{message});
            QVERIFY(fake->lines().filter(QStringLiteral(":TRACe ")).isEmpty());
            QVERIFY(!hasCell(0, 0));
            return;
        }
        QCOMPARE(seen(), QStringList());
        QCOMPARE(fake->lines().filter(QStringLiteral(":TRACe ")), QStringList{traceRequest(QStringLiteral("U,1"))});
        for (int i : {0, 1, 50, 99})
            QCOMPARE(cell(i, 0), QString::number(i * (12.0 / 100), 'f', 3));
        QVERIFY(!hasCell(100, 0));
        QCOMPARE(cell(99, 1), QString::number(FakeMotorAnalyser::traceValue(QStringLiteral("U,1"), 99), 'f', 3));
    }

    // Replies that give no retrieval: the page says why, requests no trace and leaves the table.
    void refusedRepliesLeaveTheTable_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("no duration") << kDuration << QByteArray()
                                     << "Error|The measurement duration failed, possibly because the TRANsient test was "
                                        "not conducted. Please retry!";
        QTest::newRow("n is 0") << kLength << QByteArray(":MOTOR:TRANSIENT:LENGTH 0\n")
                                << "Error|Test call failed, possibly no TRANsient test has been conducted, please try "
                                   "again!";
        QTest::newRow("n beyond the 12 s") << kLength << QByteArray(":MOTOR:TRANSIENT:LENGTH 2457602\n")
                                           << "Error|The analyser reports 2457602 values per trace, more than a test of "
                                              "12 s can have recorded (at most 2457601); nothing was fetched.";
        QTest::newRow("n huge") << kLength << QByteArray(":MOTOR:TRANSIENT:LENGTH 2000000000\n")
                                << "Error|The analyser reports 2000000000 values per trace, more than a test of 12 s "
                                   "can have recorded (at most 2457601); nothing was fetched.";
    }
    void refusedRepliesLeaveTheTable()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        // A retrieval that ran through first fills the table.
        fake->length = 10;
        makePage();
        connectPage();
        callWave();
        QCOMPARE(seen(), QStringList());
        const QString kept = cell(3, 1);
        QVERIFY(!kept.isEmpty());
        if (reply.isEmpty())
            fake->setSilent(query);
        else
            fake->setReply(query, reply);
        const int requests = fake->lines().filter(QStringLiteral(":TRACe ")).size();
        const QPointer<messgeWindow> before = overlay();
        callWave();
        QCOMPARE(seen(), QStringList{message});
        QCOMPARE(fake->lines().filter(QStringLiteral(":TRACe ")).size(), requests);
        QCOMPARE(overlay(), before.data());
        QCOMPARE(cell(3, 1), kept);
        QCOMPARE(cell(3, 0), QString::number(3 * (12.0 / 10), 'f', 3));
        QVERIFY(page->findChild<QPushButton*>("CallWave")->isEnabled());
    }

    // "Export out curve" writes a 1920 x 1080 picture into the output directory and says where.
    void theChartPictureIs1920By1080()
    {
        fake->length = 100;
        makePage();
        connectPage();
        callWave();
        showCurves({"U,1"}, {"1"});
        clickTool(QStringLiteral("Export out curve"));
        QCOMPARE(boxes->titles, QStringList{"Export out curve"});
        QVERIFY(boxes->texts.at(0).endsWith(QStringLiteral(".png Export succeeded!")));
        const QString path = boxes->texts.at(0).chopped(int(QStringLiteral(" Export succeeded!").size()));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(output->path()).absoluteFilePath());
        QCOMPARE(QImage(path).size(), QSize(1920, 1080));
    }

    // "Export out data": the band's curves, read back by Python's csv module, equal the table:
    // each line's time is its row's time text, each curve's field its cell (empty where the curve
    // has no point); names with commas or quotes keep them.
    void theBandsCurvesReadBackAsTheTable_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("2.3 to 5.7") << 2.3 << 5.7 << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("3 to 5") << 3.0 << 5.0 << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("dragged over itself") << 5.7 << 2.3 << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("below the first point") << -9.0 << -2.0 << QList<int>{0};
        QTest::newRow("above the last point") << 120.0 << 130.0 << QList<int>{99};
    }
    void theBandsCurvesReadBackAsTheTable()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(QList<int>, rows);
        fake->length = 100;
        makePage();
        connectPage();
        callWave();
        // A third curve on a column whose cells stop at row 4.
        QVector<float> shortTrace(5);
        for (int i = 0; i < 5; ++i)
            shortTrace[i] = FakeMotorAnalyser::traceValue(QStringLiteral("U,2"), i);
        data().setTrace(4, shortTrace);
        showCurves({"U,1", "I \"1\"", "U,2"}, {"1", "2", "4"});
        QCPHighSelectRange* band = page->panel()->plotQh->selectRange();
        band->leftKey = left;
        band->rightKey = right;
        PageTestSupport::trigger(page.get(), QStringLiteral("Export out data"));
        QCOMPARE(boxes->titles, QStringList{"Export Csv"});
        const QString path = boxes->texts.at(0).chopped(int(QStringLiteral(" Export succeeded!").size()));
        QVERIFY(path.endsWith(QStringLiteral(".csv")));

        const QJsonArray csv = MotorPageClicks::readCsv(path);
        QCOMPARE(csv.size(), rows.size() + 1);
        QCOMPARE(MotorPageClicks::strings(csv.at(0)), (QStringList{"Time", "U,1", "I \"1\"", "U,2"}));
        for (int l = 0; l < rows.size(); ++l) {
            const int r = rows.at(l);
            const auto value = [&](int column) {
                const QString t = cell(r, column);
                return t.isEmpty() ? QString() : QString::number(t.toDouble(), 'g', 6);
            };
            QCOMPARE(MotorPageClicks::strings(csv.at(l + 1)), (QStringList{cell(r, 0), value(1), value(2), value(4)}));
        }
    }

    // "Export": the whole table to the chosen file; Python's csv module reads back the header (its
    // names with their commas) and every row, empty cells empty.
    void theTableReadsBackAsItIs()
    {
        fake->length = 50;
        makePage();
        connectPage();
        callWave();
        const QString path = output->filePath(QStringLiteral("table.csv"));
        answerNextFileDialog(path);
        clickTool(QStringLiteral("Export"));
        QCOMPARE(seen(), QStringList{"Export|Success!"});

        const QJsonArray csv = MotorPageClicks::readCsv(path);
        QCOMPARE(csv.size(), 10001);
        const int columns = table()->model()->columnCount();
        QStringList header;
        for (int c = 0; c < columns; ++c)
            header << MotorPageClicks::header(table(), c);
        QCOMPARE(header.at(1), QStringLiteral("U,1"));
        // Every field is followed by a comma: the reader sees one empty field more.
        QCOMPARE(MotorPageClicks::strings(csv.at(0)), header << QString());
        for (int r = 0; r < table()->model()->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << cell(r, c);
            row << QString();
            if (MotorPageClicks::strings(csv.at(r + 1)) != row)
                QFAIL(qPrintable(QStringLiteral("row %1: %2").arg(r).arg(MotorPageClicks::strings(csv.at(r + 1)).join('|'))));
        }
        QCOMPARE(MotorPageClicks::strings(csv.at(50)).at(0), QString::number(49 * (12.0 / 50), 'f', 3));
        QCOMPARE(MotorPageClicks::strings(csv.at(51)).at(0), QString());
    }

    // A device that fills up part way through the table: the export fails with the system's
    // reason, the file it was to replace keeps what it held, and nothing else is left in its folder.
    void aTableExportToAFullDeviceKeepsTheOldFile()
    {
        fake->length = 50;
        makePage();
        connectPage();
        callWave();
        const QString path = output->filePath(QStringLiteral("table.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old table\n");
        old.close();
        const auto* model = qobject_cast<const MotorTableModel*>(table()->model());
        QVERIFY(model);
        QString reason;
        bool written = true;
        {
            FileSizeLimit limit(16 * 1024);
            written = MotorDataExport::saveTableCsv(*model, path, &reason);
        }
        QVERIFY(!written);
        QCOMPARE(reason, QStringLiteral("File too large"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old table\n"));
        QCOMPARE(QDir(output->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
    }

    // A file that cannot be written is reported as failed; a cancelled dialog writes nothing.
    void aTableExportThatCannotWriteSaysSo_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("no such folder") << "missing/table.csv" << QStringList{"Export|Failed!\nNo such file or directory"};
        QTest::newRow("cancelled") << "" << QStringList{};
    }
    void aTableExportThatCannotWriteSaysSo()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, said);
        makePage();
        answerNextFileDialog(file.isEmpty() ? QString() : output->filePath(file));
        clickTool(QStringLiteral("Export"));
        QCOMPARE(seen(), said);
        QCOMPARE(QDir(output->path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TstTransientData)
#include "tst_TransientData.moc"
