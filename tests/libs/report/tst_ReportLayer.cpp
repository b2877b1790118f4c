/*
 * Tests the report layer from template to output: reading the XML, laying out bands, and writing
 * PDF, HTML and the print preview. Most cases load the three-record fixture into a QtRPT, connect
 * an Owner that answers its signals, and check either the log of calls or the finished output. The
 * others feed small XML strings straight to the reader and the layout engine, with callbacks in
 * place of signals. PDF output is read back through PdfText, so text is compared as a reader of
 * the file would see it.
 */
#include "PdfText.h"
#include "tests/support/TestPaths.h"

#include "libs/report/DataSetInfo.h"
#include "libs/report/QtRPT.h"
#include "libs/report/ReportDocument.h"
#include "libs/report/ReportHtmlWriter.h"
#include "libs/report/ReportLayoutEngine.h"
#include "libs/report/ReportTemplateReader.h"
#include "libs/report/RptFieldObject.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

namespace {

// Answers a report's questions the way a page does and writes down what was asked, in order.
class Owner : public QObject
{
    Q_OBJECT

public:
    // Must be set before the report is built, since it is read when setDSInfo arrives.
    int records = 3;
    QStringList calls;
    // Keyed by field name, so unnamed fields share one entry and the last of them stays.
    QHash<QString, QRect> fieldRects;

public slots:
    void setDSInfo(DataSetInfo& info)
    {
        calls << QStringLiteral("ds");
        info.recordCount = records;
    }
    void setField(RptFieldObject& field)
    {
        calls << QStringLiteral("field:") + field.name;
        fieldRects.insert(field.name, field.rect);
    }
    // Records 0, 1 and 2 get 10.125, 20.125 and 30.125. These are exact in binary, so the expected
    // 10.13, 20.13 and 30.13 do not hang on a representation error. A name not listed here leaves
    // paramValue as it came.
    void setValue(const int recNo, const QString paramName, QVariant& paramValue, const int reportPage)
    {
        Q_UNUSED(reportPage);
        calls << QStringLiteral("value:%1:%2").arg(paramName).arg(recNo);
        if (paramName == QLatin1String("value"))
            paramValue = 10.0 * (recNo + 1) + 0.125;
        else if (paramName == QLatin1String("unit"))
            paramValue = QStringLiteral("kV");
        else if (paramName == QLatin1String("caption"))
            paramValue = QStringLiteral("of three rows");
    }
    void setValueImage(const int recNo, const QString paramName, QImage& paramValue, const int reportPage)
    {
        Q_UNUSED(reportPage);
        calls << QStringLiteral("image:%1:%2").arg(paramName).arg(recNo);
        QImage image(200, 150, QImage::Format_RGB32);
        // The hue steps by 100 per record, so the three pictures differ (0, 100, 200); the
        // remainder keeps it below 360 for larger record counts, as 400 becomes 40.
        image.fill(QColor::fromHsv(recNo * 100 % 360, 200, 220));
        paramValue = image;
    }
};

// Connections by name are matched at run time by signature text, so a changed parameter type shows
// up here as a failed check and not as a build error. QVERIFY returns from this helper only; the
// calling test still runs on, marked as failed.
void connectOwner(QtRPT& report, Owner& owner)
{
    // By name, as the pages connect.
    QVERIFY(QObject::connect(&report, SIGNAL(setDSInfo(DataSetInfo&)), &owner, SLOT(setDSInfo(DataSetInfo&))));
    QVERIFY(QObject::connect(&report, SIGNAL(setField(RptFieldObject&)), &owner, SLOT(setField(RptFieldObject&))));
    QVERIFY(QObject::connect(&report, SIGNAL(setValue(const int, const QString, QVariant&, const int)), &owner,
                             SLOT(setValue(const int, const QString, QVariant&, const int))));
    QVERIFY(QObject::connect(&report, SIGNAL(setValueImage(const int, const QString, QImage&, const int)), &owner,
                             SLOT(setValueImage(const int, const QString, QImage&, const int))));
}

// Built from the source directory, so the tests find their templates whatever the working
// directory is.
QString fixture(const QString& name)
{
    return TestPaths::sourceDir() + QStringLiteral("/tests/libs/report/fixtures/") + name;
}

// Wraps bands in a report with a single page. The attributes go into the page tag unchanged and
// must be well-formed XML themselves.
QByteArray pageXml(const QByteArray& bands, const QByteArray& pageAttributes = QByteArray())
{
    return "<report name=\"t\"><page " + pageAttributes + ">" + bands + "</page></report>";
}

} // namespace

