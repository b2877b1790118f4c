// The fast-sampling page's session against the fake analyser on 127.0.0.1: a timed run recorded
// into "data.db" and read back with Python's sqlite3 (row count, keys, the 37 fields of a row),
// the power worker's pairs taken from the analyser's set-up reply, a stop entered again while it
// runs, a saved copy of the recording that opens for browsing, and a long recording whose min/max
// summary is ready when it opens for browsing after Stop.
#include "tests/ui/test/fast/PythonSqlite.h"

#include "tests/support/FakeAnalyser.h"
#include "ui/test/fast/session/FastSamplingSession.h"
#include "ui/test/fast/store/SampleSummary.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "stream/TcpWorker.h"
#include "ui/test/fast/session/PowerThreadFast.h"
#include "stream/PowerWorker.h"

namespace {

using Failure = FastSamplingSession::Failure;

struct Rig
{
    FakeAnalyser fake;
    FastSamplingSession session;
    QList<Failure> failures;

    Rig()
    {
        fake.listen();
        QObject::connect(&session, &FastSamplingSession::failed, &session,
                         [this](Failure f, const QString&) { failures << f; });
    }
    bool connect()
    {
        QSignalSpy link(&session, &FastSamplingSession::linkChanged);
        return session.connectDevice(fake.address(), QString::number(fake.port())) && link.wait(5000)
            && session.isConnected();
    }
    // A run of `seconds`; true once it stopped and the recording is open for browsing.
    bool run(int seconds)
    {
        QSignalSpy ready(&session, &FastSamplingSession::storeReadyChanged);
        QSignalSpy stopped(&session, &FastSamplingSession::stopped);
        if (!session.comm_start(seconds))
            return false;
        return stopped.wait(seconds * 1000 + 5000) && (ready.size() > 0 || ready.wait(10000));
    }
};

} // namespace

class TestFastSamplingSession : public QObject
{
    Q_OBJECT

private slots:
    // The set-up reply is read until it is complete, not only what came within the fixed wait
    // after the set-up line: an analyser whose replies come 300 ms late is connected.
    void lateSetupReplyStillConnects()
    {
        Rig rig;
        rig.fake.delayReply(QStringLiteral(":WAVeform:MODE?"), 300);
        QVERIFY(rig.connect());
        QVERIFY(rig.failures.isEmpty());
    }

