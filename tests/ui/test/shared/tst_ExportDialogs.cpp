/*
 * Opens the export and extraction dialogs, checks their layout and defaults, and clicks OK to see
 * what a caller gets back. A choice leaves DlgExport in two ways: the path as a member that is
 * settled on OK, the combo boxes as indexes that stepOfIndex and rowsPerFileOfIndex turn into
 * numbers. The busy message works on one global window shared by showProcessingMessage and
 * closeProcessingMessage, so a test that shows it has to close it again. The notice needs no such
 * call and goes away by itself.
 */
#include "app/services/OutputDirectory.h"
#include "app/UiTestWave.h"
#include "ui/test/shared/DlgExport.h"
#include "ui/test/shared/DlgSet.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "app/services/messgeWindow.h"
#include "toolkit/widgets/ButtonEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

// The export options and extraction parameter dialogs, and the busy and notice messages.
class TstExportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void exportOptionsAsShown();
    void okKeepsOrTrimsThePath_data();
    void okKeepsOrTrimsThePath();
    void stepsAndRowsPerFile();
    void waveViewUsesIt();
    void extractionParametersAsShown();
    void busyOverlayIsReused();
    void noticeClosesItself();
};

namespace {

// Each widget is shown whole inside the dialog, each row below the one before it.
void checkRowsShown(const QDialog& dialog, const QList<QWidget*>& rows)
{
    // -1 lets the first row start at y = 0. QRect::bottom() is the last pixel line inside the
    // rectangle, so rows may touch but not overlap.
    int bottom = -1;
    for (QWidget* w : rows) {
        // A failed check leaves only this helper: the test is marked as failed, but its caller
        // runs on.
        QVERIFY2(w->isVisible(), w->metaObject()->className());
        // A widget's own position is relative to its parent, which may be a nested container, so
        // it is mapped to the dialog first.
        const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        QVERIFY2(dialog.rect().contains(r), w->metaObject()->className());
        QVERIFY2(r.top() > bottom, w->metaObject()->className());
        bottom = r.bottom();
    }
}

} // namespace

void TstExportDialogs::exportOptionsAsShown()
{
    // As the pages open it: 350 x 250 pixels, every choice in view with its default.
    DlgExport dialog;
    dialog.setWindowTitle(QStringLiteral("Export CSV"));
    dialog.setFixedSize(350, 250);
    dialog.show();
    // Has to come before the layout checks: child widgets do not count as visible until the dialog
    // is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    checkRowsShown(dialog, {dialog.pathEdit, dialog.extraction, dialog.split, ok});
    // Only the start and the end of the proposed path are fixed here; what stands between them is
    // left open.
    QVERIFY(dialog.pathEdit->text().startsWith(OutputDirectory::instance().filePath(QStringLiteral("FAST"))));
    QVERIFY(dialog.pathEdit->text().endsWith(QStringLiteral(".csv")));
    QCOMPARE(dialog.extraction->currentText(), QStringLiteral("Off    (12800/s)"));
    QCOMPARE(dialog.split->currentText(), QStringLiteral("No decimation"));
    QVERIFY(dialog.splitLabel->isVisible());
    QCOMPARE(dialog.splitLabel->text(), QStringLiteral(" File apart :"));
    QCOMPARE(dialog.pathEdit->button()->text(), QStringLiteral("..."));

    // What the caller then reads from the user's choices.
    dialog.extraction->setCurrentIndex(1);
    // Index 1 in both boxes: every 8th sample, which makes 1600/s out of 12800/s, and 100000 rows
    // per file.
    dialog.split->setCurrentIndex(1);
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(DlgExport::stepOfIndex(dialog.extraction->currentIndex()), 8);
    QCOMPARE(DlgExport::rowsPerFileOfIndex(dialog.split->currentIndex()), qint64(100000));
}

void TstExportDialogs::okKeepsOrTrimsThePath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("untouched") << QString("/out/a.csv") << QString("/out/a.csv");
    // Blank text counts as no answer, so OK keeps the path given to setPath.
    QTest::newRow("blanks only") << QString("   ") << QString("/out/a.csv");
    QTest::newRow("empty") << QString() << QString("/out/a.csv");
    QTest::newRow("trimmed") << QString("  /out/b.csv ") << QString("/out/b.csv");
}

