#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/ui/test/vodevu/VodEvuReportMenu.h"

#include "tests/libs/report/PdfText.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"

#include "app/services/OutputDirectory.h"
#include "platform/Registry.h"
#include "store/RecordingLayout.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "ui/test/vodevu/session/PqEventExport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <memory>

// The analysis of a dip answered by reactive current, as the user meets it: a run against a fake
// analyser whose voltages dip to 20 % while its currents, lagging by 90 degrees, rise from 3 A to
// 50 A; the result table, the report and the Zoom tab after the run, the same recording imported
// again in a narrower window, and exports made within one second.
class TestVodEvuDipAnalysis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowsShowTheWholeDipAfterTheRun();
    void tableAndReportGiveTheRecordingsTimes();
    void zoomTabShowsCurvesAndCursors();
    void zoomCursorFollowsTheMouse();
    void importInANarrowerWindowGivesTheSameTimes();
    void exportsWithinOneSecondKeepEveryFile();
    void frameLossEventsAreMarked();
    void actionsAfterATableLoad_data();
    void actionsAfterATableLoad();

private:
    // t0, t1 and t2 as the recording's RMS rows give them (sample keys).
    struct Times { double t0 = 0, t1 = 0, t2 = 0; };
    Times fromRecording() const;
    Times fromTable() const;

    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<VodEvu> m_page;
    QString m_fixture;
};

namespace {

constexpr qint64 DipStart = 3 * 12800;
constexpr qint64 DipEnd = DipStart + 6400;

std::unique_ptr<VodEvu> makePage(QString ip, QString port, int width)
{
    auto page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    page->resize(width, 900);
    page->show();
    return page;
}

double msOfCell(QTableWidget* table, int column)
{
    return table->item(0, column)->text().chopped(2).toDouble();
}

} // namespace

void TestVodEvuDipAnalysis::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Registry::remove(QStringLiteral("VodEvu"));
    m_boxes = std::make_unique<BoxAnswerer>();
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    // 230 V, 3 A lagging by 90 degrees; from 3 s for half a second 46 V, and 50 A from a cycle
    // into the dip until 100 ms after it (the injection outlasts the dip, as a converter's does).
    fake.frames().setAllChannels(230.0 * std::sqrt(2.0), 3.0 * std::sqrt(2.0), 50.0, 90.0);
    fake.frames().setDip(64 + DipStart, 64 + DipEnd, 0.2, 0x555);
    fake.frames().addDip(64 + DipStart + 256, 64 + DipEnd + 1280, 50.0 / 3.0, 0xAAA);
    m_page = makePage(fake.address(), QString::number(fake.port()), 1600);
    VodEvu& page = *m_page;
    page.connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page.connected, 5000);
    page.timingEnabled->setChecked(true);
    page.timingSeconds->setValue(5);
    page.startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!page.session()->isAcquiring(), 15000);
    QTRY_VERIFY(page.hasData);
    m_fixture = QDir::current().absoluteFilePath(QStringLiteral("VodEvu_dip.h5"));
    QFile::remove(m_fixture);
    QVERIFY(QFile::copy(QStringLiteral("VodEvu.h5"), m_fixture));
}

void TestVodEvuDipAnalysis::cleanupTestCase()
{
    m_page.reset();
    m_boxes.reset();
}

TestVodEvuDipAnalysis::Times TestVodEvuDipAnalysis::fromRecording() const
{
    RecordingView* view = m_page->session()->view();
    const qint64 total = qint64(view->sampleCount());
    QList<float> rows;
    if (!view->readRows(RecordingView::RmsRows, 0, total, rows, RecordingView::FileOnly))
        return {};
    Times t;
    for (qint64 k = 0; k < total; ++k) {
        const float* row = rows.constData() + k * RecordingLayout::kRmsRowWidth;
        const double u = row[0];
        const double iq = row[18];
        if (t.t0 == 0 && u <= 50.0)
            t.t0 = double(k);
        if (t.t0 > 0 && t.t1 == 0 && iq >= 45.0)
            t.t1 = double(k);
        // A reactive current back below 95 % of the threshold before the voltage recovered had not
        // answered yet (the current's RMS window dips as the voltage returns).
        if (t.t1 > 0 && iq < 0.95 * 45.0)
            t.t1 = 0;
        else if (t.t1 > 0 && u >= 0.9 * 230.0) {
            t.t2 = double(k);
            break;
        }
    }
    return t;
}

