#include "tests/libs/report/PdfText.h"
#include "tests/support/FakeFrameBuilder.h"
#include "tests/support/PlotKeys.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/extraction/ExtractionPageFixture.h"
#include "tests/ui/test/shared/BadSampleTables.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/extraction/FastExtraction.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/ExtractionCsv.h"
#include "ui/test/extraction/session/ExtractionParameters.h"
#include "toolkit/widgets/ButtonEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include "viewers/UiInputLerp.h"
#include "viewers/UiInputLerpDrop.h"

#include <QTableView>

#include <QTableWidget>
#include <QtTest>

#include <cmath>

// The dip-extraction page's files, as a user makes and reads them: a captured dip exported as
// "FastExtraction*.csv" and imported again with the same result, its report as a PDF, a file of
// raw channels evaluated, the band's export, the ".doc" report and the CSV viewer's temporary file.
class TstFastExtractionFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void capturedDipIsReportedExportedAndImportedAgain();
    void fileOfRawChannelsIsEvaluated();
    void badTablesAreRefusedAndTheRecordStays_data();
    void badTablesAreRefusedAndTheRecordStays();
    void timesOutOfRangeAreRefused();
    void bandExportCoversTheBand_data();
    void bandExportCoversTheBand();
    void exportToAnUnwritablePlaceSaysSo();
    void curvePictureLeavesTheBandOnItsKeys();
    void documentReportHoldsTheTable();
    void printedReportShowsChartAndTable();
    void analysisViewerGetsTheRecord();
};

namespace {
constexpr double kCycle = 256.0;

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList csvFiles(const QString& dir)
{
    return QDir(dir).entryList({"FastExtraction*.csv"}, QDir::Files, QDir::Name);
}

qint64 keyOfLine(const QString& line, qint64 origin)
{
    qint64 micros = 0;
    if (!ExtractionCsv::exportedTime(line.section(',', 0, 0), micros))
        return -1;
    return std::llround((micros - origin) / 78.125);
}

// Accepts the export dialog with the given thinning item (and path, when one is given).
void answerExport(int extraction, const QString& path = QString())
{
    whenModal<DlgExport>([extraction, path](DlgExport* dialog) {
        dialog->extraction->setCurrentIndex(extraction);
        if (!path.isEmpty())
            dialog->pathEdit->setText(path);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QMetaObject::invokeMethod(ok, "click", Qt::QueuedConnection);
    });
}
}

void TstFastExtractionFiles::init()
{
    Registry::remove(QStringLiteral("FastExtraction"));
    QFile::remove(QStringLiteral("config/fast.xml"));
    ExtractionParameters::nominalFrequency = 50;
    ExtractionParameters::updateSamplesPerCycle();
    QDir(QStringLiteral("out")).removeRecursively();
}

