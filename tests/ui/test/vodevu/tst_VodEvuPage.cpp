#include "tests/ui/test/shared/BoxAnswerer.h"

#include "app/UiTest.h"
#include "app/services/OutputDirectory.h"
#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "store/RecordingView.h"
#include "stream/LvrtTcpThread.h"
#include "stream/LvrtTcpWorker.h"
#include "stream/StreamTcpWorker.h"
#include "stream/VodEvuTcpThread.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/PlotKeys.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvuRegistration.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

// The fault recorder page as a user reaches it: Connect against a fake analyser on 127.0.0.1, a timed
// run, the chart and the frequency curve after Stop, a device another page streams from, closing the
// page while it streams, the address checks, the settings kept in the registry, the curve tree and the
// chart image.
class TestVodEvuPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void connectsWithTheSetupCommands();
    void linkRequestDuringTheSetUp_data();
    void linkRequestDuringTheSetUp();
    void timedRunRecordsAndDrawsTheFrequency_data();
    void timedRunRecordsAndDrawsTheFrequency();
    void deviceStreamingForAnotherPageIsRefused();
    void closingWhileStreamingEndsEveryThread();
    void addressChecks_data();
    void addressChecks();
    void settingsValue_data();
    void settingsValue();
    void curveTreeColoursAndChecks();
    void curveImageExport();
    void startKeepsTheEarlierRecording();
    void linkLostDuringARunStopsIt();
    void contentFillsAWideWindow();
    void workspaceOpensThePage();

private:
    QString m_ip = QStringLiteral("127.0.0.1");
};

namespace {

const QString InUse = QStringLiteral("Connection timed out or is in use, please check!");

std::unique_ptr<VodEvu> makePage(const FakeAnalyser& fake)
{
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    auto page = std::make_unique<VodEvu>(QStringLiteral("test-1"), ip, port);
    page->resize(1600, 900);
    page->show();
    return page;
}

bool connectPage(VodEvu& page)
{
    page.connectAction->trigger();
    return QTest::qWaitFor([&page] { return page.connected; }, 5000);
}

QString keep(const QString& name)
{
    return QDir::current().absoluteFilePath(name);
}

} // namespace

void TestVodEvuPage::init()
{
    Registry::remove(QStringLiteral("VodEvu"));
    Registry::remove(QStringLiteral("VodEvuEvents"));
    Registry::remove(QStringLiteral("VodEvuEventRules"));
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("VodEvu.h5")));
    QDir(QStringLiteral("data")).removeRecursively();
}

void TestVodEvuPage::connectsWithTheSetupCommands()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    BoxAnswerer boxes;
    auto page = makePage(fake);
    QCOMPARE(page->plotPanel->tabpg->currentWidget(), page->eventPage);
    QVERIFY(!page->startAction->isEnabled());

    QVERIFY(connectPage(*page));
    QCOMPARE(fake.commands(), QStringList({":WAV:DTXE OFF;", ":WAVeform:MODE?",
                                           QString::fromLatin1(StreamTcpWorker::setupLine())}));
    QCOMPARE(page->connectAction->text(), QStringLiteral("Connected"));
    QVERIFY(page->connectAction->isChecked());
    QVERIFY(page->startAction->isEnabled());
    QVERIFY(!page->stopAction->isEnabled());
    QCOMPARE(page->elementCount, 6);
    QVERIFY(boxes.titles.isEmpty());
    page->grab().save(keep(QStringLiteral("vodevu-connected.png")));

    // A second click disconnects: the analyser's waveform mode is restored.
    page->connectAction->trigger();
    QVERIFY(!page->connected);
    QCOMPARE(page->connectAction->text(), QStringLiteral("Connect"));
    QVERIFY(!page->startAction->isEnabled());
    QTRY_VERIFY(fake.commands().contains(QStringLiteral("MODE1")));
    QTest::qWait(100);
    QVERIFY(boxes.titles.isEmpty()); // a disconnect the user asked for is no error
}

