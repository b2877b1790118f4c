#include "tests/support/FakeMotorAnalyser.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using Outcome = MotorRetrieval::Outcome;
using Channel = MotorRetrieval::Channel;
using Values = MotorTraceFormat::Values;
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Values)

namespace {
const QString kDuration = QStringLiteral(":MOTor:TRANsient:RTIMe?");
const QString kLength = QStringLiteral(":MOTor:TRANsient:LENGth?");
QString traceRequest(const QString& name)
{
    return QStringLiteral(":MOTor:TRANsient:TRACe ") + name + QStringLiteral(";:MOTor:TRANsient:SEND?");
}
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}

// The retrieval of recorded traces against the fake motor analyser on 127.0.0.1: the values of both
// block forms as the analyser sent them, the length and scale factors it refuses, the watchdog's
// silence limit, the user's stop, and an engine that goes while a trace is coming.
class TstMotorRetrieval : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<MotorTestEngine> engine;
    // The columns traceStored named, in order.
    QList<int> stored;
    QList<Outcome> ends;
    QList<int> progress;

    MotorRetrieval* retrieval() const { return engine->retrieval(); }
    void connectEngine()
    {
        QCOMPARE(engine->open(QStringLiteral("127.0.0.1"), QString::number(fake->port())),
                 MotorTestEngine::OpenResult::Connected);
    }
    static QList<Channel> channels(const QStringList& names)
    {
        QList<Channel> list;
        for (const QString& name : names)
            list << Channel{int(list.size()) + 1, name};
        return list;
    }
    int count(const QString& line) const { return fake->lines().count(line); }

