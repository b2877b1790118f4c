/*
 * Records one rise, scans it and keeps the result in m_events as the yardstick for reloaded copies
 * of the same file. The tests share the page and run in the order of their declaration, so each
 * starts from the recording its predecessor left on the chart; the CSV test comes last because it
 * replaces the recording by a table of two rows. Imports and copies are awaited through the
 * message boxes that m_boxes collects, and files are checked with Hdf5Reader or the HDF5 library
 * itself.
 */
#include "tests/ui/test/shared/BoxAnswerer.h"

#include "platform/Registry.h"
#include "tests/support/AnswerFileDialog.h"
#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"

#include <hdf5.h>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// A recorded rise on the HVRT page: its per-unit view with the 1.1 p.u. line and the HVRT standard
// curve from T0, and the recording loaded again through "Load data" (from its cache, or repaired
// when the cache is gone) and copied through "Save data as".
class TestHvrtRecordingImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void perUnitViewWithTheStandardCurve();
    void loadDataGivesTheSameChartAndEvents();
    void removedCacheIsRepaired();
    void saveAsMakesADatedCopyThatReopens();
    void textFileThatCannotBeOpenedSaysWhy();
    void loadDataOffersCsvTables();

private:
    // An empty `answer` means that the entry opens no file dialog and nothing is queued to fill
    // one in.
    void triggerDataMenu(const QString& entry, const QString& answer = QString());
    QStringList events() const;
    QList<double> graphPeaks() const;

    std::unique_ptr<HVRT> m_page;
    // Created before the page and released after it, so boxes shown while the page is built or
    // torn down are still answered.
    std::unique_ptr<BoxAnswerer> m_boxes;
    QString m_dir;
    // The file recorded in initTestCase(). Tests that load or damage a recording work on copies of
    // it.
    QString m_live;
    // Marks and risen channels of the first scan, written out as text by events().
    QStringList m_events;
    static constexpr qint64 kSamples = 6 * 12800;
    // The rise runs from sample 25600 to 32000, which is half a second.
    static constexpr qint64 kRiseStart = 2 * 12800;
};

void TestHvrtRecordingImport::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_dir = TestPaths::freshDir(QStringLiteral("hvrt-import"));
    // The relative "data" folder, the screenshot and the dated copies all end up below the fresh
    // directory because of this.
    QVERIFY(QDir::setCurrent(m_dir));
    QVERIFY(QDir().mkpath("data"));
    Registry::setValue(QStringLiteral("HVRTEvents"), QStringLiteral("Swell|253.0,230.0,20.0,0.0,50.00,100.0,1"));
    m_boxes = std::make_unique<BoxAnswerer>();
    m_page = LvrtPageFixture::showHvrtPage();
    QVERIFY(m_page);
    SyntheticRecording::Rise rise;
    rise.start = kRiseStart;
    rise.end = kRiseStart + 6400;
    rise.level = 1.3;
    rise.reactiveCurrent = 30.0;
    rise.responseDelay = 384;
    rise.powerRecovery = 2560;
    m_live = m_dir + "/HVRT.h5";
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_live, kSamples, {}, false, {rise}));
    QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Scan events")));
    // Taken from the live recording before anything is reloaded, so later scans are compared with
    // the original and not with each other.
    m_events = events();
    QCOMPARE(m_events.size(), 1);
}

void TestHvrtRecordingImport::cleanupTestCase()
{
    m_page.reset();
    m_boxes.reset();
}

void TestHvrtRecordingImport::init()
{
    m_boxes->clear();
    // A question is declined unless a test asks otherwise, so an answer of Yes does not carry over
    // into the next test.
    m_boxes->questionAnswer = QMessageBox::No;
}

