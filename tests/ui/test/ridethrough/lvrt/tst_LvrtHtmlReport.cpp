/*
 * Records one synthetic signal with two dips into an LVRT page, lays two hand-written events over
 * it and checks what the page makes of them: PDF preview, report blocks, clipboard HTML, event
 * summary and curve picture. Ticked events become report blocks, each pointing to a rendered chart
 * image; blocks become HTML with an image placeholder, and the clipboard HTML carries PNG data
 * instead. The tests share the one page, so init() resets ticks and filter before each of them.
 * Other page state, such as m_reportImageWidth, stays as the last test left it.
 */
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "tests/libs/report/PdfText.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QtTest>

#include <memory>

// The LVRT page's own report after a recording with two dips: the print preview's pages, the
// clipboard HTML, the "Event Summary" checks and the curve picture.
class TstLvrtHtmlReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void previewHasOnePagePerTickedEvent_data();
    void previewHasOnePagePerTickedEvent();
    void blockItemsAndRows();
    void clipboardHtmlWithInlineImages();
    void ctrlCCopiesTheReport();
    void summaryWithEveryTickFilteredOut();
    void curvePictureIs1920x1080();

private:
    // Closes the next message box and returns its text through *text.
    void answerMessageBox(QString* text);

    std::unique_ptr<LVRT> m_page;
    QString m_dir;
    // Five seconds at 12800 samples per second.
    static constexpr qint64 kSamples = 5 * 12800;
};

void TstLvrtHtmlReport::initTestCase()
{
    m_dir = TestPaths::freshDir(QStringLiteral("html-report"));
    m_page = LvrtPageFixture::makePage();
    QList<SyntheticRecording::Dip> dips = SyntheticRecording::reportDips();
    // Has to be set before recordAndDraw(), which makes the recording from this list.
    dips[1].reactiveCurrent = 30.0;
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_dir + QStringLiteral("/LVRT.h5"), kSamples, dips));

    // At 12800 samples per second the marks are t0 = 1.000 s, t1 = 1.020 s, t2 = 1.200 s and t3 =
    // 1.300 s. The condition index keeps its default, which the report treats as no capture
    // condition.
    LvrtEvent first;
    first.t0 = 12800;
    first.t1 = 12800 + 256;
    first.t2 = 12800 + 2560;
    first.t3 = 12800 + 2560 + 1280;
    first.complete = true;
    first.droppedMask = 0x7;
    // Begins at 3.000 s and leaves t3 unset, to cover an event whose last mark was never reached.
    // Its condition index 0 points to the single condition below.
    LvrtEvent second;
    second.t0 = 38400;
    second.t1 = 38400 + 256;
    second.t2 = 38400 + 3840;
    second.complete = true;
    second.conditionIndex = 0;
    LvrtCaptureCondition condition;
    // The angle brackets check that the name is escaped before it goes into the report HTML.
    condition.name = QStringLiteral("Half <50%>");
    m_page->session()->eventState().conditions = {condition};
    // Written straight into the session state instead of being scanned for, so the expected times
    // below follow from the numbers above.
    m_page->session()->eventState().events = {first, second};
    m_page->eventList();
}

void TstLvrtHtmlReport::cleanupTestCase()
{
    m_page.reset();
}

void TstLvrtHtmlReport::init()
{
    // These are indexes into the event list. A filter of -1 lets both events through, although
    // only the second has a condition.
    m_page->session()->eventState().tickedEvents = {0, 1};
    m_page->session()->eventState().filterCondition = -1;
}

void TstLvrtHtmlReport::answerMessageBox(QString* text)
{
    // Call this before the code that opens the box. That code blocks in the box's own event loop,
    // and the timer fires inside it. The string behind the pointer has to live until then.
    QTimer::singleShot(0, this, [text] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())), 10000);
        *text = box->text();
        // Ends the modal loop, so the blocked caller goes on. The text is copied first because the
        // box may be gone afterwards.
        box->accept();
    });
}

