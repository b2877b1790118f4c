// "Load data" on the two fast pages, given files that are no sample store: the crafted inputs of
// the sample_store fuzz target (not SQLite, empty, 100 bytes, an HDF5 file, a damaged page size
// or page count, no data_points, repeating, decreasing or unreadable keys, damaged pages). Each is
// refused with a message naming the problem, within a second, and the page keeps showing and
// browsing the store it had.
#include "tests/ui/test/fast/store/StoreFixture.h"

#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastSampling.h"
#include "ui/test/fast/FastSamplingdrop.h"
#include "ui/test/fast/ZeviR512.h"
#include "ui/test/fast/ZeviR512drop.h"
#include "ui/test/fast/session/FastSamplingSession.h"
#include "ui/test/fast/session/Z512Session.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

QString corpusFile(const QString& name)
{
    return QStringLiteral(ZANTOR_SAMPLE_STORE_CORPUS "/") + name;
}

// What a page shows of its store: the first curve's points, the store and its row count.
struct Shown
{
    int points = 0;
    double firstKey = 0.0;
    double lastKey = 0.0;
    QString store;
    quint64 samples = 0;
    bool operator==(const Shown& o) const
    {
        return points == o.points && firstKey == o.firstKey && lastKey == o.lastKey && store == o.store
            && samples == o.samples;
    }
};

Shown shownBy(QCustomPlot* plot, StoreBrowser& browser, quint64 samples)
{
    QCPGraph* g = plot->graph(0);
    Shown s;
    s.points = g->dataCount();
    if (s.points > 0) {
        s.firstKey = g->data()->constBegin()->key;
        s.lastKey = (g->data()->constEnd() - 1)->key;
    }
    s.store = browser.path();
    s.samples = samples;
    return s;
}

// Loads path with the page's "Load data" as a user picks it in the file dialog; the message
// boxes it showed, and how long the action took.
qint64 loadData(QWidget* page, const QString& path)
{
    PageTestSupport::answerFileDialog(path);
    QElapsedTimer timer;
    timer.start();
    PageTestSupport::trigger(page, QStringLiteral("Load data"));
    return timer.elapsed();
}

} // namespace

class TestFastLoadData : public QObject
{
    Q_OBJECT

    MessageBoxCatcher boxes;
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("1");
    std::unique_ptr<FastSampling> fast;
    std::unique_ptr<ZeviR512> z512;

    static void cases()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not SQLite") << "not-sqlite.db" << "not an SQLite database";
        QTest::newRow("empty") << "empty.db" << "the file is empty";
        QTest::newRow("100 bytes") << "100-bytes.db" << "the file is cut short: 100 bytes";
        QTest::newRow("HDF5 file") << "hdf5.db" << "an HDF5 file";
        QTest::newRow("damaged page size") << "page-size-damaged.db" << "damaged header: page size 768";
        QTest::newRow("damaged page count") << "page-count-damaged.db" << "damaged header: it counts 100 pages";
        QTest::newRow("no data_points") << "no-data-points.db" << "no data_points table";
        QTest::newRow("data_points of another layout") << "data-points-without-x.db" << "not a sample table";
        QTest::newRow("duplicate keys") << "keys-repeat.db" << "keys repeat";
        QTest::newRow("decreasing keys") << "keys-decrease.db" << "the keys do not increase";
        QTest::newRow("two keys swapped") << "keys-swapped.db" << "the keys do not increase";
        QTest::newRow("huge keys") << "keys-huge.db" << "keys out of range";
        QTest::newRow("text keys") << "keys-not-numbers.db" << "rows without a numeric key";
        QTest::newRow("damaged pages") << "pages-damaged.db" << "damaged pages";
    }

    // The page refuses file with reason within a second and still shows what it showed.
    void refuses(QWidget* page, QCustomPlot* plot, StoreBrowser& browser, const quint64& samples)
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const Shown before = shownBy(plot, browser, samples);
        QVERIFY(before.points > 0);
        // A copy in the working folder: the corpus stays as it is.
        const QString path = QDir::current().filePath(QStringLiteral("load-") + file);
        QFile::remove(path);
        QVERIFY(QFile::copy(corpusFile(file), path));
        boxes.texts.clear();
        const qint64 ms = loadData(page, path);
        QCOMPARE(boxes.texts.size(), 1);
        const QString text = boxes.texts.first();
        QVERIFY2(text.startsWith(QStringLiteral("The sample file cannot be opened: ")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.endsWith(path), qPrintable(text));
        QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QCOMPARE(shownBy(plot, browser, samples), before);
        QVERIFY(browser.isReady());
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        PageTestSupport::linkRuntimeResources();

        const QString fastStore = QDir::current().filePath("load-good-fast.db");
        StoreFixture::makeFastStore(fastStore, 1, 30000, true);
        fast = std::make_unique<FastSampling>(QStringLiteral("fs-load"), ip, port);
        fast->resize(1400, 900);
        fast->show();
        loadData(fast.get(), fastStore);
        QTRY_VERIFY_WITH_TIMEOUT(fast->chart->plotQh->plot()->graph(0)->dataCount() > 9600, 10000);

        const QString z512Store = QDir::current().filePath("load-good-z512.db");
        QFile::remove(z512Store);
        QVERIFY(QFile::copy(corpusFile("good-z512.db"), z512Store));
        z512 = std::make_unique<ZeviR512>(QStringLiteral("z512-load"), ip, port);
        z512->resize(1400, 900);
        z512->show();
        QTRY_COMPARE_WITH_TIMEOUT(z512->plotPanel->plotQh->plot()->graphCount(), 120, 5000);
        loadData(z512.get(), z512Store);
        QTRY_COMPARE_WITH_TIMEOUT(z512->plotPanel->plotQh->plot()->graph(0)->dataCount(), 51, 10000);
        QVERIFY(boxes.texts.isEmpty());
    }

    void fastSamplingPageRefusesWhatIsNoStore_data() { cases(); }
    void fastSamplingPageRefusesWhatIsNoStore()
    {
        refuses(fast.get(), fast->chart->plotQh->plot(), fast->session()->browser(), fast->session()->sampleCount);
    }

    void z512PageRefusesWhatIsNoStore_data() { cases(); }
    void z512PageRefusesWhatIsNoStore()
    {
        refuses(z512.get(), z512->plotPanel->plotQh->plot(), z512->session()->browser(), z512->session()->sampleCount);
    }

    // After every refusal the fast-sampling page still zooms through the store it had.
    void earlierStoreStillBrowses()
    {
        QCustomPlot* plot = fast->chart->plotQh->plot();
        QCOMPARE(fast->session()->sampleCount, quint64(30000));
        const auto shown = [plot] {
            const auto data = plot->graph(0)->data();
            const auto it = data->findBegin(20500, false);
            return it != data->constEnd() && it->key == 20500.0 ? it->value : qQNaN();
        };
        plot->graph(0)->keyAxis()->setRange(20000, 21000);
        QTRY_VERIFY_WITH_TIMEOUT(!qIsNaN(shown()), 10000);
        QCOMPARE(shown(), StoreFixture::value(0, 20500));
    }

    void cleanupTestCase()
    {
        fast.reset();
        z512.reset();
    }
};

QTEST_MAIN(TestFastLoadData)
#include "tst_FastLoadData.moc"
