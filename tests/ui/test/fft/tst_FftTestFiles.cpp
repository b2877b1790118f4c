/*
 * Runs the page's file actions end to end against a fake analyser and checks the files, the
 * message boxes and the chart that result. Each test builds an FftPageFixture, fills the page by a
 * capture or an import where the action needs data, triggers the action by its name and then looks
 * at what it left. init() points the shared OutputDirectory at a fresh folder before each test, so
 * a test can count the files in it. A file dialog has to be given its answer before the action
 * that opens it is triggered.
 */
#include "tests/libs/report/PdfText.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PlotKeys.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/fft/FftPageFixture.h"
#include "tests/ui/test/shared/BadSampleTables.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

// The FFT test page's files as a user makes them: the CSV export of a capture and its import, the
// chart picture, the report as PDF and its print preview.
class TstFftTestFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void exportAndImportRoundTrip();
    void bandExportTakesOneSampleEitherSide();
    void streamedExportEqualsTheInMemoryOne();
    void importReadsTimesAsSampleKeys();
    void badTablesAreRefusedAndTheRecordStays_data();
    void badTablesAreRefusedAndTheRecordStays();
    void aRowAfterBadOnesIsRead();
    void cancelledImportChangesNothing();
    void chartPicture();
    void chartPictureThatCannotBeWritten();
    void chartPictureLeavesTheBandOnItsKeys();
    void reportPdf();
    void exportsOnAFullDeviceSaySoAndKeepTheOldFile();
    void printShowsThePreview();

private:
    // A 1 s capture of 230 V at 50 Hz on a page of f.
    void capture(FftPageFixture& f);
    // Folder of the running test, set anew by init(). Paths are joined as m_out + '/' + name and
    // compared with message texts letter for letter, so it must not end in a slash.
    QString m_out;
};

namespace {
QStringList csvFiles(const QString& dir)
{
    return QDir(dir).entryList({"fftTest*.csv"}, QDir::Files);
}

// The export ends in a line feed; SkipEmptyParts drops the empty part behind it, so the size of
// the list is the header plus the data rows. A file that does not open gives an empty list, on
// which value(0) is an empty string.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A failed QVERIFY here returns from this helper only, and the test runs on with the failure
// recorded. The file is flushed and closed when the function ends, so an import may follow at
// once.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}
}

// Qt's own file dialog is a widget the tests can find and fill in; a native one would stay open
// for a user. The attribute has to be set before the first dialog.
void TstFftTestFiles::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TstFftTestFiles::init()
{
    m_out = TestPaths::freshDir(QStringLiteral("out-") + QTest::currentTestFunction());
    OutputDirectory::instance().setPath(m_out);
}

// Sets the fake's signal first, so that it can answer as soon as the page connects. QVERIFY leaves
// only this helper when it fails, not the caller: each caller therefore asks currentTestFailed()
// right after, or it would go on with a page that has no record.
void TstFftTestFiles::capture(FftPageFixture& f)
{
    f.fake.run([](FakeAnalyser& a) { a.speakWaveformPage(230.0, 50.0); });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(1));
}

