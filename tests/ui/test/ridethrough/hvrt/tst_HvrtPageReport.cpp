/*
 * Records and scans once in initTestCase(), then lets the tests share that page, its two ticked
 * events and the HVRT.h5 file behind them. Reports and exports open modal dialogs, so they run
 * through m_answers, which supplies the target path and collects the titles and texts of what was
 * shown, or through previewPages() for print previews. The written files are then parsed again and
 * compared with the session's event marks or with rows read straight from the recording. Tests
 * must leave the ticks and the report template as they found them, because the later ones depend
 * on both.
 */
#include "tests/libs/report/PdfText.h"
#include "tests/store/export/ComtradeTestReader.h"
#include "tests/store/export/H5TestRead.h"
#include "tests/ui/test/ridethrough/fixture/DialogAnswerer.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"

#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/FixEdit.h"
#include "toolkit/widgets/ButtonEdit.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// The HVRT page's reports and event exports as the user reaches them, after "Scan events" found
// the two rises of a recording: the report menu (report.pdf, report.html, print view), the
// "Event Summary" preview and its clipboard copy, and "Export events" in every format, each file
// read back by a reader of its own.
class TestHvrtPageReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void reportMenuWritesPdfAndHtml();
    void printViewHasAPagePerRise();
    void summaryPreviewAndClipboard();
    void missingTemplateIsShown();
    void comtradeDecodesToTheRecording_data();
    void comtradeDecodesToTheRecording();
    void csvFilesAndIndex();
    void matAndHdf5ThroughTheHdf5Library_data();
    void matAndHdf5ThroughTheHdf5Library();
    void dataExportFromSampleZero();

private:
    // Pages of the print preview that `open` shows; `then` runs on the preview before it closes.
    int previewPages(const std::function<void()>& open, const std::function<void(QDialog*)>& then = {});
    // `type` is the item data of the format combo: 0 CSV, 1 COMTRADE, 2 MATLAB, 3 HDF5. The target
    // is a folder for the first two and a file for the others.
    void exportAs(int type, const QString& target, const std::function<void(QDialog*)>& prepare = {});
    // Samples from `from` up to but not including `to`, flattened to 36 values per sample. Empty
    // when the file cannot be opened or read, which the caller notices by the size.
    QList<float> recordedRows(qint64 from, qint64 to) const;

    std::unique_ptr<HVRT> m_page;
    QString m_dir;
    // Shared by the tests and emptied in init(), so the titles and texts seen in a test are its
    // own.
    DialogAnswerer m_answers;
    // Five seconds, 64000 samples. The second rise ends at 42240, which leaves room for the 12800
    // samples exported after an event's last mark.
    static constexpr qint64 kSamples = 5 * 12800;
};

void TestHvrtPageReport::initTestCase()
{
    // Qt's own dialogs are ordinary widgets that can be found and filled in from code; native ones
    // are not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_dir = TestPaths::freshDir(QStringLiteral("hvrt-report"));
    QDir().mkpath(QStringLiteral("rpt"));
    // QFile::copy() refuses to overwrite, so a template left by an earlier run has to go first.
    QFile::remove(QStringLiteral("rpt/HVRT.xml"));
    QVERIFY(QFile::copy(TestPaths::sourceDir() + QStringLiteral("/rpt/HVRT.xml"), QStringLiteral("rpt/HVRT.xml")));
    Registry::remove(QStringLiteral("HVRT"));
    // Response at 20 A, power at once.
    Registry::setValue(QStringLiteral("HVRTEvents"), QStringLiteral("Swell|253.0,230.0,20.0,0.0,50.00,100.0,1"));

    m_page = LvrtPageFixture::showHvrtPage();
    QVERIFY(m_page);
    // Lasts 200 ms at 1.3 x 230 V = 299 V, above the condition's 253 V. Its 30 A of reactive
    // current also exceeds the 20 A response threshold.
    SyntheticRecording::Rise a;
    a.start = 12800;
    a.end = 12800 + 2560;
    a.level = 1.3;
    a.reactiveCurrent = 30.0;
    a.responseDelay = 256;
    // Takes over the current and delay of the first rise. It lasts 300 ms instead of 200 ms and
    // reaches 1.2 x 230 V = 276 V, still above 253 V, so the scan must find it too.
    SyntheticRecording::Rise b = a;
    b.start = 38400;
    b.end = 38400 + 3840;
    b.level = 1.2;
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_dir + QStringLiteral("/HVRT.h5"), kSamples, {}, true,
                                           {a, b}));
    // The test's reference frequency is what the COMTRADE files name as line frequency.
    m_page->m_refFrequencyEdit->setText(QStringLiteral("60"));
    QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Scan events")));
    QCOMPARE(m_page->session()->eventState().events.size(), 2);
    // Both events are ticked straight after the scan. The counts of two in the report, preview and
    // export tests rest on this.
    QCOMPARE(m_page->tickedEventIndexes(), (QList<int>{0, 1}));
}

