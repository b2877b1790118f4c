/*
 * Runs the viewer's data classes on files and values made here and compares rows, numbers, line
 * numbers and messages with what the same bytes should give. The usual path is a CsvViewerLoad on
 * a written file: its header is read, the names go to a DataStorage, the rows are read in batches,
 * and the store is then asked for cells and columns. The yardstick for numbers is fieldValue with
 * sameNumber: what the store or NumberColumn returns has to match, bit for bit, what
 * std::from_chars reads from the text. The large tests build files longer than one reader block,
 * so that lines and numbers meet block ends.
 */
#include "tests/support/TestPaths.h"
#include "viewers/data/RowEnvelope.h"
#include "viewers/data/CsvFileReader.h"
#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/CsvViewerLoad.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/HarmonicCsvFile.h"
#include "viewers/data/HarmonicSources.h"
#include "viewers/data/NumberColumn.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

// What the CSV viewer keeps and reads without a window: the packed row store, the reader's
// columns (an empty field keeps its own column), its line ends and header decoding, the three
// time forms with the rows whose time cannot be read, a file of several blocks read on several
// threads row for row and number for number, the min/max envelope, and the harmonic table: every
// line a row, sources and the column of each order as the header names them.
class TstViewerData : public QObject
{
    Q_OBJECT

private slots:
    void storeKeepsFieldsAndColumns();
    void readerKeepsEmptyFieldsInTheirColumns();
    void readerReportsRowsWithoutATime();
    void blocksKeepEveryLineInOrder();
    void compactNumbersReadAsTheirText_data();
    void compactNumbersReadAsTheirText();
    void numbersPastTheBudgetReadAsTheirText_data();
    void numbersPastTheBudgetReadAsTheirText();
    void refusesWhatIsNoTable_data();
    void refusesWhatIsNoTable();
    void timeForms_data();
    void timeForms();
    void envelopeSpansAreTheRowsMinMax();
    void harmonicFileKeepsEveryLine();
    void harmonicSourcesFollowTheHeader_data();
    void harmonicSourcesFollowTheHeader();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QList<QByteArray> readAll(CsvFileReader& reader);
};

// Returns an empty path when the file cannot be opened, which the caller's first read then
// reports. The QFile goes out of scope on return, which flushes and closes it before anyone reads
// the path.
QString TstViewerData::write(const QString& name, const QByteArray& bytes)
{
    const QString path = TestPaths::freshDir(QStringLiteral("data")) + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Expects a reader that is open and past its header, as both callers leave it; the result then
// holds the data lines alone.
QList<QByteArray> TstViewerData::readAll(CsvFileReader& reader)
{
    QList<QByteArray> all;
    reader.readLines(1000000, 2, [&all](const QByteArrayView* lines, qsizetype count, qint64) {
        // The views own no bytes, so each line is copied into the list while the callback runs.
        for (qsizetype i = 0; i < count; ++i)
            all += lines[i].toByteArray();
        return true;
    });
    return all;
}

void TstViewerData::storeKeepsFieldsAndColumns()
{
    DataStorage store;
    store.setColumnNames({"Time", "U1", "I1"});
    // Rows of three, three and one fields: the last has no U1 or I1, so those cells read as empty
    // text and those numbers as NaN.
    store.appendRows({{"t0", "1.5", ""}, {"t1", "x", "2e3"}, {"t2"}});
    QCOMPARE(store.rowCount(), 3);
    QCOMPARE(store.cell(0, 1), QStringLiteral("1.5"));
    QCOMPARE(store.cell(0, 2), QString());
    QCOMPARE(store.cell(1, 2), QStringLiteral("2e3"));
    QCOMPARE(store.cell(2, 1), QString());
    QCOMPARE(store.cell(3, 0), QString());
    QCOMPARE(store.cell(-1, 0), QString());
    // A field that is no number reads 0, an empty one or one the row does not have NaN.
    QCOMPARE(store.columnValues(1).mid(0, 2), (QVector<double>{1.5, 0.0}));
    QVERIFY(std::isnan(store.columnValues(1).at(2)));
    QVERIFY(std::isnan(store.columnValues(2).at(0)));
    // The range is half open: from row 1 up to but not including row 2, so just the "2e3" of row
    // 1.
    QCOMPARE(store.columnValues(2, 1, 2), (QVector<double>{2000.0}));
    // Many rows span several chunks; truncating keeps the first ones intact.
    QList<QStringList> rows;
    // These rows follow the three already stored, so row r holds i = r - 3: row 150003 reads
    // "150000.25". After the cut to 100003 rows the last one is row 100002, with i = 99999.
    for (int i = 0; i < 200000; ++i)
        rows.append({QString::number(i), QStringLiteral("%1.25").arg(i), QString(40, QLatin1Char('z'))});
    store.appendRows(rows);
    QCOMPARE(store.rowCount(), 200003);
    QCOMPARE(store.cell(150003, 1), QStringLiteral("150000.25"));
    store.truncate(100003);
    QCOMPARE(store.rowCount(), 100003);
    QCOMPARE(store.cell(100002, 0), QStringLiteral("99999"));
    QCOMPARE(store.cell(100003, 0), QString());
    QCOMPARE(store.columnValues(1).size(), 100003);
    QCOMPARE(store.columnValues(1).at(100002), 99999.25);
    // Names given later read the stored rows' numbers too.
    store.setColumnNames({"Time", "U1", "I1", "P"});
    // P is named after the rows were stored with three fields, so the column has a value for each
    // row and each checked one is NaN rather than 0.
    QCOMPARE(store.columnValues(3).size(), 100003);
    QVERIFY(std::isnan(store.columnValues(3).at(5)));
    store.clear();
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.columnNameCount(), 0);

    // A load whose numbers would pass the budget reads them from the text when asked.
    DataStorage wide;
    wide.setColumnNames({"Time", "U1", "I1"});
    // Announcing half as many rows as the budget has bytes puts even one column of four byte
    // numbers at twice the budget, although three rows follow. The answers must be the same as
    // from kept numbers: NaN for the empty field, 0 for "x".
    wide.reserveRows(DataStorage::kNumberBytes / 2);
    wide.appendRows({{"t0", "1.5", "2"}, {"t1", "", "x"}, {"t2", "-3"}});
    const QVector<double> u1 = wide.columnValues(1);
    QCOMPARE(u1.size(), 3);
    QCOMPARE(u1.at(0), 1.5);
    QVERIFY(std::isnan(u1.at(1)));
    QCOMPARE(u1.at(2), -3.0);
    QCOMPARE(wide.columnValues(2).mid(0, 2), (QVector<double>{2.0, 0.0}));
}