TestVodEvuDipAnalysis::Times TestVodEvuDipAnalysis::fromTable() const
{
    QTableWidget* table = m_page->plotPanel->ABdata;
    return {msOfCell(table, 1) * 12.8, msOfCell(table, 2) * 12.8, msOfCell(table, 3) * 12.8};
}

// A run shorter than the live window: after Stop each row's range holds what the recording drew
// there, the dip to 46 V and the 50 A currents, without "Y-adaptive".
void TestVodEvuDipAnalysis::rowsShowTheWholeDipAfterTheRun()
{
    QCustomPlot* chart = m_page->plotPanel->plotQh->plot();
    struct { int graph; double low; double high; } rows[3] = {{12, 46.0, 230.0}, {0, -325.0, 325.0}, {1, -70.0, 70.0}};
    for (const auto& row : rows) {
        const QCPRange range = chart->graph(row.graph)->valueAxis()->range();
        QVERIFY2(range.lower <= row.low && range.upper >= row.high,
                 qPrintable(QStringLiteral("%1: %2 .. %3").arg(chart->graph(row.graph)->name()).arg(range.lower).arg(range.upper)));
    }
}

// The table's t0, t1 and t2 are the recording's (within a sample), whatever the chart drew, and
// the report gives the same; the values the table lists at t1 keep the rule that made t1.
void TestVodEvuDipAnalysis::tableAndReportGiveTheRecordingsTimes()
{
    VodEvu& page = *m_page;
    const Times expected = fromRecording();
    QVERIFY2(expected.t0 > 0 && expected.t1 > expected.t0 && expected.t2 > expected.t1,
             qPrintable(QStringLiteral("%1 %2 %3").arg(expected.t0).arg(expected.t1).arg(expected.t2)));
    const Times shown = fromTable();
    for (const auto& [got, want] : {std::pair{shown.t0, expected.t0}, {shown.t1, expected.t1}, {shown.t2, expected.t2}})
        QVERIFY2(std::abs(got - want) <= 2.0, qPrintable(QStringLiteral("%1 vs %2 samples; table %3 %4 %5, recording %6 %7 %8")
                                .arg(got).arg(want).arg(shown.t0).arg(shown.t1).arg(shown.t2)
                                .arg(expected.t0).arg(expected.t1).arg(expected.t2)));
    QTableWidget* table = page.plotPanel->ABdata;
    int iqRow = -1;
    for (int r = 1; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == page.plotPanel->plotQh->plot()->graph(30)->name())
            iqRow = r;
    QVERIFY(iqRow > 0);
    QVERIFY2(table->item(iqRow, 2)->text().toDouble() >= 45.0, qPrintable(table->item(iqRow, 2)->text()));
    // Iq effective: the mean of Iq1 over every sample from t1 to t2, both included.
    {
        QList<float> rows;
        const qint64 first = qint64(page.t1);
        const qint64 last = qint64(page.t2);
        QVERIFY(page.session()->view()->readRows(RecordingView::RmsRows, first, last + 1, rows, RecordingView::FileOnly));
        double sum = 0.0;
        for (qint64 k = 0; k <= last - first; ++k)
            sum += rows.at(k * RecordingLayout::kRmsRowWidth + 18);
        const double mean = sum / double(last - first + 1);
        QVERIFY2(mean > 45.0 && std::abs(page.meanReactiveCurrent() - mean) < 0.01,
                 qPrintable(QStringLiteral("%1 vs %2 A").arg(page.meanReactiveCurrent()).arg(mean)));
    }

    QDir().mkpath(QStringLiteral("rpt"));
    QFile::remove(QStringLiteral("rpt/VodEvu.xml"));
    QVERIFY(QFile::copy(TestPaths::sourceDir() + QStringLiteral("/rpt/VodEvu.xml"), QStringLiteral("rpt/VodEvu.xml")));
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("dip-report.pdf"));
    QFile::remove(pdf);
    VodEvuReportMenu::answerFileDialog(pdf);
    QVERIFY(VodEvuReportMenu::trigger(page, QStringLiteral("PDF")));
    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList lines = pages.value(0).lines;
    lines.replaceInStrings(QStringLiteral("\uFB00"), QStringLiteral("ff"));  // the text layer's ligature
    for (const QString& line : {QStringLiteral("t1 (Iq response): %1 ms").arg(table->item(0, 2)->text().chopped(2)),
                                QStringLiteral("t2 (voltage recovered): %1 ms").arg(table->item(0, 3)->text().chopped(2))})
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" | ") + lines.mid(0, 16).join('|')));
    const QString effective = QStringLiteral("Iq effective (t1 to t2): %1 A").arg(page.meanReactiveCurrent(), 0, 'f', 2);
    QVERIFY2(lines.contains(effective), qPrintable(effective + QStringLiteral(" | ") + lines.join('|')));
}

