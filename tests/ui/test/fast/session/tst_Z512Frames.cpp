// What a Z512 analyser sends and what the page makes of it, without a socket: the identification
// reply's element count, replies and frames cut from blocks as they arrive (split, garbage between
// frames, a broken frame), the rows' texts, and the countdown's end of a run.
#include "tests/support/FakeZ512Frames.h"
#include "ui/test/fast/session/LocalTimeText.h"
#include "ui/test/fast/session/RunCountdown.h"
#include "ui/test/fast/session/Z512Channels.h"
#include "ui/test/fast/session/Z512FrameReader.h"
#include "ui/test/fast/session/Z512RowText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Waveform frames of a fake stream, concatenated.
QByteArray waveforms(FakeZ512Frames& frames, int count)
{
    // The fake numbers its rows on from one frame to the next, so `count` frames of 50 rows carry
    // rows 0 to 50 * count - 1, and a lost or repeated frame shows up in the values.
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += frames.nextWaveform();
    return bytes;
}

// Feeds bytes in blocks of the given size and gathers the frames.
QList<Z512FrameReader::Frame> feed(Z512FrameReader& reader, const QByteArray& bytes, int blockSize)
{
    QList<Z512FrameReader::Frame> frames;
    // `mid` shortens the last block to what is left, so the bytes need not be a multiple of
    // `blockSize`. A block size of 0 would loop for ever.
    for (qsizetype at = 0; at < bytes.size(); at += blockSize)
        frames += reader.takeFrames(bytes.mid(at, blockSize));
    return frames;
}

} // namespace

