/*
 * Runs a MotorTestEngine over a real TCP link to an in-process fake and judges it from two sides:
 * the outcome each call returns and the lines the fake recorded. Every test function, and every
 * data row, gets a fresh pair from init, so the recorded lines start empty; most tests then
 * connect, which itself sends one state query. Replies, silences and drops are arranged on the
 * fake after connecting, because the connect query would otherwise run into them. Handlers on the
 * fake's lineReceived signal act while an engine call is still waiting, which is how clicks and
 * destruction in the middle of an operation are played.
 */
#include "tests/support/FakeMotorAnalyser.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Outcome = MotorTestEngine::Outcome;
using OpenResult = MotorTestEngine::OpenResult;
// Outcome and OpenResult travel through test data columns, which hold their values as QVariant, so
// both types need a declared metatype before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(OpenResult)

namespace {
// These texts are compared with whole recorded lines, so case, separators and spacing must equal
// what the engine sends.
const QString kState = QStringLiteral(":MOTor:TRANsient?");
// One line with three commands: stop, ask for the set time, ask for the time already run. It
// begins with the same text as the plain stop command but is recorded as one entry of its own, so
// a count of kStop does not include it.
const QString kTimer = QStringLiteral(":MOTor:TRANsient:STOP;:MOTor:TRANsient:TIMer?;:MOTor:TRANsient:RTIMe?");
const QString kReset = QStringLiteral(":MOTor:TRANsient:RESet");
const QString kStart = QStringLiteral(":MOTor:TRANsient:STARt");
const QString kStop = QStringLiteral(":MOTor:TRANsient:STOP");
}

// The motor test engine against the fake motor analyser on 127.0.0.1: the link, the commands of the
// transient node, the replies it takes and refuses, the countdown, and what happens when the
// analyser drops the link or the user clicks again while an operation waits.
class TstMotorTestEngine : public QObject
{
    Q_OBJECT

private:
    // Declared before the engine, so that even without cleanup the engine would be destroyed
    // first.
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<MotorTestEngine> engine;

    // Reads the port from the fake, so the fake must be listening already. Opening sends the state
    // query whether or not a place for the result is passed; with the default null the caller just
    // does not get the values.
    bool connectEngine(MotorReplies::State* state = nullptr)
    {
        return engine->open(QStringLiteral("127.0.0.1"), QString::number(fake->port()), state) ==
               OpenResult::Connected;
    }
    // Counts lines equal to the whole text, not lines containing it.
    int count(const QString& line) const { return fake->lines().count(line); }

private slots:
    void init()
    {
        fake = std::make_unique<FakeMotorAnalyser>();
        QVERIFY(fake->listen());
        // The name given here is the node in the commands: TRANsient leads to lines that start
        // with :MOTor:TRANsient.
        engine = std::make_unique<MotorTestEngine>(QStringLiteral("TRANsient"));
    }

    void cleanup()
    {
        // The engine goes before the fake, so it is not left alive facing a server that has been
        // torn down.
        engine.reset();
        fake.reset();
    }

    void connectReadsModeAndDurationAndSetModeSendsItsLine()
    {
        // Set before connecting, since open itself asks for the state and hands these two values
        // back.
        fake->mode = QStringLiteral("12");
        fake->duration = 120;
        MotorReplies::State state;
        QVERIFY(connectEngine(&state));
        QVERIFY(state.ok);
        QCOMPARE(state.mode, QStringLiteral("12"));
        QCOMPARE(state.duration, 120.0);
        // Exactly one line: connecting asks for the state and changes nothing on the analyser.
        QCOMPARE(fake->lines(), QStringList{kState});

        QCOMPARE(engine->setMode(QStringLiteral("25"), 30), Outcome::Done);
        // Polled, because the line may reach the fake after the call has returned.
        QTRY_COMPARE(fake->lines().size(), 2);
        // Mode and duration go out as one line, so they cannot be separated by another command.
        // The 30 is written without decimals.
        QCOMPARE(fake->lines().last(), QStringLiteral(":MOTor:TRANsient:MODE 25;:MOTor:TRANsient:TIMer 30"));
        // The fake applied the line to its own fields, which the state query below reads back: 25
        // and 30 replace the 12 and 120 of the start.
        QCOMPARE(fake->mode, QStringLiteral("25"));
        QCOMPARE(fake->duration, 30.0);

        // Call State reads back what was set.
        QCOMPARE(engine->queryState(state), Outcome::Done);
        QCOMPARE(state.mode, QStringLiteral("25"));
        QCOMPARE(state.duration, 30.0);
        QCOMPARE(engine->reset(), Outcome::Done);
        QTRY_COMPARE(count(kReset), 1);
    }