void TstViewerData::readerKeepsEmptyFieldsInTheirColumns()
{
    // CR LF and LF line ends, a blank line, an empty field, a header ending in "," and a last
    // line without line end.
    const QString path = write("fields.csv", "Time,U1,U2,U3,\r\n"
                                             "2024-03-01 10:00:00:000,1,,3\r\n"
                                             "\n"
                                             "2024-03-01 10:00:00:250,4,5,6");
    CsvFileReader reader(path);
    QVERIFY(reader.open());
    // The comma at the end of the header adds no fifth, nameless column.
    QCOMPARE(reader.readHeader(), (QStringList{"Time", "U1", "U2", "U3"}));
    // The blank line counts as a line, and so does the last one without a line end.
    QCOMPARE(reader.countLines(), 3);
    // Counting goes through the same file, so the reader is opened again and taken past the header
    // before the lines are read.
    QVERIFY(reader.open());
    reader.readHeader();
    QCOMPARE(readAll(reader), (QList<QByteArray>{"2024-03-01 10:00:00:000,1,,3", "", "2024-03-01 10:00:00:250,4,5,6"}));
    DataStorage store;
    CsvViewerLoad load(path, &store);
    QVERIFY(load.readHeader());
    store.setColumnNames(load.header());
    // The arguments are the most rows to take, the number of rows expected (0 when unknown), the
    // rows in a batch, and the function asked after a batch whether to go on.
    QVERIFY(load.readRows(100, 3, 10, [] { return true; }));
    QCOMPARE(store.row(0), (QStringList{"2024-03-01 10:00:00:000", "1", "", "3"}));
    QCOMPARE(store.cell(0, 1), QStringLiteral("1"));
    QCOMPARE(store.cell(0, 2), QString());
    QCOMPARE(store.cell(0, 3), QStringLiteral("3"));
    // The blank line stays in the store as row 1, so a row's index still gives its line in the
    // file: index + 2.
    QCOMPARE(store.cell(1, 0), QString());
    QCOMPARE(store.cell(2, 3), QStringLiteral("6"));
    QVERIFY(std::isnan(store.columnValues(2).at(0)));
    QVERIFY(std::isnan(store.columnValues(2).at(1)));
    QCOMPARE(store.columnValues(3).at(2), 6.0);

    // The decoder is told no encoding, so it has to tell GBK from UTF-8 by the bytes alone; both
    // forms of the same header must give the same text.
    QByteArray gbk("\xca\xb1\xbc\xe4,U1\r\n"); // "时间" in GBK
    QCOMPARE(CsvFileReader::decodeHeaderLine(gbk.chopped(2)), QString::fromUtf8("时间,U1"));
    QCOMPARE(CsvFileReader::decodeHeaderLine(QString::fromUtf8("时间,U1").toUtf8()), QString::fromUtf8("时间,U1"));
}