void TstFftTestFiles::exportAndImportRoundTrip()
{
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    QCustomPlot* chart = f.chart()->plot();
    const int samples = chart->graph(0)->data()->size();
    double rms = 0;
    double hz = 0;
    QVERIFY(f.fundamental(rms, hz));

    f.trigger("Export");
    QTRY_COMPARE(csvFiles(m_out).size(), 1);
    const QString path = m_out + '/' + csvFiles(m_out).first();
    QTRY_COMPARE(f.boxes.titles, QStringList{"Export Csv"});
    QCOMPARE(f.boxes.texts, QStringList{path + " Export succeeded!"});

    // One line per sample from time 0, every value on a line from that line's sample.
    const QStringList lines = readLines(path);
    QCOMPARE(lines.value(0), QStringLiteral("Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6"));
    QCOMPARE(lines.size(), samples + 1);
    for (int k = 0; k < samples; ++k) {
        const QStringList fields = lines.at(k + 1).split(',');
        QCOMPARE(fields.size(), 13);
        // A sample lasts 1000 / 12800 = 0.078125 ms and the file keeps three decimals: sample 5,
        // at 0.390625 ms, is written as 0.391.
        QCOMPARE(fields.at(0), QString::number(k * 0.078125, 'f', 3));
        for (int c = 0; c < 12; ++c) {
            const auto point = chart->graph(c)->data()->at(k);
            QCOMPARE(point->key, double(k));
            QCOMPARE(fields.at(c + 1), QString::number(point->value, 'g', 6));
        }
    }

    // The file read back on a fresh page gives the same twelve curves, sample for sample.
    FftPageFixture other;
    other.makePage();
    FftPageFixture::answerFileDialog(path);
    other.trigger("Import");
    QVERIFY(other.waitForSpectrum());
    QCustomPlot* imported = other.chart()->plot();
    QCOMPARE(imported->graphCount(), 12);
    for (int c = 0; c < 12; ++c) {
        QCOMPARE(imported->graph(c)->name(), chart->graph(c)->name());
        QCOMPARE(imported->graph(c)->data()->size(), samples);
        for (int k = 0; k < samples; ++k) {
            QCOMPARE(imported->graph(c)->data()->at(k)->key, double(k));
            // The file holds six significant digits, so the curve read back is compared with the
            // rounded value, not with the captured one: 325.269119 comes back as 325.269.
            QCOMPARE(imported->graph(c)->data()->at(k)->value,
                     QString::number(chart->graph(c)->data()->at(k)->value, 'g', 6).toDouble());
        }
    }
    QCOMPARE(imported->axisRect(0)->axis(QCPAxis::atBottom)->range().lower, 0.0);
    double importedRms = 0;
    double importedHz = 0;
    QVERIFY(other.fundamental(importedRms, importedHz));
    QVERIFY(std::abs(importedRms - rms) < 0.01);
    QVERIFY(std::abs(importedHz - hz) < 0.001);
    QVERIFY(other.boxes.texts.isEmpty());
}

void TstFftTestFiles::bandExportTakesOneSampleEitherSide()
{
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    f.trigger("Zoom window");
    QVERIFY(f.action("Export out data")->isVisible());
    QVERIFY(!f.action("Export out curve")->isVisible());
    // The band as the user would have dragged it to samples 1000 and 2000.
    QCPHighSelectRange* band = f.chart()->selectRange();
    band->leftKey = 1000;
    band->rightKey = 2000;
    f.trigger("Export out data");
    QTRY_COMPARE(csvFiles(m_out).size(), 1);
    const QStringList lines = readLines(m_out + '/' + csvFiles(m_out).first());
    // The rows run from sample 999 to sample 2001: the 1001 samples of the band, one more at
    // either side, and the header line.
    QCOMPARE(lines.size(), 1 + 1003);
    QCOMPARE(lines.at(1).section(',', 0, 0), QString::number(999 * 0.078125, 'f', 3));
    QCOMPARE(lines.last().section(',', 0, 0), QString::number(2001 * 0.078125, 'f', 3));
}

