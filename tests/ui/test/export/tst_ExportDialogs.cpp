/*
 * Checks the export and parameter dialogs, the busy overlay and the self-closing notice against
 * fixed texts, defaults and states. The dialogs are built but not shown; their fields are read
 * directly and OK is clicked in code. The busy overlay lives in global variables shared by the
 * whole process, so the slot using it closes it before it ends.
 */
#include "app/services/OutputDirectory.h"
#include "app/UiTestWave.h"
#include "ui/test/DlgExport.h"
#include "ui/test/DlgSet.h"
#include "ui/test/ProcessingMessage.h"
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
    void exportDefaults();
    void okKeepsOrTrimsThePath_data();
    void okKeepsOrTrimsThePath();
    void stepsAndRowsPerFile();
    void waveViewUsesIt();
    void setDefaults();
    void busyOverlayIsReused();
    void noticeClosesItself();
};

void TstExportDialogs::exportDefaults()
{
    DlgExport dialog;
    // Only the start and the end of the default path are compared; whatever stands between the
    // prefix and the extension is left open.
    QVERIFY(dialog.path.startsWith(OutputDirectory::instance().filePath(QStringLiteral("FAST"))));
    QVERIFY(dialog.path.endsWith(QStringLiteral(".csv")));
    QCOMPARE(dialog.pathEdit->text(), dialog.path);
    QCOMPARE(dialog.extraction->count(), 8);
    // Item texts are compared with their blanks. One point in 8 at 1600 a second corresponds to
    // 12800 samples a second.
    QCOMPARE(dialog.extraction->itemText(1), QStringLiteral(" 8pts    (1600/s)"));
    QCOMPARE(dialog.extraction->currentIndex(), 0);
    QCOMPARE(dialog.split->count(), 4);
    QCOMPARE(dialog.split->itemText(3), QStringLiteral("1000K"));
    QCOMPARE(dialog.splitLabel->text(), QStringLiteral(" File apart :"));
    QCOMPARE(dialog.pathEdit->button()->text(), QStringLiteral("..."));
}

// Input that is empty or only blanks keeps the path set before, and other input replaces it with
// the blanks around it removed.
void TstExportDialogs::okKeepsOrTrimsThePath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("untouched") << QString("/out/a.csv") << QString("/out/a.csv");
    QTest::newRow("blanks only") << QString("   ") << QString("/out/a.csv");
    QTest::newRow("empty") << QString() << QString("/out/a.csv");
    QTest::newRow("trimmed") << QString("  /out/b.csv ") << QString("/out/b.csv");
}

void TstExportDialogs::okKeepsOrTrimsThePath()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    DlgExport dialog;
    // Gives the dialog a known path, as its default depends on the output directory.
    dialog.setPath(QStringLiteral("/out/a.csv"));
    dialog.pathEdit->setText(typed);
    // Clicking the real OK button runs the dialog's own accept handling, after which path holds
    // the result. Blank input is accepted too and does not keep the dialog open.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.path, expected);
}

void TstExportDialogs::stepsAndRowsPerFile()
{
    // Index 0 takes every sample; from index 1 on the step starts at 8 and doubles, so index 7
    // gives 8 * 64 = 512.
    const int steps[8] = {1, 8, 16, 32, 64, 128, 256, 512};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(DlgExport::stepOfIndex(i), steps[i]);
    // The qint64 casts are needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(DlgExport::rowsPerFileOfIndex(0), qint64(0));
    QCOMPARE(DlgExport::rowsPerFileOfIndex(1), qint64(100000));
    QCOMPARE(DlgExport::rowsPerFileOfIndex(2), qint64(500000));
    QCOMPARE(DlgExport::rowsPerFileOfIndex(3), qint64(1000000));
}

void TstExportDialogs::waveViewUsesIt()
{
    // The factory is not set in this slot, so it must already be in place when the test runs; it
    // is checked before it is called.
    QVERIFY(UiTestWave::exportDialogFactory());
    // Without a parent widget the unique_ptr is the dialog's only owner.
    std::unique_ptr<QDialog> dialog(UiTestWave::exportDialogFactory()(nullptr));
    QVERIFY(qobject_cast<DlgExport*>(dialog.get()));
}

void TstExportDialogs::setDefaults()
{
    DlgSet dialog;
    QCOMPARE(dialog.sampling->count(), 8);
    QCOMPARE(dialog.sampling->currentIndex(), 0);
    QCOMPARE(dialog.baseFrequency->currentText(), QStringLiteral("50Hz"));
    QCOMPARE(dialog.baseFrequency->itemText(1), QStringLiteral("60Hz"));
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
    // Gives the bar a normal range, so that the maximum of 0 found below proves the second message
    // reset it. A range of 0 to 0 makes QProgressBar show a busy indicator.
    window->progressBar->setRange(0, 100);
    showProcessingMessage(QStringLiteral("second"));
    QCOMPARE(::busyOverlay, window);
    QCOMPARE(window->label->text(), QStringLiteral("second"));
    QCOMPARE(window->progressBar->maximum(), 0);
    QVERIFY(window->isVisible());
    closeProcessingMessage();
    // After closing, only the globals are checked; window must not be used from here on, as it may
    // point to a deleted widget.
    QVERIFY(!::busyOverlay);
    QVERIFY(!busyOverlayShown);
    // A message after a close has to bring up an overlay again.
    showProcessingMessage(QStringLiteral("third"));
    QVERIFY(::busyOverlay);
    closeProcessingMessage();
}

void TstExportDialogs::noticeClosesItself()
{
    showAutoCloseMessage(QStringLiteral("Prompt"), QStringLiteral("No data to issue report!"));
    // QPointer turns null when the box is destroyed, so the last check proves that the box is
    // deleted and not merely hidden.
    QPointer<QMessageBox> box;
    // The call hands back no pointer, so the box is looked up among the top-level widgets by its
    // text.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->text() == QStringLiteral("No data to issue report!"))
            box = b;
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 5000);
}

QTEST_MAIN(TstExportDialogs)
#include "tst_ExportDialogs.moc"