void TestHvrtPageReport::cleanupTestCase()
{
    m_page.reset();
}

void TestHvrtPageReport::init()
{
    m_answers.clear();
}



void TestHvrtPageReport::exportAs(int type, const QString& target, const std::function<void(QDialog*)>& prepare)
{
    // Looked up by data and not by position, so the order of the combo's entries does not matter
    // here.
    m_page->m_exportTypeCombo->setCurrentIndex(m_page->m_exportTypeCombo->findData(type));
    // A QVERIFY inside a lambda leaves just the lambda: the failure is recorded, but the calling
    // test runs on to its own checks.
    m_answers.run([this] { QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Export events"))); }, target, prepare);
}

QList<float> TestHvrtPageReport::recordedRows(qint64 from, qint64 to) const
{
    Hdf5Reader reader;
    QList<float> raw, rms, rows;
    if (!reader.open(m_dir + QStringLiteral("/HVRT.h5")) || !reader.readRawRange(from, to, raw)
        || !reader.readRmsRange(from, to, rms))
        return rows;
    // The file keeps 12 raw and 24 RMS values per sample in separate ranges, while an export row
    // holds them side by side. For r = 1 the row is raw[12..23] followed by rms[24..47].
    for (qint64 r = 0; r < to - from; ++r) {
        rows.append(raw.mid(r * 12, 12));
        rows.append(rms.mid(r * 24, 24));
    }
    return rows;
}

void TestHvrtPageReport::reportMenuWritesPdfAndHtml()
{
    const QString pdfPath = m_dir + QStringLiteral("/report.pdf");
    m_answers.run([this] { QVERIFY(LvrtPageFixture::triggerEntry(m_page->m_reportMenu, QStringLiteral("PDF"))); }, pdfPath);
    const QString htmlPath = m_dir + QStringLiteral("/report.html");
    m_answers.run([this] { QVERIFY(LvrtPageFixture::triggerEntry(m_page->m_reportMenu, QStringLiteral("HTML"))); }, htmlPath);
    // A message box during either export would have left its text here, so an empty list means
    // that both ran without one.
    QVERIFY2(m_answers.texts.isEmpty(), qPrintable(m_answers.texts.join(" | ")));

    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdfPath, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One page per ticked event.
    QCOMPARE(pages.size(), 2);
    QFile htmlFile(htmlPath);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(htmlFile.readAll());
    QCOMPARE(html.count(QStringLiteral("class=\"band band-data\"")), 2);
    // The condition's numbers as stored: the reactive-current threshold is not divided by 0.9.
    for (int p = 0; p < 2; ++p) {
        for (const QString& text : {QStringLiteral("Event %1").arg(p + 1), QStringLiteral("Rise-to voltage: 253.00 V"),
                                    QStringLiteral("Iq injection: 20.00 A")}) {
            // In the PDF the text must be a whole line on the page of its own event, which also
            // fixes the order of the events.
            QVERIFY2(pages[p].lines.contains(text), qPrintable(QStringLiteral("page %1: %2 in %3")
                                                                   .arg(p + 1)
                                                                   .arg(text, pages[p].lines.join(" | "))));
            // The HTML is searched as one string, so this shows that the text is present but not
            // in which event's band. The text is escaped first because the document holds it that
            // way.
            QVERIFY2(html.contains(text.toHtmlEscaped()), qPrintable(text));
        }
    }
}

// Returns the page count, or -1 if no preview came up or it stayed without pages.
int TestHvrtPageReport::previewPages(const std::function<void()>& open, const std::function<void(QDialog*)>& then)
{
    int pages = -1;
    // Queued before open(), because open() does not return while the modal preview is up; the
    // timer fires inside the preview's own event loop. That also keeps the captured `pages` alive
    // for as long as the lambda needs it.
    QTimer::singleShot(0, this, [&pages, then] {
        QPrintPreviewDialog* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())),
                                 10000);
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        // The preview lays out its pages after it appears, so the count is polled until it is
        // above zero.
        QTRY_VERIFY(view && view->pageCount() > 0);
        pages = view->pageCount();
        if (then)
            then(preview);
        // Closes the preview, which lets open() return. `then` has to run before this, while the
        // dialog still takes key presses.
        preview->reject();
    });
    open();
    return pages;
}

