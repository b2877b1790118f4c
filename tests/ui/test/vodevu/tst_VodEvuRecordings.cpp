#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/ui/test/vodevu/VodEvuReportMenu.h"
#include "tests/ui/test/shared/RecordingCache.h"

#include "tests/libs/report/PdfText.h"
#include "tests/support/TestPaths.h"

#include "platform/Registry.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakePqDisturbances.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/DlgExport.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvuCaptureOptionsDialog.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QLineEdit>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <hdf5.h>

#include <cmath>
#include <memory>

// Recordings of the fault recorder as a user works with them: a run against a fake analyser that
// makes a sag, a swell, an interruption, an overcurrent and a transient, with the capture options
// edited in their dialog; the events listed, rescanned and located; the recording imported again,
// its damaged cache repaired, saved under a dated name; CSV data exports read back.
class TestVodEvuRecordings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchedOffTypeIsNotListed();
    void fiveEventsAtTheirTimes();
    void analysisAfterStopFindsTheSag();
    void reportsOfTheAnalysis();
    void locateCentresTheChart();
    void optionsSurviveARestart();
    void importGivesTheSameEventsAndChart();
    void damagedCacheIsRepaired_data();
    void damagedCacheIsRepaired();
    void saveAsWritesADatedCopy();
    void csvExport_data();
    void csvExport();
    void csvTableIsNoRecordingToExport();

private:
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<VodEvu> m_page;
    QList<FakePqDisturbance> m_script;
    QString m_fixture;
    QList<QStringList> m_rowsWithSwellOff;
};

namespace {

QStringList rowTexts(QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return texts;
}

// Answers the next "Event capture options" dialog with the given edit, then OK.
void answerOptions(const std::function<void(VodEvuCaptureOptionsDialog&)>& edit)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, edit] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<VodEvuCaptureOptionsDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            edit(*dialog);
            dialog->accept();
            return;
        }
    });
    poll->start(20);
}

std::unique_ptr<VodEvu> makePage(QString ip = QStringLiteral("127.0.0.1"), QString port = QStringLiteral("1"))
{
    auto page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    page->resize(1600, 900);
    page->show();
    return page;
}

// The lowest and highest finite value a graph shows in one pixel column of [0, samples).
struct ColumnRange
{
    bool drawn = false;
    double low = 0.0;
    double high = 0.0;
};

QList<ColumnRange> columnRanges(QCPGraph* graph, double samples, int columns)
{
    QList<ColumnRange> ranges(columns);
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
        if (!std::isfinite(it->value))
            continue;
        const int c = qBound(0, int(it->key * (columns / samples)), columns - 1);
        ColumnRange& r = ranges[c];
        r.low = r.drawn ? qMin(r.low, it->value) : it->value;
        r.high = r.drawn ? qMax(r.high, it->value) : it->value;
        r.drawn = true;
    }
    return ranges;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

void TestVodEvuRecordings::initTestCase()
{
    Registry::remove(QStringLiteral("VodEvuEvents"));
    Registry::remove(QStringLiteral("VodEvuEventRules"));
    QDir(QStringLiteral("data")).removeRecursively();
    m_boxes = std::make_unique<BoxAnswerer>();

    FakeAnalyser fake;
    QVERIFY(fake.listen());
    m_script = scriptPqDisturbances(fake.frames());
    m_page = makePage(fake.address(), QString::number(fake.port()));
    VodEvu& page = *m_page;

    // Overcurrent on, swell off, in the dialog: the store's detection follows.
    answerOptions([](VodEvuCaptureOptionsDialog& d) {
        d.overcurrentOn->setChecked(true);
        d.swellOn->setChecked(false);
    });
    page.findChild<QPushButton*>("eventSettings")->click();
    QVERIFY(page.captureConfig.overcurrentOn);
    QVERIFY(!page.captureConfig.swellOn);

    // The analysis at Stop looks for a dip to 150 V (the sag on U1 falls to 115 V).
    page.dropVoltageEdit->setText(QStringLiteral("150"));
    page.connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page.connected, 5000);
    page.timingEnabled->setChecked(true);
    page.timingSeconds->setValue(7);
    page.startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!page.session()->isAcquiring(), 15000);
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Prompt")), 1);
    QTRY_VERIFY(page.hasData);
    for (int r = 0; r < page.eventTable->rowCount(); ++r)
        m_rowsWithSwellOff << rowTexts(page.eventTable, r);

    m_fixture = QDir::current().absoluteFilePath(QStringLiteral("fixture.h5"));
    QFile::remove(m_fixture);
    QVERIFY(QFile::copy(QStringLiteral("VodEvu.h5"), m_fixture));
}