void TstViewerData::readerReportsRowsWithoutATime()
{
    const QString path = write("times.csv", "Time,U1\n"
                                            "0.5,1\n"
                                            "2024-03-01 10:00:00:000,2\n"
                                            "yesterday,3\n"
                                            "2024-03-01 10:00:00:000123,4\n"
                                            ",5\n" + QByteArray(300, 'x') + ",6\n");
    DataStorage store;
    CsvViewerLoad load(path, &store);
    QVERIFY(load.readHeader());
    QCOMPARE(load.header(), (QStringList{"Time", "U1"}));
    store.setColumnNames(load.header());
    qint64 lines = 0;
    QVERIFY(load.countLines(&lines));
    QCOMPARE(lines, 6);
    int pauses = 0;
    // The function counts its calls and returns true each time. Six rows in batches of two make
    // three calls, so it is also asked after the last batch.
    QVERIFY(load.readRows(100, lines, 2, [&pauses] { return ++pauses > 0; }));
    QCOMPARE(load.rowsRead(), 6);
    QCOMPARE(pauses, 3);
    // A row whose time cannot be read is still stored with its other fields; it is reported, not
    // dropped.
    QCOMPARE(store.columnValues(1), (QVector<double>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(load.badTimeCount, 3);
    QCOMPARE(load.badTimeLines, (QList<qint64>{4, 6, 7}));
    // A long text is shown cut.
    QCOMPARE(load.badTimeTexts, (QStringList{"yesterday", "", QString(40, QLatin1Char('x')) + QChar(0x2026)}));
    QVERIFY(load.badTimeReport("times.csv").startsWith("3 row(s) of times.csv have a time that cannot be read:\nLine 4: \"yesterday\""));

    // A pause that says stop ends the reading where it stands.
    DataStorage second;
    CsvViewerLoad stopped(path, &second);
    QVERIFY(stopped.readHeader());
    QVERIFY(!stopped.readRows(100, 6, 2, [] { return false; }));
    QVERIFY(stopped.stopped());
    // The first batch of two rows was stored before the question was asked, and it stays after the
    // stop.
    QCOMPARE(second.rowCount(), 2);
}

namespace {
// A file of more than three of the reader's blocks: rows of every length and form, "\n" and
// "\r\n" line ends, blank lines, a "\r\n" cut between the first two blocks, a number cut between
// the next two, a line that ends where the third block ends, and a last line without line end.
// The lines come back without their line ends; badTimes are the data lines (from 0) whose time
// is no time, several of them in one batch.
struct BlockFile
{
    // The header is in bytes from the start but not in lines, so lines[r] is the text of data row
    // r.
    QByteArray bytes = "Time,U1,U2,U3\n";
    QList<QByteArray> lines;
    QList<int> badTimes{5, 6500, 7100, 9000, 10800, 13500, 20000, 40000, 60000, 80000, 100000, 150000};
};

// Builds the file line by line, keeping the expected text next to the bytes, and bends the three
// lines that come near a block end so that each end falls at a chosen byte. The fixed seed gives
// the same file at each run.
BlockFile blockFile()
{
    BlockFile file;
    static const char* const fields[] = {"12.5", "-3e-7", "+4", " 7\t", "", "x", "1e999", "0.1", "-0", "inf",
                                         "1.7976931348623157e308", "4.9e-324", "325.1234", "-17", "1.5.2", "0x1A"};
    QRandomGenerator random(5);
    const qsizetype block = CsvFileReader::kBlockBytes;
    // mark is the number of the block end being approached, from 1 to 3; past the third the loop
    // adds ordinary lines until the file is 100000 bytes longer than three blocks.
    for (int mark = 1; file.bytes.size() < 3 * block + 100000;) {
        const int row = int(file.lines.size());
        // The added 10 and 100 keep minutes and seconds at two digits and milliseconds at three
        // without padding. Row 61234 gives minute 11, second 21 and 134 ms: "2024-03-01
        // 10:11:21:134". The times do not rise steadily; the tests need their form, not their
        // order.
        QByteArray line = "2024-03-01 10:" + QByteArray::number(10 + row / 60000 % 50) + ":"
            + QByteArray::number(10 + row / 1000 % 50) + ":" + QByteArray::number(100 + row % 900);
        if (file.badTimes.contains(row))
            line = row % 2 ? QByteArray() : "t" + QByteArray::number(row);
        const char* end = random.bounded(2) ? "\r\n" : "\n";
        const qsizetype room = mark * block - file.bytes.size();
        // An ordinary line takes at most 140 bytes (23 of time, five fields of up to 23 with their
        // comma, and the line end), so the room left cannot jump from 300 or more past the block
        // end; at least 160 bytes remain for the special line, enough for its time, filler and
        // last number.
        if (mark <= 3 && room < 300) {
            // The line that meets the block end, one that ends at its last byte but the "\n",
            // one whose last number it cuts, one that ends at its last byte.
            const qsizetype length = mark == 2 ? room + 5 : room - 1;
            end = mark == 1 ? "\r\n" : "\n";
            line += ",";
            // The 13 is the length of ",12345.678901", so the sevens fill the line to exactly the
            // wanted length. At mark 2 the line runs five bytes past the block end, which cuts the
            // number into "12345.6" and "78901".
            line += QByteArray(length - line.size() - 13, '7') + ",12345.678901";
            ++mark;
        } else {
            for (int f = 0, n = random.bounded(6); f < n; ++f)
                line += QByteArray(",") + fields[random.bounded(int(std::size(fields)))];
        }
        file.lines << line;
        file.bytes += line + end;
    }
    file.lines << "2024-03-01 11:00:00:000,1,2,3";
    file.bytes += file.lines.last();
    return file;
}

// A field as the viewers read it, by std::from_chars: blanks around and a leading "+" allowed,
// 0 when it is no number, NaN when it is empty.
double fieldValue(QByteArrayView field)
{
    field = field.trimmed();
    if (field.isEmpty())
        return std::nan("");
    if (field.startsWith('+'))
        field = field.sliced(1);
    double value = 0.0;
    const auto read = std::from_chars(field.begin(), field.end(), value);
    // A number must use up the whole field: "1.5.2" stops after 1.5 and "0x1A" after 0, so both
    // give 0. "1e999" is out of range and gives 0 as well, while "inf" is read as infinity.
    return read.ec == std::errc() && read.ptr == field.end() ? value : 0.0;
}

bool sameNumber(double a, double b)
{
    // Comparing the bytes tells -0 from 0, which == would not. NaN is handled first because its
    // bytes may differ and it equals nothing, not even itself.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

void TstViewerData::blocksKeepEveryLineInOrder()
{
    const BlockFile file = blockFile();
    const qsizetype block = CsvFileReader::kBlockBytes;
    // These three checks prove that the generated lines meet the block ends as intended: the first
    // end lies between CR and LF, the second after "12345.6", the third right after a line feed.
    // Without them a changed block size could leave the cuts untested.
    QCOMPARE(file.bytes.mid(block - 1, 2), QByteArray("\r\n"));
    QCOMPARE(file.bytes.mid(2 * block - 3, 6), QByteArray("5.6789"));
    QCOMPARE(file.bytes.at(3 * block - 1), '\n');
    const QString path = write("blocks.csv", file.bytes);
    const qsizetype rows = file.lines.size();
    CsvFileReader reader(path);
    QVERIFY(reader.open());
    QCOMPARE(reader.readHeader(), (QStringList{"Time", "U1", "U2", "U3"}));
    QCOMPARE(reader.countLines(), rows);
    QVERIFY(reader.open());
    reader.readHeader();
    QVERIFY(readAll(reader) == file.lines);

    // Batches that end nowhere near a block end.
    DataStorage store;
    CsvViewerLoad load(path, &store);
    QVERIFY(load.readHeader());
    store.setColumnNames(load.header());
    QVERIFY(load.readRows(rows, rows, 7000, [] { return true; }));
    QCOMPARE(store.rowCount(), rows);
    QVector<QVector<double>> values(4);
    for (int c = 1; c < 4; ++c)
        values[c] = store.columnValues(c);
    for (int r = 0; r < rows; ++r) {
        // A blank line splits into one empty field, so the store has to return a row with one
        // empty text, not a row without fields.
        const QList<QByteArray> fields = file.lines[r].split(',');
        QStringList texts;
        for (const QByteArray& field : fields)
            texts << QString::fromUtf8(field);
        if (store.row(r) != texts)
            QFAIL(qPrintable(QStringLiteral("row %1: %2").arg(r).arg(store.row(r).join(QLatin1Char('|')))));
        for (int c = 1; c < 4; ++c) {
            const double wanted = c < fields.size() ? fieldValue(fields[c]) : std::nan("");
            if (!sameNumber(values[c][r], wanted))
                QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3, not %4").arg(r).arg(c).arg(values[c][r]).arg(wanted)));
        }
    }
    QList<qint64> badLines;
    for (int row : file.badTimes.mid(0, CsvViewerLoad::kBadLinesKept))
        badLines << row + 2;
    QCOMPARE(load.badTimeLines, badLines);
    QCOMPARE(load.badTimeCount, file.badTimes.size());

    // Nothing of the rows is read from the file once they are in.
    QVERIFY(QFile::resize(path, 0));
    QCOMPARE(store.row(int(rows) - 1), QString::fromUtf8(file.lines.last()).split(QLatin1Char(',')));
    const QVector<double> after = store.columnValues(3);
    QVERIFY(after.size() == rows && std::memcmp(after.constData(), values[3].constData(), size_t(rows) * sizeof(double)) == 0);

    // A cap and a stop inside a block.
    QVERIFY(QFile::remove(path));
    // The returned path is not needed: the same folder and name are used again, so path points to
    // the new file.
    write("blocks.csv", file.bytes);
    DataStorage capped;
    CsvViewerLoad cap(path, &capped);
    QVERIFY(cap.readHeader());
    capped.setColumnNames(cap.header());
    // The rows expected are given as unknown here. 150001 is 21 batches of 7000 and 3001 rows
    // more, so the cap takes effect inside a batch as well.
    QVERIFY(cap.readRows(150001, 0, 7000, [] { return true; }));
    QCOMPARE(capped.rowCount(), 150001);
    QCOMPARE(capped.row(150000), QString::fromUtf8(file.lines[150000]).split(QLatin1Char(',')));
    int pauses = 0;
    DataStorage stopped;
    CsvViewerLoad stop(path, &stopped);
    QVERIFY(stop.readHeader());
    QVERIFY(!stop.readRows(rows, rows, 7000, [&pauses] { return ++pauses < 3; }));
    // The first two calls let the reading go on and the third stops it: three batches of 7000 rows
    // are stored.
    QCOMPARE(stopped.rowCount(), 21000);
}

void TstViewerData::compactNumbersReadAsTheirText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("compact");
    QTest::newRow("zero") << QByteArray("0") << true;
    QTest::newRow("integer") << QByteArray("-17") << true;
    QTest::newRow("four decimals") << QByteArray("230.1234") << true;
    // Zeros at the end do not count against the limit of seven decimals: ten are written here, but
    // the value is that of 1.5.
    QTest::newRow("trailing zeros") << QByteArray("1.5000000000") << true;
    QTest::newRow("leading zeros") << QByteArray("007.50") << true;
    QTest::newRow("no integer part") << QByteArray("-.5") << true;
    QTest::newRow("no decimals after the point") << QByteArray("1.") << true;
    // Without the point the digits are 268435455, which is 2^28 - 1, the largest that fits,
    // together with seven decimals and a sign. The row "one digit too many" is 2^28 and has to be
    // refused.
    QTest::newRow("largest digits") << QByteArray("-26.8435455") << true;
    QTest::newRow("seven decimals") << QByteArray("0.1234567") << true;
    QTest::newRow("one digit too many") << QByteArray("268435456") << false;
    QTest::newRow("eight decimals") << QByteArray("0.12345678") << false;
    // The sign of a zero has to survive the four bytes, as sameNumber tells -0 from 0.
    QTest::newRow("negative zero") << QByteArray("-0.000") << true;
    QTest::newRow("exponent") << QByteArray("1e3") << false;
    QTest::newRow("many digits") << QByteArray("12345.678901") << false;
    QTest::newRow("point alone") << QByteArray(".") << false;
    QTest::newRow("sign alone") << QByteArray("-") << false;
}

void TstViewerData::compactNumbersReadAsTheirText()
{
    // A number kept in four bytes is the double its text reads, to the last bit.
    QFETCH(QByteArray, text);
    QFETCH(bool, compact);
    qint32 code = 0;
    const char* stop = nullptr;
    // encode also tells where it stopped, so a field counts as encoded only when that is the end
    // of the text; otherwise a number followed by something else could pass for its first part.
    const bool encoded = NumberColumn::encode(text.begin(), text.end(), &code, &stop) && stop == text.end();
    QCOMPARE(encoded, compact);
    if (encoded)
        QVERIFY2(sameNumber(NumberColumn::decode(code), fieldValue(text)), text.constData());

    // Decimals of every length and size: whatever four bytes hold reads as its text does.
    QRandomGenerator random(quint32(qHash(text)));
    int kept = 0;
    for (int i = 0; i < 20000; ++i) {
        // Justifying adds zeros in front but never cuts, so the value stays below 1000000000 and
        // gets leading zeros at times. The point goes in only when a digit remains before it:
        // "004217" with three decimals becomes "004.217".
        QByteArray number = QByteArray::number(random.bounded(1000000000)).rightJustified(random.bounded(1, 10), '0');
        const int decimals = random.bounded(9);
        if (decimals > 0 && decimals < number.size())
            number.insert(number.size() - decimals, '.');
        if (random.bounded(2))
            number.prepend('-');
        if (!NumberColumn::encode(number.begin(), number.end(), &code, &stop) || stop != number.end())
            continue;
        ++kept;
        if (!sameNumber(NumberColumn::decode(code), fieldValue(number)))
            QFAIL(number.constData());
    }
    // Refused numbers are skipped above, so without this minimum the loop would also pass if
    // encode refused nearly everything.
    QVERIFY(kept > 5000);
}

void TstViewerData::numbersPastTheBudgetReadAsTheirText_data()
{
    // Rows of four bytes a number in three columns; U2 needs eight from its exponent on.
    QTest::addColumn<qint64>("bytesPerRow");
    QTest::addColumn<bool>("sizeKnown");
    QTest::newRow("every column kept") << (qint64(1) << 30) << true;
    // The budget is this figure times the number of rows. 13 bytes hold the three columns at four
    // bytes each (12), but no longer once U2 needs eight (16). 5 bytes hold one column and not a
    // second, 0 bytes none.
    QTest::newRow("the widened column past the budget") << qint64(13) << true;
    QTest::newRow("the widened column past the budget, growing") << qint64(13) << false;
    QTest::newRow("the first column alone") << qint64(5) << true;
    QTest::newRow("the first column alone, growing") << qint64(5) << false;
    QTest::newRow("no column") << qint64(0) << true;
}

void TstViewerData::numbersPastTheBudgetReadAsTheirText()
{
    QFETCH(qint64, bytesPerRow);
    QFETCH(bool, sizeKnown);
    // More than a block of rows: U1 decimals, U2 decimals with an exponent in a later block,
    // U3 integers; an empty field, a row that ends early and a field that is no number.
    const int rows = 150000;
    QByteArray bytes = "Time,U1,U2,U3\n";
    for (int r = 0; r < rows; ++r) {
        // Row 1234 gets U2 = "257.4" (1234 % 977 and 1234 % 10) and U3 = "-1234". The exceptions
        // are row 7 with an empty U2, row 9 without U3, row 11 with "x" as U3, and row 140000,
        // whose exponent does not fit four bytes.
        bytes += QByteArray::number(r) + "," + QByteArray::number(325.0 * std::sin(r / 40.0), 'f', 3) + ",";
        if (r == 140000)
            bytes += "1.5e3";
        else if (r != 7)
            bytes += QByteArray::number(r % 977) + "." + QByteArray::number(r % 10);
        if (r != 9)
            bytes += "," + (r == 11 ? QByteArray("x") : QByteArray::number(-r));
        bytes += "\n";
    }
    const QString path = write("budget.csv", bytes);
    DataStorage store;
    // The 1 << 30 is taken as the whole budget; smaller figures are per row, so 13 becomes 1950000
    // bytes for 150000 rows.
    store.setNumberBytes(bytesPerRow >= (1 << 30) ? bytesPerRow : bytesPerRow * rows);
    CsvViewerLoad load(path, &store);
    QVERIFY(load.readHeader());
    store.setColumnNames(load.header());
    // With 0 as the expected count the store cannot work out the space in advance, so the budget
    // is passed while rows are coming in.
    QVERIFY(load.readRows(rows, sizeKnown ? rows : 0, 20000, [] { return true; }));
    QCOMPARE(store.rowCount(), rows);
    const QList<QByteArray> lines = bytes.split('\n');
    for (int c = 1; c < 4; ++c) {
        const QVector<double> values = store.columnValues(c);
        QCOMPARE(values.size(), rows);
        // Reading a part of a column has to give the same bits as reading all of it, whether its
        // numbers were kept or come from the text.
        const QVector<double> tail = store.columnValues(c, rows - 3, rows);
        QVERIFY(std::memcmp(tail.constData(), values.constData() + rows - 3, 3 * sizeof(double)) == 0);
        for (int r = 0; r < rows; ++r) {
            const QList<QByteArray> fields = lines[r + 1].split(',');
            const double wanted = c < fields.size() ? fieldValue(fields[c]) : std::nan("");
            if (!sameNumber(values[r], wanted))
                QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3, not %4").arg(r).arg(c).arg(values[r]).arg(wanted)));
        }
        // The split lines include the header, so row 140000 is lines[140001]. Its text has to stay
        // "1.5e3" whatever happened to the column's numbers.
        QCOMPARE(store.cell(140000, c), QString::fromUtf8(lines[140001].split(',').value(c)));
    }
    QFile::remove(path);
}

void TstViewerData::refusesWhatIsNoTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // One byte more than a line may have, so the limit itself is tested and not just a very long
    // line.
    const QByteArray longLine(CsvFileReader::kMaxLineBytes + 1, '7');
    QTest::newRow("header longer than a line may be") << longLine + "\n1,2\n" << "line 1 is longer than 1048576 bytes";
    // These bytes also hold far more commas than there may be columns, yet the message has to name
    // the length.
    QTest::newRow("one 50 MB line") << QByteArray(50 << 20, ',') << "line 1 is longer than 1048576 bytes";
    QTest::newRow("data line too long") << "Time,U1\n0,1\n" + longLine + "\n" << "line 3 is longer than 1048576 bytes";
    // "Time" and 4096 times ",U" make 4097 names, one more than allowed.
    QTest::newRow("more columns than read")
        << QByteArray("Time") + QByteArray(",U").repeated(CsvFileReader::kMaxColumns) + "\n0,1\n"
        << "names 4097 columns, more than the 4096 columns";
    QByteArray lines = "Time,U1\n" + QByteArray("2024-03-01 10:00:00:000,1\n").repeated(400000);
    QTest::newRow("data line too long after many blocks") << lines + longLine + "\n0,1\n" << "line 400002 is longer than 1048576 bytes";
    // The length is given because the literal taken as a C string would end at the NUL.
    QTest::newRow("a NUL byte after many blocks") << lines + QByteArray("0,\0\n", 4) << "is not a CSV table";
    QTest::newRow("control bytes in the header") << QByteArray("Ti\x01me,U1\n0,1\n") << "is not a CSV table";
    QTest::newRow("a NUL byte further on") << QByteArray("Time,U1\n0,1\n2,\0\n", 15) << "is not a CSV table";
    QByteArray noise(64 << 10, '\0');
    QRandomGenerator random(11);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << noise << "is not a CSV table";
}

void TstViewerData::refusesWhatIsNoTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    const QString path = write("refused.csv", bytes);
    DataStorage store;
    CsvViewerLoad load(path, &store);
    qint64 lines = 0;
    // A bad header is refused by the first call, a bad data line by the count. Both come before
    // readRows, so a refused file leaves the store without rows.
    const bool read = load.readHeader() && load.countLines(&lines);
    QVERIFY(!read);
    QVERIFY2(load.error().contains(says), qPrintable(load.error()));
    QVERIFY2(load.error().contains(QDir::toNativeSeparators(path)), qPrintable(load.error()));
    QCOMPARE(store.rowCount(), 0);
    QFile::remove(path);
}

void TstViewerData::timeForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("msecs");
    // Made from local time, as the time texts are read, so the expected value holds in whatever
    // time zone the test runs.
    const double at = double(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 1, 750)).toMSecsSinceEpoch());
    QTest::newRow("milliseconds") << "2024-03-01 10:00:01:750" << true << at;
    // The digits past the millisecond are cut, not rounded: 750999 stays 750 and does not become
    // 751.
    QTest::newRow("microseconds dropped") << "2024-03-01 10:00:01:750999" << true << at;
    QTest::newRow("fault recorder's point") << "2024-03-01 10:00:01.750123" << true << at;
    QTest::newRow("plain number") << "1500.25" << true << 1500.25;
    QTest::newRow("blanks around") << "  42 " << true << 42.0;
    QTest::newRow("no milliseconds") << "2024-03-01 10:00:01" << false << 0.0;
    QTest::newRow("month 13") << "2024-13-01 10:00:01:000" << false << 0.0;
    QTest::newRow("text") << "t0" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TstViewerData::timeForms()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, msecs);
    bool ok = false;
    // An unreadable text gives 0, which is also a valid time, so only ok tells the two apart.
    QCOMPARE(CsvTimeStamp::msecs(text, &ok), msecs);
    QCOMPARE(ok, readable);
    const QByteArray bytes = text.toUtf8();
    // The check on raw bytes is a separate function and has to accept exactly the texts that msecs
    // can read.
    QCOMPARE(CsvTimeStamp::isReadable(bytes.constData(), bytes.size()), readable);
}