void TestHvrtPageReport::printViewHasAPagePerRise()
{
    QCOMPARE(previewPages([this] {
                 QVERIFY(LvrtPageFixture::triggerEntry(m_page->m_reportMenu, QStringLiteral("PrintView")));
             }),
             2);
}

void TestHvrtPageReport::summaryPreviewAndClipboard()
{
    // Plain text without HTML, so the hasHtml() check further down cannot be met by something
    // already on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The preview of the ticked rises, copied with Ctrl+C while it is open.
    const int pages = previewPages(
        [this] { QVERIFY(LvrtPageFixture::clickButton(m_page.get(), QStringLiteral("Event Summary"))); },
        [](QDialog* preview) { QTest::keyClick(preview, Qt::Key_C, Qt::ControlModifier); });
    QCOMPARE(pages, 2);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime->hasHtml());
    const QString html = mime->html();
    // The images travel inside the HTML as data URIs, one per event, so the pasted summary does
    // not depend on image files.
    QCOMPARE(html.count(QStringLiteral("<img src=\"data:image/png;base64,")), 2);
    QCOMPARE(html.count(QStringLiteral("HVRT Event ")), 2);
    QVERIFY(html.contains(QStringLiteral("Rise-to voltage")));
    QVERIFY(html.contains(QStringLiteral("Measured rise voltage U1")));
    QVERIFY(html.contains(QStringLiteral("Risen voltage channels")));
    // An image placeholder still in the text would mean that it was not replaced by its picture.
    QVERIFY(!html.contains(QStringLiteral("[[HVRTIMG:")));
    // The measured rise of the first event: the highest one-cycle U1 at its marks, above the
    // rise-to level and at most 1.3 x 230 V, with its share of the rated voltage.
    const QString item = QStringLiteral("Measured rise voltage U1</td><td style='width:22.5%;'>");
    const int at = html.indexOf(item);
    QVERIFY(at >= 0);
    // Cuts out what stands between the label's cell and the next closing tag. The length is the
    // position of that tag minus the start of the value.
    const QString value = html.mid(at + item.size(), html.indexOf(QStringLiteral("</td>"), at + item.size()) - at - item.size());
    const double volts = value.section(QLatin1Char(' '), 0, 0).toDouble();
    // 1.3 x 230 V is 299 V, so the upper bound of 300 leaves 1 V of slack.
    QVERIFY2(volts > 253.0 && volts < 300.0, qPrintable(value));
    // For a value shaped like "299.00 V (130.00%)" the part after the bracket is "130.00%)", and
    // dropping two characters leaves 130.00. The 0.03 below allows for both numbers being rounded
    // in print.
    const double percent = value.section(QLatin1Char('('), 1).chopped(2).toDouble();
    QVERIFY2(qAbs(percent - volts / 230.0 * 100.0) < 0.03, qPrintable(value));
}

void TestHvrtPageReport::missingTemplateIsShown()
{
    QVERIFY(QFile::rename(QStringLiteral("rpt/HVRT.xml"), QStringLiteral("rpt/HVRT.away")));
    const QString pdfPath = m_dir + QStringLiteral("/no-template.pdf");
    m_answers.run([this] { QVERIFY(LvrtPageFixture::triggerEntry(m_page->m_reportMenu, QStringLiteral("PDF"))); }, pdfPath);
    // Put back before the first check on the outcome: a failing check returns at once, and the
    // tests after this one would find no template.
    QVERIFY(QFile::rename(QStringLiteral("rpt/HVRT.away"), QStringLiteral("rpt/HVRT.xml")));
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Notice")});
    QVERIFY2(m_answers.texts.value(0).startsWith(QStringLiteral("The report template cannot be loaded:\n"))
                 && m_answers.texts.value(0).endsWith(QStringLiteral("rpt/HVRT.xml")),
             qPrintable(m_answers.texts.value(0)));
    // The target may have been created, but nothing may have been written to it.
    QVERIFY(!QFile::exists(pdfPath) || QFileInfo(pdfPath).size() == 0);
}

