#include "stream/LvrtTcpThread.h"
#include "stream/LvrtTcpWorker.h"
#include "stream/PowerResult.h"
#include "stream/PowerThread.h"
#include "stream/PowerWorker.h"
#include "store/Hdf5Reader.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"

#include <QtTest>

#include <cmath>

// The whole recording road on 127.0.0.1: fake analyser -> stream worker -> power worker -> store
// worker -> "LVRT.h5", each stage in its own thread, wired by queued signals as a page wires them.
class TestStoreLoopback : public QObject
{
    Q_OBJECT

private slots:
    void dipIsRecordedEndToEnd();
};

void TestStoreLoopback::dipIsRecordedEndToEnd()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("loopback"));
    const QString path = dir + "/LVRT.h5";

    // The analyser's first frame only sets the counter baseline, so store sample k is analyser
    // row 64 + k. A 200 ms dip to half voltage on U1 from store sample 12800 (1 s).
    constexpr int kBlocks = 600;
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.setPacing(FakeAnalyser::AsFastAsRead);
    fake.setFrameLimit(kBlocks + 1);
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    fake.frames().setDip(64 + 12800, 64 + 12800 + 2560, 0.5, 0x1);

    LvrtTcpThread streamThread;
    PowerThread powerThread;
    LvrtStoreThread storeThread;
    LvrtTcpWorker* stream = streamThread.worker();
    LvrtStoreWorker* store = storeThread.worker();
    connect(stream, &StreamLinkWorker::dataReceived, powerThread.worker, &PowerWorker::processPacket,
            Qt::QueuedConnection);
    connect(powerThread.worker, &PowerWorker::blockReady, store, &LvrtStoreWorker::onStoreBlock,
            Qt::QueuedConnection);
    int connected = 0;
    quint64 stored = 0;
    QObject receiver;
    connect(stream, &StreamLinkWorker::connected, &receiver, [&] { ++connected; }, Qt::QueuedConnection);
    connect(store, &LvrtStoreWorker::storeProgress, &receiver, [&](quint64 total) { stored = total; },
            Qt::QueuedConnection);

    emit stream->requestConnect(fake.address(), QString::number(fake.port()));
    QTRY_COMPARE(connected, 1);
    emit powerThread.requestInit(12800, stream->pairCount());
    bool started = false;
    QMetaObject::invokeMethod(store, [&] { started = store->StoreInit(path, 6, 12800); },
                              Qt::BlockingQueuedConnection);
    QVERIFY(started);
    emit stream->requestSendCommand(QStringLiteral(":WAV:DTXE ON;\n"));
    QTRY_COMPARE_WITH_TIMEOUT(stored, quint64(kBlocks * 64), 30000);
    emit stream->requestSendCommand(QStringLiteral(":WAV:DTXE OFF;\n"));
    QTRY_VERIFY(!fake.isStreaming());
    QMetaObject::invokeMethod(store, [&] { store->stopRecording(); }, Qt::BlockingQueuedConnection);
    emit stream->requestDisconnect();

    Hdf5Reader reader;
    QVERIFY(reader.open(path));
    // k blocks of 64 samples in every sample dataset.
    QCOMPARE(reader.rawSamples(), qint64(kBlocks * 64));
    QCOMPARE(reader.rmsSamples(), qint64(kBlocks * 64));
    QVERIFY(reader.checkSampleCount(kBlocks * 64));

    // One frequency row per 256 samples, from sample 0 on.
    QList<float> freq;
    int freqRows = 0;
    QVERIFY(reader.readFrequency(freq, freqRows));
    QCOMPARE(freqRows, kBlocks / 4);
    QVERIFY(std::abs(freq[freqRows - 1] - 50.0f) < 0.05f);

    // The samples themselves: U1 of a row as the analyser sent it.
    QList<float> raw;
    QVERIFY(reader.readRawRange(1000, 1001, raw));
    QVERIFY(std::abs(raw[0] - float(fake.frames().value(0, 64 + 1000))) < 0.05f);

    // The pyramid cache, complete.
    QList<float> rawL1, rawL2, rmsL1, rmsL2;
    QList<qint64> idx;
    qint64 rawL1Rows = 0, rawL2Rows = 0, rmsL1Rows = 0, rmsL2Rows = 0;
    QVERIFY(reader.readCacheAll(rawL1, rawL2, rmsL1, idx, rmsL2, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows));
    QCOMPARE(rawL1Rows, qint64(kBlocks * 64 / 10));
    QCOMPARE(rawL2Rows, qint64(kBlocks * 64 / 1280));
    QCOMPARE(rmsL1Rows, qint64(kBlocks * 64 / 128));
    QCOMPARE(rmsL2Rows, qint64(kBlocks * 64 / 1280));

    // One dip on U1. The RMS of a one-period window (256 samples) falls under 90 % about 65
    // samples into the dip and recovers about 190 samples after it, so on level 1 (128 samples
    // per point) the event starts at the dip's own point and ends two points after the dip.
    QList<PqEvent> events;
    QVERIFY(reader.readEvents(events));
    QCOMPARE(events.size(), 1);
    const PqEvent& dip = events[0];
    QCOMPARE(dip.type, 1);
    QCOMPARE(dip.channelMask, 1);
    QCOMPARE(dip.startSample, qint64(12800));
    QCOMPARE(dip.endSample, qint64(12800 + 2560 + 256));
    QVERIFY2(std::abs(dip.magnitude - 50.0) < 1.0, qPrintable(QString::number(dip.magnitude)));
    QCOMPARE(dip.severity, 2);
    QCOMPARE(dip.startEpochMs, store->recordingStartMs() + 1000);
}

QTEST_GUILESS_MAIN(TestStoreLoopback)
#include "tst_StoreLoopback.moc"