void TstViewerData::envelopeSpansAreTheRowsMinMax()
{
    QVector<double> values(100003);
    QRandomGenerator random(7);
    for (double& v : values)
        v = random.generateDouble() * 100 - 50;
    RowEnvelope envelope;
    envelope.build(values.constData(), values.size(), sizeof(double));
    struct Case
    {
        qint64 from, to, block;
    };
    for (const Case& c : {Case{0, 100003, 100000}, Case{5, 6, 1}, Case{13, 9000, 64}, Case{99990, 100003, 8},
                          Case{4096, 4096 + 512, 512}, Case{777, 50000, 4096}}) {
        double lo = 0, hi = 0;
        envelope.span(c.from, c.to, c.block, lo, hi);
        // Blocks no longer than c.block: the span may reach less than one block past each end.
        const qint64 widen = c.block >= 8 ? c.block : 0;
        const qint64 a = std::max<qint64>(0, c.from - widen);
        const qint64 b = std::min<qint64>(values.size(), c.to + widen);
        const double inLo = *std::min_element(values.begin() + c.from, values.begin() + c.to);
        const double inHi = *std::max_element(values.begin() + c.from, values.begin() + c.to);
        const double outLo = *std::min_element(values.begin() + a, values.begin() + b);
        const double outHi = *std::max_element(values.begin() + a, values.begin() + b);
        // The span must not miss a value inside the range, and must not go beyond the extremes of
        // the widened one.
        QVERIFY2(lo <= inLo && lo >= outLo, qPrintable(QStringLiteral("%1..%2").arg(c.from).arg(c.to)));
        QVERIFY2(hi >= inHi && hi <= outHi, qPrintable(QStringLiteral("%1..%2").arg(c.from).arg(c.to)));
    }
}