void TestVodEvuRecordings::cleanupTestCase()
{
    m_page.reset();
    m_boxes.reset();
}

void TestVodEvuRecordings::switchedOffTypeIsNotListed()
{
    QStringList types;
    for (const QStringList& row : m_rowsWithSwellOff)
        types << row.at(1);
    QVERIFY2(!types.contains(QStringLiteral("Voltage swell")), qPrintable(types.join('|')));
    QVERIFY2(types.contains(QStringLiteral("Overcurrent")), qPrintable(types.join('|')));
    // The interruption is also a sag (below 90 % as well as below 10 %): the store lists both.
    QCOMPARE(types, QStringList({"Voltage sag", "Voltage sag", "Voltage interruption", "Overcurrent", "Voltage transient"}));
}

void TestVodEvuRecordings::fiveEventsAtTheirTimes()
{
    VodEvu& page = *m_page;
    // Swell back on, and the recording scanned again.
    answerOptions([](VodEvuCaptureOptionsDialog& d) { d.swellOn->setChecked(true); });
    page.findChild<QPushButton*>("eventSettings")->click();
    QVERIFY(page.captureConfig.swellOn);
    QSignalSpy ready(page.session(), &VodEvuSession::eventsReady);
    page.findChild<QPushButton*>("scanEvents")->click();
    QVERIFY(ready.wait(10000));
    QTRY_COMPARE(page.eventTable->rowCount(), 6);

    // The five scripted disturbances, each of its type on its channel at its time; the interruption
    // is listed as a sag as well (its voltage is below the sag threshold too), from the same moment.
    struct Expected { const char* name; const char* channel; int script; double durationMs; };
    const Expected expected[6] = {{"Voltage sag", "U1", 0, 200}, {"Voltage swell", "U2", 1, 200},
                                  {"Voltage sag", "U3", 2, 200}, {"Voltage interruption", "U3", 2, 200},
                                  {"Overcurrent", "I1", 3, 200}, {"Voltage transient", "U1", 4, 0}};
    for (int r = 0; r < 6; ++r) {
        const QStringList row = rowTexts(page.eventTable, r);
        QCOMPARE(row.at(0), QString::number(r + 1));
        QCOMPARE(row.at(1), QString::fromLatin1(expected[r].name));
        QCOMPARE(row.at(4), QString::fromLatin1(expected[r].channel));
        const double at = m_script.at(expected[r].script).startRow / 12800.0;
        QVERIFY2(std::abs(row.at(2).toDouble() - at) <= 0.020,
                 qPrintable(QStringLiteral("%1 at %2 s, scripted %3 s").arg(row.at(1), row.at(2)).arg(at)));
        if (expected[r].durationMs > 0)
            QVERIFY2(std::abs(row.at(3).toDouble() - expected[r].durationMs) <= 40.0, qPrintable(row.at(3)));
        QVERIFY(row.at(5).endsWith(r == 5 ? QStringLiteral("x") : QStringLiteral("%")));
    }
    // The type filter.
    page.eventTypeCombo->setCurrentIndex(4); // "Overcurrent"
    QCOMPARE(page.eventTable->rowCount(), 1);
    QCOMPARE(rowTexts(page.eventTable, 0).at(1), QStringLiteral("Overcurrent"));
    page.eventTypeCombo->setCurrentIndex(0);
    QCOMPARE(page.eventTable->rowCount(), 6);
    QVERIFY(!page.eventCapNote->isVisible());
    QVERIFY(!page.eventHint->isVisible());
}