// Qt Test runs the private slots in the order declared here; a slot ending in _data supplies the
// rows for the test of the same name.
class TstReportLayer : public QObject
{
    Q_OBJECT

private slots:
    void signalsComeInOrderDsInfoFieldsThenValues();
    void threeRecordsGiveThreeDataBandsInPdf();
    void htmlHoldsTheSameValuesAndImages();
    void bandsFlowOntoNewPagesWithHeaderAndFooter();
    void templateErrors_data();
    void templateErrors();
    void formatValue_data();
    void formatValue();
    void hugeNumbersAreClampedWhenRead();
    void outputFailuresAreReported();
    void previewShowsEveryPage();
};

void TstReportLayer::signalsComeInOrderDsInfoFieldsThenValues()
{
    QtRPT report;
    QVERIFY(report.loadReport(fixture(QStringLiteral("three_records.xml"))));
    Owner owner;
    connectOwner(report, owner);
    const ReportDocument document = report.buildDocument();

    QCOMPARE(owner.calls.first(), QStringLiteral("ds"));
    QCOMPARE(owner.calls.count(QStringLiteral("ds")), 1);
    const QStringList fields = owner.calls.filter(QRegularExpression(QStringLiteral("^field:")));
    // The bare "field:" is an item without a name. The page number field comes last, yet is still
    // asked about before the first value.
    QCOMPARE(fields, (QStringList{QStringLiteral("field:title"), QStringLiteral("field:"), QStringLiteral("field:head"),
                                  QStringLiteral("field:frame"), QStringLiteral("field:row"), QStringLiteral("field:picture"),
                                  QStringLiteral("field:pageNo")}));
    // Every field before the first value or image.
    QCOMPARE(owner.calls.mid(1, fields.size()), fields);
    // Skips the one "ds" call and the field calls; whatever remains must be a question for a value
    // or an image.
    for (const QString& call : owner.calls.mid(1 + fields.size()))
        QVERIFY2(call.startsWith(QLatin1String("value:")) || call.startsWith(QLatin1String("image:")), qPrintable(call));

    // The data band asks with its record number; the title with record 0.
    QVERIFY(owner.calls.contains(QStringLiteral("value:caption:0")));
    for (int rec = 0; rec < 3; ++rec) {
        QVERIFY(owner.calls.contains(QStringLiteral("value:value:%1").arg(rec)));
        QVERIFY(owner.calls.contains(QStringLiteral("image:picture:%1").arg(rec)));
    }
    QCOMPARE(owner.fieldRects.value(QStringLiteral("picture")), QRect(10, 50, 400, 300));
    // QRect::right() is left + width - 1, here 409, so the width comes back as 409 - 10 + 1 = 400.
    QCOMPARE(owner.fieldRects.value(QStringLiteral("picture")).right() - owner.fieldRects.value(QStringLiteral("picture")).left() + 1, 400);
    QCOMPARE(document.bandCount(ReportBandKind::Data), 3);
}