namespace {
// The export as the page wrote it before it streamed: the whole text built in one QString, then
// encoded and written in one piece.
QByteArray inMemoryExport(QCustomPlot* plot, double from, double to)
{
    QString text = QStringLiteral("Time");
    const int curves = plot->graphCount();
    for (int j = 0; j < curves; ++j)
        text += QLatin1Char(',') + plot->graph(j)->name();
    text += QLatin1Char('\n');
    const auto keys = plot->graph(0)->data();
    // With true, findBegin() steps back one point and findEnd() takes one more point behind the
    // upper key. For 300.5 to 7000 the rows are samples 300 to 7001; from 1.0 the first row is
    // sample 0.
    auto it = keys->findBegin(from, true);
    const auto stop = keys->findEnd(to, true);
    std::vector<QCPGraphDataContainer::const_iterator> at;
    for (int j = 0; j < curves; ++j)
        at.push_back(plot->graph(j)->data()->constBegin());
    for (; it != stop; ++it) {
        const double key = it->key;
        text += QString::number(key * 0.015625 * 5, 'f', 3);
        for (int j = 0; j < curves; ++j) {
            const auto data = plot->graph(j)->data();
            auto& p = at[size_t(j)];
            while (p != data->constEnd() && p->key < key)
                ++p;
            // A curve that ends before curve 0 repeats its last value in the remaining rows.
            const double value = p != data->constEnd() ? p->value : (data->constEnd() - 1)->value;
            text += QLatin1Char(',') + QString::number(value, 'g', 6);
        }
        text += QLatin1Char('\n');
    }
    return text.toLocal8Bit();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

void TstFftTestFiles::streamedExportEqualsTheInMemoryOne()
{
    // A 1 s capture gives about 1.4 MB of text: more than one of the blocks the export writes.
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    QCustomPlot* chart = f.chart()->plot();
    const double samples = double(f.page->curves()->sampleCount);

    f.trigger("Export");
    QTRY_COMPARE(csvFiles(m_out).size(), 1);
    const QString whole = m_out + '/' + csvFiles(m_out).first();
    const QByteArray expected = inMemoryExport(chart, 1.0, samples);
    // Keeps the test meaningful: a shorter text might fit in one block and never cross from one
    // block to the next.
    QVERIFY(expected.size() > 1200000);
    QCOMPARE(fileBytes(whole).size(), expected.size());
    QVERIFY(fileBytes(whole) == expected);
    // If the first file stayed, the wait for one CSV file below would be met at once and first()
    // could name the old export.
    QFile::remove(whole);

    f.trigger("Zoom window");
    QCPHighSelectRange* band = f.chart()->selectRange();
    band->leftKey = 300.5;
    band->rightKey = 7000;
    f.trigger("Export out data");
    QTRY_COMPARE(csvFiles(m_out).size(), 1);
    QVERIFY(fileBytes(m_out + '/' + csvFiles(m_out).first()) == inMemoryExport(chart, 300.5, 7000));
}

void TstFftTestFiles::importReadsTimesAsSampleKeys()
{
    // Times of keys 10 to 14 at three decimals (0.391 ms is key 5 rounded up, not key 6), a cut
    // line and an empty one, a value that is no number.
    QByteArray text = "Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
    // Divided by 0.078125 these give 9.997, 10.995, 12.006, 13.005 and 14.003. Cutting off the
    // decimals would turn the first into key 9, rounding up would turn the third into key 13; only
    // the nearest whole number gives 10 to 14.
    const double times[] = {0.781, 0.859, 0.938, 1.016, 1.094};
    for (int i = 0; i < 5; ++i) {
        text += QByteArray::number(times[i], 'f', 3);
        // The value 100 * c + i names its curve and row, so swapped columns or rows show up: I2 in
        // the last row is 304. The one field that is no number has to come back as 0.
        for (int c = 0; c < 12; ++c)
            text += ',' + (c == 3 && i == 2 ? QByteArray("n/a") : QByteArray::number(100 * c + i));
        text += '\n';
        if (i == 1)
            text += "0.900,1,2,3\n\n";
    }
    const QString path = m_out + "/fftTestHand.csv";
    writeFile(path, text);

    FftPageFixture f;
    f.makePage();
    FftPageFixture::answerFileDialog(path);
    f.trigger("Import");
    QVERIFY(f.waitForSpectrum());
    QCustomPlot* chart = f.chart()->plot();
    for (int c = 0; c < 12; ++c) {
        QCOMPARE(chart->graph(c)->data()->size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(chart->graph(c)->data()->at(i)->key, double(10 + i));
            QCOMPARE(chart->graph(c)->data()->at(i)->value, c == 3 && i == 2 ? 0.0 : double(100 * c + i));
        }
    }
    QCOMPARE(chart->axisRect(0)->axis(QCPAxis::atBottom)->range(), QCPRange(10, 14));
    // The cut line is named; the empty one is no loss.
    QCOMPARE(f.boxes.texts, QStringList{path + ": line 4: expected 13 fields"});
}

void TstFftTestFiles::badTablesAreRefusedAndTheRecordStays_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    BadSampleTables::addRows();
    QTest::newRow("an exported dip table") << QByteArray("Date time,Urms1\n2024-03-01 10:00:00:000391,230\n")
                                           << "no data rows (line 2: expected 13 fields)";
}

void TstFftTestFiles::badTablesAreRefusedAndTheRecordStays()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    FftPageFixture f;
    f.makePage();
    // The step 0.0245437 is 2π / 256: 256 samples a period, 50 Hz at 12800 samples per second.
    // Even curves are voltages with a peak of 325, odd ones currents with a peak of 10.
    const auto sine = [](int c, qint64 k) { return (c % 2 ? 10.0 : 325.0) * std::sin(k * 0.0245437); };
    QVERIFY(f.importRecord(m_out + "/fftTestGood.csv", 100, 4096, sine));
    QCustomPlot* chart = f.chart()->plot();
    double rms = 0;
    double hz = 0;
    QVERIFY(f.fundamental(rms, hz));