void TestVodEvuPage::linkRequestDuringTheSetUp_data()
{
    QTest::addColumn<QString>("line");    // the set-up line on whose arrival the request comes
    QTest::addColumn<QString>("request"); // "click": Connect clicked; "disconnect"; "reconnect"
    const QString mode = QStringLiteral(":WAVeform:MODE?");
    const QString setup = QString::fromLatin1(StreamTcpWorker::setupLine());
    QTest::newRow("Connect clicked at the mode query") << mode << "click";
    QTest::newRow("disconnect at the mode query") << mode << "disconnect";
    QTest::newRow("disconnect at the set-up line") << setup << "disconnect";
    QTest::newRow("reconnect at the mode query") << mode << "reconnect";
    QTest::newRow("reconnect at the set-up line") << setup << "reconnect";
}

// A link request while the page still sets the analyser up (the worker waits between the set-up
// lines and handles requests meanwhile). A click on "Connect" then does nothing: the pending
// connect goes on. A disconnect (as the main window's "disconnect" asks it) leaves the page
// disconnected without an error and without the link; a later Connect works. A disconnect with a
// connect at once ends connected once, over a new link. In each case a run records afterwards.
void TestVodEvuPage::linkRequestDuringTheSetUp()
{
    QFETCH(QString, line);
    QFETCH(QString, request);
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    BoxAnswerer boxes;
    auto page = makePage(fake);
    bool handled = false;
    bool wasConnecting = false;
    connect(&fake, &FakeAnalyser::commandReceived, page.get(), [&](const QString& received) {
        if (handled || received != line)
            return;
        handled = true;
        wasConnecting = page->connecting;
        if (request == QLatin1String("click")) {
            page->connectAction->trigger();
            return;
        }
        page->connectDevice(false);
        if (request == QLatin1String("reconnect"))
            page->connectDevice(true);
    });
    page->connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(handled, 5000);
    QVERIFY(wasConnecting);
    if (request == QLatin1String("click")) {
        QTRY_VERIFY_WITH_TIMEOUT(page->connected, 5000);
        QCOMPARE(fake.connectionCount(), 1);
    } else if (request == QLatin1String("reconnect")) {
        QTRY_VERIFY_WITH_TIMEOUT(page->connected, 5000);
        QTRY_COMPARE(fake.connectionCount(), 2);
        QTRY_COMPARE(fake.openConnections(), 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(fake.openConnections(), 0, 5000);
        QVERIFY(!page->connected);
        QVERIFY(!page->connecting);
        QCOMPARE(page->connectAction->text(), QStringLiteral("Connect"));
        QVERIFY(!page->connectAction->isChecked());
        QVERIFY(!page->startAction->isEnabled());
        // A new Connect sets the analyser up from the start.
        QVERIFY(connectPage(*page));
        QCOMPARE(fake.connectionCount(), 2);
    }
    QCOMPARE(page->connectAction->text(), QStringLiteral("Connected"));
    QVERIFY(page->startAction->isEnabled());
    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.texts.join('|')));
    // The link in use streams: a run records samples until Stop (a loaded machine may take a
    // while before the first frames come, so the run is not timed).
    page->startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isAcquiring(), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(page->liveSamples > 0,
                              qPrintable(QStringLiteral("streaming %1, commands %2")
                                             .arg(fake.isStreaming())
                                             .arg(fake.commands().join(QLatin1Char('|')))),
                              10000);
    page->stopAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 10000);
}

void TestVodEvuPage::timedRunRecordsAndDrawsTheFrequency_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("50 Hz") << 50.0;
    QTest::newRow("60 Hz") << 60.0;
}