// After the run the Zoom tab holds Urms1 and Iq1 with the three cursors at the analysed times,
// and the report's zoom picture shows the curves.
void TestVodEvuDipAnalysis::zoomTabShowsCurvesAndCursors()
{
    VodEvu& page = *m_page;
    VodEvudrop* panel = page.plotPanel;
    QCustomPlot* chart = panel->plotQh->plot();
    QCPCompareZoomPlot* zoom = panel->plotM;
    QStringList names;
    for (int g = 0; g < zoom->graphCount(); ++g)
        names << zoom->graph(g)->name();
    QCOMPARE(names, QStringList({chart->graph(12)->name(), chart->graph(30)->name()}));
    for (int g = 0; g < zoom->graphCount(); ++g)
        QVERIFY(zoom->graph(g)->dataCount() > 100);
    const double at[3] = {page.t0, page.t1, page.t2};
    QPointer<QCPItemLine> ticks[3] = {panel->t0Line, panel->t1Line, panel->t2Line};
    QPointer<QCPItemText> labels[3] = {panel->t0Label, panel->t1Label, panel->t2Label};
    for (int m = 0; m < 3; ++m) {
        QVERIFY(ticks[m] && labels[m]);
        QCOMPARE(ticks[m]->start->key(), at[m]);
        QVERIFY2(labels[m]->text() != QStringLiteral("text") && !labels[m]->text().isEmpty(), qPrintable(labels[m]->text()));
    }
    QVERIFY(panel->t1t0Label && panel->t1t0Label->text() != QStringLiteral("text"));

    panel->tabpg->setCurrentIndex(1);
    zoom->xAxis->setRange(page.t0 - 2560, page.t2 + 2560);
    zoom->replot(QCustomPlot::rpImmediateRefresh);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(page.grab().save(QStringLiteral("screenshots/vodevu-zoom-after-dip.png")));

    QImage picture;
    page.setValueImage(0, QStringLiteral("plot_zoom"), picture, 0);
    QVERIFY(!picture.isNull());
    const QColor urms = chart->graph(12)->pen().color();
    qint64 curvePixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).rgb() == urms.rgb())
                ++curvePixels;
    QVERIFY2(curvePixels > 50, qPrintable(QString::number(curvePixels)));
}

// The T0 cursor dragged with the mouse on the Zoom tab: it follows the pointer, its label and the
// T0..T1 span read the new time.
void TestVodEvuDipAnalysis::zoomCursorFollowsTheMouse()
{
    VodEvudrop* panel = m_page->plotPanel;
    QCPCompareZoomPlot* zoom = panel->plotM;
    panel->tabpg->setCurrentIndex(1);
    QTRY_VERIFY(zoom->isVisible());
    zoom->replot(QCustomPlot::rpImmediateRefresh);
    const QPoint grab = ((panel->t0Line->start->pixelPosition() + panel->t0Line->end->pixelPosition()) / 2).toPoint();
    const QPoint drop = grab + QPoint(40, 0);
    const QString label = panel->t0Label->text();
    const QString span = panel->t1t0Label->text();
    const double target = zoom->xAxis->pixelToCoord(drop.x());
    // The pointer comes over the cursor first (the plot stops panning there), then drags it.
    auto moveTo = [zoom](const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), zoom->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(zoom, &move);
    };
    moveTo(grab, Qt::NoButton);
    QTest::mousePress(zoom, Qt::LeftButton, {}, grab);
    moveTo(drop, Qt::LeftButton);
    QTest::mouseRelease(zoom, Qt::LeftButton, {}, drop);
    QVERIFY2(std::abs(panel->t0Line->start->key() - target) < 1.0,
             qPrintable(QStringLiteral("%1 vs %2").arg(panel->t0Line->start->key()).arg(target)));
    QVERIFY2(panel->t0Label->text() != label, qPrintable(label));
    QVERIFY2(panel->t1t0Label->text() != span, qPrintable(span));
}