    const QString path = m_out + "/fftTestBad.csv";
    writeFile(path, text);
    FftPageFixture::answerFileDialog(path);
    f.trigger("Import");
    QTRY_COMPARE(f.boxes.texts, QStringList{path + " cannot be imported: " + message});
    // The record shown before is shown still, with its spectrum.
    QCOMPARE(chart->graphCount(), 12);
    QCOMPARE(chart->graph(0)->data()->size(), 4096);
    QCOMPARE(chart->graph(0)->data()->at(0)->key, 100.0);
    // sampleCount holds the key of the last sample, here 100 + 4095, not the number of points.
    QCOMPARE(f.page->curves()->sampleCount, quint64(100 + 4095));
    double after = 0;
    QVERIFY(f.fundamental(after, hz));
    QCOMPARE(after, rms);
}

void TstFftTestFiles::aRowAfterBadOnesIsRead()
{
    // Decreasing and duplicate times, and a last time that is text, around rows that are good.
    const QByteArray values = ",1,2,3,4,5,6,7,8,9,10,11,12\n";
    const QByteArray text = QByteArray("Time,U1\n") + "1.000" + values + "0.500" + values + "1.000" + values + "1.078" + values
                          + "0x10" + values;
    const QString path = m_out + "/fftTestOrder.csv";
    writeFile(path, text);
    FftPageFixture f;
    f.makePage();
    FftPageFixture::answerFileDialog(path);
    f.trigger("Import");
    QTRY_COMPARE(f.boxes.texts, QStringList{path + ": line 3: time not after the row before; 3 lines skipped"});
    QCustomPlot* chart = f.chart()->plot();
    QCOMPARE(chart->graph(0)->data()->size(), 2);
    QCOMPARE(chart->graph(0)->data()->at(0)->key, 13.0);
    QCOMPARE(chart->graph(0)->data()->at(1)->key, 14.0);
    // The count of samples stays at the last row read.
    QCOMPARE(f.page->curves()->sampleCount, quint64(14));
}

void TstFftTestFiles::cancelledImportChangesNothing()
{
    FftPageFixture f;
    f.makePage();
    FftPageFixture::answerFileDialog(QString());
    f.trigger("Import");
    QCOMPARE(f.chart()->plot()->graphCount(), 0);
    QVERIFY(f.boxes.texts.isEmpty());
}

void TstFftTestFiles::chartPicture()
{
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    f.trigger("Export out curve");
    QTRY_COMPARE(f.boxes.titles, QStringList{"Export out curve"});
    const QStringList pictures = QDir(m_out).entryList({"*.png"}, QDir::Files);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(f.boxes.texts, QStringList{m_out + '/' + pictures.first() + " Export succeeded!"});
    QCOMPARE(QImage(m_out + '/' + pictures.first()).size(), QSize(1920, 1080));
}

void TstFftTestFiles::chartPictureThatCannotBeWritten()
{
    FftPageFixture f;
    f.makePage();
    // Folders stand where the picture of this and the next seconds would go.
    const QDateTime now = QDateTime::currentDateTime();
    // The picture is named after the second it is taken in, so folders for five seconds from now
    // on still catch an export that starts a little late.
    for (int s = 0; s < 5; ++s)
        QDir(m_out).mkdir(now.addSecs(s).toString("yyyyMMd-HHmmss") + ".png");
    f.trigger("Export out curve");
    QTRY_COMPARE(f.boxes.titles, QStringList{"Export out curve"});
    QVERIFY2(f.boxes.texts.first().contains(" Export failed!\na folder has that name"), qPrintable(f.boxes.texts.first()));
}

void TstFftTestFiles::chartPictureLeavesTheBandOnItsKeys()
{
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    QCustomPlot* chart = f.chart()->plot();
    // The picture is drawn at 1920 x 1080, not at the chart's size on screen; the layout taken
    // here shows whether that drawing left the chart on screen as it was.
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(chart);
    f.trigger("Export out curve");
    QTRY_COMPARE(f.boxes.titles, QStringList{"Export out curve"});
    const QString moved = PlotKeys::layoutChange(onScreen, chart);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    f.trigger("Zoom window");
    QCPHighSelectRange* band = f.chart()->selectRange();
    const QString off = PlotKeys::bandOffItsKeys(band);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // The read-out's A and B are the samples at the band's edges (0.078125 ms apart).
    QTableWidget* table = f.page->plotPanel()->tablegrid;
    QVERIFY(PlotKeys::readsKey(table->item(0, 1)->text().toDouble() / 0.078125, chart->graph(0), band->leftKey));
    QVERIFY(PlotKeys::readsKey(table->item(0, 2)->text().toDouble() / 0.078125, chart->graph(0), band->rightKey));
}