void TestVodEvuPage::timedRunRecordsAndDrawsTheFrequency()
{
    QFETCH(double, frequency);
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 10.0, frequency, 30.0);
    BoxAnswerer boxes;
    auto page = makePage(fake);
    QVERIFY(connectPage(*page));

    page->timingButton->menu(); // the countdown sits in the timing button's menu
    page->timingEnabled->setChecked(true);
    page->timingSeconds->setValue(5);
    QCOMPARE(page->timingButton->text(), QStringLiteral("Timing 5s"));
    page->startAction->trigger();
    QVERIFY(page->session()->isAcquiring());
    QCOMPARE(page->startAction->text(), QStringLiteral("00:00:00"));
    QTRY_VERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE ON;")));

    // Live: the chart follows the newest samples.
    QTRY_VERIFY_WITH_TIMEOUT(page->liveSamples > 20000, 5000);
    QCustomPlot* plot = page->plotPanel->plotQh->plot();
    QCOMPARE(plot->graphCount(), 37);
    QVERIFY(plot->graph(0)->dataCount() > 100);
    QVERIFY(plot->xAxis->range().upper >= 20000);
    page->grab().save(keep(QStringLiteral("vodevu-recording-%1hz.png").arg(frequency)));

    // The countdown ends the run by itself and says so.
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 8000);
    QTRY_COMPARE(boxes.count(QStringLiteral("Prompt")), 1);
    QCOMPARE(boxes.lastText(QStringLiteral("Prompt")),
             QStringLiteral("The set duration has elapsed, acquisition stopped automatically."));
    QTRY_VERIFY(fake.commands().contains(QStringLiteral(":WAV:DTXE OFF;")));
    QCOMPARE(page->startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->stopAction->isEnabled());

    // "VodEvu.h5" is closed with about five seconds of samples per channel.
    Hdf5Reader reader;
    QVERIFY(reader.open(QDir::current().absoluteFilePath(QStringLiteral("VodEvu.h5"))));
    const qint64 samples = reader.rawSamples();
    reader.close();
    // The countdown runs on the wall clock: a loaded machine may end the run half a second late.
    QVERIFY2(samples > 60000 && samples < 6 * 12800, qPrintable(QString::number(samples)));
    QCOMPARE(qint64(page->liveSamples), samples);
    QVERIFY(page->hasData);
    QCOMPARE(page->plotPanel->tabpg->currentWidget(), page->eventPage);

    // The whole recording is in view, and the frequency curve reads the fake's frequency.
    QCOMPARE(plot->xAxis->range().lower, 0.0);
    QCOMPARE(plot->xAxis->range().upper, double(samples));
    QCPGraph* f = plot->graph(36);
    QCOMPARE(f->name(), QStringLiteral("F"));
    QVERIFY(f->dataCount() > 10);
    // After the frequency tracker has settled (its smoothing takes about eight periods), every point of the
    // curve reads the fake's frequency.
    double worst = 0.0;
    int n = 0;
    for (auto it = f->data()->constBegin(); it != f->data()->constEnd(); ++it) {
        if (it->key < 2560)
            continue;
        worst = qMax(worst, std::abs(it->value - frequency));
        ++n;
    }
    QVERIFY(n > 100);
    QVERIFY2(worst <= 0.01, qPrintable(QString::number(worst, 'f', 4)));
    page->grab().save(keep(QStringLiteral("vodevu-stopped-%1hz.png").arg(frequency)));
}

void TestVodEvuPage::deviceStreamingForAnotherPageIsRefused()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    LvrtTcpThread other;
    QSignalSpy otherUp(other.worker(), &StreamLinkWorker::connected);
    emit other.worker()->requestConnect(fake.address(), QString::number(fake.port()));
    QVERIFY(otherUp.wait(5000));
    emit other.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_VERIFY(fake.isStreaming());

    BoxAnswerer boxes;
    auto page = makePage(fake);
    page->connectAction->trigger();
    QTRY_COMPARE(boxes.count(QStringLiteral("Error")), 1);
    QCOMPARE(boxes.lastText(QStringLiteral("Error")), InUse);
    QVERIFY(!page->connected);
    QVERIFY(!page->connecting);
    QVERIFY(!page->connectAction->isChecked());
    QVERIFY(fake.isStreaming()); // the other page's stream goes on
    emit other.worker()->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    QTRY_VERIFY(!fake.isStreaming());
}

