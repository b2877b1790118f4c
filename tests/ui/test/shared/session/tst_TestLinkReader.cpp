#include "tests/support/FakeFrameBuilder.h"
#include "ui/test/shared/session/TestLinkReader.h"

#include <QtTest>

// What the GUI-thread link reader makes of the bytes as they arrive: text replies, and stream
// frames that are decoded only once a read ends with the frame's closing line feed, realigned on
// the next frame head after bytes that start none.
class TstTestLinkReader : public QObject
{
    Q_OBJECT

private slots:
    void repliesEndWithALineFeed();
    void framesAsTheyArrive_data();
    void framesAsTheyArrive();
    void strayBytesCostOnlyThemselves_data();
    void strayBytesCostOnlyThemselves();
    void valuesAreScaledAndKeptToThreeDecimals();
};

namespace {
// Frames of the builder with their last byte made the line feed the analyser sends.
QByteArray frames(FakeFrameBuilder& builder, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray frame = builder.next();
        frame[frame.size() - 1] = '\n';
        bytes += frame;
    }
    return bytes;
}
}

void TstTestLinkReader::repliesEndWithALineFeed()
{
    TestLinkReader reader;
    QVERIFY(!reader.feed("ZANTOR,T56H-5").replyComplete);
    TestLinkReader::Result r = reader.feed("0A3-5A3,,V1\n");
    QVERIFY(r.replyComplete);
    QCOMPARE(r.replyFields, QStringList({"ZANTOR", "T56H-50A3-5A3", "", "V1\n"}));
    // Bytes after a NUL are not part of the reply; a chunk that starts with one adds nothing.
    QVERIFY(!reader.feed(QByteArray("\0MODE1\n", 7)).replyComplete);
    r = reader.feed(QByteArray("MODE1\n\0junk", 11));
    QVERIFY(r.replyComplete);
    QCOMPARE(r.replyFields, QStringList{"MODE1\n"});
    QVERIFY(r.rows.isEmpty());
}

void TstTestLinkReader::framesAsTheyArrive_data()
{
    QTest::addColumn<QList<int>>("cuts");      // chunk boundaries in the byte stream
    QTest::addColumn<QList<int>>("rowsAfter"); // rows decoded after each chunk
    QTest::addColumn<bool>("garbageFirst");
    const int f = 132 * 12 + 11;
    QTest::newRow("two frames in one chunk") << QList<int>{2 * f} << QList<int>{128} << false;
    QTest::newRow("a chunk ending inside a frame") << QList<int>{f + 100, 2 * f} << QList<int>{0, 128} << false;
    QTest::newRow("frame by frame") << QList<int>{f, 2 * f} << QList<int>{64, 64} << false;
    // Bytes before the first head are passed over; both frames behind them are read.
    QTest::newRow("leading garbage") << QList<int>{2 * f + 5} << QList<int>{128} << true;
}

void TstTestLinkReader::framesAsTheyArrive()
{
    QFETCH(QList<int>, cuts);
    QFETCH(QList<int>, rowsAfter);
    QFETCH(bool, garbageFirst);
    FakeFrameBuilder builder(12);
    builder.setAllChannels(325.0, 10.0, 50.0);
    QByteArray stream = frames(builder, 2);
    if (garbageFirst)
        stream.prepend("xx\nyy");
    TestLinkReader reader;
    reader.setFrameChannels(12);
    int from = 0;
    for (int i = 0; i < cuts.size(); ++i) {
        const TestLinkReader::Result r = reader.feed(stream.mid(from, cuts.at(i) - from));
        QCOMPARE(r.rows.size(), rowsAfter.at(i));
        from = cuts.at(i);
    }
    QCOMPARE(reader.pending(), 0);
    QCOMPARE(reader.skippedBytes(), garbageFirst ? 5 : 0);
}