void TstFastExtractionFiles::capturedDipIsReportedExportedAndImportedAgain()
{
    ExtractionPageFixture f;
    FakeAnalyser::RideThroughDip dip;
    f.scriptDip(dip);
    f.makePage();
    f.clickCheckBox(f.item("Irms2"));
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(2));
    f.analyse("15", "115", "230");
    QVERIFY2(f.boxes.texts.isEmpty(), qPrintable(f.boxes.texts.join('|')));
    const DipResult captured = f.page->dipResult();
    QVERIFY(std::abs(captured.markT0 - dip.startRow) <= kCycle);
    const QString capturedTable = f.page->dipReportHtml();

    // The report as a PDF: title, the marks in ms, the depth set for the test, the verdicts and
    // the values of the ticked curves.
    // Kept in the working folder (the output folder is emptied by every test).
    const QString pdf = QDir::current().absoluteFilePath("dip-capture-report.pdf");
    QFile::remove(pdf); // a file left by an earlier run would make the dialog ask before replacing it
    ExtractionPageFixture::answerFileDialog(pdf);
    f.trigger("PDF");
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdf, &error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first().text();
    const auto ms = [](double key) { return QString::number(key * 0.078125, 'f', 1) + "ms"; };
    for (const QString& expected :
         {QStringLiteral("FastExtraction Report"), QStringLiteral("Occurrence time (t0)"), ms(captured.markT0),
          QStringLiteral("Continuous injection start time (t1)"), ms(captured.markT1),
          QStringLiteral("End time of continuous injection (t2)"), ms(captured.markT2), QStringLiteral("Drop depth U1"),
          QStringLiteral("50.00%"), QStringLiteral("Dynamic response time"), ms(captured.markT1 - captured.markT0),
          QStringLiteral("Keep connected?"), ms(captured.markT2 - captured.markT0), QStringLiteral("Urms1"),
          QStringLiteral("Irms2"), QStringLiteral("Iq1=21.")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
    }
    QVERIFY2(pages.first().imageCount >= 1 || text.contains("Urms1"), "chart picture");

    // Export: the proposed file is one the import offers; every row of the capture is written.
    answerExport(0);
    f.trigger("Export");
    QTRY_COMPARE(csvFiles(f.outputDir()).size(), 1);
    const QString exported = f.outputDir() + '/' + csvFiles(f.outputDir()).first();
    QTRY_COMPARE(f.boxes.texts, QStringList{exported + " Export succeeded!"});
    const QStringList lines = readLines(exported);
    // The first column is headed for what it holds: a date and time to the microsecond.
    QCOMPARE(lines.value(0), QStringLiteral("Date time,Urms1,Irms1,Irms2,P1,Iq1"));
    QCOMPARE(lines.size() - 1, int(f.chart()->graph(0)->data()->size()));
    QVERIFY(lines.value(1).startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}:\\d{6}$"))
                .match(lines.value(1).section(',', 0, 0))
                .hasMatch());
    f.closePage();
    f.boxes.texts.clear();

    // A fresh page (with the tree the first one left) reads it back and finds the same dip.
    f.makePage();
    f.typeInputs("15", "115", "230");
    ExtractionPageFixture::answerFileDialog(exported);
    f.trigger("Import");
    QTRY_VERIFY(f.page->dipResult().markT0 > 0);
    QVERIFY2(f.boxes.texts.isEmpty(), qPrintable(f.boxes.texts.join('|')));
    const DipResult imported = f.page->dipResult();
    QCOMPARE(imported.markT0, captured.markT0);
    QCOMPARE(imported.markT1, captured.markT1);
    QCOMPARE(imported.markT2, captured.markT2);
    QCOMPARE(f.page->dipReportHtml(), capturedTable);
    // The comparison plot holds the voltage and the injected current with the three marks.
    FastExtractiondrop* panel = f.page->plotPanel();
    QCOMPARE(panel->plotM->graphCount(), 2);
    QVERIFY(panel->labelT1);
    QCOMPARE(panel->labelT1->text(), QString::number(captured.markT1 * 0.078125, 'f', 1) + "\n  T1 ms");
    QVERIFY(panel->plotQh->selectRange()->visible());
}

