#include "tests/ui/test/shared/BoxAnswerer.h"

#include "tests/support/TestPaths.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

// "Load data" of a CSV table on the fault recorder page, fed the kinds of file it cannot read: each
// gets a message that names the problem, and the page keeps the table it showed. The files are the
// crafted inputs of the import's fuzz corpus.
class TestVodEvuCsvImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedFileKeepsTheTable_data();
    void refusedFileKeepsTheTable();
    void skippedLinesAreCounted_data();
    void skippedLinesAreCounted();

private:
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<VodEvu> m_page;
};

namespace {

QString corpus(const QString& name)
{
    return TestPaths::sourceDir() + QStringLiteral("/tests/fuzz/corpus/vodevu_csv/") + name;
}

QCPGraph* u1(VodEvu& page)
{
    return page.plotPanel->plotQh->plot()->graph(0);
}

} // namespace

void TestVodEvuCsvImport::initTestCase()
{
    m_boxes = std::make_unique<BoxAnswerer>();
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("1");
    m_page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    m_page->resize(1400, 900);
    m_page->show();
}

void TestVodEvuCsvImport::refusedFileKeepsTheTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("not the format") << "binary.csv" << "expected 13 fields";
    QTest::newRow("empty") << "empty.csv" << "no data rows";
    QTest::newRow("header only") << "header-only.csv" << "no data rows";
    QTest::newRow("wrong separator") << "semicolons.csv" << "line 2: expected 13 fields";
    QTest::newRow("quoted fields") << "quoted.csv" << "line 2: expected 13 fields";
    QTest::newRow("too few fields") << "too-few-fields.csv" << "line 2: expected 13 fields";
    QTest::newRow("date-time stamps") << "datetime-stamps.csv" << "line 2: expected 13 fields";
    QTest::newRow("non-finite or huge times") << "times-out-of-range-only.csv" << "line 2: time out of range";
    QTest::newRow("a line longer than a table's") << "long-line.csv" << "line 2: longer than 65536 bytes";
    QTest::newRow("one 50 MB line") << "generate:50MB" << "line 2: longer than 65536 bytes";
}

// A file that gives no row: the message names the problem, the chart still shows the table
// loaded before it and the page says it holds a table.
void TestVodEvuCsvImport::refusedFileKeepsTheTable()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QString path = corpus(file);
    if (file.startsWith(QLatin1String("generate:"))) {
        // The header and then one line of 50 MB.
        file = QStringLiteral("line-50MB.csv");
        path = TestPaths::freshDir(QStringLiteral("generated")) + QLatin1Char('/') + file;
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Time(ms),U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n");
        out.write(QByteArray(50 << 20, '7'));
    }
    VodEvu& page = *m_page;
    QVERIFY(page.importCsvData(corpus(QStringLiteral("table.csv"))));
    QCOMPARE(u1(page)->dataCount(), 40);
    const double first = u1(page)->data()->at(1)->value;
    m_boxes->clear();

    QElapsedTimer timer;
    timer.start();
    page.importFile(path);
    qInfo("%s refused in %lld ms", qPrintable(file), timer.elapsed());
    if (!path.startsWith(corpus(QString())))
        QFile::remove(path);
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Load data")), 1);
    const QString text = m_boxes->lastText(QStringLiteral("Load data"));
    QVERIFY2(text.contains(message) && text.contains(file), qPrintable(text));
    QCOMPARE(u1(page)->dataCount(), 40);
    QCOMPARE(u1(page)->data()->at(1)->value, first);
    QVERIFY(page.chartFromCsv);
    QVERIFY(page.hasData);
}

void TestVodEvuCsvImport::skippedLinesAreCounted_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("lastKey");
    QTest::addColumn<QString>("message");
    const double k40 = 39.0;  // 39 x 0.078125 ms
    QTest::newRow("last time 0x10") << "last-time-0x10.csv" << 40 << k40 << "1 line(s) skipped, the first at line 42: expected 13 fields";
    QTest::newRow("last time nan") << "last-time-nan.csv" << 40 << k40 << "1 line(s) skipped, the first at line 42: time out of range";
    QTest::newRow("last time inf") << "last-time-inf.csv" << 40 << k40 << "1 line(s) skipped, the first at line 42: time out of range";
    QTest::newRow("last time 1e300") << "last-time-1e300.csv" << 40 << k40 << "1 line(s) skipped, the first at line 42: time out of range";
    QTest::newRow("last time text") << "last-time-text.csv" << 40 << k40 << "1 line(s) skipped, the first at line 42: expected 13 fields";
    QTest::newRow("decreasing keys") << "decreasing-times.csv" << 2 << 256.0 << "2 line(s) skipped, the first at line 3: time before the line before";
    // Past 46.6 h the keys no longer fit 32 bits; they are kept exactly.
    QTest::newRow("46.6 hours") << "time-46.6-hours.csv" << 3 << 2147483712.0 << QString();
}

// A table with some unreadable lines loads the rest and says how many lines it skipped and why;
// the sample count is the last row read, not reset by a bad last line.
void TestVodEvuCsvImport::skippedLinesAreCounted()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(double, lastKey);
    QFETCH(QString, message);
    VodEvu& page = *m_page;
    m_boxes->clear();
    QVERIFY(page.importCsvData(corpus(file)));
    QCOMPARE(u1(page)->dataCount(), rows);
    QCOMPARE((u1(page)->data()->constEnd() - 1)->key, lastKey);
    QCOMPARE(page.liveSamples, quint64(lastKey));
    if (message.isEmpty()) {
        QCOMPARE(m_boxes->count(QStringLiteral("Load data")), 0);
    } else {
        QTRY_COMPARE(m_boxes->count(QStringLiteral("Load data")), 1);
        QVERIFY2(m_boxes->lastText(QStringLiteral("Load data")).contains(message),
                 qPrintable(m_boxes->lastText(QStringLiteral("Load data"))));
    }
}

QTEST_MAIN(TestVodEvuCsvImport)
#include "tst_VodEvuCsvImport.moc"