void TstExportDialogs::okKeepsOrTrimsThePath()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    DlgExport dialog;
    // Comes before the typed text, since this is the path that OK falls back on.
    dialog.setPath(QStringLiteral("/out/a.csv"));
    dialog.pathEdit->setText(typed);
    // click() also works on a dialog that was never shown, so this test opens no window.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.path, expected);
}

void TstExportDialogs::stepsAndRowsPerFile()
{
    // Index 0 takes every sample; from index 1 on the step is 4 << i, so 1 gives 8 and 7 gives
    // 512.
    const int steps[8] = {1, 8, 16, 32, 64, 128, 256, 512};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(DlgExport::stepOfIndex(i), steps[i]);
    // 0 is no usable file size, so a caller has to treat it apart from the real limits.
    QCOMPARE(DlgExport::rowsPerFileOfIndex(0), qint64(0));
    QCOMPARE(DlgExport::rowsPerFileOfIndex(1), qint64(100000));
    QCOMPARE(DlgExport::rowsPerFileOfIndex(2), qint64(500000));
    QCOMPARE(DlgExport::rowsPerFileOfIndex(3), qint64(1000000));
}

void TstExportDialogs::waveViewUsesIt()
{
    // The test installs no factory itself; one must be registered by the time it runs. It is
    // checked first because the next line calls it.
    QVERIFY(UiTestWave::exportDialogFactory());
    // Made without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<QDialog> dialog(UiTestWave::exportDialogFactory()(nullptr));
    QVERIFY(qobject_cast<DlgExport*>(dialog.get()));
}

void TstExportDialogs::extractionParametersAsShown()
{
    DlgSet dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel* note = nullptr;
    // The note is found by its text, so a change to the "Note:" prefix makes the check after the
    // loop fail.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("Note:")))
            note = label;
    }
    QVERIFY(note);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    checkRowsShown(dialog, {dialog.sampling, dialog.baseFrequency, dialog.ratedVoltage, dialog.faultHandling, note, ok});
    QVERIFY(note->width() >= note->sizeHint().width()); // the note is not cut off
    QCOMPARE(dialog.sampling->currentText(), QStringLiteral("Off    (12800/s)"));
    QCOMPARE(dialog.baseFrequency->currentText(), QStringLiteral("50Hz"));
    QCOMPARE(dialog.ratedVoltage->text(), QStringLiteral("220"));
    QVERIFY(!dialog.faultHandling->isChecked());
    QCOMPARE(dialog.faultHandling->text(), QStringLiteral("Fast sampling"));
}

void TstExportDialogs::busyOverlayIsReused()
{
    showProcessingMessage(QStringLiteral("first"));
    messgeWindow* window = ::busyOverlay;
    QVERIFY(window);
    QVERIFY(busyOverlayShown);
    // A definite range first, so that the maximum of 0 below proves the second call reset the bar.
    // With minimum and maximum both 0, QProgressBar shows a busy indicator without a percentage.
    window->progressBar->setRange(0, 100);
    showProcessingMessage(QStringLiteral("second"));
    QCOMPARE(::busyOverlay, window);
    QCOMPARE(window->label->text(), QStringLiteral("second"));
    QCOMPARE(window->progressBar->maximum(), 0);
    QVERIFY(window->isVisible());
    closeProcessingMessage();
    // The global must be null as soon as the call returns, with no event loop run in between; the
    // third message then starts from nothing.
    QVERIFY(!::busyOverlay);
    QVERIFY(!busyOverlayShown);
    showProcessingMessage(QStringLiteral("third"));
    QVERIFY(::busyOverlay);
    closeProcessingMessage();
}

void TstExportDialogs::noticeClosesItself()
{
    showAutoCloseMessage(QStringLiteral("Prompt"), QStringLiteral("No data to issue report!"));
    QPointer<QMessageBox> box;
    // The box is picked out of the top-level windows by its text. The QPointer turns null once the
    // box is deleted, which the last check relies on.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->text() == QStringLiteral("No data to issue report!"))
            box = b;
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    // The wait runs the event loop, without which the box could not close itself. Hiding is not
    // enough: the box must be deleted within 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 5000);
}

// Widgets need a QApplication, which QTEST_MAIN creates and the guiless variant does not.
QTEST_MAIN(TstExportDialogs)
#include "tst_ExportDialogs.moc"