// Stop ran the analysis on the recorded curves: T0 is the sag on U1, and the result table lists every
// RMS, power and reactive-current curve at it.
void TestVodEvuRecordings::analysisAfterStopFindsTheSag()
{
    VodEvu& page = *m_page;
    const double sagMs = m_script.at(0).startRow / 12.8;
    QTableWidget* table = page.plotPanel->ABdata;
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Time"));
    QVERIFY(table->item(0, 1)->text().endsWith(QStringLiteral("ms")));
    const double t0Ms = table->item(0, 1)->text().chopped(2).toDouble();
    // The cycle's RMS reaches 150 V within a cycle of the sag's start.
    QVERIFY2(t0Ms >= sagMs && t0Ms <= sagMs + 25.0, qPrintable(QStringLiteral("T0 %1 ms, sag at %2 ms").arg(t0Ms).arg(sagMs)));
    QVERIFY(std::abs(page.t0 * 5.0 / 64.0 - t0Ms) < 0.006);
    QVERIFY(std::abs(table->item(0, 4)->text().toDouble() - 50.0) < 0.05);
    QCustomPlot* plot = page.plotPanel->plotQh->plot();
    QCOMPARE(table->rowCount(), plot->graphCount() - 12 + 1);
    QCOMPARE(table->item(1, 0)->text(), plot->graph(12)->name());
    const double urmsAtT0 = table->item(1, 1)->text().toDouble();
    QVERIFY2(urmsAtT0 <= 150.0 && urmsAtT0 > 100.0, qPrintable(table->item(1, 1)->text()));
}

// The report menu's PDF and HTML of the analysed sag: the template's values at the time points as
// the result table shows them, and the three plot pictures.
void TestVodEvuRecordings::reportsOfTheAnalysis()
{
    QDir().mkpath(QStringLiteral("rpt"));
    QFile::remove(QStringLiteral("rpt/VodEvu.xml"));
    QVERIFY(QFile::copy(TestPaths::sourceDir() + QStringLiteral("/rpt/VodEvu.xml"), QStringLiteral("rpt/VodEvu.xml")));

    // Without a test there is nothing to report.
    {
        auto empty = makePage();
        m_boxes->clear();
        QVERIFY(VodEvuReportMenu::trigger(*empty, QStringLiteral("PDF")));
        QCOMPARE(m_boxes->count(QStringLiteral("Notice")), 1);
        QCOMPARE(m_boxes->lastText(QStringLiteral("Notice")), QStringLiteral("Please finish a test before generating a report"));
    }

    VodEvu& page = *m_page;
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("report.pdf"));
    const QString html = QDir::current().absoluteFilePath(QStringLiteral("report.html"));
    QFile::remove(pdf);
    QFile::remove(html);
    VodEvuReportMenu::answerFileDialog(pdf);
    QVERIFY(VodEvuReportMenu::trigger(page, QStringLiteral("PDF")));
    VodEvuReportMenu::answerFileDialog(html);
    QVERIFY(VodEvuReportMenu::trigger(page, QStringLiteral("HTML")));

    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].imageCount, 3);
    QFile file(html);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(QStringLiteral("data:image/png;base64,")), 3);

    const QStringList expected = {
        QStringLiteral("t0 (dip onset): %1 ms").arg(page.t0 * 5.0 / 64.0, 0, 'f', 2),
        QStringLiteral("Drop-to voltage: 150.00 V"), QStringLiteral("Rated voltage: 230.00 V"),
        QStringLiteral("Iq injection: 50.00 A"), QStringLiteral("Frequency: 50.00 Hz")};
    for (const QString& line : expected) {
        QVERIFY2(pages[0].lines.contains(line), qPrintable(line + QStringLiteral(" | ") + pages[0].lines.mid(0, 16).join('|')));
        QVERIFY2(text.contains(line.toHtmlEscaped()), qPrintable(line));
    }
    // Urms1 at t0 as in the result table.
    const int row = pages[0].lines.indexOf(QStringLiteral("Urms (V) at t0"));
    QVERIFY(row >= 0);
    const double table = page.plotPanel->ABdata->item(1, 1)->text().toDouble();
    QVERIFY2(std::abs(pages[0].lines.value(row + 1).toDouble() - table) < 0.01,
             qPrintable(pages[0].lines.value(row + 1) + QStringLiteral(" vs ") + QString::number(table)));
    // Values at t3 are not reported.
    QCOMPARE(pages[0].lines.value(pages[0].lines.indexOf(QStringLiteral("Urms (V) at t3")) + 1), QStringLiteral("0.00"));
}