// The recording loaded again through "Load data" and its dialog, in a narrower window: the
// analysis runs on it and gives the same times as after the run; "Save data as" from the menu
// then writes a copy of it.
void TestVodEvuDipAnalysis::importInANarrowerWindowGivesTheSameTimes()
{
    const Times expected = fromRecording();
    auto page = makePage(QStringLiteral("127.0.0.1"), QStringLiteral("1"), 1000);
    QSignalSpy finished(page->session(), &VodEvuSession::importFinished);
    VodEvuReportMenu::answerFileDialog(m_fixture);
    page->loadDataAction->trigger();
    QVERIFY(finished.wait(20000));
    QTRY_VERIFY(page->hasData);
    QTRY_VERIFY(page->plotPanel->ABdata->item(0, 1) && page->plotPanel->ABdata->item(0, 1)->text() != "0.00ms");
    std::swap(page, m_page);
    const Times shown = fromTable();
    std::swap(page, m_page);
    page->lastSavedCopy.clear();
    page->saveDataAsAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!page->lastSavedCopy.isEmpty(), 10000);
    QCOMPARE(QFileInfo(page->lastSavedCopy).size(), QFileInfo(m_fixture).size());
    for (const auto& [got, want] : {std::pair{shown.t0, expected.t0}, {shown.t1, expected.t1}, {shown.t2, expected.t2}})
        QVERIFY2(std::abs(got - want) <= 2.0, qPrintable(QStringLiteral("%1 vs %2 samples; table %3 %4 %5, recording %6 %7 %8")
                                .arg(got).arg(want).arg(shown.t0).arg(shown.t1).arg(shown.t2)
                                .arg(expected.t0).arg(expected.t1).arg(expected.t2)));
}

// Two curve images in one second are two files.
void TestVodEvuDipAnalysis::exportsWithinOneSecondKeepEveryFile()
{
    VodEvu& page = *m_page;
    QStringList written;
    for (int i = 0; i < 2; ++i) {
        page.exportCurveImage();
        written << page.lastExportFiles;
    }
    QCOMPARE(written.size(), 2);
    if (written[0] == written[1])
        QFAIL(qPrintable(written[0]));
    for (const QString& path : written)
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    // Within one second the second name is the first with "_2" (the clock may have turned over).
    if (QFileInfo(written[0]).completeBaseName() + QStringLiteral("_2") == QFileInfo(written[1]).completeBaseName())
        QVERIFY(QFileInfo::exists(written[0]));
}

// A run whose stream loses one frame inside a dip at 1 s and dips again at 3 s: the event at the
// loss is marked in the list and in the CSV export's index, the one two seconds away is not. (The
// fake's signal runs on across the loss, so the loss makes no event of its own here.)
void TestVodEvuDipAnalysis::frameLossEventsAreMarked()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(230.0 * std::sqrt(2.0), 3.0 * std::sqrt(2.0), 50.0, 0.0);
    fake.frames().setDip(64 + 12800, 64 + 12800 + 1280, 0.2, 0x555);
    fake.frames().addDip(64 + DipStart, 64 + DipEnd, 0.2, 0x555);
    fake.loseFrames(210, 1);  // frame 210: 1.05 s
    auto page = makePage(fake.address(), QString::number(fake.port()), 1600);
    page->connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->connected, 5000);
    page->timingEnabled->setChecked(true);
    page->timingSeconds->setValue(5);
    page->startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 15000);
    QTRY_VERIFY(page->hasData);
    QCOMPARE(page->session()->frameLossSamples().size(), 1);
    page->plotPanel->tabpg->setCurrentIndex(2);
    QStringList marked, plain;
    for (int r = 0; r < page->eventTable->rowCount(); ++r) {
        const double at = page->eventTable->item(r, 2)->text().toDouble();
        const QString type = page->eventTable->item(r, 1)->text();
        (type.endsWith(QStringLiteral(" (frame loss)")) ? marked : plain) << QStringLiteral("%1 at %2 s").arg(type).arg(at);
        if (at > 2.5)
            QVERIFY2(!type.endsWith(QStringLiteral(" (frame loss)")), qPrintable(type));
        else
            QVERIFY2(type.endsWith(QStringLiteral(" (frame loss)")), qPrintable(QStringLiteral("%1 at %2 s").arg(type).arg(at)));
    }
    QVERIFY2(!marked.isEmpty() && !plain.isEmpty(), qPrintable(marked.join('|') + QStringLiteral(" / ") + plain.join('|')));

    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("loss-csv"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    PqEventExport exporter;
    exporter.store = page->session()->store();
    exporter.events = page->session()->events();
    exporter.frameLosses = page->session()->frameLossSamples();
    exporter.totalRows = qint64(page->session()->sampleCount());
    const PqEventExport::Result result = exporter.writeCsv(folder, 20, 10);
    QFile index(QDir(folder).filePath(result.fileName));
    QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(index.readAll());
    QCOMPARE(int(text.count(QStringLiteral(" (frame loss)"))), int(marked.size()));
}