void TstReportLayer::threeRecordsGiveThreeDataBandsInPdf()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("pdf"));
    QtRPT report;
    // Set before loading and printing; the expected page break and texts below belong to this
    // resolution.
    report.setResolution(QPrinter::HighResolution);
    QVERIFY(report.loadReport(fixture(QStringLiteral("three_records.xml"))));
    Owner owner;
    connectOwner(report, owner);
    QVERIFY2(report.printPDF(dir + QStringLiteral("/three.pdf"), false), qPrintable(report.errorString()));

    QString error;
    // PdfText writes to error only when it fails, so an empty string means that the file was read.
    const QList<PdfText::Page> pages = PdfText::readFile(dir + QStringLiteral("/three.pdf"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Two bands fit on the first page below title and header, the third goes to page two.
    QCOMPARE(pages.size(), 2);
    QString all;
    int images = 0;
    for (const PdfText::Page& page : pages) {
        all += page.text() + QLatin1Char('\n');
        images += page.imageCount;
        // The header must be repeated on each page, unlike the title, which is checked below to be
        // on the first page only.
        QVERIFY(page.lines.contains(QStringLiteral("Header of the rows")));
    }
    // The search is case-sensitive, so "Header of the rows" does not count, and the three hits are
    // the data bands alone.
    QCOMPARE(all.count(QStringLiteral("Row ")), 3);
    // Row numbers in the text start at 1 while the owner is asked with record 0, so row 1 carries
    // the value of record 0.
    QVERIFY(pages[0].lines.contains(QStringLiteral("Row 1 value 10.13 unit kV")));
    QVERIFY(pages[0].lines.contains(QStringLiteral("Row 2 value 20.13 unit kV")));
    QVERIFY(pages[1].lines.contains(QStringLiteral("Row 3 value 30.13 unit kV")));
    QVERIFY(pages[0].lines.contains(QStringLiteral("Layer test of three rows")));
    QVERIFY(!pages[1].text().contains(QLatin1String("Layer test")));
    // The first page already names the total of two, which is known only when all records have
    // been placed.
    QVERIFY(pages[0].lines.contains(QStringLiteral("Page 1 of 2")));
    QVERIFY(pages[1].lines.contains(QStringLiteral("Page 2 of 2")));
    // Images are counted from each page's resources: two on the first page and one on the second.
    QCOMPARE(images, 3);
}

// Prints the same fixture as the PDF test, so the counts and texts must agree between both
// outputs: three data bands on two pages.
void TstReportLayer::htmlHoldsTheSameValuesAndImages()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("html"));
    QtRPT report;
    QVERIFY(report.loadReport(fixture(QStringLiteral("three_records.xml"))));
    Owner owner;
    connectOwner(report, owner);
    const QString path = dir + QStringLiteral("/three.html");
    QVERIFY(report.printHTML(path, true)); // no desktop under the test display: nothing opens
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QCOMPARE(html.count(QStringLiteral("class=\"band band-data\"")), 3);
    QCOMPARE(html.count(QStringLiteral("class=\"page\"")), 2);
    // Pictures are embedded in the page as base64 data, so the HTML file needs no image files
    // beside it.
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 3);
    // The last entry is a drawn line and not text: it checks that vector items reach the HTML with
    // their coordinates in report units.
    for (const char* text : {"Row 1 value 10.13 unit kV", "Row 3 value 30.13 unit kV", "Page 2 of 2",
                             "Layer test of three rows", "<line x1=\"0\" y1=\"50\" x2=\"714\" y2=\"50\""})
        QVERIFY2(html.contains(QLatin1String(text)), text);
}

// The room of 450 is the height 520 less two margins of 10 and the footer's 50. After the header
// 400 is left, which takes four bands of 100.
void TstReportLayer::bandsFlowOntoNewPagesWithHeaderAndFooter()
{
    // 25 records of 100 units on pages with 450 units of room: header 50 + 4 bands per page.
    const QByteArray xml = pageXml(
        "<band type=\"header\" height=\"50\"><text left=\"0\" top=\"0\" width=\"100\" height=\"20\">H</text></band>"
        "<band type=\"data\" height=\"100\"><text name=\"n\" left=\"0\" top=\"0\" width=\"100\" height=\"20\">[#record]</text></band>"
        "<band type=\"footer\" height=\"50\"><text left=\"0\" top=\"0\" width=\"100\" height=\"20\">[#page]/[#pages]</text></band>",
        "width=\"300\" height=\"520\" margin=\"10\"");
    ReportTemplateReader reader;
    const auto parsed = reader.readData(xml);
    QVERIFY2(parsed, qPrintable(reader.errorString()));
    ReportLayoutEngine::Callbacks callbacks;
    // Only this callback is set, so the texts checked below come from the built-in [#record],
    // [#page] and [#pages], without asking for a value.
    callbacks.dataSetInfo = [](DataSetInfo& info) { info.recordCount = 25; };
    const ReportDocument document = ReportLayoutEngine(callbacks).layout(*parsed);

    // 25 records at four per page fill six pages and leave one record for the seventh, which
    // therefore holds three bands: header, one data band and footer.
    QCOMPARE(document.pages.size(), 7);
    QCOMPARE(document.bandCount(ReportBandKind::Data), 25);
    QCOMPARE(document.bandCount(ReportBandKind::Header), 7);
    QCOMPARE(document.bandCount(ReportBandKind::Footer), 7);
    QCOMPARE(document.pages.last().bands.size(), 3);
    const RenderedPage& second = document.pages[1];
    QCOMPARE(second.bands.first().kind, ReportBandKind::Header);
    // Page one took records 1 to 4, so page two starts with 5; [#record] counts from 1.
    QCOMPARE(second.bands[1].items.first().text, QStringLiteral("5"));
    // The data starts below the top margin and the header: 10 + 50.
    QCOMPARE(second.bands[1].rect.top(), 60.0);
    QCOMPARE(second.bands.last().kind, ReportBandKind::Footer);
    // The footer sits at the foot of the page and not right after the data: 520 - 10 - 50.
    QCOMPARE(second.bands.last().rect.top(), 460.0);
    QCOMPARE(second.bands.last().items.first().text, QStringLiteral("2/7"));

    // No records: no data band, yet one page with its header and footer.
    callbacks.dataSetInfo = [](DataSetInfo& info) { info.recordCount = 0; };
    const ReportDocument empty = ReportLayoutEngine(callbacks).layout(*parsed);
    QCOMPARE(empty.pages.size(), 1);
    QCOMPARE(empty.bandCount(ReportBandKind::Data), 0);

    // A band taller than the page is placed once per page instead of looping.
    const auto tall = reader.readData(pageXml("<band type=\"data\" height=\"900\"></band>", "height=\"500\""));
    QVERIFY(tall);
    callbacks.dataSetInfo = [](DataSetInfo& info) { info.recordCount = 2; };
    QCOMPARE(ReportLayoutEngine(callbacks).layout(*tall).pages.size(), 2);
}