void TestVodEvuRecordings::locateCentresTheChart()
{
    VodEvu& page = *m_page;
    QCustomPlot* plot = page.plotPanel->plotQh->plot();
    const QList<PqEvent> events = page.session()->events();
    QCOMPARE(events.size(), 6);
    for (int r = 0; r < 6; ++r) {
        const QRect cell = page.eventTable->visualRect(page.eventTable->model()->index(r, 1));
        QTest::mouseClick(page.eventTable->viewport(), Qt::LeftButton, {}, cell.center());
        const PqEvent& e = events.at(page.eventRowIndex.at(r));
        const QCPRange range = plot->xAxis->range();
        QCOMPARE(range.center(), (e.startSample + e.endSample) / 2.0);
        QVERIFY(range.lower < e.startSample && range.upper > e.endSample);
        QCOMPARE(page.plotPanel->eventMarks.size(), 2);
        QTRY_VERIFY(page.viewLevel >= 0); // redrawn for the new window
    }
    page.findChild<QPushButton*>("clearMarks")->click();
    QVERIFY(page.plotPanel->eventMarks.isEmpty());
}

void TestVodEvuRecordings::optionsSurviveARestart()
{
    const QString events = Registry::value(QStringLiteral("VodEvuEvents")).toString();
    QCOMPARE(events, QStringLiteral("1,1,1,1,1,1,90,110,10,150,1.5,10,0,2,5"));
    auto again = makePage();
    QVERIFY(again->captureConfig.overcurrentOn);
    QVERIFY(again->captureConfig.swellOn);
    // A switched-off type survives too.
    answerOptions([](VodEvuCaptureOptionsDialog& d) {
        d.transientOn->setChecked(false);
        d.windowMode->setCurrentIndex(1);
        d.bandPct->setValue(3.5);
    });
    again->findChild<QPushButton*>("eventSettings")->click();
    again.reset();
    auto third = makePage();
    QVERIFY(!third->captureConfig.transientOn);
    QCOMPARE(third->captureConfig.windowMode, 1);
    QCOMPARE(third->captureConfig.deviationBandPct, 3.5);
    // Back to the options of the recording for the tests that follow.
    answerOptions([](VodEvuCaptureOptionsDialog& d) {
        d.transientOn->setChecked(true);
        d.windowMode->setCurrentIndex(0);
    });
    third->findChild<QPushButton*>("eventSettings")->click();
}