// The class holds no members: a test builds the reader, fake or countdown it needs, so the tests
// can run alone or in any order.
class TestZ512Frames : public QObject
{
    Q_OBJECT

private slots:
    void elementCountFromTheIdentification_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("elements");
        // The digits before "5A" and "40A" are element counts: "25A" gives 2, "240A" gives 2,
        // together 4.
        QTest::newRow("25A and 240A: 2 + 2") << "ZANTOR,T512-25A-240A,SN1,V1\n" << true << 4;
        QTest::newRow("15A and 240A: 1 + 2") << "ZANTOR,T512-15A-240A,SN1,V1\n" << true << 3;
        QTest::newRow("bare 5A and 40A: none, taken as six") << "X,T512-5A-40A,SN1\n" << true << 6;
        // "T537C1" passes while "T412" below does not, so the model is recognised by "T5" and not
        // by "T512".
        QTest::newRow("no numbers at all: six") << "X,T537C1-50A3-5A3,SN1\n" << true << 6;
        // A refused identification reports 0 elements; the fallback of six belongs to accepted
        // ones that name no count.
        QTest::newRow("no T5") << "ZANTOR,T412-25A-240A,SN1\n" << false << 0;
        QTest::newRow("one field") << "T512-25A-240A\n" << false << 0;
        QTest::newRow("two dash parts") << "ZANTOR,T512-25A,SN1\n" << false << 0;
        // Read the same way, this would be 99 + 2 = 101 elements.
        QTest::newRow("absurd element count") << "ZANTOR,T512-995A-240A,SN1\n" << false << 0;
    }

    void elementCountFromTheIdentification()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        QFETCH(int, elements);
        // Splitting at commas leaves the line feed in the last field, the same shape in which
        // `takeReplies` hands out a reply.
        const Z512Channels::Identity id = Z512Channels::parseIdentity(reply.split(QLatin1Char(',')));
        QCOMPARE(id.ok, ok);
        QCOMPARE(id.elementCount, elements);
    }

    void frameLengthFollowsTheValuesPerRow()
    {
        // Both lengths fit 104 bytes per value in a row plus 11 fixed ones: 8 * 104 + 11 = 843 and
        // 12 * 104 + 11 = 1259.
        QCOMPARE(Z512FrameReader::frameLength(8), 843);
        QCOMPARE(Z512FrameReader::frameLength(12), 1259);
        // The fake has to agree with the reader here, since the tests below count in frames of 843
        // bytes.
        QCOMPARE(FakeZ512Frames(8).frameSize(), 843);
    }

    void repliesEndWithALineFeed()
    {
        Z512FrameReader reader;
        reader.reset(0);
        // Without a line feed the text is held back, and the next block completes it.
        QVERIFY(reader.takeReplies("ZANTOR,T512").isEmpty());
        // A zero byte ends what the block holds; the line feed before it ends the reply.
        const QList<QStringList> replies = reader.takeReplies(QByteArray("-25A-240A,,V1\n\0junk", 19));
        // The length 19 is passed because the literal contains a zero byte, at which the plain
        // constructor would stop. "junk" behind that byte makes no second reply.
        QCOMPARE(replies.size(), 1);
        // The empty field between two commas is kept, so later fields do not move up, and the line
        // feed stays in the last field.
        QCOMPARE(replies.first(), (QStringList{"ZANTOR", "T512-25A-240A", "", "V1\n"}));
        // With the zero byte in front, the whole block counts as empty, line feed included.
        QVERIFY(reader.takeReplies(QByteArray("\0abc\n", 5)).isEmpty());
        // A reply without end is bounded.
        reader.takeReplies(QByteArray(200000, 'x'));
        // The extra one leaves room for the line feed that ends the cut text.
        QVERIFY(reader.takeReplies("\n").first().first().size() <= Z512FrameReader::kTextLimit + 1);
    }

    void framesAreCutFromBlocksOfAnySize_data()
    {
        QTest::addColumn<int>("blockSize");
        QTest::newRow("whole frames") << 843;
        QTest::newRow("small blocks") << 100;
        QTest::newRow("blocks across frames") << 1000;
        // The 1 is a marker, not a block size: the test replaces it with the length of all six
        // frames, 6 * 843 = 5058 bytes.
        QTest::newRow("everything at once") << 1;
    }

    void framesAreCutFromBlocksOfAnySize()
    {
        QFETCH(int, blockSize);
        FakeZ512Frames fake(8);
        const QByteArray bytes = waveforms(fake, 6);
        Z512FrameReader reader;
        reader.reset(8);
        const QList<Z512FrameReader::Frame> frames =
            feed(reader, bytes, blockSize == 1 ? int(bytes.size()) : blockSize);
        QCOMPARE(frames.size(), 6);
        QCOMPARE(reader.skippedBytes(), 0);
        // Row 0 of frame 0 and the last row of the last frame, every column.
        for (int c = 0; c < 8; ++c) {
            // Values lie row after row, so column c of row r is at r * 8 + c. The last row of a
            // frame is 49, and in the sixth frame that is the stream's row 5 * 50 + 49 = 299.
            QCOMPARE(frames.first().values.at(c), FakeZ512Frames::value(c, 0));
            QCOMPARE(frames.last().values.at(49 * 8 + c), FakeZ512Frames::value(c, 299));
        }
        QVERIFY(reader.buffered() < 843);
    }

    void garbageAndBrokenFramesCostOnlyThemselves_data()
    {
        QTest::addColumn<QByteArray>("damage");  // put before frame 3
        QTest::addColumn<int>("cutFrame3To");    // 0: frame 3 whole
        QTest::addColumn<int>("frames");
        QTest::newRow("garbage between frames") << QByteArray("\x12\xA5garbage\x5A\n", 11) << 0 << 8;
        QTest::newRow("a frame's worth of garbage") << QByteArray(900, '\xA5') << 0 << 8;
        // The reader expects 843 bytes but frame 4 begins after 400. It has to search again inside
        // the bytes it took for frame 3, or frame 4 would be lost too and 6 frames would be left.
        QTest::newRow("frame 3 cut short") << QByteArray() << 400 << 7;
        QTest::newRow("frame 3 cut after its head") << QByteArray() << 1 << 7;
        // 842 is one byte short of a whole frame.
        QTest::newRow("garbage, then frame 3 cut short") << QByteArray("junk") << 842 << 7;
    }

    void garbageAndBrokenFramesCostOnlyThemselves()
    {
        QFETCH(QByteArray, damage);
        QFETCH(int, cutFrame3To);
        QFETCH(int, frames);
        FakeZ512Frames fake(8);
        QByteArray bytes;
        QList<qint64> firstRows;
        for (int i = 0; i < 8; ++i) {
            QByteArray frame = fake.nextWaveform();
            if (i == 3) {
                bytes += damage;
                if (cutFrame3To > 0) {
                    frame.truncate(cutFrame3To);
                    bytes += frame;
                    // The broken frame's first row is not expected, but the fake has already
                    // counted its 50 rows, so frame 4 still starts at row 200.
                    continue;
                }
            }
            firstRows << 50 * i;
            bytes += frame;
        }
        // 333 does not divide 843, so frame borders and damage fall inside blocks as well as
        // across them.
        for (const int blockSize : {int(bytes.size()), 333}) {
            Z512FrameReader reader;
            reader.reset(8);
            const QList<Z512FrameReader::Frame> got = feed(reader, bytes, blockSize);
            QCOMPARE(got.size(), frames);
            QCOMPARE(reader.framesRead(), qint64(frames));
            // The first value tells which frame this is, so the right number of wrong frames would
            // fail.
            for (int i = 0; i < got.size(); ++i)
                QCOMPARE(got[i].values.first(), FakeZ512Frames::value(0, firstRows[i]));
            QVERIFY(reader.resyncs() >= 1);
        }
    }

    void onlyGarbageKeepsLessThanAFrame()
    {
        Z512FrameReader reader;
        reader.reset(8);
        // 100 blocks make 409600 bytes. Alternating the two byte values also puts them side by
        // side, in both orders, where blocks meet.
        for (int i = 0; i < 100; ++i)
            QVERIFY(reader.takeFrames(QByteArray(4096, char(i % 2 ? 0xA5 : 0x5A))).isEmpty());
        QVERIFY(reader.buffered() < 843);
    }

    void rmsFramesHoldTheValuesThatFit_data()
    {
        QTest::addColumn<int>("valuesPerRow");
        QTest::addColumn<int>("values");
        // Room for RMS values grows by 26 per value in a row: 2 gives 52 and 4 gives 104, while 8
        // would give 208 and is capped at the 112 there are.
        QTest::newRow("eight values per row: all 112") << 8 << 112;
        QTest::newRow("four: the 104 before the tail") << 4 << 104;
        QTest::newRow("two: 52") << 2 << 52;
    }

    void rmsFramesHoldTheValuesThatFit()
    {
        QFETCH(int, valuesPerRow);
        QFETCH(int, values);
        FakeZ512Frames fake(valuesPerRow);
        Z512FrameReader reader;
        reader.reset(valuesPerRow);
        // Both kinds of frame come from one block and are told apart by `rms`, in the order they
        // were sent.
        const QList<Z512FrameReader::Frame> got = reader.takeFrames(fake.nextWaveform() + fake.nextRms());
        QCOMPARE(got.size(), 2);
        QVERIFY(!got[0].rms);
        QVERIFY(got[1].rms);
        QCOMPARE(got[1].values.size(), values);
        QCOMPARE(got[1].values.last(), FakeZ512Frames::rmsValue(values - 1, 0));
    }

    void rowTexts()
    {
        const qint64 start = QDateTime(QDate(2026, 6, 11), QTime(12, 0, 0, 5)).toMSecsSinceEpoch();
        LocalTimeText clock;
        // 12:00:00:005 plus 1001 ms is 12:00:01:006. The text brings its own comma, so the row
        // builders append values directly.
        const QString time = Z512RowText::timeText(clock, start, 1001);
        QCOMPARE(time, QStringLiteral("2026-06-11 12:00:01:006,"));
        const float four[] = {1.0f, -2.25f, 3.1234f, 0.0004f};
        // Four elements fill four of the eight value columns; the rest are padded with a bare "0",
        // not "0.000".
        QCOMPARE(Z512RowText::sampleRow(time, four, 4),
                 QStringLiteral("2026-06-11 12:00:01:006,1.000,-2.250,3.123,0.000,0,0,0,0,"));
        // The record line swaps the row's trailing comma for a line feed.
        QCOMPARE(Z512RowText::recordLine(Z512RowText::sampleRow(time, four, 4)),
                 QStringLiteral("2026-06-11 12:00:01:006,1.000,-2.250,3.123,0.000,0,0,0,0\n"));
        // The record file's header names the nine fields its lines hold.
        QCOMPARE(Z512RowText::recordHeader().count(QLatin1Char(',')), 8);
        QCOMPARE(Z512RowText::rmsHeader({3, 17, 111}), QStringLiteral("3,17,111"));
        QCOMPARE(Z512RowText::rmsHeader({}), QString());
        const QVector<float> rms = {10.5f, 11.0f, 12.0f};
        // Values follow the order of the indexes asked for, and index 50, beyond the three values
        // held, gives 0.000.
        QCOMPARE(Z512RowText::rmsRow(time, rms, {2, 0, 50}), time + QStringLiteral("12.000,10.500,0.000,"));
        // The names checked fit 19 per element: "Angle+1" is 18, "Angle+4" is 3 * 19 + 18 = 75,
        // and 76 starts the names after the four elements.
        QCOMPARE(Z512Channels::rmsName(0), QStringLiteral("Urms1"));
        QCOMPARE(Z512Channels::rmsName(18), QStringLiteral("Angle+1"));
        QCOMPARE(Z512Channels::rmsName(75), QStringLiteral("Angle+4"));
        QCOMPARE(Z512Channels::rmsName(76), QStringLiteral("Urms_a"));
        QCOMPARE(Z512Channels::rmsName(111), QStringLiteral("Vca+_b"));
    }

    // The countdown's two ways to end: below one second left (the Z512 page) or exactly none
    // (the fast-sampling page, where a Timing of 0 runs until Stop); a tick without samples ends
    // any run.
    void countdownEnds_data()
    {
        QTest::addColumn<bool>("belowOne");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("ticksToEnd");  // -1: never within 4 ticks
        QTest::newRow("below one, 2 s") << true << 2.0 << 2;
        // One tick takes 1.5 down to 0.5, which is below one; 2.0 goes to 1.0 first and needs a
        // second tick.
        QTest::newRow("below one, 1.5 s") << true << 1.5 << 1;
        QTest::newRow("below one, 0 s") << true << 0.0 << 1;
        QTest::newRow("at zero, 2 s") << false << 2.0 << 2;
        // The first tick goes from 0 to -1, past the exact zero that would end the run.
        QTest::newRow("at zero, 0 s runs on") << false << 0.0 << -1;
    }

    void countdownEnds()
    {
        QFETCH(bool, belowOne);
        QFETCH(double, seconds);
        QFETCH(int, ticksToEnd);
        bool samples = true;
        RunCountdown countdown(belowOne ? RunCountdown::Ends::BelowOneSecond : RunCountdown::Ends::AtZero,
                               [&samples] { return samples; });
        QSignalSpy expired(&countdown, &RunCountdown::expired);
        QSignalSpy noSamples(&countdown, &RunCountdown::noSamples);
        countdown.start(seconds);
        // `start` sets the timer going; left running, it could add ticks of its own to those
        // counted here.
        countdown.timer.stop();  // ticks by hand
        int ticks = 0;
        // The limit of 4 ends the loop for the run that does not expire.
        while (expired.isEmpty() && ticks < 4) {
            // `timeout` is a private signal of QTimer, so it is invoked by name. In the same
            // thread the call is direct, and `expired` is up to date when it returns.
            QMetaObject::invokeMethod(&countdown.timer, "timeout");
            ++ticks;
        }
        QCOMPARE(expired.isEmpty() ? -1 : ticks, ticksToEnd);
        QCOMPARE(noSamples.size(), 0);
        // The countdown asks the callback at the tick, so the change counts at once, and
        // `noSamples` comes even where the run has already expired.
        samples = false;
        QMetaObject::invokeMethod(&countdown.timer, "timeout");
        QCOMPARE(noSamples.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZ512Frames)
#include "tst_Z512Frames.moc"
