/*
 * Runs the report menu of an LVRT page and reads the outcome back: the page count of the preview,
 * the text and images of the PDF and HTML files, or the box that refuses a report. initTestCase
 * copies the template below the working directory, records two dips and ticks two hand-written
 * events, which the first two tests share. The actions open modal dialogs that block the caller,
 * so a zero-delay timer is queued before each one and answers from inside the dialog's event loop.
 * The last test builds its own page with nothing recorded.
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

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>
#include <memory>

// The template report of the LVRT page itself, after a recording with two dips: the print view,
// report.pdf and report.html through the report menu's actions, and the notice of a page without
// test data.
class TstLvrtPageReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pdfAndHtmlOfTheTickedEvents();
    void printViewShowsAPagePerEvent();
    void reportWithoutTestDataIsRefused();

private:
    void answerSaveDialog(const QString& fileName);
    static void trigger(LVRT* page, const QString& entry);

    std::unique_ptr<LVRT> m_page;
    QString m_dir;
    static constexpr qint64 kSamples = 5 * 12800;
};

void TstLvrtPageReport::initTestCase()
{
    // answerSaveDialog finds the file name field by its object name, which works only with Qt's
    // own file dialog.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_dir = TestPaths::freshDir(QStringLiteral("page-report"));
    QDir().mkpath(QStringLiteral("rpt"));
    // QFile::copy does not overwrite, so a template from an earlier run would make the copy below
    // fail.
    QFile::remove(QStringLiteral("rpt/lvrt.xml"));
    QVERIFY(QFile::copy(TestPaths::sourceDir() + QStringLiteral("/rpt/lvrt.xml"), QStringLiteral("rpt/lvrt.xml")));

    m_page = LvrtPageFixture::makePage();
    QVERIFY(LvrtPageFixture::recordAndDraw(m_page.get(), m_dir + QStringLiteral("/LVRT.h5"), kSamples,
                                           SyntheticRecording::reportDips()));

    LvrtEvent first;
    first.t0 = 12800;
    first.t1 = 12800 + 256;
    first.t2 = 12800 + 2560;
    // Sample 16640, and 16640 / 12800 = 1.3 s: the 1300.00 ms expected for t3 in the report.
    first.t3 = 12800 + 2560 + 1280;
    first.complete = true;
    LvrtEvent second;
    second.t0 = 38400;
    second.t1 = 38400 + 256;
    second.t2 = 38400 + 3840;
    // Complete, yet without a t3 assigned: for this event the test looks for t2, at 42240 / 12800
    // = 3.3 s.
    second.complete = true;
    m_page->session()->eventState().events = {first, second};
    m_page->eventList();
    // Set after eventList() and read back through the page, since the tests count on one report
    // page per ticked event.
    m_page->session()->eventState().tickedEvents = {0, 1};
    QCOMPARE(m_page->tickedEventIndexes(), (QList<int>{0, 1}));
}

void TstLvrtPageReport::cleanupTestCase()
{
    m_page.reset();
}

// Queues the answer to one save dialog. Call it right before the action that opens the dialog, as
// that action does not return until the dialog is closed.
void TstLvrtPageReport::answerSaveDialog(const QString& fileName)
{
    // The name is captured by value because this method has returned by the time the timer fires.
    QTimer::singleShot(0, this, [fileName] {
        QFileDialog* dialog = nullptr;
        // The timer may fire before the dialog is the active modal widget, so the lookup repeats
        // for up to 10 s while events are processed.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
        // Typed into the file name field: a name selected while the field has the focus is not taken.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileName);
        // QFileDialog keeps accept() protected, hence the call by name. Being queued, it runs
        // after this lambda has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

// The report menu's entry with that text, as the user picks it.
void TstLvrtPageReport::trigger(LVRT* page, const QString& entry)
{
    for (QAction* action : page->m_reportMenu->actions()) {
        if (action->text() == entry) {
            action->trigger();
            return;
        }
    }
    // QFAIL records the failure and returns from this helper only; the calling test goes on.
    QFAIL(qPrintable(QStringLiteral("no report menu entry ") + entry));
}

void TstLvrtPageReport::pdfAndHtmlOfTheTickedEvents()
{
    // The chart shows the first half second only; both events lie outside the view.
    QCustomPlot* plot = m_page->m_drop->plotQh->plot();
    plot->xAxis->setRange(0, 6400);
    m_page->refreshPlotFromPyramid();
    // Noted after the refresh, so a later difference can only come from making the reports.
    const QCPRange viewBefore = plot->xAxis->range();

    const QString pdfPath = m_dir + QStringLiteral("/report.pdf");
    // One answer per dialog: the second is queued only after the first report is finished, so it
    // cannot meet the wrong dialog.
    answerSaveDialog(pdfPath);
    trigger(m_page.get(), QStringLiteral("PDF"));
    const QString htmlPath = m_dir + QStringLiteral("/report.html");
    answerSaveDialog(htmlPath);
    trigger(m_page.get(), QStringLiteral("HTML"));

    // The reports must leave the chart as it was, with the same range and no event marks on it.
    QCOMPARE(plot->xAxis->range(), viewBefore);
    QVERIFY(!m_page->m_drop->hasEventMarks());

    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdfPath, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Also guards the indexing of pages below, since a failing QCOMPARE ends the test here.
    QCOMPARE(pages.size(), 2);
    QFile htmlFile(htmlPath);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(htmlFile.readAll());
    QCOMPARE(html.count(QStringLiteral("class=\"band band-data\"")), 2);
    // Three embedded images for each of the two events, matching the three per page checked in the
    // PDF.
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 6);

    // Page parameters stand in (no capture condition): the edits' defaults.
    const QList<QStringList> expected{
        {QStringLiteral("Event 1"), QStringLiteral("t0 (dip onset): 1000.00 ms"), QStringLiteral("t3 (power recovered): 1300.00 ms"),
         QStringLiteral("Drop-to voltage: 50.00 V"), QStringLiteral("Rated voltage: 230.00 V"), QStringLiteral("Iq injection: 50.00 A")},
        {QStringLiteral("Event 2"), QStringLiteral("t0 (dip onset): 3000.00 ms"), QStringLiteral("t2 (voltage recovered): 3300.00 ms")}};
    for (int p = 0; p < 2; ++p) {
        QCOMPARE(pages[p].imageCount, 3);
        for (const QString& text : expected[p]) {
            QVERIFY2(pages[p].lines.contains(text), qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(text)));
            // The HTML holds its text escaped, so the expected text is escaped the same way.
            QVERIFY2(html.contains(text.toHtmlEscaped()), qPrintable(text));
        }
    }
    // Values of events outside the chart's view, from the recording: channel 1 one cycle into
    // each dip (0.2 and 0.5 pu of 230 V).
    const QStringList page1 = pages[0].lines;
    const QStringList page2 = pages[1].lines;
    // The value of channel 1 is the text line right after this label, hence row + 1 below.
    const int row1 = page1.indexOf(QStringLiteral("Urms (V) at t1"));
    const int row2 = page2.indexOf(QStringLiteral("Urms (V) at t1"));
    QVERIFY(row1 >= 0 && row2 >= 0);
    // 0.2 x 230 V = 46 V here and 0.5 x 230 V = 115 V on the second page. Past the end of the list
    // value() gives an empty string, which converts to 0 and fails the check.
    QVERIFY2(qAbs(page1.value(row1 + 1).toDouble() - 46.0) < 0.5, qPrintable(page1.value(row1 + 1)));
    QVERIFY2(qAbs(page2.value(row2 + 1).toDouble() - 115.0) < 0.5, qPrintable(page2.value(row2 + 1)));
}

void TstLvrtPageReport::printViewShowsAPagePerEvent()
{
    // Remains -1 if the timer never gets to a page count, which the final comparison then reports.
    int pages = -1;
    QTimer::singleShot(0, this, [&pages] {
        QPrintPreviewDialog* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())),
                                 10000);
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        // The preview may not have its pages yet when the dialog becomes active, so the count is
        // read once it is above zero.
        QTRY_VERIFY(view && view->pageCount() > 0);
        pages = view->pageCount();
        // Closing the preview ends its event loop and lets trigger() below return; pages is set by
        // then.
        preview->reject();
    });
    trigger(m_page.get(), QStringLiteral("PrintView"));
    QCOMPARE(pages, 2);
}

void TstLvrtPageReport::reportWithoutTestDataIsRefused()
{
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("30000");
    // A separate page, because the shared one already holds a recording.
    LVRT fresh(QString(), ip, port, nullptr);
    for (const QString& entry : {QStringLiteral("PrintView"), QStringLiteral("PDF"), QStringLiteral("HTML")}) {
        QString seen;
        // Queued anew for every entry, as each of the three must bring up its own box.
        QTimer::singleShot(0, this, [&seen] {
            QMessageBox* box = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())), 10000);
            // Title and text are joined so that one comparison covers both.
            seen = box->windowTitle() + QStringLiteral("|") + box->text();
            box->accept();
        });
        trigger(&fresh, entry);
        QCOMPARE(seen, QStringLiteral("Notice|Please finish a test before generating a report"));
    }
    // A relative name, so this looks in the working directory and not in m_dir, where the earlier
    // test saves its report.
    QVERIFY(!QFile::exists(QStringLiteral("report.pdf")));
}

QTEST_MAIN(TstLvrtPageReport)
#include "tst_LvrtPageReport.moc"