void TstLvrtHtmlReport::previewHasOnePagePerTickedEvent_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("both") << QList<int>{0, 1} << QStringList{"LVRT Event 1", "LVRT Event 2"};
    // The title number is the event's index plus one, not the page number, so index 1 alone still
    // prints as Event 2.
    QTest::newRow("second only") << QList<int>{1} << QStringList{"LVRT Event 2"};
}

void TstLvrtHtmlReport::previewHasOnePagePerTickedEvent()
{
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, titles);
    m_page->session()->eventState().tickedEvents = QSet<int>(ticked.begin(), ticked.end());
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    // A view that ends before the first event at sample 12800, so a chart left on an event's view
    // would show up in the comparison below.
    plot->xAxis->setRange(0, 6400);
    m_page->refreshPlotFromPyramid();
    const QCPRange before = plot->xAxis->range();

    // The two data rows tick different numbers of events, so each writes its own file.
    const QString pdf = m_dir + QStringLiteral("/preview-%1.pdf").arg(ticked.size());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    m_page->printPreview(&printer);

    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), titles.size());
    for (int p = 0; p < pages.size(); ++p) {
        QVERIFY2(pages[p].lines.contains(titles[p]), qPrintable(pages[p].lines.join(" | ")));
        QCOMPARE(pages[p].imageCount, 1);
    }
    // The chart gets its view and marks back.
    QCOMPARE(plot->xAxis->range(), before);
    QVERIFY(!m_page->m_drop->hasEventMarks());
    QVERIFY(m_page->m_reportImageWidth >= 320 && m_page->m_reportImageWidth <= 1400);
}

void TstLvrtHtmlReport::blockItemsAndRows()
{
    // Set here because a preview leaves its own width in this member. A width of 700 gives a
    // height of 424, and the picture is rendered at twice that, 1400 by 848.
    m_page->m_reportImageWidth = 700;
    m_page->buildReportBlocks();
    QCOMPARE(m_page->m_reportBlocks.size(), 2);
    const LvrtReportBlock& first = m_page->m_reportBlocks[0];
    QCOMPARE(first.imageWidth, 700);
    QCOMPARE(first.imageHeight, 424);
    QCOMPARE(m_page->m_reportImages[first.imageIndex].size(), QSize(1400, 848));
    // Keyed by label, so the checks do not depend on the order of the items.
    QMap<QString, QString> items;
    for (const auto& item : first.items)
        items.insert(item.first, item.second);
    // No capture condition: no condition rows, the page's rated voltage for the depth.
    QVERIFY(!items.contains(QStringLiteral("Capture condition")));
    QCOMPARE(items.value(QStringLiteral("Occurrence time (t0)")), QStringLiteral("1000.0ms"));
    // t1 - t0 is 256 samples, and 256 / 12800 s = 20.0 ms.
    QCOMPARE(items.value(QStringLiteral("Dynamic response time")), QStringLiteral("20.0ms  <100ms"));
    // The value is measured from the recorded signal, so only its whole part is compared.
    QVERIFY(items.value(QStringLiteral("Measured dip voltage U1")).startsWith(QStringLiteral("46.")));
    // The mask 0x7 has the bits of all three phases set.
    QCOMPARE(items.value(QStringLiteral("Fault type")), QStringLiteral("Symmetrical (3φ fault)"));
    QVERIFY(items.contains(QStringLiteral("Phase-angle jump Δθ")));
    QCOMPARE(first.rows[0].label, QStringLiteral("Occurrence time"));
    QCOMPARE(first.rows[0].cells[0], QStringLiteral("1.000 s"));
    // Cells 0 to 3 stand for t0 to t3; here t3 is 16640 / 12800 = 1.300 s.
    QCOMPARE(first.rows[0].cells[3], QStringLiteral("1.300 s"));

    const LvrtReportBlock& second = m_page->m_reportBlocks[1];
    QMap<QString, QString> items2;
    for (const auto& item : second.items)
        items2.insert(item.first, item.second);
    QCOMPARE(items2.value(QStringLiteral("Capture condition")), QStringLiteral("Half &lt;50%&gt;"));
    // t3 was never reached: its occurrence reads "—", every value at it stays empty.
    for (const LvrtReportRow& row : second.rows)
        QVERIFY2(row.cells[3] == (row.label == QLatin1String("Occurrence time") ? QString(QChar(0x2014)) : QString()),
                 qPrintable(row.label));

    const QString html = m_page->reportBlocksToHtml(first, 2);
    // The placeholder carries the image index and the display size, not the doubled pixel size.
    QVERIFY(html.contains(QStringLiteral("[[LVRTIMG:%1:700:424]]").arg(first.imageIndex)));
    QVERIFY(html.contains(QStringLiteral("<b>t3</b>")));
}