void TestVodEvuRecordings::importGivesTheSameEventsAndChart()
{
    QDir().mkpath(QStringLiteral("data"));
    const QString copy = QDir::current().absoluteFilePath(QStringLiteral("data/VodEvu_import.h5"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(m_fixture, copy));
    auto page = makePage();
    page->plotPanel->tabpg->setCurrentWidget(page->eventPage);
    QVERIFY(page->eventHint->isVisible()); // nothing listed yet
    m_boxes->clear();
    page->importFile(copy);
    QTRY_VERIFY_WITH_TIMEOUT(page->hasData, 20000);
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Import finished")), 1);

    QCOMPARE(page->liveSamples, m_page->liveSamples);
    QCustomPlot* plot = page->plotPanel->plotQh->plot();
    QCustomPlot* recorded = m_page->plotPanel->plotQh->plot();
    QCOMPARE(plot->graphCount(), recorded->graphCount());
    QCOMPARE(plot->xAxis->range().upper, double(page->liveSamples));
    // The same window drawn from the imported file and from the recording gives the same points.
    recorded->xAxis->setRange(0, double(m_page->liveSamples));
    m_page->refreshPlotFromPyramid();
    plot->xAxis->setRange(0, double(page->liveSamples));
    page->refreshPlotFromPyramid();
    // The recording is compared column by column as it is drawn: the rows in memory hold the
    // values as computed, the file those as stored, so a column may show its two extremes in one
    // and a single value in the other.
    // (the pixel columns the page reads for: the plot's width, at least 800)
    const int columns = qMax(800, plot->geometry().width());
    QCOMPARE(qMax(800, recorded->geometry().width()), columns);
    for (int g : {0, 1, 12, 13}) {
        const QList<ColumnRange> imported = columnRanges(plot->graph(g), double(page->liveSamples), columns);
        const QList<ColumnRange> live = columnRanges(recorded->graph(g), double(page->liveSamples), columns);
        for (int c = 0; c < columns; ++c) {
            const QString where = QStringLiteral("graph %1, column %2: imported %3..%4, recorded %5..%6")
                                      .arg(g).arg(c).arg(imported[c].low).arg(imported[c].high)
                                      .arg(live[c].low).arg(live[c].high);
            // A gap (NaN) in one is a gap in the other.
            QVERIFY2(imported[c].drawn == live[c].drawn, qPrintable(where));
            QVERIFY2(!imported[c].drawn || (std::abs(imported[c].low - live[c].low) < 0.01
                                            && std::abs(imported[c].high - live[c].high) < 0.01),
                     qPrintable(where));
        }
    }

    // The imported events are those the file holds: the scan at Stop, made with the swell off (the
    // fixture was copied before the rescan with it on).
    page->plotPanel->tabpg->setCurrentWidget(page->eventPage);
    QCOMPARE(page->eventTable->rowCount(), m_rowsWithSwellOff.size());
    for (int r = 0; r < page->eventTable->rowCount(); ++r)
        QCOMPARE(rowTexts(page->eventTable, r), m_rowsWithSwellOff.at(r));
    // The file holds its events: the hint about files without them is gone.
    QVERIFY(!page->eventHint->isVisible());
}

void TestVodEvuRecordings::damagedCacheIsRepaired_data()
{
    QTest::addColumn<bool>("fileHeld");
    QTest::newRow("in place") << false;
    QTest::newRow("into a repaired copy") << true;
}

void TestVodEvuRecordings::damagedCacheIsRepaired()
{
    QFETCH(bool, fileHeld);
    const QString copy = QDir::current().absoluteFilePath(QStringLiteral("data/VodEvu_damaged.h5"));
    const QString repaired = QDir::current().absoluteFilePath(QStringLiteral("data/VodEvu_damaged_repaired.h5"));
    QFile::remove(copy);
    QFile::remove(repaired);
    QVERIFY(QFile::copy(m_fixture, copy));
    QVERIFY(removeCache(copy));

    auto page = makePage();
    page->chooseRepairTarget = [](const QString& proposal) { return proposal; };
    m_boxes->clear();
    m_boxes->questionAnswer = QMessageBox::Yes;
    page->importFile(copy);
    QTRY_VERIFY_WITH_TIMEOUT(page->hasData, 20000);
    // A file another reader holds cannot be rewritten: the cache goes into a copy beside it.
    hid_t held = -1;
    if (fileHeld)
        held = H5Fopen(copy.toLocal8Bit().constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    QTRY_VERIFY_WITH_TIMEOUT(m_boxes->count(QStringLiteral("Repair cache")) >= (fileHeld ? 3 : 2), 20000);
    if (held >= 0)
        H5Fclose(held);
    m_boxes->questionAnswer = QMessageBox::No;
    QCOMPARE(m_boxes->texts.first(),
             QStringLiteral("The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?"));
    if (fileHeld) {
        QVERIFY2(m_boxes->texts.at(1).startsWith(QStringLiteral("Failed to repair cache to original file: ") + copy),
                 qPrintable(m_boxes->texts.join('|')));
        QCOMPARE(m_boxes->texts.at(2), QStringLiteral("Cache repaired and written to H5: %1").arg(repaired));
        QVERIFY(hasCache(repaired));
        QVERIFY(!hasCache(copy));
    } else {
        QCOMPARE(m_boxes->texts.at(1), QStringLiteral("Cache repaired and written to H5: %1").arg(copy));
        QVERIFY(hasCache(copy));
    }
}

void TestVodEvuRecordings::saveAsWritesADatedCopy()
{
    VodEvu& page = *m_page;
    m_boxes->clear();
    const QStringList before = QDir(QStringLiteral("data")).entryList({QStringLiteral("VodEvu_2*.h5")});
    page.saveDataAs();
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Save data as")), 1);
    page.saveDataAs(); // the same second: a second file, not the first one again
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Save data as")), 2);
    const QStringList after = QDir(QStringLiteral("data")).entryList({QStringLiteral("VodEvu_2*.h5")});
    QCOMPARE(after.size(), before.size() + 2);
    QVERIFY(QRegularExpression(QStringLiteral("^VodEvu_\\d{8}_\\d{6}(_\\d+)?\\.h5$")).match(after.last()).hasMatch());
    QVERIFY2(m_boxes->texts.first().endsWith(QStringLiteral(" saved successfully!")), qPrintable(m_boxes->texts.first()));
    QCOMPARE(QFileInfo(page.lastSavedCopy).size(), QFileInfo(QStringLiteral("VodEvu.h5")).size());
}

void TestVodEvuRecordings::csvExport_data()
{
    QTest::addColumn<bool>("band");
    QTest::addColumn<int>("extraction");  // "Extraction" index: step 1, 8, 16, ...
    QTest::addColumn<int>("split");       // "File apart" index: 0 none, 1 100000 rows
    QTest::addColumn<qint64>("firstSample");
    QTest::addColumn<int>("files");

    QTest::newRow("whole recording, every sample, split") << false << 0 << 1 << qint64(0) << 0;
    QTest::newRow("whole recording, every 8th") << false << 1 << 0 << qint64(0) << 1;
    QTest::newRow("zoom window, every 16th") << true << 2 << 0 << qint64(-1) << 1;
}

void TestVodEvuRecordings::csvExport()
{
    QFETCH(bool, band);
    QFETCH(int, extraction);
    QFETCH(int, split);
    QFETCH(qint64, firstSample);
    QFETCH(int, files);
    VodEvu& page = *m_page;
    const qint64 total = qint64(page.liveSamples);
    const QString base = QDir::current().absoluteFilePath(QStringLiteral("export_%1").arg(QTest::currentDataTag()).replace(' ', '_').remove(','));
    if (band && !page.zoomWindowOn)
        page.toggleZoomWindow();
    if (!band && page.zoomWindowOn)
        page.toggleZoomWindow();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<DlgExport*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setPath(base + QStringLiteral(".csv"));
        dialog->extraction->setCurrentIndex(extraction);
        dialog->split->setCurrentIndex(split);
        dialog->accept();
    });
    m_boxes->clear();
    (band ? page.exportDataAction : page.exportAction)->trigger();
    QCOMPARE(m_boxes->count(QStringLiteral("Export Csv")), 1);
    QVERIFY2(m_boxes->lastText(QStringLiteral("Export Csv")).endsWith(QStringLiteral(" Export succeeded!")),
             qPrintable(m_boxes->lastText(QStringLiteral("Export Csv"))));

    const int step = DlgExport::stepOfIndex(extraction);
    qint64 from = 0;
    qint64 to = total;
    if (band) {
        from = qint64(page.selectRange->leftKey);
        to = qint64(page.selectRange->rightKey);
        firstSample = (from + step - 1) / step * step;
    }
    const QStringList written = page.lastExportFiles;
    const qint64 rows = (to - 1) / step - (from + step - 1) / step + 1;
    const int expectedFiles = files > 0 ? files : int((rows + 99999) / 100000);
    QCOMPARE(written.size(), expectedFiles);
    qint64 next = firstSample;
    qint64 counted = 0;
    for (int f = 0; f < written.size(); ++f) {
        QCOMPARE(written.at(f), f == 0 ? base + QStringLiteral(".csv") : base + QStringLiteral("-%1.csv").arg(f, 4, 10, QChar('0')));
        const QStringList lines = readLines(written.at(f));
        QVERIFY(lines.size() > 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("Time,U1,I1,U2")));
        QCOMPARE(lines.first().split(',').size(), 38);
        QCOMPARE(lines.first().split(',').last(), QStringLiteral("F"));
        for (int l = 1; l < lines.size(); ++l, next += step, ++counted) {
            const QStringList fields = lines.at(l).split(',');
            QCOMPARE(fields.size(), 38);
            if (l == 1 || l == lines.size() - 1)
                QCOMPARE(fields.first(), QString::number(next * 0.078125, 'f', 3));
            if (l == 1) {
                const double f0 = fields.last().toDouble();
                QVERIFY2(f0 > 45.0 && f0 < 55.0, qPrintable(fields.last()));
            }
        }
        QFile::remove(written.at(f));
    }
    QCOMPARE(counted, rows);
    if (page.zoomWindowOn)
        page.toggleZoomWindow();
}

