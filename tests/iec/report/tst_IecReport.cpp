/*
 * Builds harmonics and flicker reports from records with known figures and checks the resulting
 * documents, their PDF text, page breaks, charts and print preview. The helpers make the input;
 * the tests pass it to IecReport, hold a returned document in a unique_ptr and read it back as
 * plain text, as a table structure, or through printPdf and PdfToText. The expected strings follow
 * from the helpers' numbers, so a figure changed there has to be carried into the tests. PDFs and
 * images go to one folder, which initTestCase makes once for the whole run.
 */
#include "iec/report/IecReport.h"
#include "tests/iec/PdfToText.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A harmonics test whose figures are known: 230 V fundamental, 4.6 V third order (2 %), a
// current of 5 A with 0.25 A fifth order (5 %).
IecReportData harmonics()
{
    IecReportData d;
    d.frequencyText = QStringLiteral("50Hz");
    d.durationText = QStringLiteral("10 min");
    d.startText = QStringLiteral("2026-01-15 10:20:30");
    d.endText = QStringLiteral("2026-01-15 10:30:30");
    d.powerLive = {230.5, 5.01, 1150.2, 7.1, 1154.8, 0.996, 50.01, 50.02};
    d.powerAvg = {230.4, 5.02, 1151.0, 7.0, 1155.0, 0.9965, 50.0, 50.0};
    d.powerMax = {231.0, 5.1, 1160.0, 7.3, 1170.0, 0.999, 50.05, 50.06};
    // The 86 entries are two blocks of 43, voltage from index 0 and current from index 43, with
    // order n at offset n - 1. Live and maximum values differ by index, so a wrong index shows in
    // the text: the fifth current order is index 47 and its maximum is 0.02 * 47 = 0.94.
    for (int i = 0; i < 86; ++i) {
        d.harmLive << 0.01f * i;
        d.harmAvg << 0.0f;
        d.harmMax << 0.02f * i;
    }
    d.harmAvg[0] = 230.0f;
    d.harmAvg[2] = 4.6f;
    // Index 40 follows the 40 voltage orders and holds the voltage THD; the report prints it as
    // 0.40 live, 2.50 average and 0.80 maximum.
    d.harmAvg[40] = 2.5f;
    d.harmAvg[43] = 5.0f;
    d.harmAvg[47] = 0.25f;
    // At 128 samples a cycle, 512 samples make four whole cycles; the current lags the voltage by
    // 0.3 rad.
    for (int i = 0; i < 512; ++i) {
        d.waveU << 325.0 * std::sin(2 * M_PI * i / 128.0);
        d.waveI << 7.0 * std::sin(2 * M_PI * i / 128.0 - 0.3);
    }
    return d;
}

// Puts one state into all five verdict fields. State 1 is printed as Pass and 2 as Fail; 0 carries
// no verdict, so the value is judged by its limit as long as no record has a verdict. A test that
// needs a mixed record changes single fields afterwards.
IecFlickRecord record(double dc, int state = 1)
{
    IecFlickRecord r;
    r.dc = dc;
    r.dmax = 2.5;
    r.tmax = 120.5;
    r.pst = 0.45;
    r.plt = 0.33;
    r.dcState = r.dmaxState = r.tmaxState = r.pstState = r.pltState = state;
    return r;
}

// Makes a complete test, since the recorded and the read counts are equal. dc rises by 0.01 a
// record so that table rows can be told apart: record 5 has 1.04 and record 25 has 1.24.
IecFlickReportData flicker(int records)
{
    IecFlickReportData d;
    d.frequencyText = QStringLiteral("50Hz");
    d.voltageText = QStringLiteral("230V");
    d.durationText = QStringLiteral("25 min");
    d.ratedVoltage = 230;
    d.pstInterval = 10;
    d.dcLimit = 3.3;
    d.dmaxLimit = 4;
    d.tmaxLimit = 500;
    d.pstLimit = 1;
    d.pltLimit = 0.65;
    for (int i = 0; i < records; ++i)
        d.records << record(1.0 + 0.01 * i);
    d.recordCount = records;
    d.recordsRead = records;
    return d;
}

// Collapses line breaks and runs of blanks to single blanks, so one expected string can span
// several table cells or lines of the extracted text.
QString joined(const QStringList& pages)
{
    return pages.join(QLatin1Char('\n')).simplified();
}