void TstViewerData::harmonicFileKeepsEveryLine()
{
    // CR LF line ends, an empty field between two commas (that line does not fit the header and
    // stays an empty row), a blank line and a last line without line end.
    const QString path = write("harmonic.csv", "Time,Ua(0),Ua(1),Ua(2)\r\n"
                                               "t0,1,2,3\r\n"
                                               "t1,1,,3\r\n"
                                               "\r\n"
                                               "t3,7,8,9");
    HarmonicCsvFile file;
    QVERIFY(file.read(path));
    QCOMPARE(file.header, (QStringList{"Time", "Ua(0)", "Ua(1)", "Ua(2)"}));
    // The line with the empty field and the blank line both leave an empty row, so "t3" keeps
    // index 3 and rows still match lines.
    QCOMPARE(file.rows, (QList<QStringList>{{"t0", "1", "2", "3"}, {}, {}, {"t3", "7", "8", "9"}}));
    QVERIFY(!HarmonicCsvFile().read(path + ".missing"));
}

using OrderColumns = QList<QMap<int, int>>; // per source: order -> column

void TstViewerData::harmonicSourcesFollowTheHeader_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("maxOrder");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("bases");
    QTest::addColumn<OrderColumns>("orders");
    // Scanning starts at column 2 because column 1 is "Order". The "P" at the end has no bracketed
    // order and becomes no source.
    QTest::newRow("rising orders after Order")
        << QStringList{"Time", "Order", "Ua(0)", "Ua(1)", "Ua(2)", "Ia(0)", "Ia(1)", "Ia(2)", "P"} << 2 << 2
        << QStringList{"Ua", "Ia"} << QList<int>{2, 5}
        << OrderColumns{{{0, 2}, {1, 3}, {2, 4}}, {{0, 5}, {1, 6}, {2, 7}}};
    // The base is the first column of the source, whatever its order: here column 1 with order 3,
    // while order 0 is in column 4.
    QTest::newRow("falling orders") << QStringList{"Time", "Ua(3)", "Ua(2)", "Ua(1)", "Ua(0)"} << 1 << 3
                                    << QStringList{"Ua"} << QList<int>{1}
                                    << OrderColumns{{{3, 1}, {2, 2}, {1, 3}, {0, 4}}};
    // Order 50 is in column 3, so a column has to be looked up in the map; base plus order would
    // give 51.
    QTest::newRow("gap, blank after the bracket")
        << QStringList{"Time", "Ua(0)", "Ua( 1)", "Ua(50)"} << 1 << 50 << QStringList{"Ua"} << QList<int>{1}
        << OrderColumns{{{0, 1}, {1, 2}, {50, 3}}};
    // A name that returns after another one starts a new source instead of joining the earlier
    // one. "Ua(3" lacks its closing bracket and is not counted, so the highest order stays 1.
    QTest::newRow("name back after another") << QStringList{"Time", "Ua(0)", "Ia(0)", "Ua(1)", "Ua(3"} << 1 << 1
                                             << QStringList{"Ua", "Ia", "Ua"} << QList<int>{1, 2, 3}
                                             << OrderColumns{{{0, 1}}, {{0, 2}}, {{1, 3}}};
    QTest::newRow("column 1 scanned when not Order") << QStringList{"Time", "Ub(2)"} << 1 << 2 << QStringList{"Ub"}
                                                     << QList<int>{1} << OrderColumns{{{2, 1}}};
    QTest::newRow("no harmonic column") << QStringList{"Time", "P"} << 1 << 0 << QStringList{} << QList<int>{}
                                        << OrderColumns{};
}

void TstViewerData::harmonicSourcesFollowTheHeader()
{
    QFETCH(QStringList, header);
    QFETCH(int, first);
    QFETCH(int, maxOrder);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, bases);
    // The alias is needed in this macro: written out, the comma in QMap<int, int> would split the
    // type into two arguments.
    QFETCH(OrderColumns, orders);
    QCOMPARE(HarmonicSources::firstScannedColumn(header), first);
    const HarmonicSources found = HarmonicSources::fromHeader(header, first);
    QCOMPARE(found.maxOrder, maxOrder);
    QStringList gotNames;
    QList<int> gotBases;
    OrderColumns gotOrders;
    for (const HarmonicSources::Source& source : found.sources) {
        gotNames << source.name;
        gotBases << source.baseColumn;
        gotOrders << source.orderColumn;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotBases, bases);
    QCOMPARE(gotOrders, orders);
}

// Starts the tests with a QCoreApplication, so no window system is needed. The include after it
// brings in the moc code, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstViewerData)
#include "tst_ViewerData.moc"
