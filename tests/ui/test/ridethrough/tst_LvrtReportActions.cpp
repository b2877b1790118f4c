/*
 * Drives LvrtReportActions::run as the page would and checks the files, dialogs and child objects
 * it leaves. The run blocks in a modal dialog, so each test first queues a zero timer that finds
 * and answers that dialog from within its event loop, and only then calls run. The tests share one
 * recording store and output folder, prepared in initTestCase together with the template in the
 * working folder. Each test has its own page widget, so the child counts start from zero.
 */
#include "tests/libs/report/PdfText.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "libs/report/QtRPT.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/LvrtReportActions.h"
#include "ui/test/ridethrough/LvrtReportBuilder.h"
#include "ui/test/ridethrough/LvrtReportSource.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

// The report menu's actions on the LVRT plot panel: the notice without test data, the save
// dialog, and the report objects and builder the page keeps.
class TstLvrtReportActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noTestDataGivesTheNotice();
    void pdfThroughTheSaveDialog();
    void cancelledDialogWritesNothing();

private:
    LvrtReportSource source() const;
    // Answers the next modal dialog: a file name for a save dialog (empty: cancel).
    void answerSaveDialog(const QString& fileName);

    // Owned here: made in initTestCase, lent to each source() as a plain pointer, deleted in
    // cleanupTestCase.
    LvrtStoreWorker* m_store = nullptr;
    SyntheticRecording m_recording;
    QString m_dir;
};

void TstLvrtReportActions::initTestCase()
{
    // A native file dialog would not show up as a QFileDialog in activeModalWidget(), and the
    // timers could not answer it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The report dips, both to 20 % with 30 A and no power ramp.
    m_recording.dips = SyntheticRecording::reportDips();
    for (SyntheticRecording::Dip& dip : m_recording.dips) {
        dip.residual = 0.2;
        dip.reactiveCurrent = 30.0;
        dip.powerRecovery = 0;
    }
    m_dir = TestPaths::freshDir(QStringLiteral("actions"));
    m_store = new LvrtStoreWorker;
    QVERIFY(m_recording.recordInto(m_store, m_dir + QStringLiteral("/LVRT.h5"), 64000));
    // The page loads its template relative to the working folder.
    QDir().mkpath(QStringLiteral("rpt"));
    // QFile::copy refuses to overwrite, so a template left by an earlier run has to go first.
    QFile::remove(QStringLiteral("rpt/lvrt.xml"));
    QVERIFY(QFile::copy(TestPaths::sourceDir() + QStringLiteral("/rpt/lvrt.xml"), QStringLiteral("rpt/lvrt.xml")));
}

void TstLvrtReportActions::cleanupTestCase()
{
    delete m_store;
}

LvrtReportSource TstLvrtReportActions::source() const
{
    // Marks are sample numbers at 12.8 samples per ms: 12800 is 1000 ms, 38400 is 3000 ms, and 256
    // is one 20 ms cycle. t3 and the conditions are left unset.
    LvrtReportSource s;
    LvrtEvent a;
    a.t0 = 12800;
    a.t1 = 13056;
    a.t2 = 15360;
    LvrtEvent b;
    b.t0 = 38400;
    b.t1 = 38656;
    b.t2 = 42240;
    s.events = {a, b};
    s.reportedEvents = {0, 1};
    s.store = m_store;
    return s;
}

void TstLvrtReportActions::answerSaveDialog(const QString& fileName)
{
    // The name is captured by value because this function returns before the timer fires. The
    // lookup is retried for up to 10 s, since the dialog may not be up at the first try.
    QTimer::singleShot(0, this, [this, fileName] {
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        answerFileDialog(dialog, fileName);
        // accept is protected in QFileDialog, so it is called by name. Queued, it runs after this
        // lambda has returned to the dialog's event loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

void TstLvrtReportActions::noTestDataGivesTheNotice()
{
    QWidget page;
    auto* drop = new LVRTdrop(&page);
    QString title;
    QString text;
    // Capturing the locals by reference works because run returns only after the box is closed,
    // while they are still in scope.
    QTimer::singleShot(0, this, [&] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())), 10000);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    LvrtReportActions::run(&page, drop, LvrtReportOutput::Pdf, source(), [] {}, nullptr);
    QCOMPARE(title, QStringLiteral("Notice"));
    QCOMPARE(text, QStringLiteral("Please finish a test before generating a report"));
    QVERIFY(page.findChildren<QtRPT*>().isEmpty());
}

void TstLvrtReportActions::pdfThroughTheSaveDialog()
{
    QWidget page;
    auto* drop = new LVRTdrop(&page);
    // One row with a flat 230 V line across all 64000 samples counts as test data, so run goes on
    // to the save dialog.
    drop->plotQh->insertRow(0, true);
    drop->plotQh->graph(0, 0)->setData({0, 64000}, {230, 230});
    int redraws = 0;

    const QString path = m_dir + QStringLiteral("/report.pdf");
    answerSaveDialog(path);
    LvrtReportActions::run(&page, drop, LvrtReportOutput::Pdf, source(), [&] { ++redraws; }, nullptr);
    const QList<PdfText::Page> pages = PdfText::readFile(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[1].lines.contains(QStringLiteral("t0 (dip onset): 3000.00 ms")));
    QCOMPARE(pages[0].imageCount, 3);
    QVERIFY(redraws >= 4); // the main chart redrawn for each event's picture and back

    // The report object and the builder stay with the page; the builder keeps the field sizes.
    QCOMPARE(page.findChildren<QtRPT*>().size(), 1);
    auto* builder = page.findChild<LvrtReportBuilder*>();
    QVERIFY(builder);
    QCOMPARE(builder->m_rptFieldSizes.value(QStringLiteral("plot_zoom")), QSize(734, 180));

    const QString htmlPath = m_dir + QStringLiteral("/report.html");
    answerSaveDialog(htmlPath);
    LvrtReportActions::run(&page, drop, LvrtReportOutput::Html, source(), [] {}, nullptr);
    QVERIFY(QFile::exists(htmlPath));
    // Each run adds a report object to the page, but the builder from the first run is used again.
    QCOMPARE(page.findChildren<QtRPT*>().size(), 2);
    QCOMPARE(page.findChildren<LvrtReportBuilder*>().size(), 1);
}

void TstLvrtReportActions::cancelledDialogWritesNothing()
{
    QWidget page;
    auto* drop = new LVRTdrop(&page);
    drop->plotQh->insertRow(0, true);
    // An empty name makes the helper reject the dialog.
    answerSaveDialog(QString());
    LvrtReportActions::run(&page, drop, LvrtReportOutput::Html, source(), [] {}, nullptr);
    // The report object is created only once a file has been chosen, so cancelling leaves no child
    // behind.
    QVERIFY(page.findChildren<QtRPT*>().isEmpty());
}

QTEST_MAIN(TstLvrtReportActions)
#include "tst_LvrtReportActions.moc"