void TstFastExtractionFiles::fileOfRawChannelsIsEvaluated()
{
    // Two seconds of the twelve channels with the fake's dip, written as another tool would, with a
    // line far too long and one with an empty field in the middle of it.
    FakeFrameBuilder signal(12);
    signal.setAllChannels(230.0 * std::sqrt(2.0), 10.0, 50.0, 30.0);
    FakeAnalyser::RideThroughDip dip;
    signal.setDip(dip.startRow, dip.recoveryRow(), dip.fraction, 0x555);
    signal.addDip(dip.injectionRow(), dip.recoveryRow() + FakeAnalyser::RideThroughDip::rowsOf(100), dip.injectionFactor,
                  1u << 3);
    QDir().mkpath("in");
    const QString path = QDir::current().absoluteFilePath("in/FastExtraction-raw.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n");
    const int rows = 2 * 12800;
    for (int k = 0; k < rows; ++k) {
        QByteArray line = QByteArray::number(k * 0.078125, 'f', 3);
        for (int c = 0; c < 12; ++c)
            line += ',' + QByteArray::number(signal.value(c, k), 'g', 6);
        if (k == 100)
            file.write(QByteArray(200 * 1024, '7') + '\n');
        file.write(line + '\n');
    }
    file.close();

    ExtractionPageFixture f;
    f.makePage();
    f.clickCheckBox(f.item("Irms2"));
    f.typeInputs("15", "115", "230");
    ExtractionPageFixture::answerFileDialog(path);
    f.trigger("Import");
    QTRY_VERIFY(f.page->dipResult().markT0 > 0);
    // The line too long is named; every other line is read.
    QCOMPARE(f.boxes.texts, QStringList{path + ": line 102: line too long"});
    QCOMPARE(int(f.chart()->graph(0)->data()->size()), rows);
    QCOMPARE(int(f.chart()->graph(11)->data()->size()), rows);
    QCOMPARE(f.page->sampleCount(), quint64(rows - 1));
    const DipResult r = f.page->dipResult();
    QVERIFY2(std::abs(r.markT0 - dip.startRow) <= kCycle, qPrintable(QString::number(r.markT0)));
    QVERIFY2(std::abs(r.markT1 - dip.injectionRow()) <= kCycle, qPrintable(QString::number(r.markT1)));
    QVERIFY2(std::abs(r.markT2 - dip.recoveryRow()) <= kCycle, qPrintable(QString::number(r.markT2)));
}

namespace {
// A table of raw channels as another tool writes it: a 230 V / 50 Hz sine on every voltage.
QByteArray rawTable(int rows, int firstKey = 0)
{
    QByteArray text = "Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
    for (int k = firstKey; k < firstKey + rows; ++k) {
        text += QByteArray::number(k * 0.078125, 'f', 3);
        for (int c = 0; c < 12; ++c)
            text += ',' + QByteArray::number((c % 2 ? 10.0 : 325.27) * std::sin(k * 0.0245437 + c), 'g', 6);
        text += '\n';
    }
    return text;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}
}

void TstFastExtractionFiles::badTablesAreRefusedAndTheRecordStays_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    BadSampleTables::addRows();
    QTest::newRow("an export with too few fields") << QByteArray("Date time,Urms1,Irms1\n2024-03-01 10:00:00:000391,230\n")
                                                   << "no data rows (line 2: expected 3 fields)";
}

void TstFastExtractionFiles::badTablesAreRefusedAndTheRecordStays()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QDir().mkpath("in");
    const QString good = QDir::current().absoluteFilePath("in/FastExtraction-good.csv");
    writeFile(good, rawTable(12800, 64));
    ExtractionPageFixture f;
    f.makePage();
    f.typeInputs("15", "115", "230");
    ExtractionPageFixture::answerFileDialog(good);
    f.trigger("Import");
    QTRY_COMPARE(f.page->sampleCount(), quint64(64 + 12799));
    // What the analysis of a dip-free sine says is not this test's.
    f.boxes.texts.clear();
    const QCPRange shown = f.chart()->axisRect(0)->axis(QCPAxis::atBottom)->range();
    const QString table = f.page->dipReportHtml();

    const QString bad = QDir::current().absoluteFilePath("in/FastExtraction-bad.csv");
    writeFile(bad, text);
    ExtractionPageFixture::answerFileDialog(bad);
    f.trigger("Import");
    QTRY_COMPARE(f.boxes.texts, QStringList{bad + " cannot be imported: " + message});
    // The record shown before is shown still.
    QCOMPARE(int(f.chart()->graph(0)->data()->size()), 12800);
    QCOMPARE(f.chart()->graph(0)->data()->at(0)->key, 64.0);
    QCOMPARE(f.page->sampleCount(), quint64(64 + 12799));
    QCOMPARE(f.chart()->axisRect(0)->axis(QCPAxis::atBottom)->range(), shown);
    QCOMPARE(f.page->dipReportHtml(), table);
}

