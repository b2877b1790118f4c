// The Z512 fast-curve page as a user reaches it, against the fake analyser: its Timing setting,
// the channel tree and its file, a recording (Connect, Start, rows, Stop) read back from
// "vuviV512.db" with Python's sqlite3, the page after Stop (kept as a picture), the CSV export of
// the band, a saved copy opened again, and zooming that loads ranges of the store.
#include "tests/ui/test/fast/PythonSqlite.h"
#include "tests/ui/test/fast/store/StoreFixture.h"
#include "Z512PageFixture.h"

#include "platform/Registry.h"
#include "tests/support/FakeZ512Frames.h"
#include "tests/support/PlotKeys.h"
#include "tests/ui/test/shared/FileDialogWatch.h"
#include "tests/ui/test/shared/PageTestSupport.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/Z512ChannelTree.h"
#include "ui/test/fast/ZeviR512.h"
#include "ui/test/fast/FastPageRegistration.h"
#include "ui/test/fast/ZeviR512drop.h"

#include <QAction>
#include <QColorDialog>
#include <QCryptographicHash>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

int channelItems(QTreeWidget* tree)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        n += (*it)->type() == 2 ? 1 : 0;
    return n;
}

} // namespace

class TestZeviR512Page : public QObject
{
    Q_OBJECT

