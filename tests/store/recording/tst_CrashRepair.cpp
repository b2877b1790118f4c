// A writer process killed in the middle of a recording, and the repair of what it left.
#include "SyntheticRecording.h"
#include "../worker/SyntheticBlocks.h"

#include "store/H5BusyRegister.h"
#include "store/Hdf5Reader.h"
#include "store/Hdf5Writer.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingFileLock.h"
#include "store/SamplePyramid.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <hdf5.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr qint64 kRoundSamples = 3200;  // five batches of 640
constexpr int kRoundsPerFlush = 4;

// The child: records until it is killed, flushing every few rounds and reporting each flush
// on stdout once it is complete.
int runChildWriter(const QString& path)
{
    Hdf5Writer writer;
    SamplePyramid rawPyr, rmsPyr;
    SyntheticRecording::initPyramids(rawPyr, rmsPyr);
    if (!writer.create(path, 6, 12800))
        return 2;
    writer.writeStartAttributes("2026-12-17T18:00:00", "LVRT_20261217180000");
    SyntheticRecording::CacheMarks marks;
    qint64 done = 0;
    for (int round = 1;; ++round) {
        SyntheticRecording::feed(&writer, rawPyr, rmsPyr, done, kRoundSamples);
        done += kRoundSamples;
        if (round % kRoundsPerFlush == 0) {
            SyntheticRecording::appendCacheIncrement(writer, rawPyr, rmsPyr, marks);
            writer.flush();
            std::printf("flushed %lld\n", static_cast<long long>(done));
            std::fflush(stdout);
        }
        QThread::msleep(5);
    }
}

// The child of a live run: a store worker records `blocks` blocks of 64 samples as it does
// during a test (its own batches and flushes), reports them on stdout and waits to be killed.
int runChildStore(const QString& path, qint64 blocks)
{
    LvrtStoreWorker store;
    if (!store.StoreInit(path, 6, 12800))
        return 2;
    SyntheticBlocks source;
    PowerResult block;
    for (qint64 b = 0; b < blocks; ++b) {
        source.fill(block, b);
        store.onStoreBlock(block);
    }
    std::printf("fed %lld\n", static_cast<long long>(blocks * 64));
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

quint8 consistencyFlags(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0xff;
    const QByteArray head = file.read(12);
    return head.size() == 12 ? quint8(head[11]) : 0xff;
}

void checkRaw(const QList<float>& out, qint64 count)
{
    const double tolerance = SyntheticRecording::tolerance(0);
    for (qint64 k = 0; k < count; ++k) {
        for (int c = 0; c < 6; ++c) {
            if (std::fabs(out[k * 12 + 2 * c] - SyntheticRecording::raw(0, c, k)) > tolerance
                || std::fabs(out[k * 12 + 2 * c + 1] - SyntheticRecording::raw(1, c, k)) > tolerance)
                QFAIL(qPrintable(QString("raw sample %1 channel %2 differs").arg(k).arg(c)));
        }
    }
}

} // namespace

class TestCrashRepair : public QObject
{
    Q_OBJECT

private slots:
    void runKilledInItsFirstSecondStillOpens()
    {
        // One second of a run (200 blocks), far before the first periodic flush, then a kill.
        const QString path = TestPaths::freshDir("early-kill") + "/LVRT.h5";
        QProcess child;
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {"--child-store", path, "200"});
        QVERIFY(child.waitForStarted(10000));
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (!out.contains('\n') && timer.elapsed() < 30000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            out += child.readAllStandardOutput();
        }
        QCOMPARE(out.trimmed(), QByteArray("fed 12800"));
        child.kill();
        QVERIFY(child.waitForFinished(10000));

