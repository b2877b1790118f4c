#include "tests/ui/test/ridethrough/session/LogLines.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"

#include "stream/LvrtTcpThread.h"
#include "stream/LvrtTcpWorker.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/PqCaptureConfig.h"
#include "ui/test/ridethrough/lvrt/LvrtEventList.h"
#include "ui/test/ridethrough/lvrt/LvrtEventTree.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"
#include "ui/test/ridethrough/lvrt/session/LvrtLiveEventScan.h"

#include <QComboBox>
#include <QTimer>
#include <QtTest>

// A dip streamed by the fake analyser on 127.0.0.1 through the stream, power and store threads:
// the live scan lists it while the analyser still streams, and the full scan of the finished
// recording finds the same event.
class TestLvrtLiveDip : public QObject
{
    Q_OBJECT

private slots:
    void dipIsListedBeforeStopAndFullScanAgrees();
};

void TestLvrtLiveDip::dipIsListedBeforeStopAndFullScanAgrees()
{
    // First, so that it outlives the threads that log.
    LogLines log;
    const QString path = TestPaths::freshDir(QStringLiteral("livedip")) + "/LVRT.h5";

    // 230 V on every phase; U1 falls to half for 300 ms from about 1 s on. Six seconds of stream
    // in real time, so the test can look at the list while the analyser is still sending.
    constexpr int kBlocks = 1200;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.setPacing(FakeAnalyser::RealTime);
    fake.setFrameLimit(kBlocks + 1);
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    fake.frames().setDip(64 + 12800, 64 + 12800 + 3840, 0.5, 0x1);

    LvrtTcpThread streamThread;
    PowerThread powerThread;
    LvrtStoreThread storeThread;
    LvrtTcpWorker* stream = streamThread.worker();
    LvrtStoreWorker* store = storeThread.worker();
    QVERIFY(stream && store && powerThread.worker);
    connect(stream, &StreamLinkWorker::dataReceived, powerThread.worker, &PowerWorker::processPacket,
            Qt::QueuedConnection);
    connect(powerThread.worker, &PowerWorker::blockReady, store, &LvrtStoreWorker::onStoreBlock,
            Qt::QueuedConnection);
    int connected = 0;
    QObject receiver;
    connect(stream, &StreamLinkWorker::connected, &receiver, [&] { ++connected; }, Qt::QueuedConnection);

    // The page's event members, list and live scan.
    QList<LvrtEvent> events;
    QList<LvrtCaptureCondition> conditions;
    LvrtCaptureCondition live;
    live.name = "Live";
    live.Edy = 200.0;
    live.Edl = 0.0;  // no reactive-current response asked of the fake
    live.Ep = 0.0;
    conditions << live;
    int currentEvent = -1;
    double eventTimes[4] = {};
    double editMarks[4] = {};
    bool editMarkMoved[4] = {};
    QSet<int> ticked;
    int filter = -1;
    LvrtEventTree tree;
    LvrtEventList::setupTree(&tree);
    QComboBox combo;
    LvrtEventList::Page listPage;
    listPage.events = &events;
    listPage.conditions = &conditions;
    listPage.currentEvent = &currentEvent;
    listPage.eventTimes = eventTimes;
    listPage.editMarks = editMarks;
    listPage.editMarkMoved = editMarkMoved;
    listPage.tickedEvents = &ticked;
    listPage.filterCondition = &filter;
    listPage.tree = &tree;
    listPage.filterCombo = &combo;
    listPage.store = [store] { return store; };
    LvrtEventList list(listPage);
    list.connectWidgets();
    bool running = false;
    LvrtLiveEventScan::Page scanPage;
    scanPage.store = [store] { return store; };
    scanPage.conditions = [&] { return conditions; };
    scanPage.running = [&] { return running; };
    scanPage.rowAdded = [&](int i) { list.onLiveRowAdded(i); };
    scanPage.rowChanged = [&](int i) { list.onLiveRowChanged(i); };
    scanPage.titleChanged = [&](int i) { list.onLiveTitleChanged(i); };
    LvrtLiveEventScan scan(events, scanPage);
    QTimer tick;
    tick.setInterval(200);
    connect(&tick, &QTimer::timeout, &receiver, [&] { scan.onLiveScanTick(); });

    emit stream->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(connected, 1);
    emit powerThread.requestInit(12800, stream->pairCount());
    bool started = false;
    QMetaObject::invokeMethod(
        store,
        [&] {
            PqCaptureConfig config = store->captureConfig();
            config.enabled = false;
            store->setCaptureConfig(config);
            started = store->StoreInit(path, 6, 12800);
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(started);
    list.rebuildEventList();
    running = true;
    scan.initLiveEventScan(false);
    tick.start();
    emit stream->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));

    // Listed and finished while the analyser still streams.
    QTRY_VERIFY_WITH_TIMEOUT(log.count("[LVRTEvt] LIVE-FINALIZE") == 1, 20000);
    QVERIFY(fake.isStreaming());
    QCOMPARE(events.size(), 1);
    QVERIFY(events[0].complete);
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.topLevelItem(0)->text(1), QStringLiteral("[Live] Event 1  [U1]"));
    QCOMPARE(currentEvent, 0);
    // The onset was listed before the event was finished.
    const QStringList lines = log.lines();
    int newAt = -1;
    int finalAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (newAt < 0 && lines[i].contains("[LVRTEvt] LIVE-DROP-MARK new idx=0"))
            newAt = i;
        if (finalAt < 0 && lines[i].contains("[LVRTEvt] LIVE-FINALIZE"))
            finalAt = i;
    }
    QVERIFY(newAt >= 0 && newAt < finalAt);
    // The dip starts on the analyser's row 12864, store sample 12800; the half-voltage RMS of
    // one cycle reaches 200 V some samples later.
    QVERIFY2(events[0].t0 > 12800 && events[0].t0 < 12800 + 256, qPrintable(QString::number(events[0].t0)));

    // Stop: the analyser is told, the recording closed, and the full scan agrees.
    emit stream->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    QTRY_VERIFY(!fake.isStreaming());
    tick.stop();
    running = false;
    scan.resetLiveEventScan();
    QMetaObject::invokeMethod(store, [&] { store->stopRecording(); }, Qt::BlockingQueuedConnection);
    emit stream->requestDisconnect();

    const QList<LvrtEvent> full = LvrtFullScan::scanRecording(store, conditions, {12});
    QCOMPARE(full.size(), 1);
    QCOMPARE(full[0].t0, events[0].t0);
    QCOMPARE(full[0].t1, events[0].t1);
    QCOMPARE(full[0].t2, events[0].t2);
    QCOMPARE(full[0].t3, events[0].t3);
    QCOMPARE(full[0].complete, events[0].complete);
    QCOMPARE(full[0].conditionIndex, events[0].conditionIndex);
    QCOMPARE(full[0].droppedMask, events[0].droppedMask);
}

QTEST_MAIN(TestLvrtLiveDip)
#include "tst_LvrtLiveDip.moc"