// A CSV table loaded into the chart is no recording: exporting refuses instead of writing the last
// recording's samples.
void TestVodEvuRecordings::csvTableIsNoRecordingToExport()
{
    const QString table = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n");
    for (int k = 0; k < 200; ++k)
        file.write(QStringLiteral("%1,1,2,3,4,5,6,7,8,9,10,11,12\n").arg(k * 0.078125, 0, 'f', 6).toLatin1());
    file.write("3.0,1,,2\n"); // short line: left out
    file.close();
    auto page = makePage();
    m_boxes->clear();
    page->importFile(m_fixture); // a recording first: the store then has a file it could export
    QTRY_VERIFY_WITH_TIMEOUT(page->hasData, 20000);
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Import finished")), 1);

    page->importFile(table);
    QVERIFY(page->chartFromCsv);
    QCustomPlot* plot = page->plotPanel->plotQh->plot();
    QCOMPARE(plot->graph(0)->dataCount(), 200);
    QCOMPARE(plot->graph(0)->data()->at(1)->key, 1.0);
    QCOMPARE(plot->graph(0)->data()->at(1)->value, 1.0);
    QCOMPARE(plot->graph(11)->data()->at(1)->value, 12.0);
    QCOMPARE(page->fileSamples, qint64(0));
    QCOMPARE(page->liveSamples, quint64(199));
    // A redraw keeps the table (it does not draw the store's recording over it).
    page->refreshPlotFromPyramid();
    QCOMPARE(plot->graph(0)->dataCount(), 200);

    bool dialogShown = false;
    QTimer guard;
    connect(&guard, &QTimer::timeout, [&dialogShown] {
        if (auto* dialog = qobject_cast<DlgExport*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    guard.start(20);
    m_boxes->clear();
    page->exportAction->trigger();
    QCOMPARE(m_boxes->count(QStringLiteral("Export Csv")), 1);
    QVERIFY(m_boxes->lastText(QStringLiteral("Export Csv")).startsWith(QStringLiteral("The chart shows a CSV table")));
    QVERIFY(!dialogShown);
}

QTEST_MAIN(TestVodEvuRecordings)
#include "tst_VodEvuRecordings.moc"