    void openChecksTheAddress_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<OpenResult>("result");
        // One more than the largest 16-bit port number.
        QTest::newRow("port above 65535") << "127.0.0.1" << "65536" << OpenResult::BadPort;
        // The text has to be a number as a whole; reading the leading 30 and ignoring the rest
        // would not give BadPort.
        QTest::newRow("port not a number") << "127.0.0.1" << "30k" << OpenResult::BadPort;
        // Names are not resolved, not even localhost; the address has to be given in numbers.
        QTest::newRow("host name") << "localhost" << "30000" << OpenResult::BadAddress;
        // A valid loopback address, but the engine takes IPv4 only.
        QTest::newRow("IPv6") << "::1" << "30000" << OpenResult::BadAddress;
        // The word "closed" is a marker, not a port: the test body replaces it with the number of
        // a port where nothing listens.
        QTest::newRow("nobody listens") << "127.0.0.1" << "closed" << OpenResult::TimedOut;
    }

    void openChecksTheAddress()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(OpenResult, result);
        if (port == QLatin1String("closed")) {
            // A second fake obtains a free port and is destroyed at the end of this block, so its
            // number is a valid port that no longer has a listener when open tries it.
            FakeMotorAnalyser gone;
            QVERIFY(gone.listen());
            port = QString::number(gone.port());
        }
        QCOMPARE(engine->open(ip, port), result);
        // A failed open leaves nothing half made: no connected state and no socket to be picked up
        // by a caller.
        QVERIFY(!engine->isConnected());
        QCOMPARE(engine->tcpSocket(), nullptr);
    }

    void startCountsDownFromWhatIsLeft_data()
    {
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("countdown");
        // The countdown is the set time less the time run, 10 - 3 = 7.
        QTest::newRow("3 of 10 run") << 10.0 << 3.0 << 7.0;
        // Here 10 - 10 leaves nothing, so the countdown takes the full 10 again instead of ending
        // at once.
        QTest::newRow("all run: from the start") << 10.0 << 10.0 << 10.0;
        // The -1 must not enter the subtraction, which would give 11; the full set time counts.
        QTest::newRow("no time run reported") << 10.0 << -1.0 << 10.0;
        QTest::newRow("a fraction left") << 2.5 << 0.0 << 2.5;
    }

    void startCountsDownFromWhatIsLeft()
    {
        QFETCH(double, timer);
        QFETCH(double, elapsed);
        QFETCH(double, countdown);
        fake->duration = timer;
        fake->elapsed = elapsed;
        QVERIFY(connectEngine());
        // Both spies exist before start, because the first value is announced as the countdown
        // begins and a spy records only what comes after its construction.
        QSignalSpy shown(engine.get(), &MotorTestEngine::countdownChanged);
        QSignalSpy ended(engine.get(), &MotorTestEngine::countdownEnded);
        QCOMPARE(engine->start(), Outcome::Done);
        QVERIFY(engine->isRunning());
        // Read straight after start, before a second can have passed, so the value is still the
        // full countdown.
        QCOMPARE(engine->remainingSec(), countdown);
        QTRY_COMPARE(count(kStart), 1);
        // The order matters: reset first, then the query that also stops the node and yields the
        // times, and the start command last, once the times are known to be usable. The leading
        // state query is the one from connecting.
        QCOMPARE(fake->lines(), (QStringList{kState, kReset, kTimer, kStart}));

        // A second start while the countdown runs sends nothing.
        QCOMPARE(engine->start(), Outcome::Running);

        // True for the 2.5 row alone; waiting for the others to run out would take 6 to 10 seconds
        // each.
        if (countdown < 3) {
            QVERIFY(ended.wait(5000));
            // One value per second while something is left: after 0.5 the next step would fall
            // below zero, so the countdown ends without showing it.
            QCOMPARE(shown.size(), 3); // 2.5, 1.5, 0.5
            QCOMPARE(shown.last().first().toDouble(), 0.5);
            QVERIFY(!engine->isRunning());
        }
        // Stop succeeds and sends its line also after the countdown has ended by itself.
        QVERIFY(engine->stop());
        QTRY_COMPARE(count(kStop), 1);
        QVERIFY(!engine->isRunning());
    }

    // Each reply the analyser might send, or a late or stray line in its place: only a line of the
    // expected shape is read; anything else is a failure, never a value.
    void repliesOfTheWrongShapeFail_data()
    {
        // The query column picks the call under test: "state" for queryState, "timer" for start,
        // whose timer query then gets the prepared bytes. An empty reply leads to NoReply.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("state: none") << "state" << QByteArray() << Outcome::NoReply;
        QTest::newRow("state: garbage") << "state" << QByteArray("garbage\n") << Outcome::BadReply;
        // A state reply needs three parts separated by semicolons; this one lacks the last.
        QTest::newRow("state: two parts") << "state" << QByteArray(":MOTOR:TRANSIENT:MODE 1;TIMER\n")
                                          << Outcome::BadReply;
        QTest::newRow("state: duration no number")
            << "state" << QByteArray(":MOTOR:TRANSIENT:MODE 1;TIMER xS;TRACE ALL\n") << Outcome::BadReply;
        QTest::newRow("state: no mode") << "state" << QByteArray(":MOTOR:TRANSIENT:MODE ;TIMER 600S;TRACE ALL\n")
                                        << Outcome::BadReply;
        QTest::newRow("state: a timer reply")
            << "state" << QByteArray(":MOTOR:TRANSIENT:TIMER 600S;:MOTOR:TRANSIENT:RTIME 3S\n") << Outcome::BadReply;
        // The text is a correct beginning, but without a line feed it is not a line yet, so it
        // counts as no reply and not as a bad one.
        QTest::newRow("state: line never ends") << "state" << QByteArray(":MOTOR:TRANSIENT:MODE 1;TIMER 600S")
                                                << Outcome::NoReply;
        QTest::newRow("state: in shape") << "state" << QByteArray(":MOTOR:TRANSIENT:MODE 7;TIMER 42S;TRACE ALL\n")
                                         << Outcome::Done;
        QTest::newRow("timer: none") << "timer" << QByteArray() << Outcome::NoReply;
        QTest::newRow("timer: a state reply")
            << "timer" << QByteArray(":MOTOR:TRANSIENT:MODE 1;TIMER 600S;TRACE ALL\n") << Outcome::BadReply;
        QTest::newRow("timer: one part") << "timer" << QByteArray("600S\n") << Outcome::BadReply;
        // Right shape and valid numbers, but from another node: the header is compared too, so the
        // 600 and 3 are not used.
        QTest::newRow("timer: another node")
            << "timer" << QByteArray(":MOTOR:VOLSTORE:TIMER 600S;:MOTOR:VOLSTORE:RTIME 3S\n") << Outcome::BadReply;
        QTest::newRow("timer: time no number")
            << "timer" << QByteArray(":MOTOR:TRANSIENT:TIMER xS;:MOTOR:TRANSIENT:RTIME 3S\n") << Outcome::BadReply;
        QTest::newRow("timer: run time no number")
            << "timer" << QByteArray(":MOTOR:TRANSIENT:TIMER 600S;:MOTOR:TRANSIENT:RTIME xS\n") << Outcome::BadReply;
        // A set time of 0 has its own outcome, and it is reported although the run time in the
        // same reply has no value.
        QTest::newRow("timer: zero") << "timer" << QByteArray(":MOTOR:TRANSIENT:TIMER 0S;:MOTOR:TRANSIENT:RTIME\n")
                                     << Outcome::ZeroTime;
        // 600 - 100 leaves the 500 seconds expected below.
        QTest::newRow("timer: in shape")
            << "timer" << QByteArray(":MOTOR:TRANSIENT:TIMER 600S;:MOTOR:TRANSIENT:RTIME 100S\n") << Outcome::Done;
    }

    void repliesOfTheWrongShapeFail()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, reply);
        QFETCH(Outcome, outcome);
        QVERIFY(connectEngine());
        if (query == QLatin1String("state")) {
            // Replaced only after connecting, since the connect query is the same line and would
            // have received the prepared reply.
            fake->setReply(kState, reply);
            MotorReplies::State state;
            QCOMPARE(engine->queryState(state), outcome);
            if (outcome == Outcome::Done)
                QCOMPARE(state.duration, 42.0);
        } else {
            fake->setReply(kTimer, reply);
            QCOMPARE(engine->start(), outcome);
            // A countdown runs if and only if the timer reply was usable.
            QCOMPARE(engine->isRunning(), outcome == Outcome::Done);
            if (outcome == Outcome::Done)
                QCOMPARE(engine->remainingSec(), 500.0);
            // One query whatever came back: a bad reply is not answered with a second attempt.
            QTRY_COMPARE(count(kTimer), 1);
            if (outcome == Outcome::Done)
                QTRY_COMPARE(count(kStart), 1);
            else
                QCOMPARE(count(kStart), 0);
        }
        // A bad or absent reply fails the operation but keeps the link, so the user can try again
        // without connecting anew.
        QVERIFY(engine->isConnected());
    }

    // A state reply that comes after its query's window is not read as the answer of the next one,
    // whether it arrives before the next query or inside its window.
    void aLateReplyIsNotTakenForTheNextOne_data()
    {
        // Holds the text of the line that sets the delayed reply free: the reset, which start
        // sends first, or a fragment of the timer query that follows it.
        QTest::addColumn<QString>("releaseOn");
        QTest::newRow("arrives during the start's reset") << kReset;
        QTest::newRow("arrives just before the timer reply") << QStringLiteral("TIMer?");
    }

    void aLateReplyIsNotTakenForTheNextOne()
    {
        QFETCH(QString, releaseOn);
        QVERIFY(connectEngine());
        fake->duration = 10;
        fake->elapsed = 4;
        // Set after connecting, so that the connect query is still answered and only the next
        // state query runs out of time.
        fake->holdReplyUntil(kState, releaseOn);
        MotorReplies::State state;
        QCOMPARE(engine->queryState(state), Outcome::NoReply);
        // Had the late state line been taken as the timer's answer, start would fail with
        // BadReply, as the row "timer: a state reply" shows. Done with 10 - 4 = 6 seconds proves
        // that the right line was read.
        QCOMPARE(engine->start(), Outcome::Done);
        QCOMPARE(engine->remainingSec(), 6.0);
        QVERIFY(engine->stop());
    }

    void theAnalyserDroppingTheLinkIsReportedOnce()
    {
        QVERIFY(connectEngine());
        // Kept to the end of the test, so that a second report caused by the later calls would be
        // counted.
        QSignalSpy lost(engine.get(), &MotorTestEngine::linkLost);
        QCOMPARE(engine->start(), Outcome::Done);
        fake->closeClients();
        QVERIFY(lost.wait(5000));
        QVERIFY(!engine->isConnected());
        QVERIFY(!engine->isRunning());
        QCOMPARE(engine->tcpSocket(), nullptr);

        // Nothing claims success on the closed link.
        const int before = fake->lines().size();
        MotorReplies::State state;
        QCOMPARE(engine->setMode(QStringLiteral("2"), 5), Outcome::NotConnected);
        QCOMPARE(engine->reset(), Outcome::NotConnected);
        QCOMPARE(engine->queryState(state), Outcome::NotConnected);
        QCOMPARE(engine->start(), Outcome::NotConnected);
        // Without a link there is nothing to stop, which counts as success, unlike the calls
        // above.
        QVERIFY(engine->stop());
        // Gives a stray line or a second signal time to show up before the next two checks say
        // there was none.
        QTest::qWait(50);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(fake->lines().size(), before);

        // Connecting again works.
        QVERIFY(connectEngine());
        QCOMPARE(fake->connectionCount(), 2);
    }

    void theLinkDroppedDuringAQueryEndsIt()
    {
        QVERIFY(connectEngine());
        QSignalSpy lost(engine.get(), &MotorTestEngine::linkLost);
        // The fake closes the link when the timer query arrives, that is while start waits for its
        // answer.
        fake->dropOn(QStringLiteral("TIMer?"));
        // The wait ends with the link as its reason, not with NoReply. The loss has been reported
        // by the time start returns, so the signal count needs no waiting.
        QCOMPARE(engine->start(), Outcome::NotConnected);
        QCOMPARE(lost.size(), 1);
        QVERIFY(!engine->isRunning());
        QCOMPARE(count(kStart), 0);
    }

    // Clicks that come while an operation waits for its reply are refused, not interleaved.
    void aSecondOperationWhileOneWaitsIsRefused()
    {
        QVERIFY(connectEngine());
        QList<Outcome> during;
        // Both begin as true, so finding them false below proves that the handler ran and that the
        // engine refused.
        bool closed = true;
        bool stopped = true;
        // Called while the outer start is still waiting after its reset, so each call in the
        // handler meets an engine in the middle of an operation.
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            if (line != kReset)
                return;
            MotorReplies::State state;
            during << engine->start() << engine->queryState(state) << engine->setMode("3", 9) << engine->reset();
            closed = engine->close();
            stopped = engine->stop();
        });
        // The refused calls leave the outer operation undisturbed: it completes, and the counts
        // below find a single line of each kind.
        QCOMPARE(engine->start(), Outcome::Done);
        QCOMPARE(during, (QList<Outcome>{Outcome::Busy, Outcome::Busy, Outcome::Busy, Outcome::Busy}));
        QVERIFY(!closed);
        QVERIFY(!stopped);
        QVERIFY(engine->isConnected());
        QTRY_COMPARE(count(kStart), 1);
        QCOMPARE(count(kReset), 1);
        QCOMPARE(count(kTimer), 1);
    }

    // The page (and its engine) closed while an operation waits: the operation ends at once and
    // touches nothing of it.
    void anEngineDestroyedWhileItWaitsEndsItsOperation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("onLine");
        // The first two rows hit start at different points of its sequence, because each wait has
        // to notice for itself that the engine is gone.
        QTest::newRow("start, in its reset's wait") << "start" << kReset;
        QTest::newRow("start, waiting for the timer") << "start" << kTimer;
        QTest::newRow("Call State") << "state" << kState;
        QTest::newRow("Set mode") << "mode" << QStringLiteral(":MOTor:TRANsient:MODE 2;:MOTor:TRANsient:TIMer 5");
    }

    void anEngineDestroyedWhileItWaitsEndsItsOperation()
    {
        QFETCH(QString, operation);
        QFETCH(QString, onLine);
        QVERIFY(connectEngine());
        // Keeps start waiting for its timer reply. It has no effect on the set mode line, which
        // contains "TIMer 5" without a question mark.
        fake->setSilent(QStringLiteral("TIMer?"));
        // The call needs a pointer of its own, since the handler empties the unique_ptr while the
        // call is running. It must not be used after the call.
        MotorTestEngine* waiting = engine.get();
        // Connected after connectEngine, so the state query sent by connecting does not trigger
        // it.
        connect(fake.get(), &FakeMotorAnalyser::lineReceived, this, [&](const QString& line) {
            if (line == onLine)
                engine.reset();
        });
        MotorReplies::State state;
        const Outcome outcome = operation == QLatin1String("start") ? waiting->start()
                                : operation == QLatin1String("state") ? waiting->queryState(state)
                                                                      : waiting->setMode(QStringLiteral("2"), 5);
        // Gone tells the caller that the object no longer exists; after it, no member may be
        // touched.
        QCOMPARE(outcome, Outcome::Gone);
        // Proves that the handler did fire.
        QVERIFY(!engine);
        QCOMPARE(count(kStart), 0);
    }

    void stopSendsItsLineOnlyWithALink()
    {
        // Before any link stop returns true and has nothing to send; with a link it sends its line
        // even though no countdown runs.
        QVERIFY(engine->stop());
        QVERIFY(connectEngine());
        QVERIFY(engine->stop());
        QTRY_COMPARE(count(kStop), 1);
        QVERIFY(engine->close());
        QVERIFY(engine->stop());
        // Time for a stop line sent by mistake to arrive; the count has to stay at the one from
        // the open link.
        QTest::qWait(50);
        QCOMPARE(count(kStop), 1);
        // A closed link takes no command.
        QCOMPARE(engine->setMode(QStringLiteral("2"), 5), Outcome::NotConnected);
    }

    // The reader: a line in two pieces completes with its second; a NUL ends a chunk's text;
    // binary mode keeps every byte and splits nothing.
    void theReaderJoinsLinesAndKeepsBinaryBytes()
    {
        QVERIFY(connectEngine());
        fake->setReply(QStringLiteral("raw1"), QByteArray("a,b"));
        fake->setReply(QStringLiteral("raw2"), QByteArray(",c\n"));
        fake->setReply(QStringLiteral("raw3"), QByteArray("x\0y\n", 4));
        // The explicit length is needed: without it the array would end at the NUL, and the last
        // two bytes would not be sent.
        engine->dropReceived();
        QVERIFY(engine->send("raw1"));
        // Without a line feed the text stays in recvText and the list stays empty.
        QTRY_COMPARE(engine->recvText, QStringLiteral("a,b"));
        QVERIFY(engine->replyList.isEmpty());
        QVERIFY(engine->send("raw2"));
        // The halves "a,b" and ",c" with its line feed are joined first and split at the commas
        // after that. The last part keeps its line feed.
        QTRY_COMPARE(engine->replyList, (QStringList{"a", "b", "c\n"}));
        QVERIFY(engine->recvText.isEmpty());
        QVERIFY(engine->send("raw3"));
        // The text stops at the NUL, so the y and the line feed behind it are dropped and no line
        // is completed.
        QTRY_COMPARE(engine->recvText, QStringLiteral("x"));

        engine->dropReceived();
        // Set before sending, so that the reply is already read in binary mode: three bytes are
        // expected, and the line feed after them makes four.
        engine->expectedCount = 3;
        fake->setReply(QStringLiteral("raw4"), QByteArray("\x01\0\x02\n", 4));
        QVERIFY(engine->send("raw4"));
        QTRY_COMPARE(engine->recvText.size(), 4);
        // The NUL that ended the text above is kept here as a character in its place.
        QCOMPARE(engine->recvText.at(1), QChar(0));
        QVERIFY(engine->replyList.isEmpty());
        QVERIFY(engine->lastRecvMs > 0);
    }
};

// The class is defined in this .cpp file, so the code moc generates for it has to be included at
// the end for the signals and slots machinery to link.
QTEST_MAIN(TstMotorTestEngine)
#include "tst_MotorTestEngine.moc"