void TestVodEvuDipAnalysis::actionsAfterATableLoad_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("capture") << "capture";
    QTest::newRow("add to comparison area") << "comparison";
    QTest::newRow("event list") << "events";
    QTest::newRow("locate an event") << "locate";
    QTest::newRow("scan events") << "scan";
    QTest::newRow("save data as") << "saveas";
    QTest::newRow("export data") << "export";
}

// After "Load data" of a table of constant 1.0 over the dip recording, every action acts on the
// table or refuses with a message; none hands on the recording's samples or events.
void TestVodEvuDipAnalysis::actionsAfterATableLoad()
{
    QFETCH(QString, action);
    VodEvu& page = *m_page;
    QVERIFY(page.session()->events().size() > 0);
    const QString table = QDir::current().absoluteFilePath(QStringLiteral("ones.csv"));
    {
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "Time(ms),U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
        for (int k = 0; k < 2000; ++k) {
            out << k * 0.078125;
            for (int c = 0; c < 12; ++c)
                out << ",1.0";
            out << "\n";
        }
    }
    QVERIFY(page.importCsvData(table));
    m_boxes->clear();
    const QString refusal = QStringLiteral("The chart shows a CSV table, not a recording.");
    auto refusedWith = [&](const QString& title) {
        QTRY_COMPARE(m_boxes->count(title), 1);
        QVERIFY2(m_boxes->lastText(title).startsWith(refusal), qPrintable(m_boxes->lastText(title)));
    };
    QCustomPlot* chart = page.plotPanel->plotQh->plot();
    if (action == QLatin1String("capture")) {
        QVERIFY(!page.captureRange());
        refusedWith(QStringLiteral("Range capture"));
    } else if (action == QLatin1String("comparison")) {
        page.plotPanel->clearComparison();
        chart->graph(0)->setSelection(QCPDataSelection(QCPDataRange(0, chart->graph(0)->dataCount())));
        page.plotPanel->addSelectedToComparison();
        QCPCompareZoomPlot* zoom = page.plotPanel->plotM;
        QCOMPARE(zoom->graphCount(), 1);
        QCOMPARE(zoom->graph(0)->dataCount(), 2000);
        for (const QCPGraphData& d : *zoom->graph(0)->data())
            QCOMPARE(d.value, 1.0);
    } else if (action == QLatin1String("events")) {
        page.plotPanel->tabpg->setCurrentIndex(2);
        QCOMPARE(page.eventTable->rowCount(), 0);
    } else if (action == QLatin1String("locate")) {
        page.plotPanel->tabpg->setCurrentIndex(2);
        const QCPRange before = chart->xAxis->range();
        page.locateEvent(0);
        QCOMPARE(chart->xAxis->range(), before);
        QVERIFY(page.plotPanel->eventMarks.isEmpty());
    } else if (action == QLatin1String("scan")) {
        page.findChild<QPushButton*>(QStringLiteral("scanEvents"))->click();
        refusedWith(QStringLiteral("Scan events"));
        page.plotPanel->tabpg->setCurrentIndex(2);
        QCOMPARE(page.eventTable->rowCount(), 0);
    } else if (action == QLatin1String("saveas")) {
        page.lastSavedCopy.clear();
        page.saveDataAs();
        refusedWith(QStringLiteral("Save data as"));
        QVERIFY(page.lastSavedCopy.isEmpty());
    } else if (action == QLatin1String("export")) {
        page.lastExportFiles.clear();
        page.exportCsvData(false);
        QTRY_VERIFY(m_boxes->titles.size() == 1);
        QVERIFY2(m_boxes->texts.first().startsWith(refusal), qPrintable(m_boxes->texts.first()));
        QVERIFY(page.lastExportFiles.isEmpty());
    }
}

QTEST_MAIN(TestVodEvuDipAnalysis)
#include "tst_VodEvuDipAnalysis.moc"