// Each row pairs a broken template with a piece of the message it must cause. The first row leaves
// that piece empty, which contains() accepts in any message, so there only the line prefix is
// checked.
void TstReportLayer::templateErrors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    QTest::newRow("not xml") << QByteArray("<report><page>") << QString();
    QTest::newRow("wrong root") << QByteArray("<form/>") << QStringLiteral("root element");
    QTest::newRow("no page") << QByteArray("<report/>") << QStringLiteral("no page");
    QTest::newRow("unknown band") << pageXml("<band type=\"summary\" height=\"10\"/>") << QStringLiteral("summary");
    QTest::newRow("band without height") << pageXml("<band type=\"data\"/>") << QStringLiteral("height");
    QTest::newRow("two data bands")
        << pageXml("<band type=\"data\" height=\"10\"/><band type=\"data\" height=\"10\"/>") << QStringLiteral("one data band");
    QTest::newRow("bad number")
        << pageXml("<band type=\"data\" height=\"10\"><text left=\"x\" top=\"0\" width=\"1\" height=\"1\"/></band>")
        << QStringLiteral("left=\"x\"");
    QTest::newRow("bad colour")
        << pageXml("<band type=\"data\" height=\"10\"><rect left=\"0\" top=\"0\" width=\"1\" height=\"1\" border=\"nocolour\"/></band>")
        << QStringLiteral("colour");
    QTest::newRow("unknown item") << pageXml("<band type=\"data\" height=\"10\"><chart/></band>") << QStringLiteral("chart");
    // Two margins of 50 use up the whole width of 100, so a page with no room at all counts as an
    // error.
    QTest::newRow("margins too wide") << pageXml("", "width=\"100\" margin=\"50\"") << QStringLiteral("margins");
}

void TstReportLayer::templateErrors()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    ReportTemplateReader reader;
    QVERIFY(!reader.readData(xml));
    // Each error has to name a line, even one about something absent, such as a report without a
    // page.
    QVERIFY(reader.errorString().startsWith(QLatin1String("line ")));
    QVERIFY2(reader.errorString().contains(message), qPrintable(reader.errorString()));
}

// Decimals apply to doubles only: the int and the text come out the same with 2. A value of -1
// asks for the short form, so 100.0 gives "100", and an invalid variant or NaN gives no text.
void TstReportLayer::formatValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QVariant() << 2 << QString();
    QTest::newRow("double fixed") << QVariant(12.3456) << 2 << QStringLiteral("12.35");
    QTest::newRow("double short") << QVariant(100.0) << -1 << QStringLiteral("100");
    QTest::newRow("nan") << QVariant(qQNaN()) << 2 << QString();
    QTest::newRow("empty text") << QVariant(QString()) << 2 << QString();
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 2 << QStringLiteral("abc");
    QTest::newRow("int") << QVariant(7) << 2 << QStringLiteral("7");
}

void TstReportLayer::formatValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(ReportLayoutEngine::formatValue(value, decimals), text);
}

