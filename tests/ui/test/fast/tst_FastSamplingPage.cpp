// The fast-sampling page as a user reaches it: built by the test workspace for a "FastSampling"
// test, against the fake analyser. A run stopped by Stop, then a timed ten-second run recorded into
// "data.db" and read back with Python's sqlite3; zooming the recording afterwards (loads thinned
// from the store); "Save data as" and the copy opened again without being written; the CSV export
// of the band (thinned) and of the whole recording (split), read back against the store; the dip
// report painted into a PDF printer and read with pdftotext; and the band's value tables against
// the stored rows of a recording with a signal of its own on every channel, at a zoom that shows
// the recording's min/max envelope and at one that shows every row.
#include "tests/ui/test/fast/PythonSqlite.h"
#include "tests/ui/test/fast/store/StoreFixture.h"

#include "app/UiTest.h"
#include "platform/Registry.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/MouseDrag.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/FileDialogWatch.h"
#include "tests/ui/test/shared/PageTestSupport.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/ChannelBar.h"
#include "toolkit/widgets/ButtonEdit.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageRegistration.h"
#include "ui/test/fast/FastSampling.h"
#include "ui/test/fast/FastSamplingdrop.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <clocale>
#include <cstdio>

#include <sys/stat.h>

namespace {

const QString kRefusal = QStringLiteral("Data acquisition is in progress. Please stop the running acquisition before "
                                        "loading a file.");

// Bars of the chart's channel column that show (one per shown row).
int shownTitleBars(FastSampling* page)
{
    QCPHighTitle* title = page->chart->plotQh->title();
    int shown = 0;
    for (int row = 0; row < title->barCount(); ++row)
        shown += title->bar(row) && !title->bar(row)->isHidden() ? 1 : 0;
    return shown;
}

// The C library's numbers in German (a comma before the decimals) for the whole process: the
// system's de_DE.UTF-8, or one compiled from Debian's locale sources into the working folder.
bool useGermanCLocale()
{
    if (setlocale(LC_ALL, "de_DE.UTF-8"))
        return true;
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("locales"));
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("localedef"),
                      {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                       folder + QStringLiteral("/de_DE.UTF-8")});
    qputenv("LOCPATH", QFile::encodeName(folder));
    return setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

qint64 storedRows(const QString& db)
{
    return PythonSqlite::query(db, "SELECT COUNT(*) FROM data_points").at(0).toArray().at(0).toInteger();
}

// The export options dialog answered as a user fills it in.
void answerExport(const QString& path, int extraction, int split)
{
    whenModal<DlgExport>([path, extraction, split](DlgExport* dialog) {
        dialog->pathEdit->setText(path);
        dialog->extraction->setCurrentIndex(extraction);
        dialog->split->setCurrentIndex(split);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QMetaObject::invokeMethod(ok, "click", Qt::QueuedConnection);
    });
}

// A workspace for a fast-sampling test on the fake analyser, its page shown at a fixed size.
struct Rig
{
    FakeAnalyser fake;
    MessageBoxCatcher boxes;
    QStringList addressUpdates;
    RecordingPageShell shell{addressUpdates};
    std::unique_ptr<UiTest> workspace;
    FastSampling* page = nullptr;

    Rig()
    {
        PageShell::install(&shell);
        fake.listen();
        workspace = std::make_unique<UiTest>("fs-1", "Sampling-FastSampling", fake.address(), QString::number(fake.port()));
        page = qobject_cast<FastSampling*>(workspace->tabs()->widget(0));
        workspace->resize(1400, 900);
        workspace->show();
    }
    ~Rig()
    {
        workspace.reset();
        PageShell::install(nullptr);
    }
    QAction* action(const QString& name) const { return page->findChild<QAction*>(name); }
    void trigger(const QString& name) const { PageTestSupport::trigger(page, name); }
    bool connect()
    {
        trigger("Connect");
        return QTest::qWaitFor([this] { return action("Start")->isEnabled(); }, 5000)
            && action("Connect")->text() == QLatin1String("Connected");
    }
    QCustomPlot* plot() const { return page->chart->plotQh->plot(); }
    QString db() const { return page->session()->storePath(); }
    qint64 rows() const { return qint64(page->session()->sampleCount) - 256; }
};