void TestVodEvuPage::closingWhileStreamingEndsEveryThread()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    BoxAnswerer boxes;
    auto page = makePage(fake);
    QVERIFY(connectPage(*page));
    page->startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->liveSamples > 6400, 5000);

    QPointer<QThread> stream = page->session()->streamThread();
    QPointer<QThread> power = reinterpret_cast<QThread*>(page->session()->powerThread());
    QPointer<QThread> store = reinterpret_cast<QThread*>(page->session()->storeThread());
    QElapsedTimer elapsed;
    elapsed.start();
    page.reset();
    // The waits of the shutdown: power 2000 ms, stream 100 ms + 3000 ms; none is reached here.
    QVERIFY2(elapsed.elapsed() < 5100, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(stream.isNull());
    QVERIFY(power.isNull());
    QVERIFY(store.isNull());
    QTRY_COMPARE(fake.commands().count(QStringLiteral(":WAV:DTXE OFF;")), 2); // set-up, then the close
    QTRY_VERIFY(!fake.isStreaming());
    QVERIFY(Registry::contains(QStringLiteral("VodEvu")));
}

void TestVodEvuPage::addressChecks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::newRow("port beyond 65535") << "127.0.0.1" << "65536" << "Remote port setting error, please re-enter";
    QTest::newRow("empty port") << "127.0.0.1" << "" << "Remote port setting error, please re-enter";
    QTest::newRow("host name") << "localhost" << "30000" << "The remote IP setting is incorrect, please re-enter.";
    QTest::newRow("nothing listens") << "127.0.0.1" << "1" << "Connection refused";
}

void TestVodEvuPage::addressChecks()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, message);
    BoxAnswerer boxes;
    QString i = m_ip;
    QString p = QStringLiteral("1");
    VodEvu page(QString(), i, p);
    page.ipEdit->setText(ip);
    page.portEdit->setText(port);
    page.connectAction->trigger();
    QTRY_COMPARE(boxes.count(QStringLiteral("Error")), 1);
    QVERIFY2(boxes.lastText(QStringLiteral("Error")).contains(message, Qt::CaseInsensitive),
             qPrintable(boxes.lastText(QStringLiteral("Error"))));
    QVERIFY(!page.connecting);
    QVERIFY(!page.connected);
}

void TestVodEvuPage::settingsValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("fields");
    const QStringList defaults = {"50", "50", "230", "25", "50"};
    QTest::newRow("six parts") << "30,1,2,3,4,5" << 30 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("five parts") << "30,1,2,3,4" << 60 << defaults;
    QTest::newRow("seven parts") << "30,1,2,3,4,5,6" << 60 << defaults;
    QTest::newRow("not a number") << "x,1,2,3,4,5" << 60 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("below the range") << "0,1,2,3,4,5" << 1 << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("empty fields") << "60,,,,," << 60 << QStringList{"", "", "", "", ""};
}

void TestVodEvuPage::settingsValue()
{
    QFETCH(QString, stored);
    QFETCH(int, seconds);
    QFETCH(QStringList, fields);
    Registry::setValue(QStringLiteral("VodEvu"), stored);
    Registry::setValue(QStringLiteral("VodEvuEvents"), QStringLiteral("1,1,0,1,1,1,85,110,10,150,1.5,10,1,3,5"));
    Registry::setValue(QStringLiteral("VodEvuEventRules"), QStringLiteral("1,80,20;4,200,50"));
    QString ip = m_ip;
    QString port = QStringLiteral("1");
    {
        VodEvu page(QString(), ip, port);
        QCOMPARE(page.timingSeconds->value(), seconds);
        const QStringList texts = {page.injectionCurrentEdit->text(), page.dropVoltageEdit->text(),
                                   page.ratedVoltageEdit->text(), page.ratedPowerEdit->text(),
                                   page.refFrequencyEdit->text()};
        QCOMPARE(texts, fields);
        QCOMPARE(page.captureConfig.sagPct, 85.0);
        QVERIFY(!page.captureConfig.swellOn);
        QCOMPARE(page.captureConfig.windowMode, 1);
        QCOMPARE(page.captureConfig.rules.size(), 2);
    }
    // The destructor writes all three back.
    QCOMPARE(Registry::value(QStringLiteral("VodEvu")).toString(),
             (QStringList{QString::number(seconds)} + fields).join(QLatin1Char(',')));
    QCOMPARE(Registry::value(QStringLiteral("VodEvuEvents")).toString(),
             QStringLiteral("1,1,0,1,1,1,85,110,10,150,1.5,10,1,3,5"));
    QCOMPARE(Registry::value(QStringLiteral("VodEvuEventRules")).toString(), QStringLiteral("1,80,20;4,200,50"));
}

