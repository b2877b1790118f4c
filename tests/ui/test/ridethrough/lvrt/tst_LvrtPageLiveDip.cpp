#include "tests/ui/test/ridethrough/session/LogLines.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/support/FakeAnalyser.h"

#include "platform/Registry.h"
#include "store/LvrtStoreThread.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/session/LvrtFullScan.h"
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

#include <QAction>
#include <QDir>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The LVRT page against the fake analyser: a dip streamed during the test is listed by the page
// while it still records, and the scan of the finished recording finds the same event.
class TestLvrtPageLiveDip : public QObject
{
    Q_OBJECT

private slots:
    void dipListedBeforeStop();
};

void TestLvrtPageLiveDip::dipListedBeforeStop()
{
    LogLines log;  // first, so that it outlives the page's threads
    Registry::remove(QStringLiteral("LVRT"));
    // One condition, no reactive-current response and no power level asked of the fake.
    Registry::setValue(QStringLiteral("LVRTEvents"), QStringLiteral("Live|200.0,230.0,0.0,0.0,50.00,100.0,1"));

    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    // U1 at half voltage for 300 ms from about 1 s into the recording.
    fake.frames().setDip(64 + 12800, 64 + 12800 + 3840, 0.5, 0x1);

    MessageBoxCatcher boxes;
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    auto page = std::make_unique<LVRT>(QString(), ip, port, nullptr);
    page->resize(1600, 1000);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->session()->eventState().conditions.size(), 1);

    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    page->m_timingSpin->setValue(6);
    page->m_startAction->trigger();
    QVERIFY(page->session()->isAcquiring());

    QTRY_VERIFY_WITH_TIMEOUT(log.count("[LVRTEvt] LIVE-FINALIZE") >= 1, 15000);
    QVERIFY(page->session()->isAcquiring());
    QVERIFY(fake.isStreaming());
    QCOMPARE(page->session()->eventState().events.size(), 1);
    const LvrtEvent live = page->session()->eventState().events[0];
    QVERIFY(live.complete);
    QCOMPARE(page->m_eventTree->topLevelItemCount(), 1);
    // The dropped channel by its name in the channel list.
    QCOMPARE(page->m_eventTree->topLevelItem(0)->text(1), QStringLiteral("[Live] Event 1  [Urms1]"));
    QCOMPARE(page->session()->eventState().currentEvent, 0);
    // The selected row shows the finished event's marks as found, not the onset's stand-ins; the
    // chart's marks are placed from them.
    double T[4];
    normalizeEventTimes(live.t0, live.t1, live.t2, live.t3, T[0], T[1], T[2], T[3]);
    const double found[4] = {live.t0, live.t1, live.t2, live.t3};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(page->session()->eventState().editMarks[k], T[k]);
        QCOMPARE(page->m_eventTree->topLevelItem(0)->text(2 + k),
                 QStringLiteral("t%1 %2s").arg(k).arg(found[k] / 12800.0, 0, 'f', 3));
    }
    QCOMPARE(page->m_drop->eventMarkKey(2), T[2]);
    QVERIFY(page->m_drop->hasEventMarks());
    QCOMPARE(page->m_drop->eventMarkKey(0), live.t0);
    QCOMPARE(page->tickedEventIndexes(), QList<int>{0});
    page->grab().save(QDir::currentPath() + QStringLiteral("/lvrt-events-live.png"));

    page->m_stopAction->trigger();
    QVERIFY(!page->session()->isAcquiring());
    QTRY_VERIFY(!fake.isStreaming());
    QCustomPlot* plot = page->m_drop->plotQh->plot();
    const QList<int> watched = LvrtWatchedChannels::fromChannels(page->channelTicks(), plot->graphCount());
    const QList<LvrtEvent> full =
        LvrtFullScan::scanRecording(page->store(), page->session()->eventState().conditions, watched);
    QCOMPARE(full.size(), 1);
    QCOMPARE(full[0].t0, live.t0);
    QCOMPARE(full[0].t1, live.t1);
    QCOMPARE(full[0].t2, live.t2);
    QCOMPARE(full[0].t3, live.t3);
    QCOMPARE(full[0].droppedMask, live.droppedMask);
    QCOMPARE(full[0].conditionIndex, live.conditionIndex);
    // The page's own recalculation after Stop put the same event in its list.
    QCOMPARE(page->session()->eventState().events.size(), 1);
    QCOMPARE(page->session()->eventState().events[0].t0, live.t0);
    QCOMPARE(page->session()->eventState().events[0].t3, live.t3);
    page.reset();
}

QTEST_MAIN(TestLvrtPageLiveDip)
#include "tst_LvrtPageLiveDip.moc"
