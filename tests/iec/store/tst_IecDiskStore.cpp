/*
 * Records rows of 108 values with IecDiskStore and checks what reaches the SQLite file, through
 * the store's own readers and through separate connections from Python and C. The rows come from
 * valueAt, a pure function of row and column, so a stored value can be recomputed wherever it is
 * read. Appended rows are committed in batches by a writer, so the tests call end or poll span
 * before they rely on the content. The same program also runs as a recording child process: main
 * branches on a flag, and WriterProcess starts, follows and kills such children for the purge and
 * crash tests.
 */
#include "iec/store/IecDiskStore.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/fast/PythonSqlite.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QProcess>
#include <QtTest>

#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <iostream>

namespace {

// Marks a missing value in a row given to the store; the file holds NULL in its place.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 T0 = 1766000040000; // a minute boundary
// At 400 ms a minute holds 150 rows and an hour 9000; the expected counts below rest on this.
constexpr int Period = 400;

// Value of column c (quantity × 12 + unit) in row i; every seventh row of the even columns and the
// whole of column 107 from row 3000 on are missing.
double valueAt(int i, int c)
{
    // Column 107 is odd, so the rule of every seventh row does not touch it and its first 3000
    // rows are complete. Odd columns below 107 have no gaps at all, which is why some tests count
    // points in column 1.
    if ((c % 2 == 0 && i % 7 == 0) || (c == 107 && i >= 3000))
        return NaN;
    return std::sin(i * 0.01 + c) * 100.0 + c;
}

// A full row has 9 quantities of 12 units, 108 values in column order.
QList<double> rowAt(int i)
{
    QList<double> row;
    for (int c = 0; c < 108; ++c)
        row << valueAt(i, c);
    return row;
}

// Waits until the writer has committed rows (the readers see only committed batches).
bool waitCommitted(IecDiskStore& store, qint64 rows)
{
    QElapsedTimer clock;
    clock.start();
    qint64 got = 0;
    // The comma operator refreshes got before each comparison. A span that fails leaves the loop
    // waiting, and after 15 seconds the function returns false instead of hanging.
    while ((store.span(nullptr, nullptr, &got), got < rows) && clock.elapsed() < 15000)
        QTest::qWait(10);
    return got >= rows;
}

// Returns the first cell of the first row as text. No rows and a NULL cell both give an empty
// string, so an expected empty result would not tell them apart.
QString sqlOne(const QString& path, const QString& sql)
{
    const QJsonArray rows = PythonSqlite::query(path, sql);
    return rows.isEmpty() ? QString() : rows.at(0).toArray().at(0).toVariant().toString();
}

// The writer process of the purge and crash tests: `--iec-writer <dir> <device> <rows>` records
// rows (0: without end) into a store in dir (empty: the default folder), printing "committed N"
// as the batches reach the file, and holds the session until its standard input closes.
int runWriter(const QStringList& args)
{
    IecDiskStore store;
    QString err;
    // The arguments come as folder, device, rows, while begin takes the device first and the
    // folder third. A missing argument becomes an empty string.
    if (!store.begin(args.value(1), Period, args.value(0), &err)) {
        std::cout << "error " << err.toStdString() << std::endl;
        return 1;
    }
    // std::endl matters here: standard output is a pipe, and without the flush the parent could
    // wait for lines that still sit in this process's buffer.
    std::cout << "path " << store.path().toStdString() << std::endl;
    const int rows = args.value(2).toInt();
    qint64 committed = -1;
    for (int i = 0; rows == 0 || i < rows; ++i) {
        store.append(T0 + qint64(i) * Period, rowAt(i));
        // The short pause after every 50 rows lets the writer keep up when the loop has no end. A
        // count is printed when it has changed, so the parent sees progress and not repeats.
        if (i % 50 == 49) {
            QThread::msleep(5);
            qint64 n = 0;
            store.span(nullptr, nullptr, &n);
            if (n != committed) {
                committed = n;
                std::cout << "committed " << n << std::endl;
            }
        }
    }
    // Reached with a fixed number of rows, because the loop above does not end for 0. "holding"
    // must not be printed before the last row is in the file, since the parent takes it as the
    // sign that the recording is complete there.
    while (true) {
        qint64 n = 0;
        store.span(nullptr, nullptr, &n);
        if (n >= rows)
            break;
        QThread::msleep(5);
    }
    std::cout << "committed " << rows << std::endl << "holding" << std::endl;
    std::string line;
    // Blocks with the session still open, so the parent decides how long the file has a live
    // writer.
    std::getline(std::cin, line);
    return 0;
}

// A writer process started by a test; its standard output read line by line.
class WriterProcess
{
public:
    WriterProcess(const QString& dir, const QString& device, int rows)
    {
        // Warnings of the child go straight to the test's own error output, while standard output
        // stays a pipe that waitFor can parse.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--iec-writer"), dir, device, QString::number(rows)});
    }
    // Ends a child that still waits on its standard input, and waits for its exit so that it holds
    // no file when the next test clears the folders.
    ~WriterProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    // Reads lines until one starts with prefix; its rest.
    QString waitFor(const QString& prefix)
    {
        // Each call has a limit of 60 seconds. Any committed count or path met on the way is
        // stored even if it is not the awaited line, so after waiting for "holding" the path is
        // known as well.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line.startsWith(QStringLiteral("committed ")))
                    committed = line.mid(10).toLongLong();
                if (line.startsWith(QStringLiteral("path ")))
                    path = line.mid(5);
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            // Gives up early when nothing arrives and the child has exited; a quiet child that
            // still runs is asked again.
            if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning)
                break;
        }
        // Differs from the empty rest that a bare "holding" line gives, so a timeout or an early
        // exit cannot pass for success.
        return QStringLiteral("<none>");
    }
    // SIGKILL cannot be handled, so neither end nor a destructor runs in the child and its session
    // stays unfinished. The wait reaps the child, so its process is gone when the test goes on.
    void killHard()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(10000);
    }

    QProcess process;
    QString path;
    qint64 committed = 0;
};

