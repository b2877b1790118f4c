// The Z512 page's session against the fake analyser on 127.0.0.1: the link checks, a timed run
// recorded into "vuviV512.db" and read back with Python's sqlite3 (row count, keys, the texts of
// sample rows, the RMS header row and the RMS rows), a stream with garbage and a broken frame,
// an identification that names no Z512, and the record file when the store cannot be prepared.
#include "tests/ui/test/fast/PythonSqlite.h"

#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakeZ512Frames.h"
#include "ui/test/fast/session/Z512Session.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

using Failure = Z512Session::Failure;

QString field(float v)
{
    return QString::number(double(v), 'f', 3);
}

// A session linked to a fake that speaks the Z512 stream.
struct Rig
{
    FakeAnalyser fake;
    Z512Session session;
    QList<Failure> failures;

    Rig()
    {
        fake.speakZ512(4, 10);
        fake.listen();
        QObject::connect(&session, &Z512Session::failed, &session,
                         [this](Failure f, const QString&) { failures << f; });
    }
    bool connect() { return session.connectDevice(fake.address(), QString::number(fake.port())); }
    // A run of `seconds` with the selection; true once the store is open for browsing again.
    bool run(double seconds, const QList<int>& selection)
    {
        QSignalSpy ready(&session, &Z512Session::storeReady);
        QSignalSpy stopped(&session, &Z512Session::stopped);
        if (!session.start(seconds, selection))
            return false;
        return stopped.wait(int(seconds * 1000) + 5000) && (ready.size() > 0 || ready.wait(10000));
    }
};

} // namespace