void TstTestLinkReader::strayBytesCostOnlyThemselves_data()
{
    // What comes between frames 2 and 3 of six, and how the stream is cut into reads.
    QTest::addColumn<QByteArray>("stray");
    QTest::addColumn<int>("chunk"); // bytes per read; 0: all at once
    QTest::addColumn<int>("rows");
    QTest::addColumn<qint64>("skipped");
    const QByteArray text = "ERR -350,\"Queue overflow\"\n";
    QTest::newRow("one stray byte") << QByteArray("\x01", 1) << 0 << 6 * 64 << qint64(1);
    QTest::newRow("a text line") << text << 0 << 6 * 64 << qint64(text.size());
    QTest::newRow("a text line, read on its own") << text << int(text.size()) << 6 * 64 << qint64(text.size());
    QTest::newRow("a stray frame head") << QByteArray("\xA5\xA5", 2) << 0 << 6 * 64 << qint64(2);
    QTest::newRow("stray bytes, small reads") << QByteArray("\x00\xA5\n\x5A", 4) << 97 << 6 * 64 << qint64(4);
    // The head and half of a frame, then a whole one: the broken frame goes, nothing else.
    QTest::newRow("a broken frame") << QByteArray() << 0 << 5 * 64 << qint64(-1);
}

void TstTestLinkReader::strayBytesCostOnlyThemselves()
{
    QFETCH(QByteArray, stray);
    QFETCH(int, chunk);
    QFETCH(int, rows);
    QFETCH(qint64, skipped);
    FakeFrameBuilder builder(12);
    builder.setAllChannels(325.0, 10.0, 50.0);
    QList<QByteArray> sent;
    for (int i = 0; i < 6; ++i)
        sent << frames(builder, 1);
    QByteArray stream;
    for (int i = 0; i < 6; ++i) {
        if (i == 3) {
            if (skipped < 0)
                stream += sent.at(i).left(700) + '\n';
            else
                stream += stray;
        }
        if (!(skipped < 0 && i == 3))
            stream += sent.at(i);
    }
    TestLinkReader reader;
    reader.setFrameChannels(12);
    QList<TestLinkReader::Row> read;
    const int step = chunk > 0 ? chunk : int(stream.size());
    for (int from = 0; from < stream.size(); from += step)
        read += reader.feed(stream.mid(from, step)).rows;
    QCOMPARE(read.size(), rows);
    QCOMPARE(reader.skippedBytes(), skipped < 0 ? 701 : skipped);
    QVERIFY(reader.resyncs() > 0);
    // Every frame after the fault is read whole and in order: its first row is the frame's own.
    TestLinkReader one;
    one.setFrameChannels(12);
    const QList<TestLinkReader::Row> last = one.feed(sent.at(5)).rows;
    QVERIFY(read.mid(read.size() - 64) == last);
    reader.clear();
    QCOMPARE(reader.skippedBytes(), 0);
}

void TstTestLinkReader::valuesAreScaledAndKeptToThreeDecimals()
{
    // Two channels (a 5 A analyser with one pair): the other ten columns are zero.
    FakeFrameBuilder builder(2);
    builder.setChannel(0, 325.27, 50.0, 10.0);
    builder.setChannel(1, 7.0, 50.0, -30.0);
    TestLinkReader reader;
    reader.setFrameChannels(2);
    const TestLinkReader::Result r = reader.feed(frames(builder, 1));
    QCOMPARE(r.rows.size(), 64);
    for (int row = 0; row < 64; ++row) {
        for (int c = 0; c < 2; ++c) {
            const float value = float(builder.sample(c, row)) * builder.scale(c);
            QCOMPARE(r.rows.at(row)[size_t(c)], QString::number(double(value), 'f', 3).toDouble());
            QVERIFY(std::abs(r.rows.at(row)[size_t(c)] - builder.value(c, row)) <= builder.scale(c) / 2 + 0.0005);
        }
        for (int c = 2; c < 12; ++c)
            QCOMPARE(r.rows.at(row)[size_t(c)], 0.0);
    }
}

QTEST_GUILESS_MAIN(TstTestLinkReader)
#include "tst_TestLinkReader.moc"