private slots:
    void init()
    {
        qRegisterMetaType<Outcome>();
        fake = std::make_unique<FakeMotorAnalyser>();
        QVERIFY(fake->listen());
        fake->elapsed = 12.0;
        engine = std::make_unique<MotorTestEngine>(QStringLiteral("TRANsient"));
        // The transient page's table: a time column and 18 channels.
        retrieval()->table().setShape(19, 10000);
        stored.clear();
        ends.clear();
        progress.clear();
        connect(retrieval(), &MotorRetrieval::traceStored, this, [this](int column) { stored << column; });
        connect(retrieval(), &MotorRetrieval::ended, this, [this](Outcome o) { ends << o; });
        connect(retrieval(), &MotorRetrieval::progressed, this, [this](int v) { progress << v; });
    }

    void cleanup()
    {
        engine.reset();
        fake.reset();
    }

    // Both block forms deliver every value as the analyser sent it, bit for bit, cut to the
    // table's rows; the time column's step follows the duration, n and the unit.
    void tracesArriveAsSent_data()
    {
        QTest::addColumn<Values>("form");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rowLimit");
        QTest::addColumn<double>("timeScale");
        QTest::addColumn<float>("scale");
        QTest::newRow("float32") << Values::Float32 << 1000 << 10000 << 1.0 << 0.0f;
        QTest::newRow("float32 beyond the table") << Values::Float32 << 12000 << 10000 << 1.0 << 0.0f;
        QTest::newRow("int16 in ms") << Values::ScaledInt16 << 3000 << 2000 << 1000.0 << 0.5f;
        QTest::newRow("int16 negative scale") << Values::ScaledInt16 << 777 << 204800 << 1000.0 << -0.0125f;
    }
    void tracesArriveAsSent()
    {
        QFETCH(Values, form);
        QFETCH(int, n);
        QFETCH(int, rowLimit);
        QFETCH(double, timeScale);
        QFETCH(float, scale);
        MotorTraceFormat format;
        format.values = form;
        format.timeScale = timeScale;
        retrieval()->setFormat(format);
        retrieval()->table().setShape(19, rowLimit);
        fake->blockForm = form == Values::Float32 ? FakeMotorAnalyser::Block::Float32
                                                  : FakeMotorAnalyser::Block::ScaledInt16;
        fake->scale = scale;
        fake->length = n;
        connectEngine();
        QSignalSpy started(retrieval(), &MotorRetrieval::fetchStarted);

        const QStringList names{"U,1", "I,3", "U,C"};
        QCOMPARE(retrieval()->run(channels(names)), Outcome::Done);
        QCOMPARE(ends, QList<Outcome>{Outcome::Done});
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), n);
        for (const QString& name : names)
            QCOMPARE(count(traceRequest(name)), 1);
        const int rows = std::min(n, rowLimit);
        QCOMPARE(retrieval()->rowCount(), rows);
        // Each trace is told once it is in the table, the time column last.
        QCOMPARE(stored, (QList<int>{1, 2, 3, 0}));
        QCOMPARE(retrieval()->storedTraces(), 3);
        const MotorTraceTable& table = retrieval()->table();
        QCOMPARE(table.filledRows(0), rows);
        QCOMPARE(table.filledRows(4), 0);
        for (int c = 0; c < names.size(); ++c) {
            const QVector<float> got = table.trace(c + 1);
            QCOMPARE(got.size(), rows);
            for (int i = 0; i < rows; ++i) {
                const float sent = form == Values::Float32 ? FakeMotorAnalyser::traceValue(names.at(c), i)
                                                           : float(FakeMotorAnalyser::traceSample(names.at(c), i)) * scale;
                if (!sameBits(got.at(i), sent))
                    QFAIL(qPrintable(QStringLiteral("%1 value %2: %3, sent %4").arg(names.at(c)).arg(i).arg(got.at(i)).arg(sent)));
            }
        }
        QCOMPARE(retrieval()->duration(), 12.0);
        QCOMPARE(retrieval()->timeAt(0), 0.0);
        QCOMPARE(retrieval()->timeAt(rows - 1), (rows - 1) * (timeScale * 12.0 / n));
        QCOMPARE(table.text(rows - 1, 0), QString::number((rows - 1) * (timeScale * 12.0 / n), 'f', 3));
        // Back in text mode: the page's commands are answered again.
        QCOMPARE(engine->expectedCount.load(), 0);
        QVERIFY(!retrieval()->isRunning());
        MotorReplies::State state;
        QCOMPARE(engine->queryState(state), MotorTestEngine::Outcome::Done);
    }

    // The samples of a 16-bit block are little-endian two's complement: 0x01 0x80 is -32767.
    void sixteenBitSamplesAreLittleEndian()
    {
        MotorTraceFormat format;
        format.values = Values::ScaledInt16;
        retrieval()->setFormat(format);
        fake->length = 2;
        float half = 0.5f;
        QByteArray block(reinterpret_cast<const char*>(&half), 4);
        block += QByteArray("\x01\x80\x64\x00\n", 5);
        fake->setReply(traceRequest("U,1"), block);
        connectEngine();
        QCOMPARE(retrieval()->run(channels({"U,1"})), Outcome::Done);
        QCOMPARE(retrieval()->table().trace(1), (QVector<float>{-16383.5f, 50.0f}));
    }

    // The analyser's n is taken only when the recorded duration at the fastest rate, and the
    // sane bound, can give it; refused, nothing is requested and no retrieval starts.
    void lengthsTheTestCannotHaveAreRefused_data()
    {
        QTest::addColumn<QByteArray>("lengthReply");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("zero") << QByteArray(":MOTOR:TRANSIENT:LENGTH 0\n") << 12.0 << Outcome::NoLength;
        QTest::newRow("negative") << QByteArray(":MOTOR:TRANSIENT:LENGTH -5\n") << 12.0 << Outcome::NoLength;
        QTest::newRow("no number") << QByteArray(":MOTOR:TRANSIENT:LENGTH many\n") << 12.0 << Outcome::NoLength;
        QTest::newRow("beyond int") << QByteArray(":MOTOR:TRANSIENT:LENGTH 2147483648\n") << 12.0 << Outcome::NoLength;
        QTest::newRow("no word") << QByteArray(":MOTOR:TRANSIENT:LENGTH\n") << 12.0 << Outcome::NoLength;
        QTest::newRow("more than 1 s at the fastest rate")
            << QByteArray(":MOTOR:TRANSIENT:LENGTH 204802\n") << 1.0 << Outcome::TooLong;
        QTest::newRow("nothing recorded") << QByteArray(":MOTOR:TRANSIENT:LENGTH 5000\n") << 0.0 << Outcome::TooLong;
        QTest::newRow("beyond the sane bound")
            << QByteArray(":MOTOR:TRANSIENT:LENGTH 2147483647\n") << 1e6 << Outcome::TooLong;
        QTest::newRow("just what 1 s can give") << QByteArray(":MOTOR:TRANSIENT:LENGTH 204801\n") << 1.0
                                                << Outcome::Done;
    }
    void lengthsTheTestCannotHaveAreRefused()
    {
        QFETCH(QByteArray, lengthReply);
        QFETCH(double, elapsed);
        QFETCH(Outcome, outcome);
        fake->elapsed = elapsed;
        fake->length = 204801;
        fake->setReply(kLength, lengthReply);
        connectEngine();
        QSignalSpy started(retrieval(), &MotorRetrieval::fetchStarted);
        QCOMPARE(retrieval()->run(channels({"U,1"})), outcome);
        const bool fetched = outcome == Outcome::Done;
        QCOMPARE(started.size(), fetched ? 1 : 0);
        QCOMPARE(count(traceRequest("U,1")), fetched ? 1 : 0);
        QCOMPARE(engine->expectedCount.load(), 0);
        if (outcome == Outcome::TooLong)
            QCOMPARE(retrieval()->valueLimit(), std::min<qint64>(std::ceil(elapsed * 204800.0) + 1, 1 << 24));
    }

    // A duration reply that is missing or not of its shape ends the retrieval before the length.
    void aDurationThatDoesNotComeEndsIt_data()
    {
        QTest::addColumn<QByteArray>("durationReply");
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("no number") << QByteArray(":MOTOR:TRANSIENT:RTIME S\n");
        QTest::newRow("another query's line") << QByteArray(":MOTOR:TRANSIENT:LENGTH 1000\n");
    }
    void aDurationThatDoesNotComeEndsIt()
    {
        QFETCH(QByteArray, durationReply);
        if (durationReply.isEmpty())
            fake->setSilent(kDuration);
        else
            fake->setReply(kDuration, durationReply);
        connectEngine();
        QCOMPARE(retrieval()->run(channels({"U,1"})), Outcome::NoDuration);
        QCOMPARE(count(kLength), 0);
        QVERIFY(ends.isEmpty());
    }

    // A scale factor that cannot scale samples ends the retrieval at that channel; the channels
    // before it are kept.
    void unusableScaleFactorsAreRefused_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("+inf") << std::numeric_limits<float>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<float>::infinity();
    }
    void unusableScaleFactorsAreRefused()
    {
        QFETCH(float, scale);
        MotorTraceFormat format;
        format.values = Values::ScaledInt16;
        retrieval()->setFormat(format);
        fake->blockForm = FakeMotorAnalyser::Block::ScaledInt16;
        fake->length = 100;
        QByteArray bad(reinterpret_cast<const char*>(&scale), 4);
        bad += QByteArray(200, '\x01') + '\n';
        fake->setReply(traceRequest("I,1"), bad);
        connectEngine();
        QCOMPARE(retrieval()->run(channels({"U,1", "I,1", "U,2"})), Outcome::BadScale);
        QCOMPARE(ends, QList<Outcome>{Outcome::BadScale});
        QCOMPARE(retrieval()->failedChannel(), QStringLiteral("I,1"));
        QCOMPARE(stored, QList<int>{1});
        QCOMPARE(retrieval()->table().filledRows(2), 0);
        QCOMPARE(count(traceRequest("U,2")), 0);
        QCOMPARE(engine->expectedCount.load(), 0);
    }

    // The analyser falls silent mid-block: the watchdog ends the retrieval once more than 3000 ms
    // have passed since the last byte; the complete traces before are kept, the partial one is
    // dropped, the progress counted values, and the link answers text again.
    void silenceMidBlockEndsItAfterTheLimit_data()
    {
        QTest::addColumn<Values>("form");
        QTest::addColumn<int>("valuesBeforeSilence");
        QTest::newRow("float32") << Values::Float32 << 250;
        QTest::newRow("int16") << Values::ScaledInt16 << 498;
    }
    void silenceMidBlockEndsItAfterTheLimit()
    {
        QFETCH(Values, form);
        QFETCH(int, valuesBeforeSilence);
        MotorTraceFormat format;
        format.values = form;
        retrieval()->setFormat(format);
        fake->blockForm = form == Values::Float32 ? FakeMotorAnalyser::Block::Float32
                                                  : FakeMotorAnalyser::Block::ScaledInt16;
        fake->length = 1000;
        fake->stallTrace(QStringLiteral("I,1"), 1000);
        connectEngine();
        QElapsedTimer clock;
        QObject scope;
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, &scope, [&clock](const QString& line) {
            if (line == traceRequest("I,1"))
                clock.start();
        });
        QCOMPARE(retrieval()->run(channels({"U,1", "I,1", "U,2"})), Outcome::TimedOut);
        QVERIFY2(clock.elapsed() > MotorRetrieval::kSilenceMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ends, QList<Outcome>{Outcome::TimedOut});
        QCOMPARE(stored, QList<int>{1});
        QCOMPARE(retrieval()->table().filledRows(2), 0);
        QCOMPARE(retrieval()->table().filledRows(0), 0);
        QCOMPARE(count(traceRequest("U,2")), 0);
        QCOMPARE(progress.last(), valuesBeforeSilence);
        QVERIFY(*std::max_element(progress.cbegin(), progress.cend()) <= 1000);
        QCOMPARE(engine->expectedCount.load(), 0);
        QVERIFY(!retrieval()->isRunning());
        MotorReplies::State state;
        QCOMPARE(engine->queryState(state), MotorTestEngine::Outcome::Done);
    }

    // The user's stop: after the trace in progress, or at once where the page's format says so.
    void theUsersStopEndsIt_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("after the trace") << false << QList<int>{1};
        QTest::newRow("at once") << true << QList<int>{};
    }
    void theUsersStopEndsIt()
    {
        QFETCH(bool, atOnce);
        QFETCH(QList<int>, kept);
        MotorTraceFormat format;
        format.stop = atOnce ? MotorTraceFormat::Stop::AtOnce : MotorTraceFormat::Stop::AfterTrace;
        retrieval()->setFormat(format);
        fake->length = 1000;
        // The first trace comes in two parts: the stop is asked for between them.
        fake->stallTrace(QStringLiteral("U,1"), 2000);
        bool stop = false;
        QObject scope;
        connect(retrieval(), &MotorRetrieval::progressed, &scope, [this, &stop](int values) {
            if (values == 500 && !stop) {
                stop = true;
                fake->stallTrace(QString(), -1);
                const QByteArray rest = fake->traceBlock(QStringLiteral("U,1")).mid(2000);
                fake->setReply(QStringLiteral("rest"), rest);
                engine->send("rest");
            }
        });
        QSignalSpy noticed(retrieval(), &MotorRetrieval::stopNoticed);
        connectEngine();
        QCOMPARE(retrieval()->run(channels({"U,1", "I,1"}), [&stop] { return stop; }), Outcome::Stopped);
        QCOMPARE(ends, QList<Outcome>{Outcome::Stopped});
        QCOMPARE(stored, kept);
        QCOMPARE(count(traceRequest("I,1")), 0);
        QCOMPARE(noticed.size(), atOnce ? 0 : 1);
        QVERIFY(!retrieval()->isRunning());
    }

    // Without a link nothing is sent.
    void withoutALinkNothingIsSent()
    {
        QCOMPARE(retrieval()->run(channels({"U,1"})), Outcome::NotConnected);
        QVERIFY(fake->lines().isEmpty());
    }

    // The engine destroyed while a trace is coming: the retrieval ends, its watchdog is ended
    // before the engine's members go.
    void anEngineDestroyedDuringATraceEndsItsWatchdog()
    {
        fake->stallTrace(QStringLiteral("U,1"), 100);
        connectEngine();
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [this](const QString& line) {
            if (line == traceRequest("U,1"))
                QTimer::singleShot(50, this, [this] { engine.reset(); });
        });
        MotorRetrieval* r = retrieval();
        QCOMPARE(r->run(channels({"U,1"})), Outcome::Gone);
        QVERIFY(!engine);
    }
};

QTEST_MAIN(TstMotorRetrieval)
#include "tst_MotorRetrieval.moc"