// Every curve row of the band's two tables against the rows stored at the keys of the times the
// tables show for A and B: each curve's field found by its name in the curve tree's order. The
// differences, one line each; empty when every cell is right.
QStringList bandTableFaults(FastSampling* page, const QString& db, int curveRows)
{
    QStringList fields;
    for (QTreeWidgetItemIterator it(page->curveTree); *it; ++it) {
        if ((*it)->type() == 2)
            fields << (*it)->text(0);
    }
    QStringList faults;
    QTableWidget* base = page->chart->tablegrid;
    const auto keyOf = [base](int column) { return qRound64(base->item(0, column)->text().toDouble() / 0.078125); };
    const qint64 a = keyOf(1);
    const qint64 b = keyOf(2);
    const QStringList atA = PythonSqlite::texts(db, "data_points", double(a), double(a)).value(0).split(',');
    const QStringList atB = PythonSqlite::texts(db, "data_points", double(b), double(b)).value(0).split(',');
    if (atA.size() != 37 || atB.size() != 37)
        return {QStringLiteral("no stored row at A = %1 or B = %2").arg(a).arg(b)};
    int rows = 0;
    for (QTableWidget* table : {base, page->chart->ABdata}) {
        for (int r = 1; r < table->rowCount(); ++r) {
            const QString name = table->item(r, 0) ? table->item(r, 0)->text() : QString();
            const qsizetype field = fields.indexOf(name) + 1;
            const auto cell = [table, r](int c) { return table->item(r, c) ? table->item(r, c)->text() : QString(); };
            const QString from = atA.value(field);
            const QString to = atB.value(field);
            const QString delta = QString::number(to.toDouble() - from.toDouble(), 'f', 3);
            // Compared as numbers: "-0.000" and "0.000" are the same value.
            const auto same = [&cell](int c, const QString& text) { return cell(c).toDouble() == text.toDouble(); };
            if (field == 0 || !same(1, from) || !same(2, to) || !same(3, delta))
                faults << QStringLiteral("%1 at A %2, B %3: shows %4 %5 %6, stored %7 %8 %9")
                              .arg(name).arg(a).arg(b).arg(cell(1), cell(2), cell(3), from, to, delta);
            ++rows;
        }
    }
    if (rows != curveRows)
        faults << QStringLiteral("%1 curve rows, not %2").arg(rows).arg(curveRows);
    return faults;
}
} // namespace

class TestFastSamplingPage : public QObject
{
    Q_OBJECT