void TstFastExtractionFiles::timesOutOfRangeAreRefused()
{
    // Rows of a second, then a time of 2^31 ms and a jump to 1e12 ms: the chart ends at the
    // second, and its axis shows it with a handful of ticks.
    const QByteArray values = ",1,2,3,4,5,6,7,8,9,10,11,12\n";
    QDir().mkpath("in");
    const QString path = QDir::current().absoluteFilePath("in/FastExtraction-range.csv");
    writeFile(path, rawTable(12800) + "2147483648" + values + "1e12" + values);
    ExtractionPageFixture f;
    f.makePage();
    f.typeInputs("15", "115", "230");
    ExtractionPageFixture::answerFileDialog(path);
    f.trigger("Import");
    QTRY_VERIFY2(f.boxes.texts.contains(path + ": line 12802: time out of range; 2 lines skipped"),
                 qPrintable(f.boxes.texts.join('|')));
    QCOMPARE(f.page->sampleCount(), quint64(12799));
    QCOMPARE(int(f.chart()->graph(0)->data()->size()), 12800);
    QCPAxis* top = f.chart()->axisRect(0)->axis(QCPAxis::atTop);
    top->setRange(0, 12800);
    f.chart()->replot();
    QVERIFY2(top->tickVector().size() <= 20, qPrintable(QString::number(top->tickVector().size())));
    QVERIFY(top->tickVector().size() >= 2);
}

void TstFastExtractionFiles::bandExportCoversTheBand_data()
{
    QTest::addColumn<int>("extraction");
    QTest::addColumn<int>("thinning");
    QTest::newRow("the capture's own thinning") << 0 << 1;
    QTest::newRow("the next, twice as thin") << 1 << 2;
}

void TstFastExtractionFiles::bandExportCoversTheBand()
{
    QFETCH(int, extraction);
    QFETCH(int, thinning);
    ExtractionPageFixture f;
    f.fake.run([](FakeAnalyser& a) { a.speakWaveformPage(230.0, 50.0); });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(1));
    f.trigger("Zoom window");
    QVERIFY(f.action("Export out data")->isVisible());
    QCPHighSelectRange* selectBand = f.page->plotPanel()->plotQh->selectRange();
    QCPAxis* key = f.chart()->axisRect(0)->axis(QCPAxis::atBottom);
    key->setRange(0, 12800);
    selectBand->setPixelRange(key->coordToPixel(1000.5), key->coordToPixel(5000.5));
    const double lower = selectBand->leftKey;
    const double upper = selectBand->rightKey;

    answerExport(extraction);
    f.trigger("Export out data");
    QTRY_COMPARE(csvFiles(f.outputDir()).size(), 1);
    const QStringList lines = readLines(f.outputDir() + '/' + csvFiles(f.outputDir()).first());
    // Graph 0's points from the last before the band to the first after it, thinned.
    const auto data = f.chart()->graph(0)->data();
    QList<double> expected;
    int n = 0;
    for (auto it = data->findBegin(lower, true); it != data->findEnd(upper, true); ++it, ++n) {
        if (n % thinning == 0)
            expected << it->key;
    }
    QVERIFY(expected.first() < lower && expected.size() > 10);
    QCOMPARE(lines.size() - 1, expected.size());
    const qint64 first = keyOfLine(lines.at(1), 0);
    for (int i = 1; i < lines.size(); ++i)
        QCOMPARE(double(keyOfLine(lines.at(i), 0) - first), expected.at(i - 1) - expected.first());
}

void TstFastExtractionFiles::exportToAnUnwritablePlaceSaysSo()
{
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    const QString path = QStringLiteral("/proc/no-such-folder/FastExtraction.csv");
    answerExport(0, path);
    f.trigger("Export");
    QTRY_COMPARE(f.boxes.texts, QStringList{path + " Export failed!\nNo such file or directory"});
}