// Writes 4096 bytes that do not begin with the SQLite header, so the file cannot be read as a
// database. A failing QVERIFY leaves this helper alone; the calling test continues after it.
void makeGarbage(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
}

} // namespace

class TestIecDiskStore : public QObject
{
    Q_OBJECT

    QString dir;

private slots:
    // Runs before each test function. The default folder is emptied too, because the purge tests
    // expect exact numbers of removed files. It is deleted recursively, so main has to redirect it
    // before the tests run.
    void init()
    {
        dir = TestPaths::freshDir(QStringLiteral("rec"));
        QDir(IecDiskStore::defaultDir()).removeRecursively();
    }

    void anHourAtThePanelRateReadsBackInPython()
    {
        IecDiskStore store;
        QString err;
        QVERIFY2(store.begin(QStringLiteral("10.0.0.5:502"), Period, dir, &err), qPrintable(err));
        const int rows = 3600 * 1000 / Period; // 9000 rows of 12 units × 9 quantities
        for (int i = 0; i < rows; ++i)
            store.append(T0 + qint64(i) * Period, rowAt(i));
        // Everything below needs the session ended: until then the last rows may not have been
        // committed.
        store.end();
        QCOMPARE(store.rows(), qint64(rows));
        QCOMPARE(store.lostRows(), 0);
        QCOMPARE(store.writeState(), 0);
        QVERIFY(!store.isOpen());
        // The colon of the device name is replaced by an underscore in the file name; the 13
        // characters are the cleaned name and its separator, with the rest of the name left open.
        QCOMPARE(QFileInfo(store.path()).fileName().left(13), QStringLiteral("10.0.0.5_502_"));
        QVERIFY(!QFileInfo::exists(store.path() + QStringLiteral(".lock")));

        // Every row as given, NULL where NaN was given.
        QString select = QStringLiteral("SELECT ms");
        for (int c = 0; c < 108; ++c)
            select += QLatin1Char(',') + IecDiskStore::colName('c', c);
        const QJsonArray file = PythonSqlite::query(store.path(), select + QStringLiteral(" FROM rec ORDER BY ms"));
        QCOMPARE(file.size(), rows);
        // Both conditions together prove the gaps exact. A NULL where a value belongs is a
        // mismatch, and a value where NULL belongs makes the two NULL counts differ.
        int nulls = 0, expectedNulls = 0, mismatches = 0;
        for (int i = 0; i < rows; ++i) {
            const QJsonArray r = file.at(i).toArray();
            if (r.at(0).toInteger() != T0 + qint64(i) * Period)
                ++mismatches;
            for (int c = 0; c < 108; ++c) {
                // The comparison is exact on purpose: Python writes a double in its shortest form
                // that reads back to the same value, so the way through JSON loses nothing.
                const double want = valueAt(i, c);
                nulls += r.at(c + 1).isNull() ? 1 : 0;
                if (std::isnan(want))
                    ++expectedNulls;
                else if (r.at(c + 1).isNull() || r.at(c + 1).toDouble() != want)
                    ++mismatches;
            }
        }
        QCOMPARE(mismatches, 0);
        QCOMPARE(nulls, expectedNulls);

        // The minute buckets against a recomputation from the rows in Python: sums, minima,
        // maxima and counts of real values only.
        static const QString script = QStringLiteral(
            "import json, sqlite3, sys, math\n"
            "db = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)\n"
            "cols = ['c%03d' % i for i in range(108)]\n"
            "acc = {}\n"
            "for r in db.execute('SELECT ms,' + ','.join(cols) + ' FROM rec'):\n"
            "    m = r[0] // 60000 * 60000\n"
            "    a = acc.setdefault(m, [[0.0, None, None, 0] for _ in range(108)] + [0])\n"
            "    a[108] += 1\n"
            "    for i, v in enumerate(r[1:]):\n"
            "        if v is None: continue\n"
            "        c = a[i]; c[0] += v; c[3] += 1\n"
            "        c[1] = v if c[1] is None else min(c[1], v)\n"
            "        c[2] = v if c[2] is None else max(c[2], v)\n"
            "q = ','.join(['s%03d,n%03d,x%03d,k%03d' % (i, i, i, i) for i in range(108)])\n"
            "bad = 0; minutes = 0; empty = 0\n"
            "for r in db.execute('SELECT ms,' + q + ',k FROM bucket ORDER BY ms'):\n"
            "    minutes += 1\n"
            "    a = acc.pop(r[0])\n"
            "    if r[-1] != a[108]: bad += 1\n"
            "    for i in range(108):\n"
            "        s, n, x, k = r[1 + 4 * i: 5 + 4 * i]; c = a[i]\n"
            "        if k != c[3] or not math.isclose(s, c[0], rel_tol=1e-12, abs_tol=1e-9): bad += 1\n"
            "        if c[3] == 0:\n"
            "            empty += 1\n"
            "            if n < 1e308 or x > -1e308: bad += 1\n"
            "        elif n != c[1] or x != c[2]: bad += 1\n"
            "print(json.dumps([[minutes, bad, len(acc), empty]]))\n");
        // The script groups the rows by ms // 60000 * 60000 and compares sum (s), minimum (n),
        // maximum (x) and count (k) of each column, and the row count of the minute. Sums may
        // differ by rounding, as the order of adding can change the last digits; minima and maxima
        // must match exactly. A column without a value in a minute has to keep a minimum of at
        // least 1e308 and a maximum of at most -1e308.
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, store.path()});
        QVERIFY(python.waitForFinished(120000));
        // The four numbers are minutes found, differences, minutes with rows but no bucket, and
        // column-minutes without a value.
        const QJsonArray result = QJsonDocument::fromJson(python.readAllStandardOutput()).array().at(0).toArray();
        QCOMPARE(result.size(), 4);
        QCOMPARE(result.at(0).toInt(), 60);  // minutes
        QCOMPARE(result.at(1).toInt(), 0);   // differences
        QCOMPARE(result.at(2).toInt(), 0);   // minutes of rows without a bucket
        QCOMPARE(result.at(3).toInt(), 40);  // column 107 has no value from row 3000 (minute 20) on

        // Through the store's own readers, after the end.
        qint64 first = 0, last = 0, n = 0;
        QVERIFY(store.span(&first, &last, &n));
        QCOMPARE(first, T0);
        QCOMPARE(last, T0 + qint64(rows - 1) * Period);
        QCOMPARE(n, qint64(rows));
        // Both ends of the range belong to it, so the end is one millisecond before the next
        // minute: 60000 / 400 = 150 rows.
        const IecRangeCount range = store.rangeInfo(T0 + 60000, T0 + 120000 - 1);
        QCOMPARE(range.count, qint64(150));
        QCOMPARE(range.firstMs, T0 + 60000);
        QList<qint64> ms;
        QList<double> values;
        // readRows returns rows later than this time, so the start lies one millisecond before the
        // first row; otherwise row 0 would be left out.
        qint64 after = T0 - 1;
        int paged = 0;
        // Nine pages of 1000 rows come back, then 0 ends the loop. The lists are refilled on each
        // call, and the values lie row by row, so two columns give 2 * got values and the first
        // one belongs to column 5.
        while (int got = store.readRows(after, last, 1000, {5, 17}, &ms, &values)) {
            QCOMPARE(values.size(), 2 * got);
            QCOMPARE(values.at(0), valueAt(paged, 5));
            paged += got;
            after = ms.last();
        }
        QCOMPARE(paged, rows);
        // Column 200 lies beyond the 108 columns; one bad column makes the whole request return no
        // rows.
        QCOMPARE(store.readRows(T0, last, 10, {5, 200}, &ms, &values), 0);

        IecTrendSeries trend;
        QVERIFY(store.readTrend(8, 11, T0, last, &trend)); // column 107: values until row 3000
        QVERIFY(!trend.fromMinuteBuckets);
        // Missing values give no points: the 6000 rows from row 3000 on are left out, not returned
        // as zero.
        QCOMPARE(trend.count, qint64(3000));
        QCOMPARE(trend.value.at(1), valueAt(1, 107));
    }

    void longTrendsComeFromTheMinuteBuckets()
    {
        IecDiskStore store;
        QVERIFY(store.begin(QStringLiteral("dev"), 500, dir, nullptr));
        // Two minutes of rows at 500 ms; in the second minute column 0 is missing throughout.
        for (int i = 0; i < 240; ++i) {
            // Each column holds the row number, so a minute's figures can be worked out by hand.
            // T0 is a minute boundary, so rows 0 to 119 fill the first minute and 120 to 239 the
            // second.
            QList<double> row(108, double(i));
            if (i >= 120)
                row[0] = NaN;
            store.append(T0 + qint64(i) * 500, row);
        }
        store.end();
        IecTrendSeries t;
        // 50 000 s at 500 ms is 100 001 expected points: the buckets; 49 999.5 s: the rows.
        QVERIFY(store.readTrend(0, 0, T0, T0 + 50000000, &t));
        QVERIFY(t.fromMinuteBuckets);
        QCOMPARE(t.count, qint64(1)); // the minute without a value has no point, not a mean of 0
        // The mean of 0 to 119 is 119 / 2 = 59.5.
        QCOMPARE(t.value.at(0), 59.5);
        QCOMPARE(t.min.at(0), 0.0);
        QCOMPARE(t.max.at(0), 119.0);
        // Quantity 1, unit 0 is column 12, which has values in both minutes; the mean of 120 to
        // 239 is 179.5.
        QVERIFY(store.readTrend(1, 0, T0, T0 + 50000000, &t));
        QCOMPARE(t.count, qint64(2));
        QCOMPARE(t.value.at(1), 179.5);
        // One period less gives 49 999 500 / 500 + 1 = 100 000 expected points, the most that is
        // still read from the rows. The choice depends on the requested range and not on the 240
        // rows stored.
        QVERIFY(store.readTrend(0, 0, T0, T0 + 49999500, &t));
        QVERIFY(!t.fromMinuteBuckets);
        QCOMPARE(t.count, qint64(120));
    }

    void readersRefuseWhatTheyCannotAnswer_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::newRow("quantity 9") << 9 << 0 << T0 << T0 + 1000;
        // Quantity 0 with unit 12 would compute to column 12, a valid column of quantity 1, so the
        // unit has to be checked by itself and not through the column number.
        QTest::newRow("unit 12") << 0 << 12 << T0 << T0 + 1000;
        // The row at T0 does exist, yet a range whose ends are equal is refused.
        QTest::newRow("empty range") << 0 << 0 << T0 << T0;
    }

    void readersRefuseWhatTheyCannotAnswer()
    {
        QFETCH(int, quantity);
        QFETCH(int, unit);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        IecDiskStore store;
        QVERIFY(store.begin(QStringLiteral("dev"), 400, dir, nullptr));
        store.append(T0, rowAt(1));
        store.end();
        IecTrendSeries t;
        // A leftover point shows whether a refused request clears the result; otherwise a caller
        // could draw the previous series.
        t.t << 1;
        QVERIFY(!store.readTrend(quantity, unit, from, to, &t));
        QVERIFY(t.t.isEmpty() && t.value.isEmpty());
        QCOMPARE(store.rangeInfo(0, 0).count, qint64(0));
    }

    void shortAndLongRowsAndTheSessionsLife()
    {
        IecDiskStore store;
        QString err;
        QVERIFY(store.begin(QStringLiteral("a/b:c"), 400, dir, &err));
        QVERIFY(store.isOpen());
        const QString path = store.path();
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("a_b_c_")));
        // A second begin while recording keeps the first file, period and device.
        QVERIFY(store.begin(QStringLiteral("other"), 1000, dir, &err));
        QCOMPARE(store.path(), path);
        QCOMPARE(store.periodMs(), 400);

        // Five values fill c000 to c004 and the rest of the row becomes NULL; of the 200 values in
        // the next row the first 108 are stored and the others dropped.
        store.append(T0, {1, 2, 3, 4, 5});
        store.append(T0 + 400, QList<double>(200, 7.0));
        store.end();
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT COUNT(*) FROM rec WHERE c005 IS NULL AND c107 IS NULL")), QStringLiteral("1"));
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT c107 FROM rec WHERE ms=%1").arg(T0 + 400)), QStringLiteral("7"));
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT v FROM meta WHERE k='lay'")),
                 QStringLiteral("c000..c107 = p*12+c; U I P Q S lam phi fU fI"));
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT v FROM meta WHERE k='device'")), QStringLiteral("a/b:c"));
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT v FROM meta WHERE k='closed'")), QStringLiteral("1"));
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT v FROM meta WHERE k='sess'")), store.sessionId());

        // Begin after end starts a file of its own and keeps the first; within a session an
        // earlier clock goes on after the last row.
        QVERIFY(store.begin(QStringLiteral("a/b:c"), 400, dir, &err));
        const QString second = store.path();
        QVERIFY(second != path);
        QCOMPARE(store.rows(), qint64(0));
        QVERIFY(store.fileBytes() > 0);
        // The second row's clock is behind, so it is stored at T0 + 800, one period after the last
        // row. The third is then behind as well and goes to T0 + 1200, the maximum expected below.
        store.append(T0 + 400, rowAt(2));
        store.append(T0 - 5000, rowAt(3));
        store.append(T0 + 400, rowAt(4));
        store.end();
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT COUNT(*) FROM rec")), QStringLiteral("2"));
        QCOMPARE(sqlOne(second, QStringLiteral("SELECT MAX(ms) FROM rec")), QString::number(T0 + 1200));
        QCOMPARE(sqlOne(second, QStringLiteral("SELECT v FROM meta WHERE k='clockJump'")), QStringLiteral("1"));
        QCOMPARE(sqlOne(second, QStringLiteral("SELECT v FROM meta WHERE k='rows'")), QStringLiteral("3"));
        // The mark belongs to the session in which the clock went back; the first file keeps 0.
        QCOMPARE(sqlOne(path, QStringLiteral("SELECT v FROM meta WHERE k='clockJump'")), QStringLiteral("0"));
        const QString path1 = path;
        qint64 rows = 0;
        QVERIFY(store.span(nullptr, nullptr, &rows));
        QCOMPARE(rows, qint64(3));
        // Removes the file of the latest session and resets the counters, while the first
        // session's file stays.
        store.discard();
        QVERIFY(!store.span(nullptr, nullptr, &rows));
        QVERIFY(!QFileInfo::exists(second));
        QVERIFY(QFileInfo::exists(path1));
        QCOMPARE(store.rows(), qint64(0));

        IecDiskStore unnamed;
        // A missing device name falls back to "dev" in the file name.
        QVERIFY(unnamed.begin(QString(), 400, dir, nullptr));
        QVERIFY(QFileInfo(unnamed.path()).fileName().startsWith(QStringLiteral("dev_")));
        unnamed.end();
    }

    void beginPrunesTheFolder()
    {
        // Ten files of other devices (ended by stores that are gone), newest last.
        QStringList made;
        for (int i = 0; i < 10; ++i) {
            IecDiskStore s;
            QVERIFY(s.begin(QStringLiteral("dev%1").arg(i), 400, dir, nullptr));
            s.append(T0, rowAt(0));
            s.end();
            made << s.path();
            QFile f(s.path());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The files are made within moments of each other, so the times are set by hand to
            // give a definite order of age, one second apart.
            f.setFileTime(QDateTime::currentDateTime().addSecs(-100 + i), QFileDevice::FileModificationTime);
        }
        IecDiskStore store;
        // Two rules meet here: the old file of the same device goes, and of the others the three
        // newest stay. dev6 shows that both apply, as it would have been the fourth if dev9's old
        // file had counted.
        QVERIFY(store.begin(QStringLiteral("dev9"), 400, dir, nullptr)); // dev9's file: another session
        store.end();
        const QStringList left = QDir(dir).entryList({QStringLiteral("*.db")}, QDir::Files);
        // dev9's old file is gone (the new one may have taken its name within the same second).
        QString sess;
        IecDiskStore::readFileMeta(made.at(9), nullptr, nullptr, nullptr, &sess);
        QVERIFY(!QFileInfo::exists(made.at(9)) || sess == store.sessionId());
        QVERIFY(!left.contains(QFileInfo(made.at(5)).fileName()));
        QVERIFY(left.contains(QFileInfo(made.at(8)).fileName()));
        QVERIFY(left.contains(QFileInfo(made.at(7)).fileName()));
        QVERIFY(left.contains(QFileInfo(made.at(6)).fileName()));
        QCOMPARE(left.size(), 4); // three kept and the new one
    }

    void aRolledBackBatchLeavesTheCountersAsTheFileIs()
    {
        IecDiskStore store;
        QVERIFY(store.begin(QStringLiteral("dev"), 400, dir, nullptr));
        for (int i = 0; i < 100; ++i)
            store.append(T0 + i * 400, rowAt(i));
        // The first 100 rows must be in the file before the trigger exists, so that the later
        // lower bound of 100 rows is certain.
        QVERIFY(waitCommitted(store, 100));
        // Another connection makes every row from 150 on fail: the batch holding it rolls back.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(store.path().toUtf8().constData(), &db), SQLITE_OK);
        // The writer may hold the database lock at this moment; the timeout makes this connection
        // wait up to 5 seconds for it.
        sqlite3_busy_timeout(db, 5000);
        const QByteArray trigger = QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON rec WHEN NEW.ms >= %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;").arg(T0 + 150 * 400).toUtf8();
        QCOMPARE(sqlite3_exec(db, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        for (int i = 100; i < 200; ++i)
            store.append(T0 + i * 400, rowAt(i));
        QTRY_COMPARE_WITH_TIMEOUT(store.writeState(), 2, 15000);
        qint64 first = 0, last = 0, rows = 0;
        QVERIFY(store.span(&first, &last, &rows));
        // Counters raised before the commit would be ahead of the file after a rollback; they have
        // to agree with what span reads from it.
        QCOMPARE(store.rows(), rows);
        QCOMPARE(store.firstMs(), first);
        // How many of rows 100 to 149 survive depends on where the batches were cut, since those
        // sharing a batch with row 150 are rolled back with it.
        QVERIFY(rows >= 100 && rows < 150);

        // The stopped writer takes no more rows: the queue drops its oldest 2500 at 20 000.
        for (int i = 0; i < 20001; ++i)
            store.append(T0 + (200 + i) * 400, rowAt(i));
        QCOMPARE(store.lostRows(), 2500);
        store.end();
        // The summary written at the end has to describe the committed rows, not those still
        // queued or dropped.
        QCOMPARE(sqlOne(store.path(), QStringLiteral("SELECT v FROM meta WHERE k='rows'")), QString::number(rows));
        QCOMPARE(sqlOne(store.path(), QStringLiteral("SELECT v FROM meta WHERE k='lastMs'")), QString::number(last));
    }

    void readersNeverSeeAHalfWrittenBatch()
    {
        IecDiskStore store;
        QVERIFY(store.begin(QStringLiteral("dev"), Period, dir, nullptr));
        sqlite3* own = nullptr;
        int checks = 0;
        for (int i = 0; i < 6000; ++i) {
            store.append(T0 + qint64(i) * Period, rowAt(i));
            if (i % 10 == 0)
                QThread::msleep(1); // the panel's rows come over time, not all at once
            if (i % 97 != 0)
                continue;
            qint64 first = 0, last = 0, rows = 0;
            // Nothing may be committed yet in the first rounds. The check on the counter after the
            // loop makes sure that the test did not skip its way to a pass.
            if (!store.span(&first, &last, &rows))
                continue;
            ++checks;
            // Committed rows are whole batches: contiguous from the first row, with their buckets.
            QCOMPARE(first, T0);
            // A gap or a missing batch would break this relation between the last time and the row
            // count.
            QCOMPARE(last, T0 + (rows - 1) * Period);
            QList<qint64> ms;
            QList<double> values;
            // The start is exclusive and lies just before the tenth row ahead of the last, which
            // gives 11 rows, or fewer while the file is still short. The end comes from span, so
            // rows committed since then do not change the result.
            const int got = store.readRows(last - 10 * Period - 1, last, 100, {0, 107}, &ms, &values);
            QCOMPARE(got, int(qMin<qint64>(rows, 11)));
            IecTrendSeries t;
            // Quantity 0, unit 1 is column 1, which has no gaps, so its points equal the rows.
            QVERIFY(store.readTrend(0, 1, T0, last, &t));
            QCOMPARE(t.count, rows);
            if (!own)
                QCOMPARE(sqlite3_open_v2(store.path().toUtf8().constData(), &own, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            // Both sums must come from one read transaction; otherwise a batch committed between
            // the two queries would make them differ although the file is consistent.
            sqlite3_exec(own, "BEGIN", nullptr, nullptr, nullptr);
            // Runs a query with a single number as its result and finalizes the statement, so that
            // no open statement keeps the transaction or the connection busy.
            auto one = [own](const char* sql) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(own, sql, -1, &st, nullptr);
                sqlite3_step(st);
                const qint64 v = sqlite3_column_int64(st, 0);
                sqlite3_finalize(st);
                return v;
            };
            QCOMPARE(one("SELECT SUM(k) FROM bucket"), one("SELECT COUNT(*) FROM rec"));
            sqlite3_exec(own, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_close(own);
        store.end();
        QVERIFY(checks > 10);
        QCOMPARE(store.rows(), qint64(6000));
    }

    void purgeKeepsWhatALiveWriterHolds()
    {
        const QString norm = IecDiskStore::defaultDir();
        QVERIFY(QDir().mkpath(norm));
        // (Each begin keeps three files in the folder: the writers start first.)
        // A recording being written by another process, and another whose file is damaged while
        // its writer holds it.
        WriterProcess writer(QString(), QStringLiteral("elsewhere"), 200);
        // An empty rest means that the line arrived; from here on the child has committed its 200
        // rows and keeps its session open.
        QCOMPARE(writer.waitFor(QStringLiteral("holding")), QString());
        WriterProcess damagedWriter(QString(), QStringLiteral("spoilt"), 200);
        QCOMPARE(damagedWriter.waitFor(QStringLiteral("holding")), QString());
        // An earlier run's recording: its store is gone.
        QString earlier;
        {
            // The inner scope destroys the store, so this recording has no owner in the process by
            // the time of the purge.
            IecDiskStore gone;
            QVERIFY(gone.begin(QStringLiteral("old"), 400, QString(), nullptr));
            gone.append(T0, rowAt(0));
            gone.end();
            earlier = gone.path();
        }
        // A store of this process, ended but alive.
        IecDiskStore live;
        QVERIFY(live.begin(QStringLiteral("live"), 400, QString(), nullptr));
        // An ended session is still protected while its store object lives, because the readers go
        // on using the file after end.
        live.end();
        // A damaged file nobody writes, and one without a "sess" key.
        makeGarbage(norm + QStringLiteral("/damaged.db"));
        // The bytes are overwritten in place at the same size, in the write-ahead log too; an
        // intact log could still supply readable pages.
        for (const QString& part : {QString(), QStringLiteral("-wal")}) {
            QFile f(damagedWriter.path + part);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(f.size(), 'z'));
        }
        int period = 0, exported = 0;
        QString sess;
        IecDiskStore::readFileMeta(damagedWriter.path, &exported, &period, nullptr, &sess);
        // With no session key to be read, the purge has to recognise the live writer by something
        // other than the file's content.
        QVERIFY(sess.isEmpty());

        // The two are the earlier run's recording and damaged.db.
        QCOMPARE(IecDiskStore::purgeStale(), 2);
        QVERIFY(!QFileInfo::exists(earlier));
        QVERIFY(!QFileInfo::exists(norm + QStringLiteral("/damaged.db")));
        QVERIFY(QFileInfo::exists(live.path()));
        QVERIFY(QFileInfo::exists(writer.path));
        QVERIFY(QFileInfo::exists(damagedWriter.path));

        // Once its writer is gone (even without ending), a file is an earlier run's.
        damagedWriter.killHard();
        // This file goes although its session never ended, because it cannot be read; the readable
        // recording of a killed writer in the next test is kept.
        QCOMPARE(IecDiskStore::purgeStale(), 1);
        QVERIFY(!QFileInfo::exists(damagedWriter.path));
        QVERIFY(QFileInfo::exists(writer.path));
    }

    // What a killed writer committed stays readable, and neither the purge of the next start nor
    // a begin of the same device removes it; its place is logged once.
    void aWriterKilledMidSessionLeavesACommittedPrefixThatIsKept()
    {
        WriterProcess writer(QString(), QStringLiteral("crash"), 0);
        QElapsedTimer clock;
        clock.start();
        // The writer runs without end here, so the test stops it after 3000 committed rows, or
        // gives up after a minute.
        while (writer.committed < 3000 && clock.elapsed() < 60000)
            writer.waitFor(QStringLiteral("committed "));
        QVERIFY(writer.committed >= 3000);
        // A lower bound: more batches may reach the file between the child's last line and the
        // kill.
        const qint64 seen = writer.committed;
        writer.killHard();

        // The expected warning is registered before the purge that logs it; the test fails if it
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("IEC recording of a session that did not end is kept: %1")
                                                          .arg(QDir::toNativeSeparators(writer.path))));
        QCOMPARE(IecDiskStore::purgeStale(), 0);
        QCOMPARE(IecDiskStore::purgeStale(), 0); // logged once
        {
            IecDiskStore again;
            // An ended file of the same device would be removed by this begin; an unfinished one
            // has to stay, and the new session needs a path of its own.
            QVERIFY(again.begin(QStringLiteral("crash"), Period, QString(), nullptr));
            QVERIFY(again.path() != writer.path);
            again.end();
        }
        QVERIFY(QFileInfo::exists(writer.path));

        QCOMPARE(sqlOne(writer.path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const QJsonArray span = PythonSqlite::query(writer.path, QStringLiteral("SELECT MIN(ms),MAX(ms),COUNT(*) FROM rec"));
        const QJsonArray r = span.at(0).toArray();
        const qint64 rows = r.at(2).toInteger();
        QVERIFY2(rows >= seen, qPrintable(QStringLiteral("%1 rows, %2 reported").arg(rows).arg(seen)));
        QCOMPARE(r.at(0).toInteger(), T0);
        // Together with the first time and the count, this shows that the file holds the first
        // rows without a gap and not a later part of them.
        QCOMPARE(r.at(1).toInteger(), T0 + (rows - 1) * Period);
        // The minute buckets have to be committed with their rows, so after a crash their counts
        // still add up to the row count.
        QCOMPARE(sqlOne(writer.path, QStringLiteral("SELECT SUM(k) FROM bucket")), QString::number(rows));
        const QJsonArray lastRow = PythonSqlite::query(
            writer.path, QStringLiteral("SELECT c001 FROM rec WHERE ms=%1").arg(T0 + (rows - 1) * Period));
        // Column 1 has a value in every row, so the last committed row can be compared wherever
        // the kill fell.
        QCOMPARE(lastRow.at(0).toArray().at(0).toDouble(), valueAt(int(rows - 1), 1));
    }

    void metaOfOddFiles()
    {
        // The starting values differ from the expected results, so an output that is not written
        // shows up.
        int exported = 5, period = 5;
        QString device = "x", sess = "y";
        IecDiskStore::readFileMeta(dir + QStringLiteral("/missing.db"), &exported, &period, &device, &sess);
        // A missing file gives -1, which keeps it apart from a file that exists but cannot be
        // read, where the result is 0.
        QCOMPARE(exported, -1);
        makeGarbage(dir + QStringLiteral("/garbage.db"));
        IecDiskStore::readFileMeta(dir + QStringLiteral("/garbage.db"), &exported, &period, &device, &sess);
        QCOMPARE(exported, 0);
        QCOMPARE(period, 0);
        QVERIFY(device.isEmpty() && sess.isEmpty());
    }
};

// Runs either as the test or, with the flag, as a recording child. The application names are set
// for both, so that both arrive at the same default folder.
int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZantorTests"));
    QCoreApplication::setApplicationName(QStringLiteral("iec-store"));
    // The child branch does not set the data folder itself: the parent has set the variable in its
    // own environment, and the child inherits it.
    if (argc > 1 && qstrcmp(argv[1], "--iec-writer") == 0) {
        QCoreApplication app(argc, argv);
        // Drops the program name and the flag, which leaves folder, device and row count.
        return runWriter(app.arguments().mid(2));
    }
    // The default folder lies in the test's own working folder, for this program and its writers.
    qputenv("XDG_DATA_HOME", QDir::current().absoluteFilePath(QStringLiteral("data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestIecDiskStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_IecDiskStore.moc"
