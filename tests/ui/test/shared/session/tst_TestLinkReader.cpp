#include "tests/support/FakeFrameBuilder.h"
#include "ui/test/shared/session/TestLinkReader.h"

#include <QtTest>

// What the GUI-thread link reader makes of the bytes as they arrive: text replies, and stream
// frames that are decoded only once a read ends with the frame's closing line feed.
class TstTestLinkReader : public QObject
{
    Q_OBJECT

private slots:
    void repliesEndWithALineFeed();
    void framesAsTheyArrive_data();
    void framesAsTheyArrive();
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
    // A block of frame size that does not start with the marker goes whole; the reader does not
    // look for the next marker, so the frames behind it are out of step too.
    QTest::newRow("leading garbage") << QList<int>{2 * f + 5} << QList<int>{0} << true;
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
    if (!garbageFirst)
        QCOMPARE(reader.pending(), 0);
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