// Counts the direct children of the root frame that are tables. A table nested in another one is
// not counted, and other frames give a null cast and add nothing.
int tablesOf(QTextDocument* doc)
{
    int n = 0;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        n += qobject_cast<QTextTable*>(f) ? 1 : 0;
    return n;
}

} // namespace

class TestIecReport : public QObject
{
    Q_OBJECT

    QString dir;

private slots:
    void initTestCase()
    {
        dir = TestPaths::freshDir(QStringLiteral("reports"));
    }

    void theHarmonicsReportPrintsItsValues()
    {
        std::unique_ptr<QTextDocument> doc(IecReport::buildHarmonicsDoc(harmonics()));
        QCOMPARE(doc->property("iecHeadTitle").toString(), QStringLiteral("IEC Harmonic Test Report"));
        QVERIFY(doc->property("iecHeadNumber").toString().startsWith(QStringLiteral("Generated: ")));
        const QString name = IecReport::harmonicsPdfName();
        QVERIFY(QRegularExpression(QStringLiteral("^IEC_Harmonics_\\d{8}-\\d{6}\\.pdf$")).match(name).hasMatch());
        const QString path = dir + QLatin1Char('/') + name;
        QString error;
        QVERIFY2(IecReport::printPdf(doc.get(), path, &error), qPrintable(error));

        const QStringList pages = PdfToText::pages(path);
        QCOMPARE(pages.size(), doc->pageCount());
        QVERIFY(pages.size() >= 4);
        // The running head and the page number must stand on each page, with the total taken from
        // the PDF itself.
        for (int p = 0; p < pages.size(); ++p) {
            QVERIFY2(pages.at(p).contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())), qPrintable(pages.at(p)));
            QVERIFY(pages.at(p).contains(QStringLiteral("IEC Harmonic Test Report")));
            QVERIFY(pages.at(p).contains(QStringLiteral("Generated: ")));
        }
        const QString text = joined(pages);
        for (const char* expected :
             {"Mains frequency 50Hz Duration 10 min", "Start time 2026-01-15 10:20:30", "Table 4-1",
              "Voltage RMS (U_RMS) V 230.500 230.400 231.000", "Power factor (PF) — 0.9960 0.9965 0.9990",
              "Total harmonic distortion (voltage THD-U) % 0.40 2.50 0.80",
              "fundamental average 230.0000 V", "fundamental average 5.0000 A",
              "1 (fundamental) 230.0000 0.0000 100.00", "3 4.6000 0.0400 2.00", "5 0.2500 0.9400 5.00",
              "Table 7-1 Current harmonic details"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Sections 3, 4 and 7 begin pages.
        for (const char* heading : {"3 Harmonic content distribution", "4 Power parameters during the test",
                                    "7 Current harmonic details"}) {
            // The first nonblank line of a page is passed over, so a heading counts as beginning a
            // page when it starts the second one.
            bool first = false;
            for (const QString& page : pages) {
                const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                if (lines.size() > 1 && lines.at(1).simplified().startsWith(QString::fromUtf8(heading)))
                    first = true;
            }
            QVERIFY2(first, heading);
        }
    }

    void anEmptyRecordGivesACompleteDocument()
    {
        // A default record has empty value lists, so this also shows that the builder copes with
        // lists shorter than the 86 entries it prints from.
        std::unique_ptr<QTextDocument> doc(IecReport::buildHarmonicsDoc(IecReportData()));
        const QString text = doc->toPlainText();
        QVERIFY(text.contains(QStringLiteral("fundamental average 0.0000 V")));
        QVERIFY(text.contains(QStringLiteral("fundamental average 0.0000 A")));
        QVERIFY(!text.contains(QStringLiteral("Partial test")));
        IecReportData partial;
        partial.partial = true;
        std::unique_ptr<QTextDocument> second(IecReport::buildHarmonicsDoc(partial));
        QVERIFY(second->toPlainText().contains(QStringLiteral("Partial test")));
    }

    void aDetailTableCrossingAPageIsSplitWithItsHeader()
    {
        const IecReportData d = harmonics();
        // Laid out in one go without any breaks, this document shows where the detail tables would
        // cross a page; tableBreaks returns one list for each of the two.
        std::unique_ptr<QTextDocument> single(IecReport::makeDocument({}, IecReport::harmonicsBody(d, {}, true)));
        const IecReport::BreakLists breaks = IecReport::tableBreaks(single.get());
        QCOMPARE(breaks.size(), 2);
        std::unique_ptr<QTextDocument> doc(IecReport::buildHarmonicsDoc(d));
        int pieces = 0;
        // Each break cuts a table once and so adds one table. With three breaks in all, the final
        // document would have three tables more than the single one, and 2 + 3 = 5 detail tables.
        for (const QList<int>& list : breaks)
            pieces += int(list.size());
        QVERIFY(pieces > 0);
        QCOMPARE(tablesOf(doc.get()), tablesOf(single.get()) + pieces);
        // Every piece of a detail table repeats its header row.
        int detailTables = 0;
        for (QTextFrame* f : doc->rootFrame()->childFrames()) {
            auto* t = qobject_cast<QTextTable*>(f);
            if (!t)
                continue;
            // (a "th" cell does not wrap: its blanks are laid out as non-breaking ones)
            const QString head = t->cellAt(0, 0).firstCursorPosition().block().text().replace(QChar(0xa0), QLatin1Char(' '));
            if (head != QStringLiteral("Harmonic order"))
                continue;
            ++detailTables;
            // The row must be marked as a header in the table format; a first row with the right
            // text alone would not satisfy this.
            QCOMPARE(t->format().headerRowCount(), 1);
        }
        QCOMPARE(detailTables, 2 + pieces);
        // The final document's tables now fit their pages.
        const IecReport::BreakLists after = IecReport::tableBreaks(doc.get());
        for (const QList<int>& list : after)
            QVERIFY(list.isEmpty());
    }

    void theFlickerReportGivesVerdictsAndTheRecordTable()
    {
        IecFlickReportData d = flicker(25);
        // Both failures sit in the same record, so the conclusion names dc and Plt but counts one
        // entry. Its dc of 1.04 is far below the 3.3 limit: the state decides here, not the value.
        d.records[4].dcState = 2;
        d.records[4].pltState = 2;
        std::unique_ptr<QTextDocument> doc(IecReport::buildFlickerDoc(d));
        QCOMPARE(doc->property("iecHeadTitle").toString(), QStringLiteral("IEC Flicker Test Report"));
        const QString name = IecReport::flickerPdfName();
        QVERIFY(QRegularExpression(QStringLiteral("^IEC_Flicker_\\d{8}-\\d{6}\\.pdf$")).match(name).hasMatch());
        const QString path = dir + QLatin1Char('/') + name;
        QString error;
        QVERIFY2(IecReport::printPdf(doc.get(), path, &error), qPrintable(error));
        const QStringList pages = PdfToText::pages(path);
        QCOMPARE(pages.size(), doc->pageCount());
        const QString text = joined(pages);
        for (const char* expected :
             {"Rated voltage Un 230.0 V Pst interval 10.0 min", "Record count 25 Duration 25 min",
              "dc 3.30 % 1 Fail", "dmax 4.00 % 0 Pass", "Tmax 500.0 mS 0 Pass", "Pst 1.00 — 0 Pass", "Plt 0.65 — 1 Fail",
              "Overall conclusion: Fail (dc, Plt over the limit, 1 entries)", "25 entries in total, all listed.",
              "5 1.04 Fail 2.50 Pass 120.5 Pass 0.45 Pass 0.33 Fail", "25 1.24 Pass 2.50 Pass 120.5 Pass 0.45 Pass 0.33 Pass"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains(QStringLiteral("Partial")));
    }

    void overLimitCounting_data()
    {
        QTest::addColumn<QList<double>>("dcValues");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<double>("dcLimit");
        QTest::addColumn<QString>("conclusion");
        QTest::newRow("no records") << QList<double>{} << QList<int>{} << 3.3
                                    << "No overall conclusion (the meter holds no flicker records)";
        // The comparison with the limit is strict: 3.3 against 3.3 passes, 3.31 fails.
        QTest::newRow("at the limit passes") << QList<double>{3.3} << QList<int>{0} << 3.3 << "Overall conclusion: Pass";
        QTest::newRow("above the limit fails") << QList<double>{3.31} << QList<int>{0} << 3.3
                                               << "Overall conclusion: Fail (dc over the limit, 1 entries)";
        // A limit of 0 means that no limit is known, so even 99.0 is not counted as over it.
        QTest::newRow("no limit known") << QList<double>{99.0} << QList<int>{0} << 0.0 << "Overall conclusion: Pass";
        // The second record's Pst verdict is enough to switch the judging by limits off for the
        // whole test, so the first record's 99.0 does not fail.
        QTest::newRow("a verdict anywhere rules") << QList<double>{99.0, 1.0} << QList<int>{0, 1} << 3.3
                                                  << "Overall conclusion: Pass";
    }

    void overLimitCounting()
    {
        QFETCH(QList<double>, dcValues);
        QFETCH(QList<int>, states);
        QFETCH(double, dcLimit);
        QFETCH(QString, conclusion);
        IecFlickReportData d = flicker(0);
        d.dcLimit = dcLimit;
        // With the other limits unknown, the fixed dmax, tmax, pst and plt values of record()
        // cannot affect the conclusion, which leaves dc as the one value under test.
        d.dmaxLimit = d.tmaxLimit = d.pstLimit = d.pltLimit = 0;
        for (int i = 0; i < dcValues.size(); ++i) {
            IecFlickRecord r = record(dcValues.at(i), 0);
            // The state under test goes into pstState while dc is the judged value, so a verdict
            // is found even in a different quantity.
            r.pstState = states.at(i);
            d.records << r;
        }
        d.recordCount = int(d.records.size());
        const QString body = QTextDocumentFragment::fromHtml(IecReport::flickerBody(d, {}, false)).toPlainText();
        QVERIFY2(body.contains(conclusion), qPrintable(body));
    }

    void aPartialFlickerTestGivesNoCompleteVerdict()
    {
        IecFlickReportData d = flicker(100);
        d.recordCount = 120;
        std::unique_ptr<QTextDocument> doc(IecReport::buildFlickerDoc(d));
        const QString text = doc->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Meter recorded 120 entries, 100 read, all listed.")));
        QVERIFY(text.contains(QStringLiteral("Partial test: 100 of 120 records read")));
        QVERIFY(text.contains(QStringLiteral("Partial test: no overall conclusion")));
        // The match is case-sensitive, so the lower-case words "no overall conclusion" expected
        // above do not trip it.
        QVERIFY(!text.contains(QStringLiteral("Overall conclusion")));
        QVERIFY(!text.contains(QStringLiteral("Pass\t")));
        // A failure already found stands whatever the remaining 20 records hold, so a partial test
        // may report it, though it may not report a pass.
        d.records[3].dcState = 2;
        std::unique_ptr<QTextDocument> failed(IecReport::buildFlickerDoc(d));
        QVERIFY(failed->toPlainText().contains(QStringLiteral("Partial test, failed so far (dc over the limit, 1 entries")));
    }

    void axisSteps_data()
    {
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("step");
        // The range is divided by 8 and rounded up to a round step: 0.35 / 8 = 0.04375 gives 0.05,
        // 1 / 8 = 0.125 gives 0.2 and 3.2 / 8 = 0.4 gives 0.5. A zero range falls back to 1, so an
        // axis never gets a step of zero.
        QTest::newRow("0.35") << 0.35 << 0.05;
        QTest::newRow("1") << 1.0 << 0.2;
        QTest::newRow("0") << 0.0 << 1.0;
        QTest::newRow("3.2") << 3.2 << 0.5;
    }

    void axisSteps()
    {
        QFETCH(double, range);
        QFETCH(double, step);
        QCOMPARE(IecReport::niceStep(range, 8), step);
        QCOMPARE(IecReport::decimalsFor(0.05), 2);
        QCOMPARE(IecReport::decimalsFor(1), 0);
        QCOMPARE(IecReport::decimalsFor(2000), 0);
        // The number of decimals is capped at 9, however small the step is.
        QCOMPARE(IecReport::decimalsFor(1e-12), 9);
        // A value that is not a number is printed as an em dash.
        QCOMPARE(IecReport::numberText(qQNaN(), 2), QString(QChar(0x2014)));
        QCOMPARE(IecReport::numberText(2.0, 3), QStringLiteral("2.000"));
    }

    void chartsAreDrawnAtFourTimesTheirSize()
    {
        const IecReportData d = harmonics();
        const QImage wave = IecReport::waveformChart(d);
        // The logical sizes are 660 x 470 for the waveform chart and 660 x 300 for the harmonic
        // charts, each multiplied by 4.
        QCOMPARE(wave.size(), QSize(2640, 1880));
        QCOMPARE(IecReport::harmonicChart(d, false).size(), QSize(2640, 1200));
        wave.save(dir + QStringLiteral("/waveform.png"));
        IecReport::harmonicChart(d, true).save(dir + QStringLiteral("/harmonics-current.png"));
        // The fifth-order bar of the current chart is drawn (its fill at the bar's middle).
        const double s = 570.0 / 39;
        // The plot starts at 76 and is 570 wide with 39 slots. The first slot is the second order,
        // so the fifth is slot 3, and its middle is (76 + 3.5 * 14.615) * 4, which truncates to
        // pixel 508.
        const int x = int((76 + (3 + 0.5) * s) * 4);
        QCOMPARE(IecReport::harmonicChart(d, true).pixelColor(x, (14 + 239) * 4), QColor(0xf0, 0xf0, 0xf0));
        IecReportData noWave;
        // Neither list can be drawn as a wave: the voltage is constant and the current has a
        // single sample.
        noWave.waveU = QList<double>(512, 1.0);
        noWave.waveI = {1.0};
        const QImage notice = IecReport::waveformChart(noWave);
        // No frames: the plot's corner stays white.
        QCOMPARE(notice.pixelColor(74 * 4, 14 * 4), QColor(Qt::white));
    }

    void thePreviewPaintsEveryPage_data()
    {
        QTest::addColumn<bool>("flickerReport");
        QTest::newRow("harmonics") << false;
        QTest::newRow("flicker") << true;
    }

    void thePreviewPaintsEveryPage()
    {
        QFETCH(bool, flickerReport);
        std::unique_ptr<QTextDocument> doc(flickerReport ? IecReport::buildFlickerDoc(flicker(60))
                                                         : IecReport::buildHarmonicsDoc(harmonics()));
        // The dialog keeps a pointer to the printer and the handler uses the document, so both are
        // declared before the dialog and outlive it.
        QPrinter printer(QPrinter::HighResolution);
        IecReport::setUpPrinter(printer);
        QPrintPreviewDialog preview(&printer);
        int paints = 0;
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
            // On failure QVERIFY leaves the lambda before the count goes up, so a failed paint is
            // not counted as one.
            QVERIFY(IecReport::paintPages(p, doc.get()));
            ++paints;
        });
        preview.resize(1200, 900);
        preview.show();
        auto* widget = preview.findChild<QPrintPreviewWidget*>();
        QVERIFY(widget);
        // The preview asks for its pages once it is shown, so these checks run the event loop
        // until the values arrive instead of testing them once.
        QTRY_VERIFY(paints > 0);
        QTRY_COMPARE(widget->pageCount(), doc->pageCount());
        widget->setViewMode(QPrintPreviewWidget::AllPagesView);
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(preview.grab().save(dir + (flickerReport ? QStringLiteral("/flicker-preview.png")
                                                         : QStringLiteral("/harmonics-preview.png"))));
        preview.close();
    }

    void pdfFailuresAreReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("no path") << QString() << "No output file specified";
        QTest::newRow("folder under a file") << "blocker/sub/report.pdf" << "Cannot create directory";
    }

    void pdfFailuresAreReported()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        // An empty file takes the place of a folder, so creating "blocker/sub" below it has to
        // fail.
        QFile blocker(dir + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        std::unique_ptr<QTextDocument> doc(IecReport::buildFlickerDoc(flicker(3)));
        QString error;
        // The empty path is passed on unchanged; with the folder put before it, it would no longer
        // be the case of a missing file name.
        QVERIFY(!IecReport::printPdf(doc.get(), path.isEmpty() ? path : dir + QLatin1Char('/') + path, &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QVERIFY(!IecReport::printPdf(nullptr, dir + QStringLiteral("/x.pdf"), &error));
        // A relative path whose folder does not exist yet is made.
        QVERIFY(IecReport::printPdf(doc.get(), QStringLiteral("made/here/report.pdf"), &error));
        // This path is relative to the working directory of the process, not to the test folder.
        QVERIFY(QFileInfo(QStringLiteral("made/here/report.pdf")).size() >= 1200);
    }
};

// The document layout and the preview dialog need a running QApplication, which this macro creates
// before the tests start.
QTEST_MAIN(TestIecReport)
#include "tst_IecReport.moc"