void TestHvrtPageReport::comtradeDecodesToTheRecording_data()
{
    QTest::addColumn<int>("format");
    // `format` is the item data of the combo in the options dialog, and the number also names the
    // output folder. Just the binary row asks for the single-file .cff as well.
    QTest::addColumn<bool>("cff");
    QTest::newRow("binary with .cff") << 1 << true;
    QTest::newRow("float32") << 0 << false;
    QTest::newRow("ascii") << 2 << false;
}

void TestHvrtPageReport::comtradeDecodesToTheRecording()
{
    QFETCH(int, format);
    QFETCH(bool, cff);
    // A fresh folder per format, so the search for Event001 below can find one file and not those
    // of another row.
    const QString folder = TestPaths::freshDir(QStringLiteral("hvrt-cfg-%1").arg(format));
    // Runs on the options dialog before it is accepted. findChild() takes the first combo and the
    // first check box it meets, so another one added to that dialog could change what is set here.
    exportAs(1, folder, [format, cff](QDialog* dialog) {
        auto* combo = dialog->findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findData(format));
        dialog->findChild<QCheckBox*>()->setChecked(cff);
    });
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export COMTRADE")});
    QVERIFY2(m_answers.texts.value(0).startsWith(QStringLiteral("Export finished: 2 / 2 events written")),
             qPrintable(m_answers.texts.value(0)));
    // The middle of the name is left open, as it differs from run to run; the event number at the
    // end picks the first event.
    const QStringList cfgs = QDir(folder).entryList({QStringLiteral("Hvrt_*_Event001.cfg")});
    QCOMPARE(cfgs.size(), 1);
    // Drops ".cfg", so the .dat and .cff files of the same export can be reached from one base
    // name.
    const QString base = QDir(folder).filePath(cfgs.first().chopped(4));
    ComtradeRecord record;
    QString error;
    QVERIFY2(ComtradeTestReader::readPair(base + ".cfg", base + ".dat", record, error), qPrintable(error));
    QCOMPARE(record.station, QStringLiteral("HVRT"));
    // The 12 raw channels come first and the 24 RMS values after them. Index 24, checked for watts
    // below, is therefore the thirteenth RMS value.
    QCOMPARE(record.analogCount, 36);
    QCOMPARE(record.lineFreq, 60.0);
    QCOMPARE(record.analogs[0].unit, QStringLiteral("V"));
    QCOMPARE(record.analogs[24].unit, QStringLiteral("W"));

    // 200 ms before t0 to 1000 ms after the last mark, sample for sample.
    const RideThroughEvent& e = m_page->session()->eventState().events[0];
    // With t0 = 12800 the window starts at 10240. If the last mark were 16000 it would end before
    // 28800, which makes 18560 samples.
    const qint64 first = qint64(e.t0) - 2560;
    const qint64 count = qint64(e.lastMark()) + 12800 - first;
    QCOMPARE(record.values.size(), count);
    const QList<float> recorded = recordedRows(first, first + count);
    // Checked before comparing, because recordedRows() returns an empty list when reading fails.
    QCOMPARE(recorded.size(), count * 36);
    const QString difference = ComtradeTestReader::firstDifference(record, recorded, format);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (cff) {
        ComtradeRecord single;
        QVERIFY2(ComtradeTestReader::readCff(base + ".cff", single, error), qPrintable(error));
        QCOMPARE(single.values.size(), count);
        QVERIFY(single.infText.contains(QStringLiteral("THIS_RECORD, event_no=1, total_events=2")));
        QVERIFY(single.infText.contains(QStringLiteral("SETTING, Swell, Edy=253.000")));
    }
}