void TestVodEvuPage::curveTreeColoursAndChecks()
{
    QString ip = m_ip;
    QString port = QStringLiteral("1");
    VodEvu page(QString(), ip, port);
    const QList<QTreeWidgetItem*> items = page.curveItems();
    QCOMPARE(items.size(), 37);
    QCOMPARE(items.at(0)->text(0), QStringLiteral("U1"));
    QCOMPARE(items.at(36)->text(0), QStringLiteral("F"));
    const struct { int index; int hue; } hues[] = {{0, 0}, {1, 138}, {2, 275}, {3, 53}, {12, 210}, {36, 270}};
    for (const auto& h : hues)
        QCOMPARE(items.at(h.index)->foreground(0).color().hslHue(), h.hue);
    QStringList checked;
    for (QTreeWidgetItem* item : items.mid(12))
        if (item->checkState(0) == Qt::Checked)
            checked << item->text(0);
    QCOMPARE(checked, QStringList({"Urms1", "Irms1", "P1", "Iq1"}));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(items.at(i)->checkState(0), Qt::Checked);
    QCOMPARE(items.at(5)->data(0, Qt::WhatsThisRole).toString().section(' ', 0, 0), QStringLiteral("6"));
    QCOMPARE(items.at(5)->data(0, Qt::WhatsThisRole).toString().section(' ', 2, 2), QStringLiteral("6"));
}

void TestVodEvuPage::curveImageExport()
{
    // The image goes to this test's own folder: the default, the program's folder, is shared by
    // every test running beside this one, and another one's image of the same second would take
    // this name.
    OutputDirectory::instance().setPath(QDir::currentPath());
    BoxAnswerer boxes;
    QString ip = m_ip;
    QString port = QStringLiteral("1");
    VodEvu page(QString(), ip, port);
    page.exportCurveImage();
    QCOMPARE(boxes.lastText(QStringLiteral("Export out curve")), QStringLiteral("Nothing to export."));

    page.buildChart();
    page.exportCurveImage();
    const QString text = boxes.lastText(QStringLiteral("Export out curve"));
    QVERIFY2(text.endsWith(QStringLiteral(" Export succeeded!")), qPrintable(text));
    const QString path = text.left(text.size() - QStringLiteral(" Export succeeded!").size());
    QVERIFY(QRegularExpression(QStringLiteral("/\\d{8,9}-\\d{6}\\.png$")).match(path).hasMatch());
    const QImage image(path);
    QCOMPARE(image.size(), QSize(1920, 1080));
    QFile::remove(path);
    // The row's time axis has its chart look again.
    QCustomPlot* plot = page.plotPanel->plotQh->plot();
    for (int row = 0; row < plot->axisRectCount(); ++row)
        QCOMPARE(plot->axisRect(row)->axis(QCPAxis::atBottom)->tickLabelColor(), QColor(Qt::transparent));

    // From its tool, with curves on the shown page: the chart keeps its layout, and the zoom
    // window opened next lies on the keys its labels and read-out name.
    page.resize(1400, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int g = 0; g < plot->graphCount(); ++g)
        for (int k = 0; k < 12800; k += 16)
            plot->graph(g)->addData(k, std::sin(k / 200.0 + g));
    plot->xAxis->setRange(0, 12800);
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(plot);
    page.exportCurveAction->trigger();
    QVERIFY(boxes.lastText(QStringLiteral("Export out curve")).endsWith(QStringLiteral(" Export succeeded!")));
    const QString moved = PlotKeys::layoutChange(onScreen, plot);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    for (QAction* action : page.findChildren<QAction*>())
        if (action->toolTip() == QStringLiteral("Zoom window"))
            action->trigger();
    QVERIFY(page.zoomWindowOn);
    const QString off = PlotKeys::bandOffItsKeys(page.selectRange);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QTableWidget* table = page.plotPanel->tablegrid;
    QVERIFY(PlotKeys::readsKey(table->item(0, 1)->text().toDouble() / 0.078125, plot->graph(0), page.selectRange->leftKey));
    QVERIFY(PlotKeys::readsKey(table->item(0, 2)->text().toDouble() / 0.078125, plot->graph(0), page.selectRange->rightKey));
}