    void timedRunRecordsEverySampleAfterTheFirstCycle()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.run(10));
        QVERIFY2(rig.failures.isEmpty(), qPrintable(QString::number(int(rig.failures.value(0)))));
        QVERIFY(rig.fake.commands().contains(QStringLiteral(":WAV:DTXE ON;")));
        QCOMPARE(rig.fake.commands().last(), QStringLiteral(":WAV:DTXE OFF;"));

        // The analyser's set-up reply names its pairs; the power worker cuts packets for them.
        QCOMPARE(rig.session.pairs, 6);

        const QString db = rig.session.storePath();
        QCOMPARE(QFileInfo(db).fileName(), QStringLiteral("data.db"));
        const qint64 counted = qint64(rig.session.sampleCount);
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MIN(x), MAX(x) FROM data_points");
        const qint64 rows = summary.at(0).toArray().at(0).toInteger();
        // Ten seconds at 12 800 samples a second, less the first cycle, which is not stored.
        QVERIFY2(rows > 120000 && rows < 136000, qPrintable(QString::number(rows)));
        QCOMPARE(rows, counted - 256);
        QCOMPARE(summary.at(0).toArray().at(1).toDouble(), 1.0);
        QCOMPARE(summary.at(0).toArray().at(2).toDouble(), double(rows));

        // 37 fields: the time with six digits after its last colon (milliseconds and the
        // thousandths of one), then 36 values with three decimals each.
        static const QRegularExpression time(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{6}$)"));
        static const QRegularExpression value(QStringLiteral(R"(^-?\d+\.\d{3}$)"));
        const QJsonArray sample = PythonSqlite::query(db, "SELECT x, y FROM data_points WHERE x IN (1, 2, 12800) ORDER BY x");
        QCOMPARE(sample.size(), 3);
        QStringList times;
        for (const QJsonValue& row : sample) {
            const QStringList fields = row.toArray().at(1).toString().split(QLatin1Char(','));
            QCOMPARE(fields.size(), 37);
            QVERIFY2(time.match(fields.at(0)).hasMatch(), qPrintable(fields.at(0)));
            for (int k = 1; k < 37; ++k)
                QVERIFY2(value.match(fields.at(k)).hasMatch(), qPrintable(QString::number(k) + ": " + fields.at(k)));
            times << fields.at(0);
        }
        // One sample is 0.078125 ms: keys 1 and 2 are 0.078 ms apart, key 12800 a second after key 0.
        QCOMPARE(times.at(0).right(3), QStringLiteral("078"));
        QCOMPARE(times.at(1).right(3), QStringLiteral("156"));
        const QDateTime first = QDateTime::fromString(times.at(0).left(23), "yyyy-MM-dd hh:mm:ss:zzz");
        const QDateTime later = QDateTime::fromString(times.at(2).left(23), "yyyy-MM-dd hh:mm:ss:zzz");
        QCOMPARE(first.msecsTo(later), 1000);
    }

    void stopEnteredAgainReturnsAtOnce()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy started(&rig.session, &FastSamplingSession::started);
        QSignalSpy stopped(&rig.session, &FastSamplingSession::stopped);
        const int offBefore = rig.fake.commands().count(QStringLiteral(":WAV:DTXE OFF;"));
        QVERIFY(rig.session.comm_start(0));
        QVERIFY(started.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(rig.session.sampleCount > 1000, 5000);
        // A second stop while the first waits for the last blocks neither blocks nor stops twice.
        rig.session.comm_stop();
        QVERIFY(rig.session.isStopping());
        rig.session.comm_stop();
        QVERIFY(stopped.wait(5000));
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!rig.session.isStopping());
        QTRY_COMPARE(rig.fake.commands().count(QStringLiteral(":WAV:DTXE OFF;")), offBefore + 1);
    }

    // Stop on a loaded machine: the power thread is half a second behind, the stream thread gets
    // to the stop line 300 ms late and another writer holds the store for a while. "stopped" still
    // means that the stop line went out and that every row counted is stored, and the window went
    // on meanwhile (the store is let go by a timer of this thread).
    void stopOnABusyMachineStoresEveryCountedRow()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy started(&rig.session, &FastSamplingSession::started);
        QSignalSpy stopped(&rig.session, &FastSamplingSession::stopped);
        QVERIFY(rig.session.comm_start(0));
        QVERIFY(started.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(rig.session.sampleCount > 12800, 10000);

        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(rig.session.storePath());
        QVERIFY(holder.open());
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
        QTimer::singleShot(700, &rig.session, [&holder] { QSqlQuery(holder).exec(QStringLiteral("COMMIT")); });
        QMetaObject::invokeMethod(rig.session.m_powerThread->worker, [] { QThread::msleep(500); });
        QMetaObject::invokeMethod(rig.session.worker(), [] { QThread::msleep(300); });

        rig.session.comm_stop();
        QVERIFY(stopped.wait(10000));
        const qint64 counted = qint64(rig.session.sampleCount) - 256;
        QCOMPARE(rig.fake.commands().last(), QStringLiteral(":WAV:DTXE OFF;"));
        QVERIFY2(rig.failures.isEmpty(), qPrintable(QString::number(int(rig.failures.value(0)))));
        const QJsonArray summary = PythonSqlite::query(rig.session.storePath(), "SELECT COUNT(*), MAX(x) FROM data_points");
        QCOMPARE(summary.at(0).toArray().at(0).toInteger(), counted);
        QCOMPARE(summary.at(0).toArray().at(1).toInteger(), counted);
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

    void savedCopyOpensForBrowsing()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.run(1));
        const QString copy = QDir::current().absoluteFilePath("FastSampling20261218-101010.db");
        QFile::remove(copy);
        QString error;
        QVERIFY2(rig.session.saveDataAs(copy, &error), qPrintable(error));
        // The copy never replaces a file that is there.
        QVERIFY(!rig.session.saveDataAs(copy, &error));
        const qint64 rows = PythonSqlite::query(copy, "SELECT COUNT(*) FROM data_points").at(0).toArray().at(0).toInteger();
        QCOMPARE(rows, qint64(rig.session.sampleCount) - 256);

        FastSamplingSession other;
        QSignalSpy ready(&other, &FastSamplingSession::storeReadyChanged);
        QVERIFY2(other.openSampleFile(copy, &error), qPrintable(error));
        QVERIFY(ready.size() > 0 || ready.wait(10000));
        QCOMPARE(qint64(other.sampleCount), rows);
        QSignalSpy loaded(&other, &FastSamplingSession::dataLoaded);
        other.requestRange(0, double(rows));
        QVERIFY(loaded.wait(10000));
        const QList<QList<double>> values = loaded.last().at(3).value<QList<QList<double>>>();
        QCOMPARE(values.size(), 36);
        QVERIFY(!values.first().isEmpty());
    }

    // A long recording is summarised as it is written: when it opens for browsing after Stop,
    // its min/max summary is ready with it, without a build afterwards, and a zoom over the whole
    // recording reads the summary's buckets (two points each).
    void longRecordingIsSummarisedByStop()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy summarised(&rig.session.browser(), &StoreBrowser::summaryReady);
        QVERIFY(rig.run(22));
        QVERIFY2(rig.failures.isEmpty(), qPrintable(QString::number(int(rig.failures.value(0)))));
        const qint64 rows = qint64(rig.session.sampleCount) - 256;
        QVERIFY2(rows >= SampleSummary::kLeastRows, qPrintable(QString::number(rows)));
        QCOMPARE(summarised.size(), 1);
        QVERIFY(!rig.session.browser().isSummaryBuilding());
        QVERIFY(rig.session.browser().summary() && rig.session.browser().summary()->isReady());

        QSignalSpy loaded(&rig.session, &FastSamplingSession::dataLoaded);
        rig.session.requestRange(0, double(rows));
        QVERIFY(loaded.wait(10000));
        const QList<double> keys = loaded.last().at(2).value<QList<double>>();
        QCOMPARE(keys.size(), 2 * (rows / 64 + 1));
        QCOMPARE(keys.first(), 1.0);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("failure");
        QTest::newRow("port not a number") << "127.0.0.1" << "x1" << int(Failure::PortInvalid);
        QTest::newRow("port too large") << "127.0.0.1" << "70000" << int(Failure::PortInvalid);
        QTest::newRow("no IPv4 address") << "::1" << "5025" << int(Failure::AddressInvalid);
    }
    void failures()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(int, failure);
        Rig rig;
        QVERIFY(!rig.session.connectDevice(ip, port));
        QCOMPARE(rig.failures, QList<Failure>{Failure(failure)});
        QVERIFY(!rig.session.isConnecting());
        // Start without a link is refused with its own word.
        QVERIFY(!rig.session.comm_start(1));
        QCOMPARE(rig.failures.last(), Failure::NotConnected);
    }
};

QTEST_GUILESS_MAIN(TestFastSamplingSession)
#include "tst_FastSamplingSession.moc"