void TestHvrtPageReport::csvFilesAndIndex()
{
    const QString folder = TestPaths::freshDir(QStringLiteral("hvrt-csv"));
    exportAs(0, folder);
    QCOMPARE(m_answers.titles, QStringList{QStringLiteral("Export CSV")});
    const QStringList waves = QDir(folder).entryList({QStringLiteral("Hvrt_Event_*.csv")});
    QCOMPARE(waves.size(), 2);
    const QStringList lists = QDir(folder).entryList({QStringLiteral("Hvrt_Events_*_index.csv")});
    QCOMPARE(lists.size(), 1);
    QFile list(QDir(folder).filePath(lists.first()));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(list.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header and one row for each of the two events.
    QCOMPARE(rows.size(), 3);
    // Each waveform: a header and one row per sample of its window, 200 ms before t0 to 1000 ms
    // after the last mark.
    for (int i = 0; i < 2; ++i) {
        // Pairs file i with event i, relying on entryList() sorting by name. A swapped pair would
        // show up in the line count when the two windows differ in length.
        const RideThroughEvent& e = m_page->session()->eventState().events[i];
        QFile wave(QDir(folder).filePath(waves[i]));
        QVERIFY(wave.open(QIODevice::ReadOnly));
        // Accepts both line endings, unlike the index above, which must use CR LF.
        const QStringList lines = QString::fromUtf8(wave.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                         Qt::SkipEmptyParts);
        // 36 commas make 37 columns: one in front and then the 36 channels.
        QCOMPARE(lines[0].count(QLatin1Char(',')), 36);
        QCOMPARE(qint64(lines.size() - 1), qint64(e.lastMark()) + 12800 - (qint64(e.t0) - 2560));
    }
}

void TestHvrtPageReport::matAndHdf5ThroughTheHdf5Library_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("events");
    // The last column is an entry expected in the file's root besides "data"; its name differs
    // between the two formats.
    QTest::newRow("MATLAB") << 2 << QStringLiteral("events.mat") << QStringLiteral("nEvents");
    QTest::newRow("HDF5") << 3 << QStringLiteral("events.h5") << QStringLiteral("event_seq");
}

void TestHvrtPageReport::matAndHdf5ThroughTheHdf5Library()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, events);
    const QString path = TestPaths::freshDir(QStringLiteral("hvrt-h5-%1").arg(type)) + QLatin1Char('/') + name;
    exportAs(type, path);
    // If no file was written, the texts of the message boxes are printed as the reason.
    QVERIFY2(QFile::exists(path), qPrintable(m_answers.texts.join(" | ")));
    H5TestRead file(path);
    QVERIFY(file.isOpen());
    QVERIFY2(file.rootNames().contains(QStringLiteral("data")), qPrintable(file.rootNames().join(',')));
    QVERIFY(file.rootNames().contains(events));
    const QList<quint64> dims = file.dims(QStringLiteral("data"));
    // The extents are searched without regard to position, so the check does not fix the order of
    // the axes, which may differ between the two formats.
    QVERIFY(!dims.isEmpty());
    // Two events, each 36 channels wide.
    QVERIFY2(dims.contains(2) && dims.contains(36), qPrintable(QString::number(dims.size())));
}

void TestHvrtPageReport::dataExportFromSampleZero()
{
    // The recording as CSV through the page's export dialog, named after the page, from sample 0.
    const QString path = m_dir + QStringLiteral("/whole.csv");
    // No target is passed to the answerer because the path is typed into the export dialog itself.
    // The lambda runs before that dialog is accepted.
    m_answers.run([this] { m_page->exportData(false); }, QString(), [path](QDialog* dialog) {
        auto* options = qobject_cast<DlgExport*>(dialog);
        QVERIFY(options);
        QCOMPARE(options->split->currentIndex(), 3);
        // The suggested name is checked before it is replaced by the test's own path.
        QVERIFY2(QFileInfo(options->path).fileName().startsWith(QStringLiteral("HVRT")), qPrintable(options->path));
        options->pathEdit->setText(path);
        options->extraction->setCurrentIndex(7); // every 512th sample
    });
    QCOMPARE(m_answers.texts.value(0), path + QStringLiteral(" Export succeeded!"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // 64000 / 512 = 125 data lines plus the header, 126 in all.
    QCOMPARE(lines.size(), 1 + int(kSamples / 512));
    // The first data line carries time zero, so thinning out starts with sample 0 and not with
    // sample 512.
    QVERIFY(lines[1].startsWith(QStringLiteral("0.000,")));
}

QTEST_MAIN(TestHvrtPageReport)
#include "tst_HvrtPageReport.moc"