void TestHvrtRecordingImport::triggerDataMenu(const QString& entry, const QString& answer)
{
    if (!answer.isEmpty()) {
        // Queued first, because triggering the entry blocks in the modal file dialog and the timer
        // then fires inside it.
        QTimer::singleShot(0, this, [answer] {
            QFileDialog* dialog = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
            answerFileDialog(dialog, answer);
            // QFileDialog::accept() is protected, so it is called by name through the meta-object.
            // Queuing it lets this lambda finish before the dialog closes.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
    }
    QVERIFY(LvrtPageFixture::triggerEntry(m_page->m_dataMenu, entry));
}


QStringList TestHvrtRecordingImport::events() const
{
    QStringList out;
    for (const RideThroughEvent& e : m_page->session()->eventState().events)
        out << QStringLiteral("%1 %2 %3 %4 %5").arg(e.t0).arg(e.t1).arg(e.t2).arg(e.t3).arg(e.risenMask);
    return out;
}

QList<double> TestHvrtRecordingImport::graphPeaks() const
{
    // The whole recording drawn, then per graph its highest value (rounded to the stored precision).
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(0, double(kSamples));
    // The refresh is called directly and the pending timer stopped, so the graphs are filled
    // before the peaks are read.
    m_page->m_redrawTimer->stop();
    m_page->m_plotLevel = -1;
    m_page->refreshPlotFromPyramid();
    QList<double> peaks;
    for (int g = 0; g < plot->graphCount(); ++g) {
        // A graph without finite values keeps minus infinity, which still compares equal between
        // two calls. Points that are not finite are skipped.
        double peak = -std::numeric_limits<double>::infinity();
        for (auto it = plot->graph(g)->data()->constBegin(); it != plot->graph(g)->data()->constEnd(); ++it)
            if (std::isfinite(it->value))
                peak = std::max(peak, it->value);
        // One decimal is kept: 298.96 becomes 299.0, so tiny differences between drawn and
        // reloaded values do not count.
        peaks << std::round(peak * 10.0) / 10.0;
    }
    return peaks;
}

void TestHvrtRecordingImport::perUnitViewWithTheStandardCurve()
{
    RideThroughDrop* drop = m_page->m_drop;
    QCPCompareZoomPlot* zoom = drop->plotM;
    const double t0 = m_page->session()->eventState().events.first().t0;
    QCOMPARE(drop->eventMarkKey(0), t0);
    drop->tabpg->setCurrentIndex(1);
    // Starts half a second before T0 and ends beyond the curve's step at 10 s, so all its steps
    // are in view. The first and last corners expected below are these two ends, although the
    // recording itself stops earlier.
    zoom->xAxis->setRange(t0 - 6400, t0 + 140000);
    // Aimed at the box at the left edge; a click in the middle of a wide check box can miss its
    // sensitive area.
    QTest::mouseClick(drop->chkPunit, Qt::LeftButton, {}, QPoint(6, drop->chkPunit->height() / 2));
    QVERIFY(drop->puMode);

    QCPGraph* standard = nullptr;
    QCPGraph* reference = nullptr;
    // The curve and the reference line are recognised by the properties set on them, not by their
    // place among the graphs.
    for (int i = 0; i < zoom->graphCount(); ++i) {
        if (zoom->graph(i)->property("stdCurve").toBool())
            standard = zoom->graph(i);
        if (zoom->graph(i)->property("puRef").toBool())
            reference = zoom->graph(i);
    }
    QVERIFY(standard && reference);
    // 1.1 p.u. of the rated voltage; the curve's eight corners from the rise onset T0:
    // 1.3 p.u. for 0.5 s, 1.2 p.u. to 10 s, then 1.1 p.u.
    QCOMPARE(reference->data()->constBegin()->value, 253.0);
    QCOMPARE(drop->puRefLabel->text(), QStringLiteral("1.1"));
    QCOMPARE(standard->dataCount(), 8);
    // Each step is a pair of corners one sample apart, which draws it as a vertical edge. 6400
    // samples are 0.5 s and 128000 are 10 s.
    const QList<double> keys{t0 - 6400, t0, t0 + 1, t0 + 6400, t0 + 6401, t0 + 128000, t0 + 128001, t0 + 140000};
    // Multiples of the 230 V rating: 1.3 gives 299, 1.2 gives 276 and 1.1 gives 253. Before the
    // onset the curve stays at the rating.
    const QList<double> volts{230, 230, 299, 299, 276, 276, 253, 253};
    int k = 0;
    for (auto it = standard->data()->constBegin(); it != standard->data()->constEnd(); ++it, ++k) {
        QCOMPARE(it->key, keys[k]);
        QVERIFY2(qAbs(it->value - volts[k]) < 1e-9, qPrintable(QString::number(k)));
    }
    QStringList marks;
    for (int i = 0; i < zoom->itemCount(); ++i)
        if (zoom->item(i)->property("stdCurveMark").toBool())
            marks << static_cast<QCPItemText*>(zoom->item(i))->text();
    // The labels name the two times, in seconds, at which the limit steps down.
    QCOMPARE(marks, (QStringList{"0.5", "10"}));
    // Narrowed to two seconds around the onset for the picture saved below.
    zoom->xAxis->setRange(t0 - 6400, t0 + 19200);
    zoom->replot();
    QCoreApplication::processEvents();
    QVERIFY(drop->tabpg->grab().save(QDir::currentPath() + "/hvrt-perunit.png"));
    // Switches back, so the tests that follow find the shared page without the per-unit view.
    QTest::mouseClick(drop->chkPunit, Qt::LeftButton, {}, QPoint(6, drop->chkPunit->height() / 2));
    QVERIFY(!drop->puMode);
}

void TestHvrtRecordingImport::loadDataGivesTheSameChartAndEvents()
{
    const QList<double> drawn = graphPeaks();
    QCOMPARE(drawn.size(), 36);
    // Makes sure that the rise is really drawn before its peaks serve as a reference: 1.3 x 230 V
    // is 299 V, just above the bound.
    QVERIFY2(drawn[12] > 290.0, qPrintable(QString::number(drawn[12])));
    const int rows = m_page->m_drop->plotQh->rowCount();
    const QString copy = m_dir + "/data/HVRT_fixture.h5";
    QVERIFY(QFile::copy(m_live, copy));
    triggerDataMenu(QStringLiteral("Load data"), copy);
    QTRY_VERIFY_WITH_TIMEOUT(m_boxes->count("Import finished") == 1, 30000);
    // The wording tells which way the import took. Here the cache in the file must have been used,
    // not rebuilt.
    QVERIFY2(m_boxes->texts.first().startsWith("Import finished (fast cache recovery)!"),
             qPrintable(m_boxes->texts.first()));
    QCOMPARE(m_page->session()->recordingPath(), copy);
    QCOMPARE(m_page->session()->sampleCount(), quint64(kSamples));
    QCOMPARE(m_page->m_drop->plotQh->rowCount(), rows);
    // All 36 peaks must match those drawn from the live recording.
    QCOMPARE(graphPeaks(), drawn);
    QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Scan events")));
    QCOMPARE(events(), m_events);
}

void TestHvrtRecordingImport::removedCacheIsRepaired()
{
    const QString copy = m_dir + "/data/HVRT_nocache.h5";
    QVERIFY(QFile::copy(m_live, copy));
    {
        const hid_t file = H5Fopen(QFile::encodeName(copy).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
        QVERIFY(file >= 0);
        // Unlinks the cache and leaves the recorded data in place. The file is closed again before
        // the page opens it.
        QVERIFY(H5Ldelete(file, "cache", H5P_DEFAULT) >= 0);
        H5Fclose(file);
    }
    m_boxes->questionAnswer = QMessageBox::Yes;
    triggerDataMenu(QStringLiteral("Load data"), copy);
    // Question and result carry the same title, so the second box marks the end of the repair.
    QTRY_VERIFY_WITH_TIMEOUT(m_boxes->count("Repair cache") == 2, 30000);
    QCOMPARE(m_boxes->texts[0],
             QStringLiteral("The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?"));
    QCOMPARE(m_boxes->texts[1], QStringLiteral("Cache repaired and written to H5: %1").arg(copy));
    {
        // Opened independently of the page to see that the cache was written to the file and not
        // just rebuilt in memory.
        const hid_t file = H5Fopen(QFile::encodeName(copy).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
        QVERIFY(file >= 0);
        QVERIFY(H5Lexists(file, "cache", H5P_DEFAULT) > 0);
        H5Fclose(file);
    }
    QCOMPARE(m_page->session()->sampleCount(), quint64(kSamples));
    QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Scan events")));
    QCOMPARE(events(), m_events);
}

void TestHvrtRecordingImport::saveAsMakesADatedCopyThatReopens()
{
    // Earlier tests left the session on a copy, so it is pointed back at the live file that is to
    // be saved.
    m_page->session()->setRecordingPath(m_live);
    triggerDataMenu(QStringLiteral("Save data as"));
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->count("Save data as"), 1, 30000);
    const QString text = m_boxes->lastText("Save data as");
    QVERIFY2(text.endsWith(" saved successfully!"), qPrintable(text));
    // The box holds the path followed by the fixed ending, so cutting the ending off leaves the
    // target.
    const QString target = text.chopped(QString(" saved successfully!").size());
    // Eight digits, six digits and an optional counter. The directory is escaped because its path
    // may contain characters with a meaning in the pattern.
    QVERIFY2(QRegularExpression(QStringLiteral("^%1/data/HVRT_\\d{8}_\\d{6}(_\\d+)?\\.h5$")
                                    .arg(QRegularExpression::escape(m_dir)))
                 .match(target)
                 .hasMatch(),
             qPrintable(target));
    Hdf5Reader reader;
    QVERIFY(reader.open(target));
    QCOMPARE(reader.rawSamples(), kSamples);
    // The copy makes the recording safe: the next run may record over "HVRT.h5" without keeping it.
    QVERIFY(m_page->session()->keptRecordingPath().isEmpty());
}

void TestHvrtRecordingImport::textFileThatCannotBeOpenedSaysWhy()
{
    // A table that went away between choosing it and reading it.
    const QString missing = m_dir + "/data/HVRT_missing.csv";
    // Called directly, since the file dialog would not be the place to pick a file that does not
    // exist.
    QVERIFY(!m_page->loadCsvData(missing));
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->count("Load data"), 1, 10000);
    const QString text = m_boxes->lastText("Load data");
    // The trailing line break shows that a reason follows the path.
    QVERIFY2(text.startsWith(QStringLiteral("The file cannot be opened:\n") + missing + QLatin1Char('\n')),
             qPrintable(text));
    // The chart kept the recording it showed.
    QCOMPARE(m_page->session()->sampleCount(), quint64(kSamples));
}

void TestHvrtRecordingImport::loadDataOffersCsvTables()
{
    const QString path = m_dir + "/data/HVRT_table.csv";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // Times are in milliseconds: 1000 / 12800 = 0.078125, so the rows are one sample apart.
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n"
               "0.078125,1,2,3,4,5,6,7,8,9,10,11,12\n"
               "0.15625,21,22,23,24,25,26,27,28,29,30,31,32\n");
    file.close();
    m_page->store()->PyramidsOnly(12800);

    // "Load data" as the user opens it: the dialog offers the recordings and the CSV tables.
    QStringList offered;
    // Set up here and not through triggerDataMenu(), because the filters have to be read and the
    // CSV one chosen before the path is entered. `offered` outlives the lambda's run, as the
    // trigger below blocks until the dialog closes.
    QTimer::singleShot(0, this, [this, path, &offered] {
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
        offered = dialog->nameFilters();
        dialog->selectNameFilter(QStringLiteral("CSV table (*.csv)"));
        answerFileDialog(dialog, path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    QVERIFY(LvrtPageFixture::triggerEntry(m_page->m_dataMenu, QStringLiteral("Load data")));
    QCOMPARE(offered, (QStringList{"HDF5 file (HVRT*.h5 HVRT*.hdf5)", "CSV table (*.csv)"}));
    // The table is on the chart.
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    // Polled, since the table may reach the session after the dialog has closed.
    QTRY_COMPARE(m_page->session()->sampleCount(), quint64(2));
    QCOMPARE(plot->graph(0)->dataCount(), 2);
    QCOMPARE(plot->graph(0)->data()->constBegin()->value, 1.0);
    // First value of the first column and last value of the last one: opposite corners of the
    // table, so swapped rows or shifted columns would show.
    QCOMPARE((plot->graph(11)->data()->constBegin() + 1)->value, 32.0);
}

QTEST_MAIN(TestHvrtRecordingImport)
#include "tst_HvrtRecordingImport.moc"