// A hand-edited template with absurd numbers reads, with each clamped, and prints a report of
// ordinary size: a value with a billion decimals once asked for gigabytes of text.
void TstReportLayer::hugeNumbersAreClampedWhenRead()
{
    // All these numbers are still finite doubles, whose limit is near 1.8e308, so they reach the
    // clamp instead of being refused as bad numbers.
    const QByteArray xml = pageXml(
        "<band type=\"data\" height=\"1e300\">"
        "<text name=\"v\" left=\"-1e300\" top=\"1e308\" width=\"1e300\" height=\"20\" size=\"1e9\" "
        "border-width=\"1e200\" decimals=\"1e12\">[v]</text>"
        "<line x1=\"0\" y1=\"0\" x2=\"1e308\" y2=\"-1e308\" width=\"1e300\"/>"
        "</band>",
        "width=\"1e300\" height=\"1e300\"");
    ReportTemplateReader reader;
    const auto parsed = reader.readData(xml);
    QVERIFY2(parsed, qPrintable(reader.errorString()));
    const double most = ReportTemplateReader::kMaxLength;
    const ReportPageTemplate& page = parsed->pages.first();
    QCOMPARE(page.size, QSizeF(most, most));
    const ReportBand& band = page.bands.first();
    QCOMPARE(band.height, most);
    const ReportItem& text = band.items.at(0);
    // Clamping keeps the sign, so left becomes -most, and the ordinary height of 20 passes
    // unchanged.
    QCOMPARE(text.rect, QRectF(-most, most, most, 20));
    QCOMPARE(text.decimals, ReportTemplateReader::kMaxDecimals);
    QCOMPARE(text.fontSize, ReportTemplateReader::kMaxFontSize);
    QCOMPARE(text.borderWidth, ReportTemplateReader::kMaxLineWidth);
    const ReportItem& line = band.items.at(1);
    QCOMPARE(line.line, QLineF(0, 0, most, -most));
    QCOMPARE(line.borderWidth, ReportTemplateReader::kMaxLineWidth);

    ReportLayoutEngine::Callbacks callbacks;
    callbacks.dataSetInfo = [](DataSetInfo& info) { info.recordCount = 1; };
    callbacks.value = [](int, const QString&, QVariant& value, int) { value = 1.5; };
    const ReportDocument document = ReportLayoutEngine(callbacks).layout(*parsed);
    QCOMPARE(document.pages.size(), 1);
    // 1.5 is exact in binary, so the extra decimals up to the limit are all zeros.
    QCOMPARE(document.pages.first().bands.first().items.first().text, QStringLiteral("1.50000000000000000"));
    // The bound is generous for one short text and one line, yet trips if a single number grows
    // out of hand.
    QVERIFY(ReportHtmlWriter::toHtml(document).size() < 100000);
}

// Covers two stages: printing after a failed load, which must not leave a file behind, and
// printing a loaded report to a path that cannot be written.
void TstReportLayer::outputFailuresAreReported()
{
    QtRPT unloaded;
    QVERIFY(!unloaded.loadReport(QStringLiteral("no/such/template.xml")));
    QVERIFY(unloaded.errorString().contains(QLatin1String("no/such/template.xml")));
    QVERIFY(!unloaded.printPDF(QStringLiteral("never.pdf"), false));
    QVERIFY(!unloaded.printHTML(QStringLiteral("never.html"), false));
    QVERIFY(!QFile::exists(QStringLiteral("never.pdf")));
    QVERIFY(!QFile::exists(QStringLiteral("never.html")));

    const QString dir = TestPaths::freshDir(QStringLiteral("fail"));
    QtRPT report;
    QVERIFY(report.loadReport(fixture(QStringLiteral("three_records.xml"))));
    // The folder does not exist, and printing must report that instead of creating it.
    QVERIFY(!report.printPDF(dir + QStringLiteral("/missing/folder/r.pdf"), false));
    QVERIFY(!report.errorString().isEmpty());
    // The path is the directory itself, which cannot be opened as a file for writing.
    QVERIFY(!report.printHTML(dir, false));
    QVERIFY(!report.errorString().isEmpty());
}

void TstReportLayer::previewShowsEveryPage()
{
    QtRPT report;
    QVERIFY(report.loadReport(fixture(QStringLiteral("three_records.xml"))));
    Owner owner;
    connectOwner(report, owner);
    int shownPages = -1;
    bool closed = false;
    // printExec blocks in the modal dialog, so the timer has to be armed first; it fires inside
    // the dialog's event loop. Capturing by reference works because the locals outlive that call.
    QTimer::singleShot(0, this, [&]() {
        // Wait for the preview to paint, then read its page count and close it.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()), 10000);
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        QTRY_VERIFY_WITH_TIMEOUT(view && view->pageCount() > 0, 10000);
        shownPages = view->pageCount();
        dialog->reject();
        closed = true;
    });
    report.printExec(true, false, QString());
    // The checks inside the lambda leave only the lambda when they fail, so closed tells whether
    // it ran to its end.
    QVERIFY(closed);
    QCOMPARE(shownPages, 2);
}

// Both classes with Q_OBJECT are defined in a .cpp, so the generated moc code has to be included
// after them.
QTEST_MAIN(TstReportLayer)
#include "tst_ReportLayer.moc"