void TstFftTestFiles::reportPdf()
{
    FftPageFixture f;
    f.makePage();
    // Before any capture: the title and the (empty) chart, no spectrum.
    const QString before = m_out + "/before.pdf";
    FftPageFixture::answerFileDialog(before);
    f.trigger("PDF");
    QString error;
    QList<PdfText::Page> pages = PdfText::readFile(before, &error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    // Text as a reader copies it out (the renderer sets "ff" as one ligature).
    QString text = pages.first().text().normalized(QString::NormalizationForm_KC);
    QVERIFY2(text.contains("fftTest Report"), qPrintable(text));
    QVERIFY(!text.contains("FFT_U1"));

    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    const QString after = m_out + "/report.pdf";
    FftPageFixture::answerFileDialog(after);
    f.trigger("PDF");
    pages = PdfText::readFile(after, &error);
    QVERIFY2(!pages.isEmpty(), qPrintable(error));
    text = pages.first().text().normalized(QString::NormalizationForm_KC);
    QVERIFY(text.contains("fftTest Report"));
    // The spectrum's picture, with its legend and its fundamental.
    QVERIFY2(text.contains("FFT_U1"), qPrintable(text));
    QVERIFY(text.contains("Fundamental: 230.0"));
    QVERIFY(text.contains("Frequency (Hz)"));
}

// The page's CSV export and its PDF on a device that takes no more: each says so with the
// system's reason, no half file is left, and an earlier report keeps its content.
void TstFftTestFiles::exportsOnAFullDeviceSaySoAndKeepTheOldFile()
{
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    {
        FileSizeLimit full(2048);
        // The wait below stands inside the block so that the limit still holds if the export goes
        // on after trigger() has returned.
        f.trigger("Export");
        QTRY_COMPARE(f.boxes.titles, QStringList{"Export Csv"});
    }
    QVERIFY2(f.boxes.texts.first().startsWith("Cannot write " + m_out + "/fftTest"), qPrintable(f.boxes.texts.first()));
    QVERIFY2(f.boxes.texts.first().endsWith(".csv: File too large"), qPrintable(f.boxes.texts.first()));
    // QDir::Hidden makes a leftover temporary file with a leading dot count as well.
    QCOMPARE(QDir(m_out).entryList(QDir::Files | QDir::Hidden), QStringList());

    const QString report = m_out + "/report.pdf";
    FileContents::write(report, "the earlier report");
    // The lists grow with each box and are compared whole, so the export's message has to go
    // first.
    f.boxes.titles.clear();
    f.boxes.texts.clear();
    {
        FileSizeLimit full(2048);
        // The dialog's question whether to replace the older file answered yes.
        whenModal<QFileDialog>([report](QFileDialog* dialog) {
            // The option keeps the dialog from asking about the existing file, which would be a
            // second modal box. accept() is queued so that it runs from the dialog's event loop
            // after this callback has returned; it is called by name because QFileDialog declares
            // it protected.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(report);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        f.trigger("PDF");
        QTRY_COMPARE(f.boxes.titles, QStringList{"Prompt"});
    }
    QCOMPARE(f.boxes.texts, QStringList{"The report could not be written to " + report + ".\nFile too large"});
    QCOMPARE(FileContents::read(report), QByteArray("the earlier report"));
    QCOMPARE(QDir(m_out).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

void TstFftTestFiles::printShowsThePreview()
{
    FftPageFixture f;
    capture(f);
    QVERIFY(!QTest::currentTestFailed());
    int previewPages = -1;
    auto* timer = new QTimer;
    timer->setInterval(20);
    // Print does not return while the preview is open, so the preview has to be closed from within
    // its own event loop. The timer polls there until the dialog exists and its pages are laid
    // out, notes their number and rejects the dialog, which lets trigger() return.
    QObject::connect(timer, &QTimer::timeout, [timer, &previewPages] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        if (!preview || preview->pageCount() == 0)
            return;
        timer->stop();
        // Deleting the timer directly would destroy it, and this lambda with it, while it is still
        // emitting timeout.
        timer->deleteLater();
        previewPages = preview->pageCount();
        dialog->reject();
    });
    timer->start();
    f.trigger("Print");
    QCOMPARE(previewPages, 1);
}

QTEST_MAIN(TstFftTestFiles)
#include "tst_FftTestFiles.moc"