    // The ten-second recording that the tests after it browse, copy and export.
    std::unique_ptr<Rig> m_run;

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        PageTestSupport::linkRuntimeResources();
        QVERIFY(registerFastSamplingPage());
        Registry::remove(QStringLiteral("FastSampling"));
    }

    void pageAsBuilt()
    {
        // Every picture the page's style sheets name exists.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not create pixmap")));
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(QTest::qWaitForWindowExposed(rig.workspace.get()));
        QVERIFY(!rig.page->grab().isNull());
        QCOMPARE(rig.page->timingSpin->value(), 60);
        QVERIFY(rig.action("Connect")->isEnabled());
        QVERIFY(!rig.action("Connect")->isChecked());
        QVERIFY(!rig.action("Start")->isEnabled());
        QVERIFY(!rig.action("Stop")->isEnabled());
        QVERIFY(!rig.action("Export out data")->isVisible());
        QVERIFY(!rig.action("Export CSV")->isVisible());
        // 36 curves numbered in tree order; of the derived ones only the firsts are ticked; a
        // graph per curve, the unticked ones hidden with their rows.
        QStringList names;
        QStringList ticked;
        int n = 0;
        for (QTreeWidgetItemIterator it(rig.page->curveTree); *it; ++it) {
            if ((*it)->type() != 2)
                continue;
            ++n;
            QCOMPARE((*it)->whatsThis(0).split(' ').value(0), QString::number(n));
            names << (*it)->text(0);
            if (n > 12 && (*it)->checkState(0) == Qt::Checked)
                ticked << (*it)->text(0);
        }
        QCOMPARE(n, 36);
        QCOMPARE(ticked, (QStringList{"Urms1", "Irms1", "P1", "Iq1"}));
        QCustomPlot* plot = rig.plot();
        QCOMPARE(plot->graphCount(), 36);
        for (int g = 0; g < 36; ++g)
            QCOMPARE(plot->graph(g)->name(), names.at(g));
        QCOMPARE(plot->graph(4)->keyAxis()->axisRect(), plot->axisRect(0));
        QCOMPARE(plot->graph(5)->keyAxis()->axisRect(), plot->axisRect(1));
        // Rows 0, 1 and the four ticked derived rows, 150 pixels each.
        QCOMPARE(rig.page->chart->plotQh->height(), 6 * 150);
        QCOMPARE(shownTitleBars(rig.page), 6);

        // Unticking "RMS" hides its curves and rows one by one; the chart shrinks to two rows.
        QTreeWidgetItem* rms = rig.page->curveTree->findItems("RMS", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(rms);
        rms->setCheckState(0, Qt::Unchecked);
        QVERIFY(!plot->graph(12)->visible());
        QCOMPARE(rig.page->chart->plotQh->height(), 2 * 150);
        QCOMPARE(shownTitleBars(rig.page), 2);

        // The Timing is kept for the next page.
        rig.page->timingSpin->setValue(42);
        rig.workspace.reset();
        QCOMPARE(Registry::value(QStringLiteral("FastSampling")).toString(), QStringLiteral("42,"));
    }

    void stopEndsTheRunPromptly()
    {
        Rig rig;
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(0);
        QSignalSpy stopped(rig.page->session(), &FastSamplingSession::stopped);
        rig.trigger("Start");
        QVERIFY(rig.action("Stop")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->session()->sampleCount > 12800, 10000);
        // Stop returns at once: the analyser gets 100 ms to stop streaming while the window goes
        // on, then the writer stores what is queued and the recording is closed.
        QElapsedTimer clock;
        clock.start();
        rig.trigger("Stop");
        const qint64 blocked = clock.elapsed();
        QCOMPARE(stopped.size(), 0);
        QVERIFY(stopped.wait(5000));
        const qint64 done = clock.elapsed();
        qInfo("Stop: the action returned after %lld ms, the recording was closed after %lld ms", blocked, done);
        QCOMPARE(rig.action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(!rig.action("Stop")->isEnabled());
        QCOMPARE(rig.fake.commands().last(), QStringLiteral(":WAV:DTXE OFF;"));
        QCOMPARE(storedRows(rig.db()), rig.rows());
        QCOMPARE(rig.addressUpdates.value(0), QStringLiteral("fs-1 127.0.0.1:%1").arg(rig.fake.port()));
        QVERIFY2(rig.boxes.texts.isEmpty(), qPrintable(rig.boxes.texts.join('|')));
    }

    void channelPairsComeFromTheAnalyser_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<int>("pairs");
        QTest::newRow("2 pairs") << QByteArray("FAKE,T537C1-50A2,SN0002,V1.00\n") << 2;
        QTest::newRow("3 pairs") << QByteArray("FAKE,T537C1-50A1-5A2,SN0003,V1.00\n") << 3;
    }

    void channelPairsComeFromTheAnalyser()
    {
        QFETCH(QByteArray, identity);
        QFETCH(int, pairs);
        Rig rig;
        // Channel c (U1, I1, U2, …) carries a 50 Hz sine of peak 50·(c + 1): a row shows which
        // channel landed in which field.
        rig.fake.setIdentity(identity);
        FakeFrameBuilder frames(2 * pairs);
        for (int c = 0; c < 2 * pairs; ++c)
            frames.setChannel(c, 50.0 * (c + 1), 50.0);
        rig.fake.setFrames(frames);
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(0);
        QSignalSpy stopped(rig.page->session(), &FastSamplingSession::stopped);
        rig.trigger("Start");
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->session()->sampleCount > 2400, 10000);
        rig.trigger("Stop");
        QVERIFY(stopped.wait(10000));
        QCOMPARE(rig.page->session()->pairs, pairs);

        // Over a whole cycle each analyser channel reaches its peak in its own field; the fields
        // of the pairs it does not have stay 0.
        const QStringList rows = PythonSqlite::texts(rig.db(), "data_points", 1000, 1300);
        QCOMPARE(rows.size(), 301);
        QList<double> peak(12, 0.0);
        for (const QString& row : rows) {
            const QStringList fields = row.split(',');
            for (int c = 0; c < 12; ++c)
                peak[c] = qMax(peak[c], qAbs(fields.value(c + 1).toDouble()));
        }
        for (int c = 0; c < 12; ++c) {
            const double expected = c < 2 * pairs ? 50.0 * (c + 1) : 0.0;
            QVERIFY2(qAbs(peak[c] - expected) <= 0.01 * expected + 1e-9,
                     qPrintable(QStringLiteral("field %1: peak %2, expected %3").arg(c + 1).arg(peak[c]).arg(expected)));
        }
        QVERIFY2(rig.boxes.texts.isEmpty(), qPrintable(rig.boxes.texts.join('|')));
    }

    void loadDataDuringARunIsRefused()
    {
        // A saved store of another length: opened during the run it would restart the keys.
        const QString other = QDir::current().filePath("FastSampling-other.db");
        StoreFixture::makeFastStore(other, 1, 3000, true);
        Rig rig;
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(0);
        QSignalSpy stopped(rig.page->session(), &FastSamplingSession::stopped);
        rig.trigger("Start");
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->session()->sampleCount > 6400, 10000);

        // The user is told before any file is asked for; the page's own road refuses a path too.
        FileDialogWatch fileDialogs;
        rig.trigger("Load data");
        QTRY_VERIFY(rig.boxes.texts.contains(kRefusal));
        QCOMPARE(fileDialogs.opened(), 0);
        rig.page->openSampleFile(other);
        QTRY_COMPARE(rig.boxes.texts.count(kRefusal), 2);
        QVERIFY(rig.page->session()->isRecording());
        const quint64 before = rig.page->session()->sampleCount;
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->session()->sampleCount > before + 6400, 10000);
        rig.trigger("Stop");
        QVERIFY(stopped.wait(10000));
        QCOMPARE(rig.boxes.texts, (QStringList{kRefusal, kRefusal}));

        // The recording is whole: keys 1 … n in the order of the rows, every one once.
        const QString db = rig.db();
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MIN(x), MAX(x) FROM data_points");
        const qint64 rows = summary.at(0).toArray().at(0).toInteger();
        QCOMPARE(rows, rig.rows());
        QCOMPARE(summary.at(0).toArray().at(1).toDouble(), 1.0);
        QCOMPARE(summary.at(0).toArray().at(2).toDouble(), double(rows));
        QCOMPARE(PythonSqlite::query(db, "SELECT COUNT(*) FROM (SELECT x, LAG(x) OVER (ORDER BY id) AS p "
                                         "FROM data_points) WHERE x <= p").at(0).toArray().at(0).toInteger(),
                 qint64(0));
        // After the run the same file opens.
        rig.page->openSampleFile(other);
        QCOMPARE(qint64(rig.page->session()->sampleCount), qint64(3000));
    }

    void closingThePageDuringARunStoresEveryRow()
    {
        Rig rig;
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(0);
        rig.trigger("Start");
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->session()->sampleCount > 12800, 10000);
        const QString db = rig.db();
        const qint64 counted = rig.rows();
        // The analyser shares this thread: what it sent before the page began to close is what it
        // sent up to the stop command, which the page writes while it closes.
        const int sent = rig.fake.framesSent();
        rig.workspace.reset();
        // The stream was switched off once, and every row the analyser sent is in the store (all
        // but the first cycle), keys 1 … n without a gap; the link's end during the teardown is no
        // message.
        QTRY_COMPARE(rig.fake.commands().count(QStringLiteral(":WAV:DTXE OFF;")), 1);
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MAX(x) FROM data_points");
        const qint64 rows = summary.at(0).toArray().at(0).toInteger();
        QVERIFY2(rows >= counted, qPrintable(QStringLiteral("%1 < %2").arg(rows).arg(counted)));
        QCOMPARE(rows, qint64(sent) * 64 - 256);
        QCOMPARE(summary.at(0).toArray().at(1).toDouble(), double(rows));
        QVERIFY2(rig.boxes.texts.isEmpty(), qPrintable(rig.boxes.texts.join('|')));
    }

    void analyserDroppingTheLinkIsSaidAndTheRunStored()
    {
        Rig rig;
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(2);
        QSignalSpy ready(rig.page->session(), &FastSamplingSession::storeReadyChanged);
        rig.trigger("Start");
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->session()->sampleCount > 6400, 10000);
        rig.fake.closeClients();
        // The user is told (the worker's error or the lost link), Connect is offered again, and
        // the countdown still ends the run with what came stored.
        QTRY_VERIFY_WITH_TIMEOUT(rig.boxes.texts.contains(QStringLiteral("The server is disconnected, please check!"))
                                     || rig.boxes.titles.contains(QStringLiteral("Connection timed out or server not started!")),
                                 5000);
        QCOMPARE(rig.action("Connect")->text(), QStringLiteral("Connect"));
        QVERIFY(!rig.action("Start")->isEnabled());
        QVERIFY(ready.wait(10000));
        QCOMPARE(storedRows(rig.db()), rig.rows());
    }

    void timedRunRecordsIntoTheStore()
    {
        m_run = std::make_unique<Rig>();
        Rig& rig = *m_run;
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(10);
        QSignalSpy ready(rig.page->session(), &FastSamplingSession::storeReadyChanged);
        rig.trigger("Start");
        // The countdown shows the seconds left, then ends the run by itself.
        QTRY_COMPARE_WITH_TIMEOUT(rig.action("Start")->text(), QStringLiteral("9s"), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(ready.size() > 0, 20000);
        QCOMPARE(rig.action("Start")->text(), QStringLiteral("Start"));
        QVERIFY2(rig.boxes.texts.isEmpty(), qPrintable(rig.boxes.texts.join('|')));

        // About 128 000 rows, every sample after the first cycle, keys 1 …
        const QString db = rig.db();
        QCOMPARE(QFileInfo(db).fileName(), QStringLiteral("data.db"));
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MIN(x), MAX(x) FROM data_points");
        const qint64 rows = summary.at(0).toArray().at(0).toInteger();
        qInfo("Timing 10: %lld rows in data.db", rows);
        QVERIFY2(rows > 120000 && rows < 136000, qPrintable(QString::number(rows)));
        QCOMPARE(rows, rig.rows());
        QCOMPARE(summary.at(0).toArray().at(1).toDouble(), 1.0);
        QCOMPARE(summary.at(0).toArray().at(2).toDouble(), double(rows));
        const QString row = PythonSqlite::texts(db, "data_points", 64000, 64000).value(0);
        QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{6}(,-?\d+\.\d{3}){36}$)").match(row).hasMatch(),
                 qPrintable(row));
        // Key 64000 is five seconds after the start: its sub-millisecond digits are 000.
        QCOMPARE(row.section(',', 0, 0).right(3), QStringLiteral("000"));
        QVERIFY(rig.page->grab().save(QStringLiteral("fast-sampling-page-after-stop.png")));
    }

    void zoomAfterStopLoadsFromTheStore()
    {
        QVERIFY(m_run);
        Rig& rig = *m_run;
        QCustomPlot* plot = rig.plot();
        QCPAxis* key = rig.page->chartView()->keyAxis();
        const qint64 rows = rig.rows();
        // The whole recording: thinned to every second row (50 000 to 75 000 points).
        key->setRange(0, double(rows));
        QTRY_VERIFY_WITH_TIMEOUT(plot->graph(0)->dataCount() > 50000 && plot->graph(0)->dataCount() < 75000, 10000);
        const auto some = plot->graph(0)->data()->findBegin(50000, false);
        QCOMPARE((some + 1)->key - some->key, 2.0);

        // 10 000 keys in the middle: every row of the range and around it, with the stored values.
        key->setRange(60000, 70000);
        QTRY_VERIFY_WITH_TIMEOUT(plot->graph(0)->dataCount() > 10000 && plot->graph(0)->dataCount() < 50000, 10000);
        const QStringList fields = PythonSqlite::texts(rig.db(), "data_points", 65001, 65001).value(0).split(',');
        for (const int g : {0, 11, 12, 35}) {
            const auto point = plot->graph(g)->data()->findBegin(65001, false);
            QCOMPARE(point->key, 65001.0);
            QCOMPARE(point->value, fields.value(g + 1).toDouble());
        }
        const auto next = plot->graph(0)->data()->findBegin(65001, false) + 1;
        QCOMPARE(next->key, 65002.0);
    }

    void csvExportOfTheBandThinned()
    {
        QVERIFY(m_run);
        Rig& rig = *m_run;
        rig.page->chartView()->keyAxis()->setRange(0, double(rig.rows()));
        rig.trigger("Zoom window");
        QVERIFY(rig.action("Export out data")->isVisible());
        // The curves hold every second row here: the tables show the rows stored at A and B.
        const QStringList faults = bandTableFaults(rig.page, rig.db(), 12 + 4);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const double lower = rig.page->selectBand->leftKey;
        const double upper = rig.page->selectBand->rightKey;
        QVERIFY(upper - lower > 10000);
        // Every 8th row, one file; the name typed without ".csv" gets it.
        const QString base = QDir::current().filePath("band");
        const QString path = base + ".csv";
        answerExport(base, 1, 0);
        rig.trigger("Export out data");
        QTRY_VERIFY_WITH_TIMEOUT(rig.boxes.texts.contains(base + " Export succeeded!"), 10000);
        const QStringList lines = StoreFixture::readLines(path);
        // The first column holds the rows' date-time texts, and is headed so.
        QVERIFY2(lines.value(0).startsWith("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6,Urms1,Irms1,"),
                 qPrintable(lines.value(0)));
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{6},)").match(lines.value(1)).hasMatch());
        QVERIFY(lines.value(0).endsWith(",Iq5,Iq6"));
        const QStringList stored = PythonSqlite::texts(rig.db(), "data_points", lower, upper);
        QStringList expected;
        for (int r = 0; r < stored.size(); r += 8)
            expected << stored.at(r);
        QCOMPARE(lines.mid(1), expected);
        QVERIFY(!QFile::exists(base + "-0001.csv"));
        rig.trigger("Zoom window");
    }

    void csvExportOfTheRecordingSplit()
    {
        QVERIFY(m_run);
        Rig& rig = *m_run;
        // Every row, 100 000 rows a file: the recording's ~128 000 rows make two files.
        const QString base = QDir::current().filePath("whole");
        answerExport(base + ".csv", 0, 1);
        rig.trigger("Export CSV");
        QTRY_VERIFY_WITH_TIMEOUT(rig.boxes.texts.contains(base + " Export succeeded!"), 20000);
        const QStringList first = StoreFixture::readLines(base + ".csv");
        const QStringList second = StoreFixture::readLines(base + "-0001.csv");
        QCOMPARE(first.size(), 100001);
        QCOMPARE(second.value(0), first.value(0));
        QVERIFY(!QFile::exists(base + "-0002.csv"));
        QCOMPARE(first.mid(1) + second.mid(1), PythonSqlite::texts(rig.db(), "data_points", 1, double(rig.rows())));
    }

    void printPreviewPaintsTheDipReport()
    {
        QVERIFY(m_run);
        Rig& rig = *m_run;
        // No control opens the report: a print preview or a PDF printer is handed to the slot.
        const QString pdf = QDir::current().filePath("fast-sampling-report.pdf");
        QFile::remove(pdf);
        {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            QVERIFY(QMetaObject::invokeMethod(rig.page, "printPreview", Q_ARG(QPrinter*, &printer)));
        }
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(reader.exitCode(), 0);
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // The page evaluates no dip: every mark is 0, and the depth of two zero settings is no number.
        // The derived curves ticked on the page are listed, without values at marks never found.
        const QStringList rows = {
            R"(^\s*FastSampling Report\s*$)",
            R"(^\s*Occurrence time \(t0\)\s+0\.0ms\s*$)",
            R"(^\s*Continuous injection start time \(t1\)\s+0\.0ms\s*$)",
            R"(^\s*End time of continuous injection \(t2\)\s+0\.0ms\s*$)",
            R"(^\s*Drop depth U1\s+nan%\s*$)",
            R"(^\s*Reactive current injection Iq1\s+0\.0\s*$)",
            R"(^\s*Dynamic response time\s+0\.0ms\s+<100ms\s*$)",
            R"(^\s*Keep connected\?\s+0\.0ms\s+>625ms\s*$)",
            // "ff" may come out as its ligature.
            R"(^\s*Reactive current e(ff|\x{FB00})ective output\?\s+Iq1=0\.0≥1\.0p\.u\.\s+>≥1\.0p\.u\.\s*$)",
            R"(^\s*t0\s+t1\s+t2\s*$)",
            R"(^\s*Urms1\s*$)", R"(^\s*Irms1\s*$)", R"(^\s*P1\s*$)", R"(^\s*Iq1\s*$)",
        };
        for (const QString& row : rows) {
            const QRegularExpression line(row, QRegularExpression::MultilineOption);
            QVERIFY2(line.match(text).hasMatch(), qPrintable(row + QStringLiteral(" not in:\n") + text));
        }
        QVERIFY2(!text.contains(QStringLiteral("Urms2")), qPrintable(text));
        // The chart's picture comes first, drawn as it is shown: the legends of its derived rows.
        const QString picture = text.left(text.indexOf(QStringLiteral("Occurrence time")));
        for (const char* legend : {"Urms1", "Irms1", "P1", "Iq1"})
            QVERIFY2(picture.contains(QLatin1String(legend)), qPrintable(picture));
    }

    void savedCopyOpensWithoutBeingWritten()
    {
        QVERIFY(m_run);
        const QString copy = QDir::current().filePath("FastSampling-saved.db");
        QFile::remove(copy);
        // Under umask 022 a saved file is readable by all and writable by its owner: 0644.
        const mode_t mask = ::umask(022);
        PageTestSupport::answerFileDialog(copy);
        m_run->trigger("Save data as");
        QTRY_VERIFY(m_run->boxes.texts.contains(copy + "Saved successfully!"));
        ::umask(mask);
        struct stat saved = {};
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &saved), 0);
        QCOMPARE(saved.st_mode & 07777, mode_t(0644));
        const qint64 rows = m_run->rows();
        QCOMPARE(storedRows(copy), rows);
        m_run.reset();

        // A new page opens the copy: its first 9600 keys are shown, loaded from the file, and the
        // file stays as it was.
        const QByteArray before = StoreFixture::fileHash(copy);
        Rig rig;
        PageTestSupport::answerFileDialog(copy);
        rig.trigger("Load data");
        QTRY_VERIFY_WITH_TIMEOUT(rig.plot()->graph(0)->dataCount() > 9600, 10000);
        QCOMPARE(qint64(rig.page->session()->sampleCount), rows);
        QCOMPARE(rig.plot()->graph(0)->data()->constBegin()->key, 1.0);
        const QStringList fields = PythonSqlite::texts(copy, "data_points", 100, 100).value(0).split(',');
        QCOMPARE(rig.plot()->graph(3)->data()->findBegin(100, false)->value, fields.value(4).toDouble());
        rig.workspace.reset();
        QCOMPARE(StoreFixture::fileHash(copy), before);
    }

    void browsingUnderACommaDecimalLocaleShowsTheStoredValues()
    {
        // A saved recording with known values, opened and zoomed as a user does, while both Qt's
        // default locale and the C library's write 1,5 for 1.5.
        const QString path = QDir::current().filePath("FastSampling-de.db");
        StoreFixture::makeFastStore(path, 1, 60000, true);
        const QLocale qtBefore;
        const QByteArray cBefore = setlocale(LC_ALL, nullptr);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool german = useGermanCLocale();
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        const auto restore = qScopeGuard([&] {
            setlocale(LC_ALL, cBefore.constData());
            QLocale::setDefault(qtBefore);
        });
        QVERIFY2(german, "no de_DE.UTF-8 locale, nor localedef and Debian's locale sources");
        QCOMPARE(QByteArray(printed), QByteArray("1,5"));
        QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));

        Rig rig;
        PageTestSupport::answerFileDialog(path);
        rig.trigger("Load data");
        QTRY_VERIFY_WITH_TIMEOUT(rig.plot()->graph(0)->dataCount() > 9600, 10000);
        QCOMPARE(qint64(rig.page->session()->sampleCount), qint64(60000));
        const auto shows = [&rig](int g, qint64 x) {
            const auto point = rig.plot()->graph(g)->data()->findBegin(double(x), false);
            return point != rig.plot()->graph(g)->data()->constEnd() && point->key == double(x)
                && point->value == StoreFixture::value(g, x);
        };
        for (const int g : {0, 5, 12, 35}) {
            for (const qint64 x : {1, 777, 9000})
                QVERIFY2(shows(g, x), qPrintable(QStringLiteral("curve %1 at %2").arg(g).arg(x)));
        }
        // A zoom to the middle loads that range from the file.
        rig.page->chartView()->keyAxis()->setRange(40000, 41000);
        QTRY_VERIFY_WITH_TIMEOUT(shows(0, 40500), 10000);
        for (const int g : {3, 12, 35})
            QVERIFY2(shows(g, 40001) && shows(g, 40999), qPrintable(QStringLiteral("curve %1").arg(g)));
        QVERIFY2(rig.boxes.texts.isEmpty(), qPrintable(rig.boxes.texts.join('|')));
    }

    void bandTablesShowEachChannelsRecordedValues()
    {
        Rig rig;
        // Every channel a sine of its own peak, frequency and phase: no two fields of a row alike.
        FakeFrameBuilder frames(12);
        for (int c = 0; c < 12; ++c)
            frames.setChannel(c, 40.0 + 23.0 * c, 50.0 + 1.5 * c, 29.0 * c);
        rig.fake.setFrames(frames);
        rig.fake.setPacing(FakeAnalyser::AsFastAsRead);
        QVERIFY(rig.connect());
        rig.page->timingSpin->setValue(0);
        FastSamplingSession* session = rig.page->session();
        QSignalSpy stopped(session, &FastSamplingSession::stopped);
        QSignalSpy summary(&session->browser(), &StoreBrowser::summaryReady);
        rig.trigger("Start");
        // More rows than a recording needs for its min/max summary: wide views show its envelope.
        QTRY_VERIFY_WITH_TIMEOUT(session->sampleCount > 300000, 90000);
        rig.trigger("Stop");
        QVERIFY(stopped.wait(30000));
        QVERIFY(summary.size() > 0 || summary.wait(30000));
        const qint64 rows = rig.rows();
        QCustomPlot* plot = rig.plot();
        QSignalSpy loaded(session, &FastSamplingSession::dataLoaded);

        struct View
        {
            QString name;
            double lower;
            double upper;
            bool everyRow;       // the load puts every row on the curves (else about two a bucket)
            QStringList ticked;  // derived curves the user ticks first
            int curveRows;       // rows of both tables below their time rows
        };
        // The whole recording (buckets of the summary), then 20 000 keys (every row) after the user
        // ticked two more derived curves, a later one in the tree first.
        const QList<View> views = {{"whole recording", 0.0, double(rows), false, {}, 12 + 4},
                                   {"every row", 150000.0, 170000.0, true, {"Iq6", "Urms3"}, 12 + 6}};
        for (const View& view : views) {
            for (const QString& name : view.ticked)
                rig.page->curveTree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0)->setCheckState(0, Qt::Checked);
            loaded.clear();
            rig.page->chartView()->keyAxis()->setRange(view.lower, view.upper);
            // The load of this view (one the stop asked for may still come in first).
            const auto viewLoaded = [&loaded, &view] {
                for (const QList<QVariant>& load : loaded) {
                    if (load.at(0).toDouble() <= view.lower && load.at(1).toDouble() >= view.upper)
                        return true;
                }
                return false;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(viewLoaded(), qPrintable(view.name), 10000);
            QTRY_VERIFY(rig.page->statusLabel->text().isEmpty());
            const auto point = plot->graph(0)->data()->findBegin(view.lower + 1000.0, false);
            const double spacing = (point + 1)->key - point->key;
            QVERIFY2(view.everyRow ? spacing == 1.0 : spacing >= 16.0, qPrintable(QString::number(spacing)));
            PageTestSupport::clickTool(rig.page, "Zoom window");
            QVERIFY(rig.page->selectBand->visible());
            const auto check = [&](const char* step) {
                const QStringList faults = bandTableFaults(rig.page, rig.db(), view.curveRows);
                return faults.isEmpty() ? QString() : view.name + ", " + step + ": " + faults.join('\n');
            };
            QString faults = check("placed");
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            // The band dragged by its middle, then by its right edge.
            const int left = int(rig.page->selectBand->leftPixel);
            const int right = int(rig.page->selectBand->rightPixel);
            mouseDrag(plot, (left + right) / 2, (left + right) / 2 + 53, 60);
            faults = check("moved");
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            const int edge = int(rig.page->selectBand->rightPixel);
            mouseDrag(plot, edge, edge + 31, 60);
            faults = check("widened");
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            PageTestSupport::clickTool(rig.page, "Zoom window");
        }
    }

    void cleanupTestCase()
    {
        m_run.reset();
    }
};

QTEST_MAIN(TestFastSamplingPage)
#include "tst_FastSamplingPage.moc"