// A Start keeps the earlier recording under a dated name in "data" instead of destroying it.
void TestVodEvuPage::startKeepsTheEarlierRecording()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    BoxAnswerer boxes;
    QFile earlier(QDir::current().absoluteFilePath(QStringLiteral("VodEvu.h5")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier recording");
    earlier.close();
    auto page = makePage(fake);
    QVERIFY(connectPage(*page));
    page->startAction->trigger();
    QVERIFY(page->session()->isAcquiring());
    const QStringList kept = QDir(QStringLiteral("data")).entryList({QStringLiteral("VodEvu_*.h5")});
    QCOMPARE(kept.size(), 1);
    QFile copy(QStringLiteral("data/") + kept.first());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("an earlier recording"));
    page->stopAction->trigger();
    QVERIFY(!page->session()->isAcquiring());
}

// The analyser drops the link while recording: the run stops, its recording is closed with what
// arrived and drawn, and the user is told once; Start waits for a new Connect.
void TestVodEvuPage::linkLostDuringARunStopsIt()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    BoxAnswerer boxes;
    auto page = makePage(fake);
    QVERIFY(connectPage(*page));
    page->startAction->trigger();
    QVERIFY(page->session()->isAcquiring());
    // A second recorded, then the analyser goes away.
    QTRY_VERIFY_WITH_TIMEOUT(page->liveSamples > 12800, 10000);
    fake.closeClients();
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 15000);
    QTRY_COMPARE(boxes.count(QStringLiteral("Error")), 1);
    QCOMPARE(boxes.lastText(QStringLiteral("Error")), QStringLiteral("The server is disconnected, please check!"));
    QCOMPARE(page->connectAction->text(), QStringLiteral("Connect"));
    QVERIFY(!page->startAction->isEnabled());
    QTRY_VERIFY(page->hasData);

    Hdf5Reader reader;
    QVERIFY(reader.open(QDir::current().absoluteFilePath(QStringLiteral("VodEvu.h5"))));
    const qint64 samples = reader.rawSamples();
    QVERIFY2(samples > 12800, qPrintable(QString::number(samples)));
    QCOMPARE(qint64(page->liveSamples), samples);
}

// In a 1920 px wide window the chart and the curve tree take the whole width: no empty band is
// left at the right.
void TestVodEvuPage::contentFillsAWideWindow()
{
    FakeAnalyser fake;
    auto page = makePage(fake);
    page->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QTRY_COMPARE(page->width(), 1920);
    const QRect tree(page->channelTree->mapTo(page.get(), QPoint(0, 0)), page->channelTree->size());
    const QRect chart(page->plotPanel->mapTo(page.get(), QPoint(0, 0)), page->plotPanel->size());
    const QString where = QStringLiteral("chart %1..%2, tree %3..%4")
                              .arg(chart.left()).arg(chart.right()).arg(tree.left()).arg(tree.right());
    QVERIFY2(tree.right() >= page->width() - 4, qPrintable(where));
    QVERIFY2(chart.left() <= 0 && chart.right() >= tree.left() - 4, qPrintable(where));
}

void TestVodEvuPage::workspaceOpensThePage()
{
    QVERIFY(registerVodEvuPage());
    UiTest ws(QStringLiteral("0123"), QStringLiteral("Sampling-FastExtraction"), QStringLiteral("10.0.0.9"),
              QStringLiteral("30000"));
    QCOMPARE(ws.tabs()->count(), 1);
    auto* page = qobject_cast<VodEvu*>(ws.tabs()->widget(0));
    QVERIFY(page);
    QCOMPARE(page->ip, QStringLiteral("10.0.0.9"));
    QCOMPARE(page->port, QStringLiteral("30000"));
    QCOMPARE(page->testId, QStringLiteral("0123"));
}

QTEST_MAIN(TestVodEvuPage)
#include "tst_VodEvuPage.moc"