void TstFastExtractionFiles::curvePictureLeavesTheBandOnItsKeys()
{
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    QCustomPlot* chart = f.chart();
    QTRY_VERIFY(chart->graphCount() > 0 && !chart->graph(0)->data()->isEmpty());
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(chart);
    f.trigger("Export out curve");
    QTRY_VERIFY2(f.boxes.texts.value(0).endsWith(" Export succeeded!"), qPrintable(f.boxes.texts.join('|')));
    const QString moved = PlotKeys::layoutChange(onScreen, chart);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    f.trigger("Zoom window");
    const QString off = PlotKeys::bandOffItsKeys(f.page->plotPanel()->plotQh->selectRange());
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void TstFastExtractionFiles::documentReportHoldsTheTable()
{
    ExtractionPageFixture f;
    f.makePage();
    // Cancelling the file dialog writes nothing.
    ExtractionPageFixture::answerFileDialog(QString());
    f.trigger("WORD");
    QVERIFY(QDir(f.outputDir()).entryList(QDir::Files).isEmpty());

    const QString path = f.outputDir() + "/dip.doc";
    ExtractionPageFixture::answerFileDialog(path);
    f.trigger("WORD");
    QTRY_VERIFY(QFileInfo(path).size() > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text, f.page->dipReportHtml() + '\n');
    // Before any analysis every time is 0.0 ms and the mean below the threshold.
    QVERIFY(text.contains("<tr><td>Occurrence time (t0)</td><td>0.0ms</td></tr>"));
    QVERIFY(text.contains("<tr><td>Keep connected?</td><td>0.0ms</td><td>&gt;625ms</td></tr>"));
}

void TstFastExtractionFiles::printedReportShowsChartAndTable()
{
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    bool maximized = false;
    int pages = 0;
    QPageLayout layout;
    whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
        maximized = preview->windowState().testFlag(Qt::WindowMaximized);
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        QTRY_VERIFY(view && view->pageCount() > 0);
        pages = view->pageCount();
        layout = preview->printer()->pageLayout();
        preview->reject();
    });
    f.trigger("Print");
    QVERIFY(maximized);
    QCOMPARE(pages, 1);
    QCOMPARE(layout.pageSize().id(), QPageSize::A2);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(1, 1, 1, 1));

    // The same report as a PDF: the chart (its value labels) above the table. The chart's hidden
    // rows once made its picture's size invalid, and the whole page came out blank.
    const QString pdf = QDir::current().absoluteFilePath("demo-report.pdf");
    QFile::remove(pdf);
    ExtractionPageFixture::answerFileDialog(pdf);
    f.trigger("PDF");
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QString error;
    const QList<PdfText::Page> printed = PdfText::readFile(pdf, &error);
    QVERIFY2(!printed.isEmpty(), qPrintable(error));
    const QString text = printed.first().text();
    QVERIFY2(text.startsWith("FastExtraction Report"), qPrintable(text));
    const int chartLabel = text.indexOf("4.000");
    const int table = text.indexOf("Occurrence time (t0)");
    QVERIFY2(chartLabel > 0 && table > chartLabel, qPrintable(text));
    QVERIFY(text.contains("Keep connected?"));
}

void TstFastExtractionFiles::analysisViewerGetsTheRecord()
{
    ExtractionPageFixture f;
    f.makePage();
    f.trigger("Demo");
    f.trigger("Analysis");
    // The record goes through "mvtmp" into the interpolating viewer, shown half a second later.
    const QStringList lines = readLines("mvtmp");
    QCOMPARE(lines.value(0), QStringLiteral("Date time,Urms1,Irms1,P1,Iq1"));
    QVERIFY(lines.size() > 1);
    UiInputLerp* viewer = nullptr;
    QTRY_VERIFY((viewer = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<UiInputLerp*>(widget); v && v->isVisible())
                return v;
        return static_cast<UiInputLerp*>(nullptr);
    }()));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("mvtmp"));
    const QAbstractItemModel* table = viewer->canvas->tableView->model();
    QCOMPARE(table->rowCount(), int(lines.size()) - 1);
    QCOMPARE(table->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Urms1"));
    QCOMPARE(table->data(table->index(0, 1)).toString(), lines.value(1).section(QLatin1Char(','), 1, 1));
    viewer->close();
    delete viewer;
}

QTEST_MAIN(TstFastExtractionFiles)
#include "tst_FastExtractionFiles.moc"