void TstLvrtHtmlReport::clipboardHtmlWithInlineImages()
{
    const QString html = m_page->reportToClipboardHtml();
    QVERIFY(html.startsWith(QStringLiteral("<html><body>")));
    QVERIFY(html.endsWith(QStringLiteral("</body></html>")));
    QCOMPARE(html.count(QStringLiteral("LVRT Event ")), 2);
    QCOMPARE(html.count(QStringLiteral("<img src=\"data:image/png;base64,")), 2);
    // Two blocks need one break between them; a second one would add an empty page.
    QCOMPARE(html.count(QStringLiteral("page-break-before:always")), 1);
    QVERIFY(!html.contains(QStringLiteral("[[LVRTIMG:")));

    // The embedded picture is a PNG of the rendered chart.
    const int at = html.indexOf(QStringLiteral("base64,")) + 7;
    // The 7 skips the length of the "base64," marker, and the data runs up to the closing quote of
    // the attribute.
    const QByteArray png = QByteArray::fromBase64(html.mid(at, html.indexOf('"', at) - at).toLatin1());
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    image.save(m_dir + QStringLiteral("/block1.png")); // kept for a look at the picture
    // The picture has twice the display width and height of its block.
    QCOMPARE(image.size(), QSize(2 * m_page->m_reportBlocks[0].imageWidth, 2 * m_page->m_reportBlocks[0].imageHeight));
}

void TstLvrtHtmlReport::ctrlCCopiesTheReport()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QWidget target;
    QKeyEvent shiftC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // False lets the key press travel on: with Shift held it is not the copy shortcut, and the
    // clipboard must stay as it was.
    QVERIFY(!m_page->eventFilter(&target, &shiftC));
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // True means the page has consumed the key press.
    QVERIFY(m_page->eventFilter(&target, &ctrlC));
    const QMimeData* mime = clipboard->mimeData();
    QVERIFY(mime->hasHtml());
    QCOMPARE(mime->html().count(QStringLiteral("data:image/png;base64,")), 2);
    // The clipboard also gets a plain text form, for targets that take no HTML.
    QVERIFY(mime->text().contains(QStringLiteral("LVRT Event 1")));
}

void TstLvrtHtmlReport::summaryWithEveryTickFilteredOut()
{
    // Both ticked events belong to other conditions than the filter's.
    m_page->session()->eventState().tickedEvents = {0, 1};
    // The first event has no condition and the second has index 0, so neither matches 5 and no
    // ticked event is left.
    m_page->session()->eventState().filterCondition = 5;
    QString text;
    // Scheduled first, because showEventSummary() does not return until its box is closed.
    answerMessageBox(&text);
    m_page->showEventSummary();
    QVERIFY2(text.startsWith(QStringLiteral("No event is selected.")), qPrintable(text));
}

void TstLvrtHtmlReport::curvePictureIs1920x1080()
{
    const QString path = m_dir + QStringLiteral("/curve.png");
    QVERIFY(m_page->saveCurveImage(path));
    QImage image(path);
    QCOMPARE(image.size(), QSize(1920, 1080));
    // A missing folder is not created; the call reports the failed save by returning false.
    QVERIFY(!m_page->saveCurveImage(m_dir + QStringLiteral("/no-such-folder/curve.png")));
}

QTEST_MAIN(TstLvrtHtmlReport)
#include "tst_LvrtHtmlReport.moc"