        // The file opens, and holds at least the first batch, sample for sample.
        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QVERIFY2(reader.rawSamples() >= 640, qPrintable(QString::number(reader.rawSamples())));
        QList<float> raw;
        QVERIFY(reader.readRawRange(0, 640, raw));
        SyntheticBlocks source;
        PowerResult block;
        for (qint64 k = 0; k < 640; k += 64) {
            source.fill(block, k / 64);
            for (int j = 0; j < 64; ++j)
                QVERIFY(std::fabs(raw[(k + j) * 12] - float(block.u[0][j])) < 1e-3);
        }
        QString start;
        QVERIFY(reader.readStartTime(start));
    }

    void killedWriterLeavesARepairableFile()
    {
        const QString path = TestPaths::freshDir("crash") + "/LVRT.h5";
        QProcess child;
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {"--child-writer", path});
        QVERIFY(child.waitForStarted(10000));

        // Wait for three flushes.
        qint64 flushed = 0;
        QByteArray pending;
        QElapsedTimer timer;
        timer.start();
        while (flushed < 3 * kRoundsPerFlush * kRoundSamples && timer.elapsed() < 30000) {
            child.waitForReadyRead(1000);
            pending += child.readAllStandardOutput();
            while (pending.contains('\n')) {
                const int end = pending.indexOf('\n');
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("flushed "))
                    flushed = line.mid(8).toLongLong();
            }
            QVERIFY2(child.state() == QProcess::Running, "the child writer stopped by itself");
        }
        QVERIFY(flushed >= 3 * kRoundsPerFlush * kRoundSamples);

        // While the writer lives: its file can be read up to the last flush, and nothing may
        // reopen it for writing or clear its flags.
        QVERIFY(RecordingFileLock::isLockedByWriter(path));
        QVERIFY((consistencyFlags(path) & 0x05) != 0);
        {
            Hdf5Reader reader;
            QVERIFY(reader.open(path));
            QVERIFY(reader.rawSamples() >= flushed);
            QList<float> raw;
            QVERIFY(reader.readRawRange(0, flushed, raw));
            checkRaw(raw, flushed);
        }
        {
            Hdf5Writer repair;
            QVERIFY(!repair.openForRepair(path));
            QVERIFY((consistencyFlags(path) & 0x05) != 0);
            Hdf5Writer second;
            QVERIFY(!second.create(path, 6, 12800));
        }

        // Let the child write some more that it never flushes, then kill it.
        QThread::msleep(30);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        pending += child.readAllStandardOutput();
        for (const QByteArray& line : pending.split('\n')) {
            if (line.startsWith("flushed "))
                flushed = line.mid(8).toLongLong();
        }

        // What the crash left: write flags set, and HDF5 refuses to open it for writing.
        QVERIFY(!RecordingFileLock::isLockedByWriter(path));
        QCOMPARE(consistencyFlags(path) & 0x05, 0x05);
        H5E_auto2_t func = nullptr;
        void* data = nullptr;
        H5Eget_auto2(H5E_DEFAULT, &func, &data);
        H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
        const hid_t plain = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        H5Eset_auto2(H5E_DEFAULT, func, data);
        QVERIFY(plain < 0);

        // Rebuild the pyramids from the samples, as an import without a usable cache does.
        SamplePyramid rawPyr, rmsPyr;
        SyntheticRecording::initPyramids(rawPyr, rmsPyr);
        qint64 samples = 0;
        {
            Hdf5Reader reader;
            QVERIFY(reader.open(path));
            samples = reader.rawSamples();
            QVERIFY(samples >= flushed);
            QList<float> raw, rms;
            QVERIFY(reader.readRawRange(0, samples, raw));
            QVERIFY(reader.readRmsRange(0, samples, rms));
            rawPyr.appendRows(raw.constData(), samples);
            rmsPyr.appendRows(rms.constData(), samples);
        }

        // Repair: the stale flags are cleared and the cache rewritten.
        Hdf5Writer repair;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("h5clear -s"));
        QVERIFY(repair.openForRepair(path));
        QVERIFY(isH5FileBusy(path));
        QVERIFY(repair.rewriteCache(&rawPyr, &rmsPyr));
        repair.close();
        QCOMPARE(consistencyFlags(path) & 0x05, 0);

        // Every flushed sample is readable, with the RMS NaN where they were written.
        Hdf5Reader reader;
        QVERIFY(reader.open(path));
        QCOMPARE(reader.rawSamples(), samples);
        QVERIFY(reader.checkSampleCount(quint64(samples)));
        QList<float> raw;
        QVERIFY(reader.readRawRange(0, flushed, raw));
        checkRaw(raw, flushed);
        QList<float> rms;
        QVERIFY(reader.readRmsRange(0, flushed, rms));
        QVERIFY(std::isnan(rms[0]));
        QVERIFY(std::fabs(rms[300 * 24] - SyntheticRecording::rms(0, 0, 300)) < 1e-3);
        QList<float> frequency;
        int count = 0;
        QVERIFY(reader.readFrequency(frequency, count));
        QVERIFY(count >= flushed / 256);
        QString start;
        QVERIFY(reader.readStartTime(start));
        QCOMPARE(start, QString("2026-12-17T18:00:00"));
        QList<float> a, b, c, e;
        QList<qint64> d;
        qint64 rawL1Rows = 0, rawL2Rows = 0, rmsL1Rows = 0, rmsL2Rows = 0;
        QVERIFY(reader.readCacheAll(a, b, c, d, e, rawL1Rows, rawL2Rows, rmsL1Rows, rmsL2Rows));
        QCOMPARE(rawL1Rows, samples / 10);
        QCOMPARE(rmsL1Rows, samples / 128);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child-writer") == 0)
        return runChildWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], "--child-store") == 0)
        return runChildStore(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    QCoreApplication app(argc, argv);
    TestCrashRepair test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CrashRepair.moc"