    // One recording that the tests after it browse, export and copy.
    std::unique_ptr<Z512PageFixture> m_run;

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QFile::remove(Z512ChannelTree::kFile);
        QVERIFY(registerZeviR512Page());
    }

    void timingFromTheRegistry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("timing");
        QTest::newRow("nothing stored") << QString() << 60;
        QTest::newRow("120 first") << "120,50,50" << 120;
        QTest::newRow("first field not a number") << "1m,50" << 60;
        QTest::newRow("empty value") << "" << 60;
        QTest::newRow("clamped to 6000") << "7000," << 6000;
    }

    void timingFromTheRegistry()
    {
        QFETCH(QString, stored);
        QFETCH(int, timing);
        if (stored.isNull())
            Registry::remove(QStringLiteral("ZeviR512"));
        else
            Registry::setValue(QStringLiteral("ZeviR512"), stored);
        Z512PageFixture fx;
        fx.makePage();
        QCOMPARE(fx.page->timingSpin->value(), timing);
        fx.page->timingSpin->setValue(42);
        fx.closePage();
        QCOMPARE(Registry::value(QStringLiteral("ZeviR512")).toString(), QStringLiteral("42,"));
    }

    void pageAsBuilt()
    {
        Z512PageFixture fx;
        ZeviR512* page = fx.makePage();
        QVERIFY(fx.waitForGraphs());
        QVERIFY(fx.action("Connect")->isEnabled());
        QVERIFY(!fx.action("Start")->isEnabled());
        QVERIFY(!fx.action("Stop")->isEnabled());
        QVERIFY(!fx.action("Export out data")->isVisible());
        QVERIFY(!fx.action("Export CSV")->isVisible());
        // 8 waveform columns and 112 RMS quantities, numbered in tree order.
        QCOMPARE(channelItems(page->channelTree), 120);
        QCOMPARE(fx.item("U1")->whatsThis(0).split(' ').value(0), QStringLiteral("1"));
        QCOMPARE(fx.item("I4")->whatsThis(0).split(' ').value(2), QStringLiteral("8"));
        QCOMPARE(fx.item("Urms1")->whatsThis(0).split(' ').value(0), QStringLiteral("9"));
        QCOMPARE(fx.item("Vca+_b")->whatsThis(0).split(' ').value(2), QStringLiteral("120"));
        QVERIFY(QRegularExpression("^\\d+ ff[0-9a-f]{6} \\d+$").match(fx.item("P3")->whatsThis(0)).hasMatch());
        // Graph c is column c, graph 8 + q RMS quantity q; voltages share row 0, currents row 1,
        // every RMS quantity a row of its own; only checked items show.
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        QCOMPARE(plot->graphCount(), 120);
        QCOMPARE(page->plotPanel->plotQh->rowCount(), 114);
        QCOMPARE(plot->graph(2)->keyAxis()->axisRect(), plot->axisRect(0));
        QCOMPARE(plot->graph(7)->keyAxis()->axisRect(), plot->axisRect(1));
        QCOMPARE(plot->graph(8)->name(), QStringLiteral("Urms1"));
        QCOMPARE(plot->graph(8)->keyAxis()->axisRect(), plot->axisRect(2));
        QVERIFY(plot->graph(0)->visible());
        QVERIFY(!plot->graph(8)->visible());
        QVERIFY(!plot->axisRect(2)->visible());
        // Checking an RMS item shows its curve and its row.
        fx.item("Urms1")->setCheckState(0, Qt::Checked);
        QVERIFY(plot->graph(8)->visible());
        QVERIFY(plot->axisRect(2)->visible());
        fx.item("Urms1")->setCheckState(0, Qt::Unchecked);
        QVERIFY(!plot->axisRect(2)->visible());
    }

    void channelTreeFileRoundTrip()
    {
        QFile::remove(Z512ChannelTree::kFile);
        QColor colour;
        {
            Z512PageFixture fx;
            ZeviR512* page = fx.makePage();
            QVERIFY(fx.waitForGraphs());
            // No file yet: the built tree, and the page says so.
            QVERIFY(page->stateLabel->text().contains(QLatin1String("default channels")));
            // Double-click I2 and pick a colour; check Irms3.
            QTreeWidgetItem* i2 = fx.item("I2");
            page->channelTree->scrollToItem(i2);
            Z512PageFixture::answerDialog(QString(), [](QDialog* d) {
                auto* dialog = qobject_cast<QColorDialog*>(d);
                if (dialog) {
                    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
                    dialog->accept();
                }
            });
            // A double click is a press and a release, then the second press as a double click.
            const QPoint at = page->channelTree->visualItemRect(i2).center();
            QTest::mouseClick(page->channelTree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(page->channelTree->viewport(), Qt::LeftButton, {}, at);
            QTRY_COMPARE(i2->foreground(0).color(), QColor(0x12, 0x34, 0x56));
            QCOMPARE(i2->whatsThis(0), QStringLiteral("4 ff123456 4"));
            QCOMPARE(page->plotPanel->plotQh->plot()->graph(3)->pen().color(), QColor(0x12, 0x34, 0x56));
            fx.item("Irms3")->setCheckState(0, Qt::Checked);
            colour = fx.item("Vbc_a")->foreground(0).color();
        }
        QVERIFY(QFile::exists(Z512ChannelTree::kFile));
        Z512PageFixture fx;
        ZeviR512* page = fx.makePage();
        QVERIFY(fx.waitForGraphs());
        QVERIFY(page->stateLabel->text().isEmpty());
        QCOMPARE(fx.item("I2")->foreground(0).color(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(fx.item("I2")->whatsThis(0), QStringLiteral("4 ff123456 4"));
        QCOMPARE(fx.item("Vbc_a")->foreground(0).color().rgb(), colour.rgb());
        QCOMPARE(fx.item("Irms3")->checkState(0), Qt::Checked);
        QCOMPARE(fx.item("Irms2")->checkState(0), Qt::Unchecked);
        // The restored state reaches the curves.
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        QCOMPARE(plot->graph(3)->pen().color(), QColor(0x12, 0x34, 0x56));
        QVERIFY(plot->graph(8 + 19 * 2 + 7)->visible());
    }

    void damagedTreeFileGivesTheDefaultTree_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"rootItems\": [ {\"text\": ");
        QTest::newRow("no rootItems") << QByteArray("{\"roots\": []}");
        QTest::newRow("rootItems not objects") << QByteArray("{\"rootItems\": [1, 2]}");
    }

    void damagedTreeFileGivesTheDefaultTree()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(QStringLiteral("config"));
        QFile file(Z512ChannelTree::kFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        {
            Z512PageFixture fx;
            ZeviR512* page = fx.makePage();
            QVERIFY(fx.waitForGraphs());
            QCOMPARE(channelItems(page->channelTree), 120);
            QVERIFY(fx.item("U1") && fx.item("Vca+_b"));
            QVERIFY(page->stateLabel->text().contains(QLatin1String("damaged")));
            QTRY_VERIFY(fx.boxes.texts.join(' ').contains(QLatin1String("cannot be read")));
        }
        // Closing the page wrote the whole tree over the damaged file.
        QFile saved(Z512ChannelTree::kFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonArray roots = QJsonDocument::fromJson(saved.readAll()).object().value("rootItems").toArray();
        QCOMPARE(roots.size(), 2);
        QCOMPARE(roots.at(1).toObject().value("children").toArray().size(), 6);
    }

    void loadDataDuringARunIsRefused()
    {
        // A saved store of 301 rows and another RMS layout: opened during the run it would restart
        // the keys and change the quantities written under the recording's header.
        const QString other = QDir::current().filePath("ZeviR512-other.db");
        QFile::remove(other);
        QVERIFY(StoreFixture::exec(other, "CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y TEXT);"
                                          "CREATE TABLE rms_points (id INTEGER PRIMARY KEY, x REAL, y TEXT);"
                                          "INSERT INTO rms_points (x, y) VALUES (0, '5,6')"));
        StoreFixture::insertRows(other, 0, 300, StoreFixture::z512Row);

        QFile::remove(Z512ChannelTree::kFile);
        Z512PageFixture fx;
        ZeviR512* page = fx.makePage();
        QVERIFY(fx.waitForGraphs());
        QVERIFY(fx.connectPage());
        fx.item("Urms1")->setCheckState(0, Qt::Checked);
        fx.item("Irms1")->setCheckState(0, Qt::Checked);
        page->timingSpin->setValue(60);
        QSignalSpy ready(page->session(), &Z512Session::storeReady);
        fx.trigger("Start");
        Z512Session* session = page->session();
        QTRY_VERIFY_WITH_TIMEOUT(session->sampleCount >= 1500, 10000);

        // The user is told before any file is asked for; the page's own road refuses a path too.
        const QString refusal = QStringLiteral("Data acquisition is in progress. Please stop the running "
                                               "acquisition before loading a file.");
        FileDialogWatch fileDialogs;
        fx.trigger("Load data");
        QTRY_VERIFY(fx.boxes.texts.contains(refusal));
        QCOMPARE(fileDialogs.opened(), 0);
        page->openSampleFile(other);
        QTRY_COMPARE(fx.boxes.texts.count(refusal), 2);
        QCOMPARE(session->rmsSelection, (QList<int>{0, 7}));
        const quint64 before = session->sampleCount;
        QTRY_VERIFY_WITH_TIMEOUT(session->sampleCount >= before + 1500, 10000);
        fx.trigger("Stop");
        QVERIFY(ready.count() > 0 || ready.wait(10000));
        QCOMPARE(fx.boxes.texts, (QStringList{refusal, refusal}));

        // The recording is whole: keys 0 … n − 1 in the order of the rows, every one once; one RMS
        // layout, the header's, on every RMS row, at keys that never go back.
        const QString db = session->storePath();
        const qint64 rows = qint64(session->sampleCount) - 1;
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MIN(x), MAX(x) FROM data_points");
        QCOMPARE(summary.at(0).toArray().at(0).toInteger(), rows);
        QCOMPARE(summary.at(0).toArray().at(1).toDouble(), 0.0);
        QCOMPARE(summary.at(0).toArray().at(2).toDouble(), double(rows - 1));
        QCOMPARE(PythonSqlite::query(db, "SELECT COUNT(*) FROM (SELECT x, LAG(x) OVER (ORDER BY id) AS p "
                                         "FROM data_points) WHERE x <= p").at(0).toArray().at(0).toInteger(),
                 qint64(0));
        const QJsonArray rms = PythonSqlite::query(db, "SELECT x, y FROM rms_points ORDER BY id");
        QCOMPARE(rms.at(0).toArray().at(1).toString(), QStringLiteral("0,7"));
        QVERIFY(rms.size() >= 3);
        for (int r = 1; r < rms.size(); ++r) {
            QCOMPARE(rms.at(r).toArray().at(1).toString().split(',').size(), 4);
            QVERIFY(rms.at(r).toArray().at(0).toDouble() >= rms.at(r - 1).toArray().at(0).toDouble());
        }
        // After the run the same file opens.
        page->openSampleFile(other);
        QCOMPARE(session->rmsSelection, (QList<int>{5, 6}));
    }

    void recordingIntoTheStore()
    {
        QFile::remove(Z512ChannelTree::kFile);
        m_run = std::make_unique<Z512PageFixture>();
        ZeviR512* page = m_run->makePage();
        QVERIFY(m_run->waitForGraphs());
        QVERIFY(m_run->connectPage());
        QVERIFY(m_run->record(5000, {"Urms1", "Irms1", "Urms_a"}));
        QVERIFY2(m_run->boxes.texts.isEmpty(), qPrintable(m_run->boxes.texts.join('|')));

        // About five seconds of rows: every row but the first, at keys 0, 1, …
        const QString db = page->session()->storePath();
        const qint64 rows = qint64(page->session()->sampleCount) - 1;
        QVERIFY2(rows >= 4999 && rows < 6500, qPrintable(QString::number(rows)));
        const QJsonArray summary = PythonSqlite::query(db, "SELECT COUNT(*), MIN(x), MAX(x) FROM data_points");
        QCOMPARE(summary.at(0).toArray().at(0).toInt(), rows);
        QCOMPARE(summary.at(0).toArray().at(2).toDouble(), double(rows - 1));
        const QString row = PythonSqlite::query(db, "SELECT y FROM data_points WHERE x = 4321").at(0).toArray().at(0).toString();
        QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3},(-?\d+\.\d{3},){8}$)").match(row).hasMatch(),
                 qPrintable(row));
        QCOMPARE(row.split(',').at(1), QString::number(double(FakeZ512Frames::value(0, 4322)), 'f', 3));
        // The RMS rows: the header lists the recorded quantities, then a row per RMS frame.
        const QJsonArray rms = PythonSqlite::query(db, "SELECT y FROM rms_points ORDER BY id");
        QCOMPARE(rms.at(0).toArray().at(0).toString(), QStringLiteral("0,7,76"));
        QVERIFY(rms.size() >= 10);
        QCOMPARE(rms.at(1).toArray().at(0).toString().split(',').size(), 5);

        // After Stop: Start again, the tree usable, the address recorded in the project.
        QCOMPARE(m_run->action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(!m_run->action("Stop")->isEnabled());
        QVERIFY(page->channelTree->isEnabled());
        QCOMPARE(m_run->addressUpdates.value(0), QStringLiteral("z512-1 127.0.0.1:%1").arg(m_run->fake.port()));
        QVERIFY(page->plotPanel->plotQh->plot()->graph(8)->dataCount() > 0);
        QVERIFY(page->grab().save(QStringLiteral("z512-page-after-stop.png")));
    }

    void zoomingLoadsRangesOfTheStore()
    {
        QVERIFY(m_run);
        ZeviR512* page = m_run->page.get();
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        QCPAxis* key = page->chartView()->keyAxis();
        const double rows = double(page->session()->sampleCount - 1);
        // The whole recording: thinned to the loader's bound.
        key->setRange(0, rows);
        // Up to 9999 keys the loader keeps every row.
        QTRY_COMPARE_WITH_TIMEOUT(plot->graph(0)->dataCount(), int(rows), 10000);
        QCOMPARE(plot->graph(0)->data()->at(0)->key, 0.0);
        // 10 ms: the rows held already are every row of the range, so nothing is loaded again;
        // the view shows the values as the stream sent them.
        QSignalSpy ruled(&page->chartView()->rangeChangeTimer, &QTimer::timeout);
        QSignalSpy loads(page->chartView(), &FastChartView::loadRange);
        key->setRange(1000, 1010);
        QVERIFY(ruled.wait(3000));
        QCOMPARE(loads.size(), 0);
        QCOMPARE(plot->graph(0)->dataCount(), int(rows));
        const auto first = plot->graph(1)->data()->findBegin(1000, false);
        for (int i = 0; i <= 10; ++i)
            QCOMPARE((first + i)->value, QString::number(double(FakeZ512Frames::value(1, 1001 + i)), 'f', 3).toDouble());
        // RMS rows of the range come with it.
        key->setRange(0, rows);
        QTRY_VERIFY_WITH_TIMEOUT(plot->graph(8)->dataCount() >= 9, 10000);
        QCOMPARE(plot->graph(8)->data()->at(0)->value, QString::number(double(FakeZ512Frames::rmsValue(0, 0)), 'f', 3).toDouble());
    }

    void csvExportOfTheBand()
    {
        QVERIFY(m_run);
        ZeviR512* page = m_run->page.get();
        page->chartView()->keyAxis()->setRange(0, double(page->session()->sampleCount));
        m_run->trigger("Zoom window");
        QVERIFY(m_run->action("Export out data")->isVisible());
        QVERIFY(!m_run->action("Export out curve")->isVisible());
        const double lower = page->selectBand->leftKey;
        const double upper = page->selectBand->rightKey;
        QVERIFY(upper - lower > 1000);

        const QString base = QDir::current().filePath("band-samples");
        const QString rmsBase = QDir::current().filePath("band-rms");
        Z512PageFixture::answerDialog("Export CSV", [base, rmsBase](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("Real-time Curve")->setText(base);
            dialog->findChild<QLineEdit*>("Valid Values")->setText(rmsBase);
            dialog->findChild<QPushButton*>("OK")->click();
        });
        m_run->trigger("Export out data");
        QTRY_VERIFY(m_run->boxes.texts.contains(QStringLiteral("Export succeeded!")));

        const QString db = page->session()->storePath();
        const QStringList samples = StoreFixture::readLines(base + ".csv");
        QCOMPARE(samples.value(0), QStringLiteral("Time,U1,I1,U2,I2,U3,I3,U4,I4"));
        QCOMPARE(samples.mid(1), PythonSqlite::texts(db, "data_points", lower, upper));
        const QStringList rms = StoreFixture::readLines(rmsBase + ".csv");
        // The header names the quantities the rows hold, whichever curves are shown now.
        QCOMPARE(rms.value(0), QStringLiteral("Time,Urms1,Irms1,Urms_a"));
        QCOMPARE(rms.mid(1), PythonSqlite::texts(db, "rms_points", qMax(1.0, lower), upper));
        QVERIFY(rms.size() > 2);
        m_run->trigger("Zoom window");
        QVERIFY(!m_run->action("Export out data")->isVisible());
    }

    void curvePictureLeavesTheBandOnItsKeys()
    {
        QVERIFY(m_run);
        ZeviR512* page = m_run->page.get();
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        const PlotKeys::Layout onScreen = PlotKeys::layoutOf(plot);
        m_run->boxes.titles.clear();
        m_run->trigger("Export out curve");
        QTRY_COMPARE(m_run->boxes.titles, QStringList{"Export out curve"});
        const QString moved = PlotKeys::layoutChange(onScreen, plot);
        QVERIFY2(moved.isEmpty(), qPrintable(moved));

        m_run->trigger("Zoom window");
        QCPHighSelectRange* band = page->selectBand;
        const QString off = PlotKeys::bandOffItsKeys(band);
        QVERIFY2(off.isEmpty(), qPrintable(off));
        QTableWidget* table = page->plotPanel->tablegrid;
        QVERIFY(PlotKeys::readsKey(table->item(0, 1)->text().toDouble(), plot->graph(0), band->leftKey));
        QVERIFY(PlotKeys::readsKey(table->item(0, 2)->text().toDouble(), plot->graph(0), band->rightKey));
        m_run->trigger("Zoom window");
    }

    void csvExportSplitsIntoFiles()
    {
        QVERIFY(m_run);
        ZeviR512* page = m_run->page.get();
        const QString base = QDir::current().filePath("split");
        const qint64 rows = qint64(page->session()->sampleCount) - 1;
        QVERIFY(page->exportSamplesCsv(false, base, 0, 1e9, true, 2000));
        QStringList all;
        int part = 0;
        for (const QString& path : {base + ".csv", base + "-0001.csv", base + "-0002.csv"}) {
            const QStringList lines = StoreFixture::readLines(path);
            QCOMPARE(lines.value(0), QStringLiteral("Time,U1,I1,U2,I2,U3,I3,U4,I4"));
            QCOMPARE(lines.size() - 1, part < 2 ? 2000 : int(rows - 4000));
            all += lines.mid(1);
            ++part;
        }
        QVERIFY(!QFile::exists(base + "-0003.csv"));
        QCOMPARE(all, PythonSqlite::texts(page->session()->storePath(), "data_points", 0, 1e9));
        // A file that cannot be written fails the export.
        QVERIFY(!page->exportSamplesCsv(false, QDir::current().filePath("no/such/folder/x"), 0, 1e9, false, 0));
    }

    void savedCopyOpensAgain()
    {
        QVERIFY(m_run);
        ZeviR512* page = m_run->page.get();
        const QString copy = QDir::current().filePath("ZeviR512data-saved.db");
        QFile::remove(copy);
        PageTestSupport::answerFileDialog(copy);
        m_run->trigger("Save data as");
        QTRY_VERIFY(m_run->boxes.texts.contains(copy + "Saved successfully!"));
        QCOMPARE(PythonSqlite::query(copy, "SELECT COUNT(*) FROM data_points").at(0).toArray().at(0).toInt(),
                 int(page->session()->sampleCount - 1));

        // A fresh page opens the copy: the RMS items follow the file, the first keys are shown,
        // the file stays as it was.
        const QByteArray before = StoreFixture::fileHash(copy);
        m_run->closePage();
        page = m_run->makePage();
        QVERIFY(m_run->waitForGraphs());
        m_run->item("P2")->setCheckState(0, Qt::Checked);
        PageTestSupport::answerFileDialog(copy);
        m_run->trigger("Load data");
        QCustomPlot* plot = page->plotPanel->plotQh->plot();
        QTRY_COMPARE_WITH_TIMEOUT(plot->graph(0)->dataCount(), 51, 10000);
        QCOMPARE(m_run->item("Urms1")->checkState(0), Qt::Checked);
        QCOMPARE(m_run->item("Urms_a")->checkState(0), Qt::Checked);
        QCOMPARE(m_run->item("P2")->checkState(0), Qt::Unchecked);
        QCOMPARE(plot->graph(0)->data()->at(50)->key, 50.0);
        QCOMPARE(StoreFixture::fileHash(copy), before);
    }

    void cleanupTestCase()
    {
        m_run.reset();
    }
};

QTEST_MAIN(TestZeviR512Page)
#include "tst_ZeviR512Page.moc"