class TestZ512Session : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(QStringLiteral("vuviV512.db"));
        QDir(QStringLiteral("vuviV512.db")).removeRecursively();
        QFile::remove(QStringLiteral("vuviV512.csv"));
    }

    void linkChecks_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");  // "closed": a port nobody listens on
        QTest::addColumn<Failure>("failure");
        QTest::newRow("port not a number") << "127.0.0.1" << "50x" << Failure::PortInvalid;
        QTest::newRow("port above 65535") << "127.0.0.1" << "70000" << Failure::PortInvalid;
        QTest::newRow("address not IPv4") << "analyser.local" << "5025" << Failure::AddressInvalid;
        QTest::newRow("IPv6 address") << "::1" << "5025" << Failure::AddressInvalid;
        QTest::newRow("nobody listening") << "127.0.0.1" << "closed" << Failure::ConnectTimeout;
    }

    void linkChecks()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(Failure, failure);
        if (port == QLatin1String("closed")) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = QString::number(probe.serverPort());
        }
        Rig rig;
        QVERIFY(!rig.session.connectDevice(ip, port));
        QCOMPARE(rig.failures, QList<Failure>{failure});
        QVERIFY(!rig.session.isConnected());
        QVERIFY(!rig.session.socket);
    }

    void startWithoutLinkIsRefused()
    {
        Rig rig;
        QVERIFY(!rig.session.start(2, {0}));
        QCOMPARE(rig.failures, QList<Failure>{Failure::NotConnected});
    }

    void timedRunRecordsSampleAndRmsRows()
    {
        Rig rig;
        QVERIFY(rig.connect());
        const int before = rig.fake.commands().size();
        QVERIFY(rig.run(2.0, {0, 7, 76}));
        QVERIFY2(rig.failures.isEmpty(), qPrintable(QString::number(int(rig.failures.value(0)))));
        QCOMPARE(rig.fake.commands().mid(before),
                 (QStringList{":WAV:DTXE OFF;", ":WAV:RMSE OFF;",
                              ":INPut:VOLTage:AUTO:ALL OFF;:INPut:CURRent:AUTO:ALL OFF;:MEASure:SAMPling 100;"
                              ":WAVEFORM:MODE MODE2;*IDN?",
                              ":WAV:DTXE ON;", ":WAV:RMSE ON;", ":WAV:DTXE OFF;", ":WAV:RMSE OFF;"}));
        QCOMPARE(rig.session.elementCount, 4);

        const QString db = rig.session.storePath();
        const int frames = rig.fake.framesSent();
        QVERIFY2(frames >= 30 && frames <= 50, qPrintable(QString::number(frames)));
        // Every row but the first of the run is stored, at keys 0, 1, … in order.
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MIN(x), MAX(x) FROM data_points");
        QCOMPARE(summary.at(0).toArray().at(0).toInt(), frames * 50 - 1);
        QCOMPARE(summary.at(0).toArray().at(1).toDouble(), 0.0);
        QCOMPARE(summary.at(0).toArray().at(2).toDouble(), double(frames * 50 - 2));
        QCOMPARE(qint64(rig.session.sampleCount), qint64(frames) * 50);

        // The rows' texts: a time one millisecond apart, then the eight columns, each closed by
        // a comma; key k holds row k + 1 of the stream.
        static const QRegularExpression form(
            QStringLiteral(R"(^(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3}),((-?\d+\.\d{3},){8})$)"));
        const QJsonArray rows = PythonSqlite::query(db, "SELECT x, y FROM data_points WHERE x IN (0, 1, 999) ORDER BY x");
        QCOMPARE(rows.size(), 3);
        QDateTime previous;
        for (const QJsonValue& value : rows) {
            const qint64 key = qint64(value.toArray().at(0).toDouble());
            const QString y = value.toArray().at(1).toString();
            const QRegularExpressionMatch m = form.match(y);
            QVERIFY2(m.hasMatch(), qPrintable(y));
            QStringList expected;
            for (int c = 0; c < 8; ++c)
                expected << field(FakeZ512Frames::value(c, key + 1));
            QCOMPARE(m.captured(2), expected.join(QLatin1Char(',')) + QLatin1Char(','));
            const QDateTime time = QDateTime::fromString(m.captured(1), "yyyy-MM-dd hh:mm:ss:zzz");
            QVERIFY(time.isValid());
            if (key == 1)
                QCOMPARE(previous.msecsTo(time), 1);
            if (key == 999)
                QCOMPARE(previous.msecsTo(time), 998);
            previous = time;
        }

        // RMS: the header row lists the recorded quantities; every RMS frame is a row at the key
        // after the latest sample row, with the latest row's time and one field per quantity.
        const QJsonArray rms = PythonSqlite::query(db, "SELECT x, y FROM rms_points ORDER BY id");
        QCOMPARE(rms.first().toArray().at(0).toDouble(), 0.0);
        QCOMPARE(rms.first().toArray().at(1).toString(), QStringLiteral("0,7,76"));
        QCOMPARE(rms.size() - 1, rig.fake.z512RmsFramesSent());
        QVERIFY(rms.size() >= 4);
        for (int m = 0; m + 1 < rms.size(); ++m) {
            const QJsonArray row = rms.at(m + 1).toArray();
            QCOMPARE(row.at(0).toDouble(), double(500 * (m + 1) - 1));
            const QStringList parts = row.at(1).toString().split(QLatin1Char(','));
            QCOMPARE(parts.size(), 5);
            QCOMPARE(parts.mid(1, 3), (QStringList{field(FakeZ512Frames::rmsValue(0, m)),
                                                   field(FakeZ512Frames::rmsValue(7, m)),
                                                   field(FakeZ512Frames::rmsValue(76, m))}));
        }
        // Both keys are indexed for browsing.
        QCOMPARE(PythonSqlite::query(db, "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
                 (QJsonArray{QJsonArray{"idx_dp_id"}, QJsonArray{"idx_rms_id"}}));
    }

    void damagedStreamLosesOnlyTheBrokenFrame_data()
    {
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<bool>("broken");
        QTest::newRow("garbage between frames") << true << false;
        QTest::newRow("a frame cut short") << false << true;
        QTest::newRow("both") << true << true;
    }

    void damagedStreamLosesOnlyTheBrokenFrame()
    {
        QFETCH(bool, garbage);
        QFETCH(bool, broken);
        Rig rig;
        if (garbage)
            rig.fake.injectGarbage(5, QByteArray("\xA5\x01noise\x5A\n\0\xFF", 11));
        if (broken)
            rig.fake.breakZ512Frame(8, 400);
        QVERIFY(rig.connect());
        QVERIFY(rig.run(1.0, {}));
        const int frames = rig.fake.framesSent();
        const int lost = broken ? 1 : 0;
        QCOMPARE(PythonSqlite::query(rig.session.storePath(), "SELECT COUNT(*) FROM data_points")
                     .at(0).toArray().at(0).toInt(),
                 (frames - lost) * 50 - 1);
        QCOMPARE(rig.session.reader.framesRead(), qint64(frames - lost));
        QCOMPARE(rig.session.reader.resyncs(), (garbage ? 1 : 0) + lost);
        // No RMS quantity chosen: the header row is empty and the RMS stream was never asked for.
        QVERIFY(!rig.fake.commands().contains(":WAV:RMSE ON;"));
        QCOMPARE(PythonSqlite::query(rig.session.storePath(), "SELECT y FROM rms_points"),
                 QJsonArray{QJsonArray{""}});
    }

    void identityWithoutZ512ChannelsStartsNothing()
    {
        Rig rig;
        rig.fake.setIdentity("ZANTOR,T412-25A-240A,SN1,V1\n");
        QVERIFY(rig.connect());
        QSignalSpy failed(&rig.session, &Z512Session::failed);
        QVERIFY(rig.session.start(2, {0}));
        QVERIFY(failed.wait(3000));
        QCOMPARE(rig.failures, QList<Failure>{Failure::IdentityUnreadable});
        QCOMPARE(rig.session.phase(), Z512Session::Phase::Idle);
        QVERIFY(!rig.fake.commands().contains(":WAV:DTXE ON;"));
        QVERIFY(!QFile::exists(rig.session.storePath()));
    }

    void slowIdentificationReplyStillStartsTheRun()
    {
        // The analyser answers the set-up line 600 ms late, well inside the start's wait of
        // kReplyWaitMs: the run starts with the channels the late reply names and records.
        Rig rig;
        QVERIFY(rig.connect());
        rig.fake.delayReply(QStringLiteral(":INPut:VOLTage:AUTO:ALL OFF"), 600);
        QSignalSpy started(&rig.session, &Z512Session::started);
        QSignalSpy ready(&rig.session, &Z512Session::storeReady);
        QVERIFY(rig.session.start(1, {0}));
        QVERIFY(started.wait(5000));
        QCOMPARE(rig.session.phase(), Z512Session::Phase::Running);
        QCOMPARE(rig.session.elementCount, 4);
        QTRY_VERIFY(rig.fake.commands().contains(":WAV:DTXE ON;"));
        QVERIFY(ready.count() > 0 || ready.wait(10000));
        QCOMPARE(rig.failures, QList<Failure>{});
        const qint64 rows = qint64(rig.session.sampleCount) - 1;
        QVERIFY2(rows > 500, qPrintable(QString::number(rows)));
        QCOMPARE(PythonSqlite::query(rig.session.storePath(), "SELECT COUNT(*) FROM data_points")
                     .at(0).toArray().at(0).toInteger(), rows);
    }

    void storeThatCannotBePreparedRecordsIntoTheRecordFile()
    {
        Rig rig;
        QVERIFY(QDir().mkdir(rig.session.storePath()));  // a folder where the store would be
        QVERIFY(rig.connect());
        QSignalSpy stopped(&rig.session, &Z512Session::stopped);
        QVERIFY(rig.session.start(1.0, {0}));
        QVERIFY(stopped.wait(6000));
        QCOMPARE(rig.failures, QList<Failure>{Failure::StoreNotPrepared});
        QFile record(QStringLiteral("vuviV512.csv"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = record.readAll().split('\n');
        QCOMPARE(lines.first(), QByteArray("Time,U1,I1,U2,I2,U3,I3,U4,I4"));
        // Every row, the first of the run too; nine fields each, no comma at the end.
        QCOMPARE(lines.size() - 2, rig.fake.framesSent() * 50);
        QCOMPARE(lines.at(1).split(',').size(), 9);
        QCOMPARE(lines.at(1).split(',').at(1), field(FakeZ512Frames::value(0, 0)).toLatin1());
        QVERIFY(!rig.session.databaseOpen);
    }
};

QTEST_GUILESS_MAIN(TestZ512Session)
#include "tst_Z512Session.moc"
